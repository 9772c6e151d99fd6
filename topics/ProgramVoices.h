// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every voice file the program plays, by its name under Sounds/ with '/'
// ("Pets/Pets3.wav", "Menu/Title0.wav", "gen101.wav"): the names a teacher's
// recording may have, and so the names an archive of them may hold.
#include <QSet>
#include <QString>
#include <QStringList>

#include "rules/VoiceTexts.h"

namespace zarandel {

// The voices that belong to no topic: "¿De nuevo?", the players' question,
// "No." and "¡Sí!", the praises.
const QStringList &generalVoiceNames();

// Per topic of the table, the voices of its texts as its topic file in
// dataFolder gives them, and its spoken title; then the general voices. A
// topic whose file cannot be read gives every name its texts could have
// (12 items, 9 sentences), so a recording made with a later pack is not
// refused for a missing file.
QSet<QString> programVoiceNames(const QString &dataFolder);

// What every voice file of the pack says, as the content build listed it
// in dataFolder: topic by topic in the table's order, then the general
// voices. A list that is missing or unreadable leaves its voices out (and
// says so in the log).
QList<VoiceText> packVoiceScript(const QString &dataFolder);

} // namespace zarandel
