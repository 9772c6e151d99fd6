// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory, the pairs game, for one player or two: eighteen face-down cards
// hide nine items of the topic, each twice. A turned card says its word; two
// cards of the same item are a pair and leave the game.
//
// One player: a found pair shows "blue.jpg"; after a wrong pair only the
// first card turns back, and the second becomes the first of the next try.
// Two players: a found pair takes the finder's colour and the finder plays
// again; after a wrong pair both turn back and the turn passes. The loser of
// a game begins the next.
#include "activities/Activity.h"
#include "activities/ActivityList.h"

#include <array>

class QLabel;

namespace zarandel {

class ActivityServices;
class GetNames;
class Random;

class Memory : public Activity
{
    Q_OBJECT
public:
    // One player or two, as its line in the list says; both play on one
    // board. The players dialog is asked for names when two players start
    // without them.
    Memory(ActivityContext &context, ActivityServices &services, int players);

    void start() override;
    void boxClicked(int i) override { CardClick(i); }
    void tick(StepTimer timer) override;
    void captionsOff() override;
    void placeCaptionAfterResize() override;
    void playersChanging() override { ShowCardBacks(); }

    void StartMemory1();
    void StartMemory2();
    void DealMemory();
    void CardClick(int i);
    void ShowCardBacks();

    // A deal: nine different items of itemCount in slots 0..8 and again in
    // 9..17; cards take the slots in a random order.
    static void deal(Random &random, int itemCount, std::array<int, 18> &slotItem, std::array<int, 18> &boxSlot);

    std::array<int, 18> SlotItem{};
    std::array<int, 18> BoxSlot{};
    std::array<bool, 18> BoxTaken{};
    int FirstBox = -1;
    int SecondBox = -1;
    int CurrentPlayer = 1;
    int LastWinner = 0;
    // Two players: each one's name and a dot per pair found, in their
    // colour, on the blank piece in the middle of the board.
    std::array<QLabel *, 2> PairTally{};

private:
    bool twoPlayers() const { return m_players == 2; }
    int itemOf(int box) const { return SlotItem[std::size_t(BoxSlot[std::size_t(box)])]; }
    void continueStartMemory2();
    void namesAnswered();
    void showFace(int box);
    void showCardBack(int box);
    void judgePair();
    void takePairOnePlayer();
    void takePairTwoPlayers();
    void wrongPairSound();
    void turnBackWrongPair();
    // The caption in a player's colours: " " + text + " ", centred, `rise`
    // twips above the bottom of the page.
    void playerCaption(int player, const QString &text, int rise);
    void showTurnCaption();
    void showPairTally();

    GetNames &m_names;
    int m_players;
};

} // namespace zarandel
