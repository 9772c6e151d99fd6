// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players dialog of the two-player games: each player's name, colour
// and, in Snap, the key they press. Built once and only hidden between uses;
// shown application-modal without a nested event loop, its answer comes back
// as answered(). What is typed stays in the dialog until OK copies it into the
// shared state; nothing of it is written to the settings file.
#include "core/ActivityEntry.h"
#include "platform/ButtonDialog.h"

#include <QString>
#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zarandel {

class ClickableLabel;
struct ActivityContext;
class Timer;

class GetNames : public ButtonDialog
{
    Q_OBJECT
public:
    // `activities`: the list's entries, which say whose players play with keys.
    GetNames(ActivityContext &context, const std::vector<ActivityEntry> &activities);

    // Shows the dialog centred over the main window and returns at once;
    // Timer1 fills it from the shared state 20 ms later.
    void Ask() override;

    // OK is enabled exactly when both players have a name and, in Snap,
    // both have a key.
    void UpdatePlayersOk();

    // The values the dialog is working on (player 1 or 2), copied into the
    // shared state by OK: the name as typed, the key's character code (0
    // for none) and the colour index 0..6.
    QString name(int player) const { return m_name[slot(player)]; }
    int key(int player) const { return m_key[slot(player)]; }
    int colour(int player) const { return m_colour[slot(player)]; }

    QGroupBox *Frame1, *Frame2;
    // 0, 1: the names of players 1 and 2; 2, 3: their keys.
    std::array<QLineEdit *, 4> TextBox{};
    QLabel *Label1, *Label4;
    // Colour k of player 1 (Option1, swatch Label2) and player 2 (Option2,
    // swatch Label3).
    std::array<QRadioButton *, 7> Option1{}, Option2{};
    std::array<ClickableLabel *, 7> Label2{}, Label3{};
    QPushButton *Command1, *Command2;  // OK, Cancel
    Timer *Timer1;

    void Command1Click();
    void Command2Click();

signals:
    // The dialog beeped (it also sounds the system bell).
    void beeped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static std::size_t slot(int player) { return player == 2 ? 1 : 0; }
    void timer1Tick();
    void fill(int box, const QString &text);
    bool nameKey(int box, int key, const QString &text);
    bool keyBoxKey(int box, int key, const QString &text);
    void textChange(int box);
    void optionClick(int player, int k);
    void swatchClick(int player, int k);
    void setColourFree(int player, int k, bool free);
    void beep();
    ActivityContext &m;
    const std::vector<ActivityEntry> &m_activities;
    // The activity on screen is played with keys (Snap): each player chooses one.
    bool withKeys() const;
    std::array<QString, 2> m_name;
    std::array<int, 2> m_key{0, 0};
    std::array<int, 2> m_colour{0, 1};
};

} // namespace zarandel
