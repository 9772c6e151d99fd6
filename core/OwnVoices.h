// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QLockFile;

namespace zarandel {

class OwnVoices
{
public:
    // Finishes, or undoes, a change of several files that a run killed part
    // way left behind (see Change), so no text is heard in two takes. A
    // change another copy of the program is still making is left to it.
    explicit OwnVoices(QString folder);
    // A voice installed for every user (a system folder, read-only): only
    // played, so nothing in or beside its folder is touched.
    enum class PlayOnly { Yes };
    OwnVoices(QString folder, PlayOnly);
    // "<AppDataLocation>/Voices".
    static QString defaultFolder();
    const QString &folder() const { return m_folder; }

    // The recording to play instead of the pack's sound name ("Pets\\Pets3.wav"
    // or "Pets/Pets3.wav"), or empty. A file that is not a voice the program
    // can play (22,050 Hz 16-bit mono PCM, under 6 s) is passed over.
    QString pathFor(const QString &soundName) const;

    // The longest voice the program plays is under 6 s: its samples, its
    // header, and room for the small chunks (a LIST of tags) other tools
    // add. A file larger than this is no voice of ours.
    static constexpr qint64 LargestVoiceFileBytes = 6 * 44100 + 44 + 4096;

    // Several files that change together: all are written into a folder
    // of the change's own beside ours ("<folder>.new-<pid>-<random>"),
    // synced, and that folder renamed to "<folder>.ready" in one step; only
    // then are the files moved to their places. A run killed before the
    // rename leaves the earlier files (a later start throws its folder
    // away); one killed after it leaves the move to the next start. Either
    // way every file of the change is new, or every one old. Nothing is
    // kept unless commit() is called.
    //
    // Two copies of the program may share the folder (two desktops on one
    // home folder). Each change's folder has a lock beside it
    // ("<its folder>.lock") held while the change is open, so only folders
    // whose copy is gone are thrown away; and the step from the rename to
    // the last move is taken by one copy at a time, under "<folder>.lock".
    class Change
    {
    public:
        explicit Change(OwnVoices &voices);
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;
        // Writes one voice of the change (a name of the folder, the file's
        // bytes); false and why when it is no voice or cannot be written.
        bool add(const QString &name, const QByteArray &bytes, QString *error);
        // Whether the change already holds a voice of that name.
        bool has(const QString &name) const;
        // The pack's voice plays again for name when the change is kept.
        void remove(const QString &name);
        int added() const { return m_added; }
        // Puts every file of the change in place; false and why when none was.
        bool commit(QString *error);

    private:
        OwnVoices &m_voices;
        QString m_staging;
        // Held while the change is open: its folder is not abandoned.
        std::unique_ptr<QLockFile> m_owner;
        QStringList m_removed;
        int m_added = 0;
        bool m_ready = false;
    };

    // The pack's voices, whose loudness a kept recording is levelled to:
    // measured from the pack's own files when first needed.
    void setPackFolder(QString soundsFolder) { m_packFolder = std::move(soundsFolder); m_packLoudnessDb.reset(); }
    double packLoudnessDb() const;

    // Keeps one recording as every file given: finished for each file's own
    // timing, as the pack's voices are, and changed together (Change): a
    // failure (the disk full) or a crash leaves every earlier recording as
    // it was. False and a message for the teacher when refused or not written.
    bool keep(const QStringList &files, const VoiceSamples &recorded, QString *error);

    // Writes whole voice files (name relative to the folder, the file's
    // bytes) as keep() does: all or, on any failure, none. Each must be
    // named as a voice and hold a voice the program can play.
    bool store(const QList<QPair<QString, QByteArray>> &files, QString *error);

    // Every usable recording: its name relative to the folder.
    QStringList usable() const;

    // Takes the recordings of these files away (the pack's voices play
    // again), all together as a Change.
    bool remove(const QStringList &files);

    // Files in the folder that are not voices the program can play (damaged,
    // foreign, or not named as a pack file), relative to the folder.
    QStringList unusable() const;

    // The names a recording may have: exactly the voice files the program
    // plays ("Pets/Pets3.wav", "Menu/Title0.wav", "gen101.wav"), case and
    // all. Until they are given, any name of that shape is taken.
    void setVoiceNames(QSet<QString> names) { m_names = std::move(names); }
    // How many voices the program has: what an archive can hold at most.
    qsizetype voiceNameCount() const { return m_names.isEmpty() ? 5000 : m_names.size(); }
    bool isVoiceName(const QString &name) const;
    // Whether a sound is one the program plays as a voice.
    // When not, why: what the file is, and what a voice must be.
    static bool isPlayableVoice(const QByteArray &fileBytes, QString *why = nullptr);

    // How long a change waits while another copy of the program puts its
    // own change in place, before it is refused.
    void setTurnWait(int ms) { m_turnWaitMs = ms; }

private:
    QString fileFor(const QString &soundName) const;
    bool playable(const QString &path) const;
    QStringList listed(bool usableOnes) const;
    QString readyFolder() const { return m_folder + QStringLiteral(".ready"); }
    // Held by the copy that puts a change in place.
    QString turnLockPath() const { return m_folder + QStringLiteral(".lock"); }
    // Throws away the changes never made ready whose copy is gone, and
    // moves a ready one into place.
    void finishChange();
    void throwAwayAbandoned() const;
    // Moves a ready change into place; false (and why) when some file could not be.
    bool finishReady(QString *error);

    QString m_folder;
    QString m_packFolder;
    mutable std::optional<double> m_packLoudnessDb;
    QSet<QString> m_names;
    int m_turnWaitMs = 10000;
    struct Checked
    {
        QDateTime modified;
        qint64 size = -1;
        bool playable = false;
    };
    mutable QHash<QString, Checked> m_checked;
};

} // namespace zarandel
