// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace pictures {

// Writes the program's fixed pictures (scenes, splash, icon, cards, buttons)
// into the Pictures folder.
void renderFixedPictures(const QString &picturesDir);

// Writes the program icon in the sizes of an icon theme, as
// <side>x<side>/apps/<name>.png below themeDir.
void renderIcons(const QString &themeDir, const QString &name);

// Writes the sound effects and the tune into the Sounds folder.
void writeSounds(const QString &soundsDir);

} // namespace pictures
