// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <cmath>

namespace zarandel {

// Loads every .ttf and .otf file in the folder, in name order, and counts only those the font
// database accepted. The substitutions below are set even when the folder is empty or missing.
int registerDesignFonts(const QString &fontsFolder)
{
    int loaded = 0;
    const QDir dir(fontsFolder);
    for (const QString &name : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name))
        loaded += QFontDatabase::addApplicationFont(dir.filePath(name)) >= 0 ? 1 : 0;

    const QStringList comic{QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")};
    const QStringList sans{QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), comic);
    QFont::insertSubstitutions(QStringLiteral("Verdana"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    return loaded;
}

QFont designFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    // Points become pixels at 96 per 72. For example, 12 pt gives 16 px, and 9 pt gives 12 px
    // after rounding.
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

} // namespace zarandel
