#include "activities/Words.h"

#include "app/Media.h"
#include "app/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/Timer.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <QScreen>

namespace zarandel {

Words::Words(MainForm &form) : m(form)
{
    // TimerDelay1 gives the learner the mouse back after any voice; the Quiz,
    // Puzzle, Memory and Sentences start it too.
    connect(m.TimerDelay1, &Timer::tick, this, &Words::delayTick);
}

void Words::delayTick()
{
    m.TimerDelay1->stop();
    m.state().InputReady = true;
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
    m.Label->setStyleSheet(QStringLiteral("QLabel { background: rgb(255,255,224); color: rgb(255,0,0); }"));

    m.LayOutWordsPage();
    PlaceRecorderWindow();
    s.InputReady = true;
}

void Words::WordStep(int i)
{
    SharedState &s = m.state();
    const QString code = s.TopicCode;
    const QString sound = code + u'\\' + code + QString::number(i) + QStringLiteral(".wav");
    m.media().PlaySound(sound);
    m.TimerDelay1->setInterval(m.media().VoiceDelay(sound, 45));
    m.TimerDelay1->start();
    m.LastPicture = i;

    // Words shows its caption in the window text colour.
    m.Label->setStyleSheet(QStringLiteral("QLabel { background: rgb(255,255,224); color: palette(window-text); }"));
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

void Words::PlaceRecorderWindow()
{
    QWidget *recorder = m.recorderWindow;
    const SharedState &s = m.state();
    if (!recorder)
        return;  // no recorder window: nothing to place, no buttons to show
    int left = 0;
    int top = 0;
    if (m.windowState() & Qt::WindowMaximized) {
        left = twipsOf(m.Background_5->x()) + twipsOf(m.Background_0->width()) + 240;
        top = twipsOf(m.Background_5->y()) + 6195;
    } else {
        left = twipsOf(m.x()) + m.outerWidthTwips() + 240;
        top = twipsOf(m.y()) + 5490;
    }
    const QScreen *screen = m.screen() ? m.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? twipsOf(screen->geometry().width()) : 0;
    const int recorderWidth = twipsOf(recorder->frameGeometry().width());
    if (screen && left > screenWidth - recorderWidth)
        left = screenWidth - recorderWidth;
    SetTopmost(recorder);
    recorder->move(px(left), px(top));
    if (s.RecorderShown && s.RecorderAvailable)
        recorder->show();
}

} // namespace zarandel
