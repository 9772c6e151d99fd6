#include "activities/Memory.h"

#include "activities/GetNames.h"
#include "activities/PlayerColours.h"
#include "core/Durations.h"
#include "core/Logging.h"
#include "core/Media.h"
#include "mainwindow/CaptionPlaces.h"
#include "mainwindow/Grid.h"
#include "mainwindow/MainForm.h"
#include "platform/Random.h"
#include "platform/Timer.h"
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
} // namespace

Memory::Memory(MainForm &form, ActivityKind kind, GetNames &names) : Activity(form, kind), m_names(names)
{
    if (twoPlayers())
        connect(&m_names, &GetNames::answered, this, &Memory::namesAnswered);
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
    m.timer(timer)->stop();  // every step of Memory is one-shot
    switch (timer) {
    case StepTimer::TimerDelay1: m.state().InputReady = true; break;  // the first card's word is over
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
        m.PlaceCaptionAbovePageBottom(m.Background_3, caption::MemoryTurnRiseAfterResize);
    else
        Activity::placeCaptionAfterResize();
}

// ---- Starting a game

void Memory::StartMemory1()
{
    SharedState &s = m.state();
    m.BeginActivity(Memory1Activity);
    m.LabelFrame->hide();
    m.ShowPage(3);
    m.mnuPlayers->setEnabled(false);
    ShowCardBacks();
    DealMemory();
    FirstBox = SecondBox = -1;
    s.PairsFound = 0;
    m.HideRecorderAndButtons();
    m.Background_3->setFocus();
    s.InputReady = true;
}

void Memory::StartMemory2()
{
    SharedState &s = m.state();
    m.BeginActivity(Memory2Activity);
    s.InputReady = false;
    // A caption of the activity before has no place over the board; the
    // turn caption comes once the players are known.
    m.LabelFrame->hide();
    m.ShowPage(3);
    m.mnuPlayers->setEnabled(true);
    ShowCardBacks();
    if (s.Player1Name.isEmpty()) {
        m.HideRecorder();
        m_waitingForNames = true;
        m_names.Ask();
        return;  // goes on when the players dialog is answered
    }
    continueStartMemory2();
}

void Memory::namesAnswered()
{
    if (!m_waitingForNames)
        return;
    m_waitingForNames = false;
    if (m.state().Activity != Memory2Activity)
        return;
    if (m.state().Player1Name.isEmpty()) {
        m.RequestStart(WordsActivity);  // no players: back to the words
        return;
    }
    continueStartMemory2();
}

void Memory::continueStartMemory2()
{
    SharedState &s = m.state();
    DealMemory();
    FirstBox = SecondBox = -1;
    s.Score1 = s.Score2 = 0;
    CurrentPlayer = LastWinner + 1 > 2 ? 1 : LastWinner + 1;
    showTurnCaption();
    m.LabelFrame->show();
    m.HideRecorderAndButtons();
    m.Background_3->setFocus();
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
    deal(m.random(), m.state().ItemCount, SlotItem, BoxSlot);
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
    QLabel *card = m.PictureFrame[std::size_t(box)];
    LoadPicture(card, m.state().PicturesFolder + QStringLiteral("santa fe stucco.bmp"));
    card->setAccessibleName(QStringLiteral("card"));
}

void Memory::showFace(int box)
{
    const SharedState &s = m.state();
    const int n = itemOf(box);
    QLabel *card = m.PictureFrame[std::size_t(box)];
    // A face missing in both forms leaves the card empty; the game goes on.
    LoadPictureOrJpg(card, s.PicturesFolder + memoryPictureName(s.TopicCode, n));
    card->setAccessibleName(s.WordCaption[std::size_t(std::clamp(n, 0, MaxItems - 1))]);
}

void Memory::CardClick(int i)
{
    SharedState &s = m.state();
    if (i < 0 || i >= 18 || !s.InputReady || BoxTaken[std::size_t(i)] || i == FirstBox)
        return;
    s.InputReady = false;
    showFace(i);
    const QString voice = wordRecording(s.TopicCode, itemOf(i));
    m.media().PlaySound(voice);
    if (FirstBox == -1) {
        FirstBox = i;
        m.TimerDelay1->setInterval(m.media().VoiceDelay(voice, divisor::FirstCard));
        m.TimerDelay1->start();
    } else {
        SecondBox = i;
        m.Timer1->setInterval(m.media().VoiceDelay(voice, divisor::SecondCard));
        m.Timer1->start();
    }
}

void Memory::judgePair()
{
    const int first = BoxSlot[std::size_t(FirstBox)];
    const int second = BoxSlot[std::size_t(SecondBox)];
    if (first == second + PairsInAGame || second == first + PairsInAGame) {
        Timer *take = twoPlayers() ? m.Timer4 : m.Timer2;
        take->setInterval(wait::PairTakenMs);
        take->start();
        return;
    }
    if (twoPlayers()) {
        m.Timer5->setInterval(wait::WrongPairSoundMs);
        m.Timer5->start();
        return;
    }
    // One player: the second card stays up and begins the next try.
    showCardBack(FirstBox);
    FirstBox = SecondBox;
    SecondBox = -1;
    m.state().InputReady = true;
}

void Memory::takePairOnePlayer()
{
    SharedState &s = m.state();
    for (int box : {FirstBox, SecondBox}) {
        BoxTaken[std::size_t(box)] = true;
        LoadPicture(m.PictureFrame[std::size_t(box)], s.PicturesFolder + QStringLiteral("blue.jpg"));
    }
    ++s.PairsFound;
    if (s.PairsFound >= PairsInAGame) {
        m.media().PlaySound(QStringLiteral("success.wav"));
        m.Timer3->setInterval(wait::MemoryEndToAgainMs);
        m.Timer3->start();
        return;
    }
    FirstBox = SecondBox = -1;
    s.InputReady = true;
}

void Memory::takePairTwoPlayers()
{
    SharedState &s = m.state();
    SetPlayerColour(s, CurrentPlayer == 1 ? s.Player1Colour : s.Player2Colour);
    for (int box : {FirstBox, SecondBox}) {
        BoxTaken[std::size_t(box)] = true;
        QLabel *card = m.PictureFrame[std::size_t(box)];
        setWindowColour(card, s.PlayerColour);
        card->clear();
    }
    int &score = CurrentPlayer == 1 ? s.Score1 : s.Score2;
    ++score;
    if (s.Score1 + s.Score2 < PairsInAGame) {
        m.media().PlaySound(QStringLiteral("dingdong.wav"));
        FirstBox = SecondBox = -1;
        s.InputReady = true;  // the finder plays again
        return;
    }
    m.media().PlaySound(QStringLiteral("success.wav"));
    LastWinner = s.Score1 > s.Score2 ? 1 : 2;  // nine pairs cannot be shared equally
    const QString name = LastWinner == 1 ? s.Player1Name : s.Player2Name;
    playerCaption(LastWinner, name + QStringLiteral(" wins."), WinnerCaptionRise);
    m.TimerFlash->start();
    m.Timer3->setInterval(wait::MemoryEndToAgainMs);
    m.Timer3->start();
    m.LabelFrame->hide();  // the blinking brings it back
}

void Memory::wrongPairSound()
{
    m.media().PlaySound(QStringLiteral("uhu.wav"));
    m.Timer6->setInterval(wait::WrongPairTurnBackMs);
    m.Timer6->start();
}

void Memory::turnBackWrongPair()
{
    showCardBack(FirstBox);
    showCardBack(SecondBox);
    FirstBox = SecondBox = -1;
    CurrentPlayer = CurrentPlayer == 1 ? 2 : 1;
    showTurnCaption();
    m.state().InputReady = true;
}

// ---- Captions of the two-player game

void Memory::playerCaption(int player, const QString &text, int rise)
{
    SharedState &s = m.state();
    const int colour = player == 1 ? s.Player1Colour : s.Player2Colour;
    SetPlayerColour(s, colour);
    m.SetCaptionBackground(captionGroundFor(colour));
    m.SetCaptionTextColour(s.PlayerColour);
    m.SetCaptionText(text);
    m.PlaceCaptionAbovePageBottom(m.Background_3, rise);
}

void Memory::showTurnCaption()
{
    const SharedState &s = m.state();
    playerCaption(CurrentPlayer, CurrentPlayer == 1 ? s.Player1Name : s.Player2Name, TurnCaptionRise);
}

} // namespace zarandel
