// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Voices by name. A voice is a folder of recordings laid out as the pack's
// Sounds/ ("Pets/Pets3.wav"), with a credit file naming it and its speaker.
// The teacher's own recordings are one (named once, when she first records
// the whole pack); others are installed for every user of a computer under
// "zarandel/voices/NAME/" in a system data folder (/usr/share), or for one
// user under "voices/NAME/" in the user's data folder.
#include <QList>
#include <QString>
#include <QStringList>

namespace zarandel {

struct VoiceCredit
{
    QString name;    // isVoiceFolderName()
    QString speaker; // who speaks, as credited on the About page
    QString licence; // what others may do with the recordings
    QString folder;  // where it was found; not written in the file
};

// A name that can never change where a path points, and that makes a valid
// package name: 1 to 32 lower-case letters, digits and inner hyphens.
bool isVoiceFolderName(const QString &name);

// The credit file inside a voice's folder (and in its archive).
inline constexpr char VoiceCreditFile[] = "voice.txt";

// The credit in a voice folder; an empty name when there is none, or its
// name is not a valid one.
VoiceCredit readVoiceCredit(const QString &folder);
// The credit file's text: "name=", "speaker=", "licence=" lines.
QByteArray formatVoiceCredit(const VoiceCredit &credit);
VoiceCredit parseVoiceCredit(const QByteArray &text);
// Writes it whole into folder; false and why when it could not.
bool writeVoiceCredit(const QString &folder, const VoiceCredit &credit, QString *error);

// Where installed voices are looked for, in order: the user's own, then
// "zarandel/voices" under every folder of XDG_DATA_DIRS (by default
// /usr/local/share and /usr/share).
QStringList voiceShelves(const QString &userDataFolder);

// Every named voice that can be played: the teacher's own voice (when named)
// first, then the installed ones; a name found twice is the first one's.
QList<VoiceCredit> findVoices(const QString &ownFolder, const QString &userDataFolder);
// The voice of that name, or one with an empty folder.
VoiceCredit findVoice(const QString &name, const QString &ownFolder, const QString &userDataFolder);

} // namespace zarandel
