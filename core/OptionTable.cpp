// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OptionTable.h"

#include "core/ExtraOptions.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace zarandel {

namespace {

// Short names, so that each row of the table stays on a few lines.
constexpr OptionEntry None = OptionEntry::None, Check = OptionEntry::Check, Own = OptionEntry::Own;

// The settings file's seven lines first (their menu order, not their line
// order), then the options file's. A flag of the settings file is -1 or 0,
// one of the options file 1 or 0.
constexpr std::array Rows{
    OptionRow{setting::Recorder, 7, "0", Check, "mnuRecorder", QT_TRANSLATE_NOOP("zarandel::OptionTable", "Show voice recorder"),
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "the children's recorder beside the page.")},
    OptionRow{setting::Shuffle, 1, "-1", Check, "mnuShuffle", QT_TRANSLATE_NOOP("zarandel::OptionTable", "Shuffle"),
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "Words and Quiz show the pictures in a new order.")},
    OptionRow{setting::Captions, 2, "-1", Check, "mnuCaptions", QT_TRANSLATE_NOOP("zarandel::OptionTable", "Captions"),
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "the text of what is heard; a click on it says it again.")},
    OptionRow{"puzzle-pieces", 3, "5", Own, "mnuJigsaw", QT_TRANSLATE_NOOP("zarandel::OptionTable", "Puzzle"),
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "how many pieces of each picture are in place.")},
    OptionRow{"snap-pictures", 4, "7", Own, "mnuSnapOptions", QT_TRANSLATE_NOOP("zarandel::OptionTable", "Snap"),
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "how many pictures take turns, and how fast.")},
    OptionRow{"snap-speed", 5, "1500", Own, "mnuSnapOptions", QT_TRANSLATE_NOOP("zarandel::OptionTable", "Snap"), nullptr},
    OptionRow{"scene", 6, "0", None, nullptr, nullptr, nullptr},
    OptionRow{option::Voice, 0, "", Own, "mnuVoice", QT_TRANSLATE_NOOP("zarandel::OptionTable", "Voice"),
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "your recordings, the program's, or an installed voice.")},
    OptionRow{option::ClassDatabase, 0, "", Own, "mnuClassDatabase", QT_TRANSLATE_NOOP("zarandel::OptionTable", "Class database..."),
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "the children's progress on the school's server.")},
    OptionRow{option::AskMissedFirst, 0, "0", Check, "mnuAskMissedFirst",
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "Ask missed words first"),
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "each child's missed words are asked first.")},
    OptionRow{option::TopicsAsPictures, 0, "0", Check, "mnuTopicsAsPictures",
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "Topics as pictures"),
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "the topics as pictures, for children who cannot read.")},
    OptionRow{option::StartFullScreen, 0, "0", Check, "mnuStartFullScreen",
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "Start full screen"),
              QT_TRANSLATE_NOOP("zarandel::OptionTable", "the program opens full screen, for the board.")},
    OptionRow{option::SetAsideSeen, 0, "", None, nullptr, nullptr, nullptr},
};

} // namespace

std::span<const OptionRow> optionTable()
{
    // A view of the static array, valid for the whole run.
    return Rows;
}

const OptionRow &optionRow(const QString &key)
{
    // Linear search; the first row whose key matches is returned.
    for (const OptionRow &row : Rows)
        if (key == QLatin1String(row.key))
            return row;
    // An unknown key stops the program, so every return is a real row.
    qFatal("no option is named %s", qPrintable(key));
}

QString optionMenuText(const OptionRow &row)
{
    // Rows with no menu text (the None ones) give an empty string. Translating at each call
    // follows the current language.
    return row.menuText ? QCoreApplication::translate("zarandel::OptionTable", row.menuText) : QString();
}

QString optionsHelpList()
{
    QStringList lines;
    // Rows without help are left out. "snap-speed" shares the Snap entry with "snap-pictures", so
    // Snap is listed once. A trailing "..." is removed, so "Class database..." is listed as "Class
    // database".
    for (const OptionRow &row : Rows)
        if (row.help)
            lines << QCoreApplication::translate("zarandel::OptionTable", "\"%1\": %2", "an option's line in Help's list")
                         .arg(optionMenuText(row).remove(QStringLiteral("...")),
                              QCoreApplication::translate("zarandel::OptionTable", row.help));
    // One line for each listed option, with no newline after the last.
    return lines.join(u'\n');
}

QString optionValue(const ExtraOptions &options, const char *key)
{
    // When the file keeps nothing, the row's default is used. For example, an unkept
    // AskMissedFirst gives "0". A key without a row stops the program in optionRow.
    return options.value(QLatin1String(key), QLatin1String(optionRow(QLatin1String(key)).byDefault));
}

bool optionOn(const ExtraOptions &options, const char *key)
{
    // Only the exact text "1", the options file's form of a set flag, counts as on; any other text
    // is off.
    return optionValue(options, key) == QLatin1String("1");
}

} // namespace zarandel
