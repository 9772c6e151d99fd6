// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Memory.h"

#include "activities/ActivityList.h"
#include "activities/GetNames.h"
#include "activities/PlayerColours.h"
#include "activities/Room.h"
#include "core/Durations.h"
#include "core/Logging.h"
#include "core/Media.h"
#include "activities/CaptionPlaces.h"
#include "mainwindow/Grid.h"
#include "activities/ActivityContext.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
#include "platform/Random.h"
#include "platform/ClickableLabel.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"
#include "rules/TopicNames.h"

#include <QAction>
#include <QLabel>
#include <algorithm>

namespace zarandel {

namespace {
// Where the two-player captions stand above the bottom of the page: below
// the board, clear of its bottom row. The winner's name takes the place of
// the last turn's.
constexpr int TurnCaptionRise = 1140;
constexpr int WinnerCaptionRise = TurnCaptionRise;
constexpr int PairsInAGame = 9;
const QString PairTallyName = QStringLiteral("PairTally_%1");
} // namespace

namespace {
// Five columns and four rows of cards; the two middle cells of the centre
// column are one larger piece, PictureFrame(18), that never shows a picture
// and takes no clicks.
void buildBoard(Room &room)
{
    constexpr int CardWidth = 2775, CardHeight = 2085;
    constexpr std::array<std::array<int, 2>, 18> cards{{
        {60, 60}, {2820, 60}, {5580, 60}, {8340, 60}, {11100, 60},
        {60, 2130}, {2820, 2130}, {8340, 2130}, {11100, 2130},
        {60, 4200}, {2820, 4200}, {8340, 4200}, {11100, 4200},
        {60, 6240}, {2820, 6240}, {5580, 6240}, {8340, 6240}, {11100, 6240},
    }};
    for (int i = 0; i < 19; ++i) {
        ClickableLabel *card = room.addPicture(QStringLiteral("PictureFrame"), CardWidth, CardHeight);
        if (!card)
            continue;
        card->setFrameShape(QFrame::Box);
        card->setAutoFillBackground(true);
        if (i < 18) {
            card->setGeometry(pxRect(cards[std::size_t(i)][0], cards[std::size_t(i)][1], CardWidth, CardHeight));
        } else {
            card->setKeyboardReachable(false);
            card->setGeometry(pxRect(5580, 2130, CardWidth, 4155));
            setWindowColour(card, Qt::white);
            card->setEnabled(false);
        }
    }
}
} // namespace

Memory::Memory(ActivityContext &context, ActivityServices &services, int players)
    : Activity(context, services.kind, &services.room(QStringLiteral("Background_3"), QColor(255, 255, 255), false, buildBoard)),
      m_names(services.names), m_players(players)
{
    QLabel *board = room()->background();
    if (!twoPlayers() || !board)
        return;
    // The middle piece of the board, 2775 x 4155 twips from (5580, 2130):
    // the first player's tally in its upper half, the second's below.
    for (int p = 0; p < 2; ++p) {
        auto *tally = new QLabel(board);
        tally->setObjectName(PairTallyName.arg(p + 1));
        tally->setGeometry(pxRect(5640, p == 0 ? 2250 : 4260, 2655, 1890));
        tally->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        tally->setTextFormat(Qt::PlainText);
        tally->setWordWrap(true);
        tally->setFont(designFont(QStringLiteral("Comic Sans MS"), 14, true));
        tally->hide();
        PairTally[std::size_t(p)] = tally;
    }
}

void Memory::start()
{
    if (twoPlayers())
        StartMemory2();
    else
        StartMemory1();
}

void Memory::tick(StepTimer timer)
{
    m.timers.timer(timer)->stop();  // every step of Memory is one-shot
    switch (timer) {
    case StepTimer::TimerDelay1: m.state.InputReady = true; break;  // the first card's word is over
    case StepTimer::Timer1: judgePair(); break;
    case StepTimer::Timer2: takePairOnePlayer(); break;
    case StepTimer::Timer4: takePairTwoPlayers(); break;
    case StepTimer::Timer5: wrongPairSound(); break;
    case StepTimer::Timer6: turnBackWrongPair(); break;
    default: break;
    }
}

void Memory::captionsOff()
{
    // The whose-turn caption is part of the two-player game, not a caption.
    if (!twoPlayers())
        Activity::captionsOff();
}

void Memory::placeCaptionAfterResize()
{
    if (twoPlayers())
        m.stage.placeCaptionAbovePageBottom(page(), caption::MemoryTurnRiseAfterResize);
    else
        Activity::placeCaptionAfterResize();
}

// ---- Starting a game

void Memory::StartMemory1()
{
    SharedState &s = m.state;
    m.window.beginActivity(kind());
    m.stage.hideCaption();
    // The page is the two-player game's too: its tallies are not this game's.
    for (int p = 1; p <= 2; ++p)
        if (auto *tally = room()->background()->findChild<QLabel *>(PairTallyName.arg(p), Qt::FindDirectChildrenOnly))
            tally->hide();
    m.stage.showPage(page());
    m.window.setPlayersEnabled(false);
    ShowCardBacks();
    DealMemory();
    FirstBox = SecondBox = -1;
    s.PairsFound = 0;
    room()->background()->setFocus();
    s.InputReady = true;
}

void Memory::StartMemory2()
{
    SharedState &s = m.state;
    m.window.beginActivity(kind());
    s.InputReady = false;
    // A caption of the activity before has no place over the board; the
    // turn caption comes once the players are known.
    m.stage.hideCaption();
    m.stage.showPage(page());
    m.window.setPlayersEnabled(true);
    ShowCardBacks();
    if (s.Player1Name.isEmpty()) {
        m_names.askFor(this, &Memory::namesAnswered);
        return;  // goes on when the players dialog is answered
    }
    continueStartMemory2();
}

void Memory::namesAnswered()
{
    if (m.state.Activity != kind())
        return;
    if (m.state.Player1Name.isEmpty()) {
        m.window.requestStart(FirstActivity);  // no players: back to the words
        return;
    }
    continueStartMemory2();
}

void Memory::continueStartMemory2()
{
    SharedState &s = m.state;
    DealMemory();
    FirstBox = SecondBox = -1;
    s.Score1 = s.Score2 = 0;
    CurrentPlayer = LastWinner + 1 > 2 ? 1 : LastWinner + 1;
    showPairTally();
    showTurnCaption();
    m.stage.showCaption();
    room()->background()->setFocus();
    s.InputReady = true;
}

void Memory::deal(Random &random, int itemCount, std::array<int, 18> &slotItem, std::array<int, 18> &boxSlot)
{
    // A topic of fewer than nine items cannot deal nine different ones (its
    // menu entries are off); never draw for ever should one get here.
    drawDistinct(random, PairsInAGame, std::max(itemCount, PairsInAGame), slotItem.data());
    std::copy(slotItem.begin(), slotItem.begin() + PairsInAGame, slotItem.begin() + PairsInAGame);
    drawOrder(random, int(boxSlot.size()), boxSlot.data());
}

void Memory::DealMemory()
{
    deal(m.random, m.state.ItemCount, SlotItem, BoxSlot);
    BoxTaken.fill(false);
    QList<int> items;
    for (int i = 0; i < 18; ++i)
        items << itemOf(i);
    qCInfo(lcActivity) << "memory cards" << items;
}

// ---- Cards

void Memory::ShowCardBacks()
{
    for (int i = 0; i < 18; ++i)
        showCardBack(i);
}

void Memory::showCardBack(int box)
{
    QLabel *card = room()->pictures[std::size_t(box)];
    LoadPicture(card, m.state.PicturesFolder + QStringLiteral("santa fe stucco.bmp"));
    card->setAccessibleName(QStringLiteral("card"));
}

void Memory::showFace(int box)
{
    const SharedState &s = m.state;
    const int n = itemOf(box);
    QLabel *card = room()->pictures[std::size_t(box)];
    // A face missing in both forms leaves the card empty; the game goes on.
    LoadPictureOrJpg(card, s.PicturesFolder + memoryPictureName(s.TopicCode, n));
    card->setAccessibleName(s.WordCaption[std::size_t(std::clamp(n, 0, MaxItems - 1))]);
}

void Memory::CardClick(int i)
{
    SharedState &s = m.state;
    if (i < 0 || i >= 18 || !s.InputReady || BoxTaken[std::size_t(i)] || i == FirstBox)
        return;
    s.InputReady = false;
    showFace(i);
    const QString voice = wordRecording(s.TopicCode, itemOf(i));
    m.media.PlaySound(voice);
    if (FirstBox == -1) {
        FirstBox = i;
        m.timers.TimerDelay1->setInterval(m.media.VoiceDelay(voice, divisor::FirstCard));
        m.timers.TimerDelay1->start();
    } else {
        SecondBox = i;
        m.timers.Timer1->setInterval(m.media.VoiceDelay(voice, divisor::SecondCard));
        m.timers.Timer1->start();
    }
}

void Memory::judgePair()
{
    const int first = BoxSlot[std::size_t(FirstBox)];
    const int second = BoxSlot[std::size_t(SecondBox)];
    if (first == second + PairsInAGame || second == first + PairsInAGame) {
        Timer *take = twoPlayers() ? m.timers.Timer4 : m.timers.Timer2;
        take->start();
        return;
    }
    if (twoPlayers()) {
        m.timers.Timer5->start();
        return;
    }
    // One player: the second card stays up and begins the next try.
    showCardBack(FirstBox);
    FirstBox = SecondBox;
    SecondBox = -1;
    m.state.InputReady = true;
}

void Memory::takePairOnePlayer()
{
    SharedState &s = m.state;
    for (int box : {FirstBox, SecondBox}) {
        BoxTaken[std::size_t(box)] = true;
        LoadPicture(room()->pictures[std::size_t(box)], s.PicturesFolder + QStringLiteral("blue.jpg"));
    }
    ++s.PairsFound;
    m.played->pairFound(itemOf(FirstBox));
    if (s.PairsFound >= PairsInAGame) {
        m.media.PlaySound(QStringLiteral("success.wav"));
        m.timers.Timer3->setInterval(wait::MemoryEndToAgainMs);
        m.timers.Timer3->start();
        return;
    }
    FirstBox = SecondBox = -1;
    s.InputReady = true;
}

void Memory::takePairTwoPlayers()
{
    SharedState &s = m.state;
    SetPlayerColour(s, CurrentPlayer == 1 ? s.Player1Colour : s.Player2Colour);
    for (int box : {FirstBox, SecondBox}) {
        BoxTaken[std::size_t(box)] = true;
        QLabel *card = room()->pictures[std::size_t(box)];
        setWindowColour(card, s.PlayerColour);
        card->clear();
    }
    int &score = CurrentPlayer == 1 ? s.Score1 : s.Score2;
    ++score;
    showPairTally();
    if (s.Score1 + s.Score2 < PairsInAGame) {
        m.media.PlaySound(QStringLiteral("dingdong.wav"));
        FirstBox = SecondBox = -1;
        s.InputReady = true;  // the finder plays again
        return;
    }
    m.media.PlaySound(QStringLiteral("success.wav"));
    LastWinner = s.Score1 > s.Score2 ? 1 : 2;  // nine pairs cannot be shared equally
    const QString name = LastWinner == 1 ? s.Player1Name : s.Player2Name;
    playerCaption(LastWinner, name + QStringLiteral(" wins."), WinnerCaptionRise);
    m.timers.TimerFlash->start();
    m.timers.Timer3->setInterval(wait::MemoryEndToAgainMs);
    m.timers.Timer3->start();
    m.stage.hideCaption();  // the blinking brings it back
}

void Memory::wrongPairSound()
{
    m.media.PlaySound(QStringLiteral("uhu.wav"));
    m.timers.Timer6->start();
}

void Memory::turnBackWrongPair()
{
    showCardBack(FirstBox);
    showCardBack(SecondBox);
    FirstBox = SecondBox = -1;
    CurrentPlayer = CurrentPlayer == 1 ? 2 : 1;
    showTurnCaption();
    m.state.InputReady = true;
}

// ---- Captions of the two-player game

void Memory::playerCaption(int player, const QString &text, int rise)
{
    SharedState &s = m.state;
    const int colour = player == 1 ? s.Player1Colour : s.Player2Colour;
    SetPlayerColour(s, colour);
    m.stage.setCaptionBackground(captionGroundFor(colour));
    m.stage.setCaptionTextColour(s.PlayerColour);
    m.stage.setCaptionText(text);
    m.stage.placeCaptionAbovePageBottom(page(), rise);
}

void Memory::showPairTally()
{
    const SharedState &s = m.state;
    for (int p = 0; p < 2; ++p) {
        QLabel *tally = PairTally[std::size_t(p)];
        if (!tally)
            continue;
        const int pairs = p == 0 ? s.Score1 : s.Score2;
        QString dots(pairs, QChar(0x25CF));  // one per pair, five to a row
        if (pairs > 5)
            dots.insert(5, QLatin1Char('\n'));
        tally->setText((p == 0 ? s.Player1Name : s.Player2Name) + QLatin1Char('\n') + dots);
        QPalette colours = tally->palette();
        colours.setColor(QPalette::WindowText, playerColour(p == 0 ? s.Player1Colour : s.Player2Colour));
        tally->setPalette(colours);
        tally->show();
    }
}

void Memory::showTurnCaption()
{
    const SharedState &s = m.state;
    playerCaption(CurrentPlayer, CurrentPlayer == 1 ? s.Player1Name : s.Player2Name, TurnCaptionRise);
}

} // namespace zarandel
