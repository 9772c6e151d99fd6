// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture menu: the topic chooser and the activities as picture buttons with a short word under each, so that nothing has to be
// read. A small tool window beside the main window, above the others, that
// stays open while the learner plays; closed, it is built again the next
// time "*****" shows it.
#include <QWidget>
#include <vector>

class QLabel;

namespace zarandel {

class ClickableLabel;
class MainForm;

class PictureMenu : public QWidget
{
    Q_OBJECT
public:
    explicit PictureMenu(MainForm &form);

    // Places the menu beside the main window (never off the screen), keeps
    // it above other windows and shows it.
    void ShowBeside();
    void setVisible(bool visible) override;

    // Button 0 opens the topic chooser, button i starts activity i - 1.
    std::vector<ClickableLabel *> Button;
    std::vector<QLabel *> Label1;

    // Where the menu goes for a main window at `windowLeft` with outer width
    // `windowWidth`, on a screen `screenWidth` wide, all in twips.
    static int leftOf(int windowLeft, int windowWidth, int screenWidth, int menuWidth);

    static constexpr int WidthTwips = 2970;
    static constexpr int HeightTwips = 4890;

private:
    MainForm &m;
};

} // namespace zarandel
