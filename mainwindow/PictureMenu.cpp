// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/PictureMenu.h"

#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/ClickableLabel.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QGuiApplication>
#include <QScreen>

namespace zarandel {

namespace {
// Two columns of buttons, a row every 1200 twips, each word 840 twips
// under its button's top.
constexpr int ColumnLeft[2] = {120, 1560};
constexpr int RowTop = 120, RowHeight = 1200, LabelBelow = 840;

// Rows needed at two buttons per row, rounding up: 9 buttons take 5 rows, 8 take 4.
int rowsFor(int buttons)
{
    return (buttons + 1) / 2;
}
} // namespace

PictureMenu::PictureMenu(MainForm &form)
    : QWidget(&form, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::WindowStaysOnTopHint),
      m(form)
{
    setObjectName(QStringLiteral("PictureMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setBlankWindowTitle(this);
    // The topic chooser first, then every activity the window offers.
    const int count = 1 + m.activityCount();
    // The design height fits 8 buttons in 4 rows, and each row more or fewer adds or removes 1200
    // twips. So 11 buttons (6 rows) give 4890 + 2 × 1200 = 7290 twips.
    setFixedSize(pxSize(WidthTwips, HeightTwips + (rowsFor(count) - rowsFor(8)) * RowHeight));
    const QFont font = designFont(QStringLiteral("Verdana"), 9.75);
    for (int i = 0; i < count; ++i) {
        // Button 0 is the topic chooser, so button i reads activity i - 1.
        const QString word = i == 0 ? tr("Topic") : translated("zarandel::ActivityList", m.activities()[std::size_t(i - 1)].buttonLabel);
        const QString picture = i == 0 ? QStringLiteral("button-topic.png")
                                       : m.activities()[std::size_t(i - 1)].buttonPicture;
        // Even buttons go in the left column and odd ones in the right; button 5 lands at left
        // 1560, top 120 + 2 × 1200 = 2520.
        const int left = ColumnLeft[i % 2], top = RowTop + (i / 2) * RowHeight;
        auto *button = new ClickableLabel(this);
        button->setObjectName(QStringLiteral("Button_%1").arg(i));
        button->setGeometry(pxRect(left, top, 1290, 810));
        button->setAlignment(Qt::AlignCenter);
        LoadPicture(button, m.state().PicturesFolder + picture);
        button->setAccessibleName(word);
        button->setCursor(Qt::PointingHandCursor);
        // The index is captured by value, so each button reports its own number.
        connect(button, &ClickableLabel::clicked, this, [this, i] { m.PictureMenuClick(i); });
        Button.push_back(button);

        auto *label = new QLabel(word, this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(pxRect(left, top + LabelBelow, 1290, 255));
        Label1.push_back(label);
    }
}

int PictureMenu::leftOf(int windowLeft, int windowWidth, int screenWidth, int menuWidth)
{
    const int left = windowLeft + windowWidth + 240;
    // The menu sits 240 twips right of the window, pulled back so that its right edge meets the
    // screen's. A window at 0, 14000 wide, on a screen 15360 wide with a menu 3000 wide gives
    // 12360 instead of 14240.
    return left > screenWidth - menuWidth ? screenWidth - menuWidth : left;
}

void PictureMenu::setVisible(bool visible)
{
    if (visible)
        keepOnlyTheCloseButton(this);
    QWidget::setVisible(visible);
}

void PictureMenu::ShowBeside()
{
    // Room is made before the window's place is read, so the menu is placed against where the
    // window ends up.
    m.makeRoomBeside();
    int x = 0;
    int top = 0;
    int width = 0;
    if (m.stage().enlarged()) {
        const QRect pages = m.stage().pagesOnScreen();
        // When enlarged, the menu lines up with the pages on screen, 705 twips below their top.
        top = twipsOf(pages.top()) + 705;
        x = twipsOf(pages.left());
        width = twipsOf(pages.width());
    } else {
        top = twipsOf(m.frameGeometry().y());
        x = twipsOf(m.frameGeometry().x());
        width = m.outerWidthTwips();
    }
    const QScreen *screen = m.screen() ? m.screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a width is made up so that a menu no wider than WidthTwips is not
    // pulled back from its 240-twip gap.
    const int screenWidth = screen ? twipsOf(screen->geometry().width()) : x + width + 240 + WidthTwips;
    const int menuWidth = twipsOf(frameGeometry().width());
    move(px(leftOf(x, width, screenWidth, menuWidth)), px(top));
    show();
    raise();
}

} // namespace zarandel
