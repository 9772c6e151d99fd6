// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every option the program keeps, declared once: where it is kept, its
// value when nothing is kept, how the Options menu shows it and what Help's
// list of options says of it. The menu's check entries, the options file's
// defaults, Help's list and the tests are made from this table; an option's
// behaviour stays with the code that uses it, which listens for its key.
#include <QString>
#include <span>

namespace zarandel {

// How the Options menu offers an option.
enum class OptionEntry {
    None,   // not in the menu: the program keeps it for itself
    Check,  // a check entry, made by the window from this table
    Own,    // an entry of the code that uses it (a dialog, a submenu)
};

struct OptionRow
{
    const char *key;       // its key in the options file; for the settings file, its name in this table
    int settingsLine;      // its line in the seven-number settings file; 0: kept in the options file
    const char *byDefault; // its value, as its file writes it, when the file holds none
    OptionEntry entry;
    const char *menuName;  // object name of its menu entry
    const char *menuText;  // its menu entry, as shown (the "zarandel::OptionTable" context of the translations)
    const char *help;      // what Help's list of options says it does; null: not listed
};

// The names in this table of the settings file's check options, which the
// window's own commands switch.
namespace setting {
inline constexpr char Recorder[] = "recorder";
inline constexpr char Shuffle[] = "shuffle";
inline constexpr char Captions[] = "captions";
}

// In the order the Options menu shows their check entries and Help lists them.
std::span<const OptionRow> optionTable();
// The row of `key`; every key the program uses has one.
const OptionRow &optionRow(const QString &key);
// The menu text of a row, in the teacher's language.
QString optionMenuText(const OptionRow &row);
// Help's list: one line for each option Help lists, in the table's order.
QString optionsHelpList();

class ExtraOptions;
// An option of the options file as kept there, or its default.
QString optionValue(const ExtraOptions &options, const char *key);
bool optionOn(const ExtraOptions &options, const char *key);

} // namespace zarandel
