// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options outlive the program in a small text file of seven numbers, one
// a line: Shuffle, Captions, puzzle pieces, Snap pictures, Snap interval,
// scene number, recorder shown. Flags are -1 (on) and 0 (off).
#include <QByteArray>
#include <QString>

namespace zarandel {

struct SharedState;

// Where the settings live: the user's configuration folder.
QString settingsFilePath();

// Reads the options from the file's text into state. Values are stored as
// they are read, so a file that ends early leaves the ones before in place.
// False when the file ends before the sixth number; a missing seventh
// number is no failure.
bool parseSettings(const QByteArray &text, SharedState &state);

// Opens and parses the file; false when it cannot be read or ends early.
bool ReadSettings(SharedState &state, const QString &path);

// Replaces the file with the seven options in force. A failure is silent:
// the options stay in memory and the next write tries again. The file is
// written to a temporary and renamed, so it is never left empty or half
// written, and a file the user made read-only is left alone.
void WriteSettings(const SharedState &state, const QString &path);

QByteArray formatSettings(const SharedState &state);

} // namespace zarandel
