// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Snap.h"

#include "activities/GetNames.h"
#include "activities/PlayerColours.h"
#include "activities/ActivityList.h"
#include "activities/Room.h"
#include "activities/SnapOptions.h"
#include "activities/TopicLoadPlan.h"
#include "activities/Words.h"
#include "core/Durations.h"
#include "core/Media.h"
#include "mainwindow/Grid.h"
#include "activities/ActivityContext.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"
#include "rules/TopicNames.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace zarandel {

namespace {
// Runs a two-player snap game on its own room. The Start button begins TimerSnap; each tick moves
// one point from the scores into the pot, shows a new random picture with its word and voice on
// the next side in turn, and opens input. A player's key stops the game: on a matching pair the
// presser takes the pot, otherwise the other player does. Scores start at 25 each, so Score1 +
// Score2 + SnapPot stays 50 from each start. A score reaching 50 wins, and a pot reaching 50 ends
// the game with no winner.
constexpr int PointsInAGame = 50;
constexpr int StartingScore = 25;
// The end caption stands this far above the bottom of the page.
constexpr int EndCaptionRise = 2340;
constexpr int ScoreGap = 120;  // between a player's name and score

// Makes a boxed, centred plain-text label, placed by a rectangle given in twips.
QLabel *makeBox(QWidget *parent, const char *name, const QRect &twips, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setFont(font);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

Snap::Snap(ActivityContext &context, ActivityServices &services)
    : Activity(context, services.kind, &services.room(QStringLiteral("Background_4"), QColor(255, 192, 192), false, [](Room &) {})),
      m_names(services.names), m_options(new SnapOptions(context))
{
    buildPage();
}

void Snap::topicLoaded()
{
    SharedState &s = m.state;
    // Only the availability of the 8- and 9-picture choices is taken from the plan here.
    const TopicLoadPlan plan = planTopicLoad(s.ItemCount, s.SentenceCount, s.TopicCode);
    s.SnapChoice8Enabled = plan.SnapChoice8Enabled;
    s.SnapChoice9Enabled = plan.SnapChoice9Enabled;
}

void Snap::buildPage()
{
    QWidget *page = room()->background();
    const QFont words = designFont(QStringLiteral("Comic Sans MS"), 14.25);
    const QFont numbers = designFont(QStringLiteral("MS Sans Serif"), 18);

    Label1 = new QLabel(QStringLiteral("Points:"), page);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(words);
    Label1->setGeometry(pxRect(5400, 960, 915, 375));
    Label1->setToolTip(tr(" To be won: "));
    Played = makeBox(page, "Played", {6540, 960, 735, 495}, numbers);
    Played->setAccessibleName(QStringLiteral("Points to be won"));

    for (int side = 0; side < 2; ++side) {
        // Side 0 is the left (player 1) and side 1 the right (player 2); a side's picture frame,
        // word box and score box share the same left edge.
        const int left = side == 0 ? 2760 : 7320;
        auto *frame = new QWidget(page);
        frame->setObjectName(QStringLiteral("SnapPicture_%1").arg(side));
        frame->setGeometry(pxRect(left, 2160, 3750, 2715));
        SnapPicture[std::size_t(side)] = frame;
        // The image sits inside the frame so that showItem can centre it across the frame's width.
        auto *image = new QLabel(frame);
        image->setObjectName(QStringLiteral("Image1_%1").arg(side));
        Image1[std::size_t(side)] = image;
        SnapWord[std::size_t(side)] = makeBox(page, side == 0 ? "SnapWord_0" : "SnapWord_1", {left, 5040, 3750, 435}, words);
        auto *score = makeBox(page, side == 0 ? "ScoreBox_0" : "ScoreBox_1", {left, 6000, 735, 495}, numbers);
        score->setAccessibleName(side == 0 ? QStringLiteral("Player 1 points") : QStringLiteral("Player 2 points"));
        ScoreBox[std::size_t(side)] = score;
    }
    for (QLabel **player : {&PlayA, &PlayB}) {
        auto *label = new QLabel(page);
        label->setObjectName(player == &PlayA ? QStringLiteral("PlayA") : QStringLiteral("PlayB"));
        label->setTextFormat(Qt::PlainText);
        label->setFont(words);
        // The names stand on the score boxes' row; showPlayers then moves each score box just
        // right of its name.
        label->move(px(player == &PlayA ? 2760 : 7320), px(6000));
        *player = label;
    }

    ComStartStop = new QPushButton(page);
    ComStartStop->setObjectName(QStringLiteral("ComStartStop"));
    ComStartStop->setGeometry(pxRect(6570, 7320, 675, 660));
    ComStartStop->setIconSize(ComStartStop->size() - QSize(6, 6));
    ComStartStop->setAutoDefault(false);
    connect(ComStartStop, &QPushButton::clicked, this, &Snap::ComStartStopClick);
}

void Snap::setButtonPicture(const char *file)
{
    ComStartStop->setIcon(QIcon(m.state.PicturesFolder + QString::fromLatin1(file)));
    // Any file other than start.jpg is announced as Stop.
    ComStartStop->setAccessibleName(QString::fromLatin1(file) == QLatin1String("start.jpg") ? QStringLiteral("Start")
                                                                                          : QStringLiteral("Stop"));
}

int Snap::poolSize() const
{
    // The pool is SnapPictures held to 0..ItemCount, with ItemCount itself held to 0..MaxItems;
    // for example, 8 chosen from a 6-item topic gives 6.
    return std::clamp(m.state.SnapPictures, 0, std::clamp(m.state.ItemCount, 0, MaxItems));
}

// ---- Starting a game

void Snap::StartSnap()
{
    SharedState &s = m.state;
    m.window.beginActivity(kind());
    s.InputReady = false;
    m.stage.hideCaption();
    m.window.setKeyPreview(true);
    m.stage.showPage(page());

    // Slots not filled by the draw stay -1.
    SnapPool.fill(-1);
    for (QString &word : SnapWords)
        word.clear();
    // A topic with fewer pictures uses them all; the user's own choice comes
    // back with the next topic.
    if (s.ItemCount < s.SnapPictures)
        s.SnapPictures = std::max(s.ItemCount, 0);
    const int pool = poolSize();
    // SnapWords is filled by item number, not by pool slot, so showItem reads it with the item
    // itself.
    drawDistinct(m.random, pool, std::clamp(s.ItemCount, 0, MaxItems), SnapPool.data());
    for (int k = 0; k < pool; ++k) {
        const int n = SnapPool[std::size_t(k)];
        SnapWords[std::size_t(n)] = Words::captionText(s.TopicCode, s.WordCaption[std::size_t(n)]);
    }
    m.window.setPlayersEnabled(true);

    if (s.Player1Name.isEmpty() || s.Player1Key == 0) {
        // If player 1's name or key is missing, the players dialog comes first; namesAnswered
        // resumes only if Snap is still the activity by then.
        m_names.askFor(this, &Snap::namesAnswered);
        return;  // goes on when the players dialog is answered
    }
    continueStartSnap();
}

void Snap::namesAnswered()
{
    if (m.state.Activity == kind())
        continueStartSnap();
}

void Snap::continueStartSnap()
{
    SharedState &s = m.state;
    if (s.Player1Name.isEmpty() || s.Player2Name.isEmpty() || s.Player1Key == 0 || s.Player2Key == 0) {
        m.window.requestStart(FirstActivity);  // no players: back to the words
        return;
    }
    s.InputReady = false;
    for (QLabel *word : SnapWord) {
        word->clear();
        word->setVisible(s.CaptionsOn);
    }
    clearPictures();
    SnapPot = 0;
    // 25 + 25 with an empty pot makes the 50 points that the game moves between scores and pot.
    s.Score1 = s.Score2 = StartingScore;
    ShowSnapScores();
    // A damaged settings file may give any pace: keep to what the options offer.
    m.timers.TimerSnap->setInterval(std::clamp(s.SnapInterval, wait::SnapFastestMs, wait::SnapSlowestMs));
    showPlayers();
    RightSideNext = false;
    // Both items at -1 count as a pair for ComStartStopClick, so the first Start clears the
    // pictures; the left side plays first.
    LeftItem = RightItem = -1;
    setButtonPicture("start.jpg");
    ComStartStop->show();
    SnapRunning = false;
    ComStartStop->setFocus();
}

void Snap::showPlayers()
{
    const SharedState &s = m.state;
    auto name = [](const QString &player, int key) {
        // QChar(key) shows the key itself: a player with key 65 reads as the name followed by "
        // (A) :".
        return player + QStringLiteral(" (") + QChar(key) + QStringLiteral(") :");
    };
    PlayA->setText(name(s.Player1Name, s.Player1Key));
    PlayB->setText(name(s.Player2Name, s.Player2Key));
    for (int side = 0; side < 2; ++side) {
        QLabel *player = side == 0 ? PlayA : PlayB;
        player->adjustSize();
        // adjustSize fits the name first, so its width decides where the score box goes: ScoreGap
        // twips past the name's right edge.
        ScoreBox[std::size_t(side)]->move(player->x() + player->width() + px(ScoreGap), ScoreBox[std::size_t(side)]->y());
    }
}

void Snap::ShowSnapScores()
{
    const SharedState &s = m.state;
    Played->setText(QString::number(SnapPot));
    ScoreBox[0]->setText(QString::number(s.Score1));
    ScoreBox[1]->setText(QString::number(s.Score2));
}

void Snap::clearPictures()
{
    for (QLabel *image : Image1) {
        image->clear();
        image->setAccessibleName(QString());
    }
}

// ---- The game

void Snap::ComStartStopClick()
{
    if (SnapRunning) {
        pauseIfRunning();
        return;
    }
    setButtonPicture("pause.jpg");
    if (LeftItem == RightItem) {  // the very start, or a press on a pair
        clearPictures();
        for (QLabel *word : SnapWord)
            word->clear();
    }
    SnapRunning = true;
    m.timers.TimerSnap->start();
    // The first tick runs at once, so a picture shows without waiting a whole interval.
    snapTick();
    room()->background()->setFocus();
}

void Snap::pauseIfRunning()
{
    if (!SnapRunning)
        return;
    setButtonPicture("start.jpg");
    SnapRunning = false;
    m.timers.TimerSnap->stop();
}

void Snap::tick(StepTimer timer)
{
    if (timer == StepTimer::TimerSnap)
        snapTick();
}

void Snap::snapTick()
{
    SharedState &s = m.state;
    // This is checked before a point moves; at 50 every point is in the pot and both scores are 0.
    if (SnapPot >= PointsInAGame) {
        endWithoutWinner();
        return;
    }
    ++SnapPot;
    // The point comes from the side's player, or from the other one when
    // that player has none left.
    int &own = RightSideNext ? s.Score2 : s.Score1;
    int &other = RightSideNext ? s.Score1 : s.Score2;
    // With the 50-point total, a player at 0 always leaves the other with at least one point:
    // Score1 0, Score2 7, pot 43 takes Score2 to 6.
    --(own >= 1 ? own : other);
    // side is 1 for left and 2 for right; the matching Image1 and SnapWord index is side - 1.
    const int side = RightSideNext ? 2 : 1;
    NextSnapPicture(side);
    showItem(side - 1, side == 2 ? RightItem : LeftItem);
    ShowSnapScores();
    RightSideNext = !RightSideNext;
}

void Snap::showItem(int side, int item)
{
    const SharedState &s = m.state;
    QLabel *image = Image1[std::size_t(side)];
    // An item of -1, as left by an empty pool, shows nothing.
    if (item < 0)
        return;
    if (LoadPictureOrJpg(image, s.PicturesFolder + itemPictureName(s.TopicCode, item)))
        image->adjustSize();
    else
        image->resize(SnapPicture[std::size_t(side)]->size());  // framed and empty, where a picture stands
    // The picture is centred across the frame at its top: 150 pixels wide in a 250-pixel frame, it
    // sits 50 pixels in.
    image->move((SnapPicture[std::size_t(side)]->width() - image->width()) / 2, 0);
    image->setAccessibleName(SnapWords[std::size_t(item)]);
    SnapWord[std::size_t(side)]->setText(SnapWords[std::size_t(item)]);
    m.media.PlaySound(wordRecording(s.TopicCode, item));
}

void Snap::NextSnapPicture(int side)
{
    int &item = side == 2 ? RightItem : LeftItem;
    const int pool = poolSize();
    if (pool > 0) {
        // A side never shows the same picture twice running; with a single
        // picture there is no other to show.
        const int before = item;
        do
            item = SnapPool[std::size_t(m.random.below(pool))];
        while (item == before && pool > 1);
    }
    m.state.InputReady = true;
}

void Snap::keyPressed(int code)
{
    SharedState &s = m.state;
    // Lower-case letters are folded to upper case ('q', 113, becomes 81, 'Q') to match the
    // players' keys.
    if (code >= 'a' && code <= 'z')
        code -= 32;
    // A key is ignored unless it is one of the two players' keys, non-zero, and a tick has opened
    // input.
    if ((code != s.Player1Key && code != s.Player2Key) || code == 0 || !s.InputReady)
        return;
    m.timers.TimerSnap->stop();
    s.InputReady = false;
    SnapRunning = false;
    PressedKey = code;
    JudgeSnapKey();
    // JudgeSnapKey has already added the pot to a score, so it empties here.
    SnapPot = 0;
    ShowSnapScores();
    setButtonPicture("start.jpg");
    if (ComStartStop->isVisible())
        ComStartStop->setFocus();
}

void Snap::JudgeSnapKey()
{
    SharedState &s = m.state;
    // A key shared by both players counts as player 1's.
    const int presser = PressedKey == s.Player1Key ? 1 : 2;
    const bool pair = LeftItem == RightItem;
    // For example, player 2 presses with a pot of 6: on a pair Score2 gains 6, on two different
    // pictures Score1 does.
    const int gainer = pair ? presser : 3 - presser;
    (gainer == 1 ? s.Score1 : s.Score2) += SnapPot;
    // While both scores are below 50, the game just stops, with dingdong for a right snap or uhu
    // for a wrong one, and Start resumes it.
    if (s.Score1 < PointsInAGame && s.Score2 < PointsInAGame) {
        m.media.PlaySound(pair ? QStringLiteral("dingdong.wav") : QStringLiteral("uhu.wav"));
        return;
    }
    ComStartStop->hide();
    // Given the 50-point total, a score of 50 means the other player has 0, so only one player can
    // qualify.
    const int winner = s.Score1 >= PointsInAGame ? 1 : 2;
    const int colour = winner == 1 ? s.Player1Colour : s.Player2Colour;
    SetPlayerColour(s, colour);
    m.stage.setCaptionTextColour(s.PlayerColour);
    m.stage.setCaptionBackground(captionGroundFor(colour));
    endCaption((winner == 1 ? s.Player1Name : s.Player2Name) + QStringLiteral(" wins."));
    m.media.PlaySound(QStringLiteral("success.wav"));
    m.timers.Timer3->setInterval(wait::SnapWinToAgainMs);
    m.timers.Timer3->start();
}

void Snap::endWithoutWinner()
{
    m.timers.TimerSnap->stop();
    SnapRunning = false;
    ComStartStop->hide();
    for (QLabel *word : SnapWord)
        word->clear();
    clearPictures();
    m.state.InputReady = false;
    endCaption(QStringLiteral("No-one wins."));  // in the colours the caption had last
    m.media.PlaySound(QStringLiteral("complete.wav"));
    m.timers.Timer3->setInterval(wait::SnapNoWinnerToAgainMs);
    m.timers.Timer3->start();
}

void Snap::endCaption(const QString &text)
{
    m.stage.setCaptionText(text);
    m.stage.placeCaptionAbovePageBottom(page(), EndCaptionRise);
    m.stage.showCaption();
    m.stage.FlashOn = false;
    m.timers.TimerFlash->start();
}

// ---- Captions, players and options

void Snap::captionsOn()
{
    for (QLabel *word : SnapWord)
        word->show();
}

void Snap::captionsOff()
{
    // After the base behaviour, this also hides the word boxes.
    Activity::captionsOff();
    for (QLabel *word : SnapWord)
        word->hide();
}

void Snap::playersChanging()
{
    // The old names and scores are blanked and the button hidden while the players change;
    // continueStartSnap fills them again.
    PlayA->clear();
    PlayB->clear();
    ComStartStop->hide();
    Played->setText(QStringLiteral("0"));
    for (QLabel *score : ScoreBox)
        score->setText(QStringLiteral("0"));
}

void Snap::OptionsCommand()
{
    // Opening "Options" paused every step (and a running game as its button
    // does); the dialog takes them over and gives them back on Cancel.
    m_options->pauseGame();
    clearPictures();
    for (QLabel *label : {PlayA, PlayB, SnapWord[0], SnapWord[1], Played, ScoreBox[0], ScoreBox[1]})
        label->clear();
    m.state.OptionsConfirmed = false;
    m_options->askFor(this, &Snap::optionsAnswered);
}

void Snap::optionsAnswered(bool confirmed)
{
    const SharedState &s = m.state;
    // Confirmed while Snap is the activity: a whole new game starts with the new options.
    if (confirmed && s.Activity == kind()) {
        StartSnap();
        return;
    }
    if (confirmed)
        m.timers.TimerSnap->setInterval(std::clamp(s.SnapInterval, wait::SnapFastestMs, wait::SnapSlowestMs));
    else {
        // A stopped game goes on from its scores when Start is clicked.
        showPlayers();
        ShowSnapScores();
    }
    m_options->giveGameBack();
}

} // namespace zarandel
