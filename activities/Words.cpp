// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Words.h"

#include "core/Durations.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "activities/ActivityContext.h"
#include "activities/ActivityList.h"
#include "activities/Room.h"
#include "activities/TopicLoadPlan.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
#include "platform/ClickableLabel.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "rules/TopicNames.h"

#include <QLabel>
#include <algorithm>

namespace zarandel {

// The page is the shared picture room from pictureRoom, so Words and anything else built on it lay
// out the same Picture1 labels.
Words::Words(ActivityContext &context, ActivityServices &services)
    : Activity(context, services.kind, &pictureRoom(services))
{
}

Room &Words::pictureRoom(ActivityServices &services)
{
    // The builder lambda adds MaxItems Picture1 labels, each hidden until topicLoaded shows the
    // topic's boxes, then the recorder's button; a label that addPicture does not return is
    // skipped.
    return services.room(QStringLiteral("BackGround_1"), QColor(255, 255, 255), true, [](Room &room) {
        for (int i = 0; i < MaxItems; ++i)
            if (QLabel *picture = room.addPicture(QStringLiteral("Picture1"), 3750, 2655))
                picture->hide();
        room.addRecorderButton();
    });
}

void Words::topicLoaded()
{
    const SharedState &s = m.state;
    // ShownBoxes is the item count clamped to 0..MaxItems, so a topic with more items than boxes
    // fills every box and one with none leaves them all hidden; the callback loads picture i from
    // the pictures folder.
    const TopicLoadPlan plan = planTopicLoad(s.ItemCount, s.SentenceCount, s.TopicCode);
    room()->fitPictures(plan.ShownBoxes, plan.Picture1Width, [&s](int i, QLabel &picture) {
        LoadPictureOrJpg(&picture, s.PicturesFolder + itemPictureName(s.TopicCode, i));
        // A screen reader (and a test) finds each picture by its word.
        picture.setAccessibleName(s.WordCaption[std::size_t(i)]);
    });
}

void Words::tick(StepTimer timer)
{
    // TimerDelay1 gives the learner the mouse back after a word.
    if (timer == StepTimer::TimerDelay1) {
        // Stopped at its first tick, the delay runs once per word; other timers reach Words
        // without effect.
        m.timers.TimerDelay1->stop();
        m.state.InputReady = true;
    }
}

QString Words::captionReplaySound() const
{
    return wordRecording(m.state.TopicCode, m.LastPicture);
}

void Words::captionsOn()
{
    placeCaptionOverLastPicture();
    m.stage.showCaption();
}

void Words::placeCaptionAfterResize()
{
    placeCaptionOverLastPicture();
}

void Words::placeCaptionOverLastPicture()
{
    // A LastPicture outside 0..MaxItems-1, or a missing label, leaves the caption where it is.
    if (m.LastPicture >= 0 && m.LastPicture < MaxItems)
        if (const QLabel *picture = room()->pictures[std::size_t(m.LastPicture)])
            m.stage.placeCaptionOver(*picture);
}

QString Words::captionText(const QString &topicCode, const QString &wordCaption)
{
    if (topicCode != QLatin1String("Colour"))
        return wordCaption;
    // Only the text after the last blank is kept: "dark blue" gives "blue"; a caption without a
    // blank comes back whole.
    const int blank = wordCaption.lastIndexOf(u' ');
    return blank < 0 ? wordCaption : wordCaption.mid(blank + 1);
}

void Words::StartWords()
{
    SharedState &s = m.state;
    m.window.beginActivity(kind());
    m.stage.hideCaption();
    m.stage.setCaptionBackground(QColor(255, 255, 224));

    // The caption stays hidden until the first picture is clicked, and input is allowed only once
    // the page is laid out.
    layOutPicturePage();
    s.InputReady = true;
}

void Words::WordStep(int i)
{
    SharedState &s = m.state;
    const QString code = s.TopicCode;
    const QString sound = wordRecording(code, i);
    m.media.PlaySound(sound);
    // The interval is derived by Media from this recording and divisor::Word, so the mouse comes
    // back only when TimerDelay1 ticks.
    m.timers.TimerDelay1->setInterval(m.media.VoiceDelay(sound, divisor::Word));
    m.timers.TimerDelay1->start();
    m.LastPicture = i;
    m.played->wordClicked(i);

    // Words shows its caption in the window text colour.
    m.stage.setCaptionTextColour(QColor());
    m.stage.setCaptionText(captionText(code, s.WordCaption[i]));

    // Over the picture, but never off the window's edges.
    const QPoint at = m.stage.captionPlaceOver(*room()->pictures[std::size_t(std::clamp(i, 0, MaxItems - 1))]);
    const int frameWidth = m.stage.captionWidthTwips();
    // Worked example: a caption placed at x 12000 with width 2500 would end at 14500, past
    // RightEdgeTwips 13905, so in a normal window its left becomes 11405; when windowNormal is
    // false it keeps 12000.
    int left = std::max(at.x(), CaptionLeftMin);
    if (m.stage.windowNormal() && left + frameWidth > RightEdgeTwips)
        left = RightEdgeTwips - frameWidth;
    m.stage.placeCaption(left, at.y());
    m.stage.showCaptionIfOn();
}

} // namespace zarandel
