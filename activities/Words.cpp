#include "activities/Words.h"

#include "core/Durations.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "rules/TopicNames.h"

#include <QLabel>
#include <algorithm>

namespace zarandel {

Words::Words(MainForm &form) : Activity(form, WordsActivity) {}

void Words::tick(StepTimer timer)
{
    // TimerDelay1 gives the learner the mouse back after a word.
    if (timer == StepTimer::TimerDelay1) {
        m.TimerDelay1->stop();
        m.state().InputReady = true;
    }
}

QString Words::captionReplaySound() const
{
    return wordRecording(m.state().TopicCode, m.LastPicture);
}

void Words::captionsOn()
{
    m.PlaceCaptionOverPicture(m.LastPicture);
    m.LabelFrame->show();
}

void Words::placeCaptionAfterResize()
{
    m.PlaceCaptionOverPicture(m.LastPicture);
}

QString Words::captionText(const QString &topicCode, const QString &wordCaption)
{
    if (topicCode != QLatin1String("Colour"))
        return wordCaption;
    const int blank = wordCaption.lastIndexOf(u' ');
    return blank < 0 ? wordCaption : wordCaption.mid(blank + 1);
}

void Words::StartWords()
{
    SharedState &s = m.state();
    m.BeginActivity(WordsActivity);
    m.LabelFrame->hide();
    m.SetCaptionBackground(QColor(255, 255, 224));

    m.LayOutWordsPage();
    m.PlaceRecorderWindow();
    s.InputReady = true;
}

void Words::WordStep(int i)
{
    SharedState &s = m.state();
    const QString code = s.TopicCode;
    const QString sound = wordRecording(code, i);
    m.media().PlaySound(sound);
    m.TimerDelay1->setInterval(m.media().VoiceDelay(sound, divisor::Word));
    m.TimerDelay1->start();
    m.LastPicture = i;

    // Words shows its caption in the window text colour.
    m.SetCaptionTextColour(QColor());
    m.SetCaptionText(captionText(code, s.WordCaption[i]));

    // Over the picture, but never off the window's edges.
    const QPoint at = m.captionPlaceOverPicture(i);
    const int frameWidth = twipsOf(m.LabelFrame->width());
    int left = std::max(at.x(), CaptionLeftMin);
    const bool normal = !(m.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    if (normal && left + frameWidth > RightEdgeTwips)
        left = RightEdgeTwips - frameWidth;
    m.PlaceCaption(left, at.y());
    m.ShowCaptionIfOn();
}

} // namespace zarandel
