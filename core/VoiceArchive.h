// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// All of a user's own voices as one zip archive, so a school can put one
// teacher's voice on every classroom computer. An archive is taken whole
// or not at all: anything in it that is not a voice of the program, or
// whose name could reach outside the voices folder, refuses all of it.
// One top folder around the voices (a zipped "Voices" folder) is stepped
// into, and what a Mac adds to a zip (__MACOSX/, .DS_Store) passed over.
//
// Taking one reads the archive an entry at a time: one voice in memory,
// one file open, each voice written to the change's own folder as it comes
// (OwnVoices::Change), so no archive, however made, holds more than its
// voices' worth of memory or disk, and a stop part way leaves nothing.
#include <QString>

#include <functional>

namespace zarandel {

class OwnVoices;

struct ArchiveResult
{
    bool ok = false;
    int files = 0;    // voices written to the archive, or taken from it
    QString message;  // for the teacher: what was done, or why not
};

ArchiveResult exportVoices(const OwnVoices &voices, const QString &archivePath);
// Told how far the import has read, in percent; answers false to stop it.
using ImportProgress = std::function<bool(int percent)>;
ArchiveResult importVoices(OwnVoices &voices, const QString &archivePath, const ImportProgress &progress = {});

} // namespace zarandel
