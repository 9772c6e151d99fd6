#pragma once
// The screens are designed around a few classic fonts that Linux does not
// have. Free look-alikes ship in Fonts/ beside the program and stand in for
// them under the design's own names, so the look is the same everywhere.
#include <QFont>
#include <QString>

namespace zarandel {

// Registers the shipped fonts and the look-alike substitutions; returns how
// many font files were loaded.
int registerDesignFonts(const QString &fontsFolder);

// A font of the design: family as the screens name it ("Comic Sans MS",
// "Verdana", "Arial", "MS Sans Serif"), size in points at the design's
// 96 dpi, so text keeps its size relative to the twip-based layout.
QFont designFont(const QString &family, double points, bool bold = false);

} // namespace zarandel
