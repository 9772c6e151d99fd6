// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Snap, a reaction game for two players at one keyboard. Two pictures of the
// topic stand side by side; at the chosen pace one of them, left and right
// in turn, changes and says its word, and the pot grows by a point taken
// from the players. On a pair the first player to press their key wins the
// pot; a press on two different pictures gives it to the other player. A
// player with all 50 points wins; a pot of 50 that nobody claims ends the
// game without a winner.
#include "activities/Activity.h"

#include <array>

class QLabel;
class QPushButton;
class QWidget;

namespace zarandel {

class ActivityServices;
class GetNames;
class SnapOptions;

class Snap : public Activity
{
    Q_OBJECT
public:
    Snap(ActivityContext &context, ActivityServices &services);

    void start() override { StartSnap(); }
    void topicLoaded() override;
    void keyPressed(int code) override;
    void tick(StepTimer timer) override;
    void captionsOn() override;
    void captionsOff() override;
    void menuOpening() override { pauseIfRunning(); }
    void playersChanging() override;

    void StartSnap();
    void ComStartStopClick();
    void NextSnapPicture(int side);
    void JudgeSnapKey();
    void ShowSnapScores();
    // "Options" > "Snap", in any activity.
    void OptionsCommand();
    void optionsChosen() override { OptionsCommand(); }

    SnapOptions &optionsBox() { return *m_options; }

    std::array<int, 12> SnapPool{};
    std::array<QString, 12> SnapWords;
    int LeftItem = -1;
    int RightItem = -1;
    bool RightSideNext = false;
    int SnapPot = 0;
    bool SnapRunning = false;
    int PressedKey = 0;

    // The page.
    QLabel *Label1;
    QLabel *Played;
    std::array<QWidget *, 2> SnapPicture{};
    std::array<QLabel *, 2> Image1{};
    std::array<QLabel *, 2> SnapWord{};
    QLabel *PlayA;
    QLabel *PlayB;
    std::array<QLabel *, 2> ScoreBox{};
    QPushButton *ComStartStop;

private:
    void buildPage();
    void namesAnswered();
    void continueStartSnap();
    int poolSize() const;
    void snapTick();
    void showItem(int side, int item);
    void showPlayers();
    void clearPictures();
    void setButtonPicture(const char *file);
    void pauseIfRunning();
    void endCaption(const QString &text);
    void endWithoutWinner();
    void optionsAnswered(bool confirmed);

    GetNames &m_names;
    SnapOptions *m_options;
};

} // namespace zarandel
