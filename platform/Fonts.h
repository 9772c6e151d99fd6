// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our screens are laid out around a few common desktop fonts that Linux
// does not have. Free look-alikes ship in Fonts/ beside the program and
// stand in for them under the names our layouts use, so the look is the
// same everywhere.
#include <QFont>
#include <QString>

namespace zarandel {

// Registers the shipped fonts and the look-alike substitutions; returns how
// many font files were loaded.
int registerDesignFonts(const QString &fontsFolder);

// A font of our layouts: family as the screens name it ("Comic Sans MS",
// "Verdana", "Arial", "MS Sans Serif"), size in points at the 96 dpi our
// layouts are drawn for, so text keeps its size relative to the twips.
QFont designFont(const QString &family, double points, bool bold = false);

} // namespace zarandel
