// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture menu's buttons, drawn from a list an artist edits
// (content/pictures/buttons.list): any number of them, each a ground colour
// and a few strokes (cards, emoji, a speech bubble).
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace pictures {

// Every picture-menu button is this size.
constexpr int MenuButtonWidth = 84;
constexpr int MenuButtonHeight = 52;

struct MenuButton
{
    QString name;  // drawn as button-NAME.png
    QColor ground;
    QStringList strokes;
};

// The list's buttons in its order; throws PictureError naming the line of
// anything it cannot read, so a slip stops the build instead of drawing an
// empty button.
std::vector<MenuButton> readMenuButtons(const QString &listPath);
QImage drawMenuButton(const MenuButton &button);
QString menuButtonFile(const QString &name);
// Draws every button of the list into picturesDir.
void renderMenuButtons(const QString &listPath, const QString &picturesDir);

} // namespace pictures
