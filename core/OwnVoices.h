#pragma once
// Voices a teacher or parent recorded inside the program. They are kept in
// the user's data folder, never the program's, under the pack's own file
// names ("Pets/Pets3.wav"), so a recording replaces the pack's voice
// wherever that file is played, and taking it away brings the pack's back.
#include "rules/VoiceFinish.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace zarandel {

class OwnVoices
{
public:
    explicit OwnVoices(QString folder);
    // "<AppDataLocation>/Voices".
    static QString defaultFolder();
    const QString &folder() const { return m_folder; }

    // The recording to play instead of the pack's sound name ("Pets\\Pets3.wav"
    // or "Pets/Pets3.wav"), or empty. A file that is not a voice the program
    // can play (22,050 Hz 16-bit mono PCM, under 6 s) is passed over.
    QString pathFor(const QString &soundName) const;

    // Shortest speech a recording must hold to be kept.
    static constexpr int ShortestSpeechMs = 200;

    // Keeps one recording as every file given: finished for each file's own
    // timing, as the pack's voices are. Each file is written beside its place
    // and renamed into it only once all were written, so a failure (the disk
    // full) leaves every earlier recording as it was. False and a message
    // for the teacher when refused or not written.
    bool keep(const QStringList &files, const VoiceSamples &recorded, QString *error);

    // Writes whole voice files (name relative to the folder, the file's
    // bytes) as keep() does: all or, on any failure, none. Each must be
    // named as a voice and hold a voice the program can play.
    bool store(const QList<QPair<QString, QByteArray>> &files, QString *error);

    // Every usable recording: its name relative to the folder.
    QStringList usable() const;

    // Takes the recordings of these files away (the pack's voices play again).
    bool remove(const QStringList &files);

    // Files in the folder that are not voices the program can play (damaged,
    // foreign, or not named as a pack file), relative to the folder.
    QStringList unusable() const;

    // Whether name is a file name a recording may have: a topic folder and a
    // voice file of it, or a general voice or spoken title.
    static bool isVoiceName(const QString &name);
    // Whether a sound is one the program plays as a voice.
    static bool isPlayableVoice(const QByteArray &fileBytes);

private:
    QString fileFor(const QString &soundName) const;
    bool playable(const QString &path) const;
    QStringList listed(bool usableOnes) const;

    QString m_folder;
    struct Checked
    {
        QDateTime modified;
        qint64 size = -1;
        bool playable = false;
    };
    mutable QHash<QString, Checked> m_checked;
};

} // namespace zarandel
