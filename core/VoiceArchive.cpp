// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/VoiceArchive.h"

#include "core/NamedVoices.h"
#include "core/OwnVoices.h"
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

namespace zarandel {

namespace {

// Entries that are no voice but are passed over (folders, a Mac's extras)
// still cost a little each; an archive of far more of them than voices is
// no archive of ours.
constexpr qsizetype ExtraEntriesPerVoice = 4;

// Deleter for the zip reader, so every early return from importVoices frees it.
struct ReadCloser
{
    void operator()(archive *a) const { archive_read_free(a); }
};
// Deleter for the zip writer; archive_write_free also closes a writer still open, which can write
// through the output callback.
struct WriteCloser
{
    void operator()(archive *a) const { archive_write_free(a); }
};
// Deleter for one entry built in exportVoices.
struct EntryFree
{
    void operator()(archive_entry *e) const { archive_entry_free(e); }
};

// What a Mac puts in a zip beside the files: its resource forks under
// __MACOSX/ and a folder's view settings in .DS_Store.
bool isMacExtra(const QString &name)
{
    // Matches the __MACOSX folder itself, anything under it, and a .DS_Store at any depth.
    return name.startsWith(QLatin1String("__MACOSX/")) || name == QLatin1String("__MACOSX")
           || name.section(QLatin1Char('/'), -1) == QLatin1String(".DS_Store");
}

// A folder entry that cannot reach outside the voices folder: its parts
// are plain names, none of them "." or "..".
bool isPlainFolder(QString name)
{
    // The trailing slash of a folder entry is dropped first, so "Pets/" splits to ["Pets"] and not
    // to a last empty part.
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    // An empty name or an absolute one ("/etc") is no plain folder.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return false;
    // "Pets//x", "./Pets" and "a/../b" each have an empty, "." or ".." part and are refused.
    const QStringList parts = name.split(QLatin1Char('/'));
    return std::none_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
    });
}

// A failure never counts any recordings.
ArchiveResult failed(const QString &message)
{
    return {false, 0, message};
}

// "1 recording", "2 recordings".
QString recordings(qsizetype n)
{
    // The translation context is the same for every message here.
    return n == 1 ? QCoreApplication::translate("zarandel::VoiceArchive", "1 recording") : QCoreApplication::translate("zarandel::VoiceArchive", "%1 recordings").arg(n);
}

} // namespace

// Writes every usable recording into a zip under its name relative to the voices folder, then the
// credit file, and renames the zip into place only when all was written.
ArchiveResult exportVoices(const OwnVoices &voices, const QString &archivePath)
{
    // With nothing to save, the archive is not even opened, so an earlier one at that path is
    // untouched.
    const QStringList names = voices.usable();
    if (names.isEmpty())
        return failed(QCoreApplication::translate("zarandel::VoiceArchive", "There are no recordings to save yet. Choose a text, press Record and keep "
                                                                            "what you said; then save."));
    // Wraps the reason a write failed into the message with the archive's path and what to do.
    const auto notWritten = [&archivePath](const QString &why) {
        return failed(QCoreApplication::translate("zarandel::VoiceArchive", "%1 could not be written: %2. Choose another folder, such as Documents or a USB "
                                                                            "stick, or make room on the disk, then save again.")
                          .arg(archivePath, why));
    };
    // Written beside its place and renamed in when whole: a failure never
    // leaves half an archive where an earlier one was.
    // Unbuffered: a full disk fails the write that met it, not a flush
    // whose failure Qt does not report.
    QSaveFile out(archivePath);
    // Cleared so that failureWords reads the open's own error, not a stale one.
    errno = 0;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return notWritten(failureWords(errno, out.errorString()));
    // Declared after out, so it is freed first: the close inside archive_write_free still writes
    // to a live QSaveFile, and an early return leaves out uncommitted, so the earlier archive
    // stays.
    std::unique_ptr<archive, WriteCloser> a(archive_write_new());
    archive_write_set_format_zip(a.get());
    // Hands the QSaveFile's result straight back; its -1 on a failed write is what libarchive
    // takes as an error.
    auto write = [](archive *, void *file, const void *buffer, size_t length) -> la_ssize_t {
        return la_ssize_t(static_cast<QSaveFile *>(file)->write(static_cast<const char *>(buffer), qint64(length)));
    };
    // Only a write callback is given; out is the callback's client data.
    if (archive_write_open(a.get(), &out, nullptr, write, nullptr) != ARCHIVE_OK)
        return notWritten(failureWords(errno, QString()));
    // Each voice goes in as a regular file with mode 0644 and its size set before the header; true
    // only when the header and every byte were written.
    const auto addEntry = [&a](const QString &name, const QByteArray &bytes) {
        std::unique_ptr<archive_entry, EntryFree> e(archive_entry_new());
        archive_entry_set_pathname_utf8(e.get(), name.toUtf8().constData());
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_perm(e.get(), 0644);
        archive_entry_set_size(e.get(), bytes.size());
        errno = 0;
        return archive_write_header(a.get(), e.get()) == ARCHIVE_OK
               && archive_write_data(a.get(), bytes.constData(), size_t(bytes.size())) == bytes.size();
    };
    // Names come in the order usable() gives them.
    for (const QString &name : names) {
        QFile in(voices.folder() + QLatin1Char('/') + name);
        // One unreadable recording stops the whole save; out is never committed, so no archive
        // replaces the old one.
        if (!in.open(QIODevice::ReadOnly))
            return failed(QCoreApplication::translate("zarandel::VoiceArchive", "Nothing was saved: %1 cannot be read (%2). Record that text again, then "
                                                                                "save again.")
                              .arg(in.fileName(), in.errorString()));
        // The whole file is read at once; a usable voice is small.
        if (!addEntry(name, in.readAll()))
            return notWritten(failureWords(errno, QString::fromUtf8(archive_error_string(a.get()))));
    }
    // The voice's name and credit, last: an older program's import steps
    // into a top folder by the first entry.
    const QString creditPath = voices.folder() + QLatin1Char('/') + QLatin1String(VoiceCreditFile);
    // The credit is added only when it names a speaker and opens; a credit that cannot be opened
    // is passed over, not a failure.
    if (QFile credit(creditPath); !readVoiceCredit(voices.folder()).name.isEmpty() && credit.open(QIODevice::ReadOnly)
                                  && !addEntry(QLatin1String(VoiceCreditFile), credit.readAll()))
        return notWritten(failureWords(errno, QString::fromUtf8(archive_error_string(a.get()))));
    // Closing writes the end of the zip; commit runs only after it succeeded.
    errno = 0;
    if (archive_write_close(a.get()) != ARCHIVE_OK || !out.commit())
        return notWritten(failureWords(errno, QString()));
    // The count is of voices only; the credit file is not one.
    return {true, int(names.size()), QCoreApplication::translate("zarandel::VoiceArchive", "%1 saved in %2.").arg(recordings(names.size()), archivePath)};
}

// Checks each entry, stages every voice in one Change and commits only after the last entry; any
// refusal returns before commit, so nothing is kept.
ArchiveResult importVoices(OwnVoices &voices, const QString &archivePath, const ImportProgress &progress)
{
    std::unique_ptr<archive, ReadCloser> a(archive_read_new());
    archive_read_support_format_zip(a.get());
    const QByteArray path = QFile::encodeName(archivePath);
    // Reads the file in 64 KiB blocks.
    if (archive_read_open_filename(a.get(), path.constData(), 64 * 1024) != ARCHIVE_OK)
        return failed(QCoreApplication::translate("zarandel::VoiceArchive", "%1 cannot be read as a zip archive. Choose the .zip file that \"Save all "
                                                                            "recordings...\" made.")
                          .arg(archivePath));
    // At least 1, so the percentage below never divides by zero for an empty or unreadable size.
    const qint64 archiveBytes = std::max<qint64>(1, QFileInfo(archivePath).size());
    auto refused = [&](const QString &why) {
        return failed(QCoreApplication::translate("zarandel::VoiceArchive", "Nothing was taken from %1: %2").arg(archivePath, why));
    };
    // Ends most refusals, telling how to make an archive this program takes.
    const QString remake = QCoreApplication::translate("zarandel::VoiceArchive", "Make the zip again with \"Save all recordings...\" on the computer where "
                                                                                 "the voices were recorded.");
    // Lives until return: kept only through commit below.
    OwnVoices::Change change(voices);
    // The folder the voices stand in inside the archive: none, or one top
    // folder ("Voices/"), as the first voice shows; every voice is in the same.
    std::optional<QString> top;
    // With no voice names given, 5000 voices allow 25,000 entries in all.
    const qsizetype mostEntries = voices.voiceNameCount() * (1 + ExtraEntriesPerVoice);
    qsizetype entries = 0;
    QByteArray bytes;
    archive_entry *e = nullptr;
    QString lastName; // the last entry read whole
    int r;
    while ((r = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
        const char *utf8 = archive_entry_pathname_utf8(e);
        const char *raw = archive_entry_pathname(e);
        // The UTF-8 name is taken when the entry has one, else the raw name, else an empty one.
        const QString name = QString::fromUtf8(utf8 ? utf8 : raw ? raw : "");
        // Kept so a damaged archive can be reported as damaged after this entry.
        lastName = name;
        // Every entry counts, those passed over included.
        if (++entries > mostEntries)
            return refused(QCoreApplication::translate("zarandel::VoiceArchive", "it holds far more files than the program has voices. ") + remake);
        if (isMacExtra(name))
            continue;
        // Another speaker's name and credit: the recordings join this voice, under its own.
        if (archive_entry_filetype(e) == AE_IFREG && name.section(QLatin1Char('/'), -1) == QLatin1String(VoiceCreditFile)
            && name.count(QLatin1Char('/')) <= 1)
            continue;
        // Folders are passed over only when plain; any other folder entry is refused below.
        if (archive_entry_filetype(e) == AE_IFDIR && isPlainFolder(name))
            continue; // voices are written by their own names; zip tools list folders too
        // Links and devices, and folders reaching out with "..", are refused outright.
        if (archive_entry_filetype(e) != AE_IFREG || archive_entry_hardlink(e) || archive_entry_symlink(e))
            return refused(QCoreApplication::translate("zarandel::VoiceArchive", "\"%1\" is not a plain file. ").arg(name) + remake);
        // Encryption seen in the header; data encrypted without it only shows when reading fails.
        if (archive_entry_is_encrypted(e))
            return refused(QCoreApplication::translate("zarandel::VoiceArchive", "\"%1\" is protected by a password. Make the zip again without a "
                                                                                 "password, or with \"Save all recordings...\".")
                               .arg(name));
        // The first entry that reaches here fixes the top folder: "Voices/Pets/Pets3.wav" is no
        // voice name but "Pets/Pets3.wav" is, so the top is "Voices/"; "Pets/Pets3.wav" itself
        // gives no top.
        if (!top) {
            const qsizetype slash = name.indexOf(QLatin1Char('/'));
            if (!voices.isVoiceName(name) && slash > 0 && voices.isVoiceName(name.mid(slash + 1)))
                top = name.left(slash + 1);
            else
                top = QString();
        }
        // The top folder is cut off to give the name the voice is stored under; every later entry
        // must lie in the same top folder.
        const QString voice = name.startsWith(*top) ? name.mid(top->size()) : QString();
        if (!voices.isVoiceName(voice))
            return refused(QCoreApplication::translate("zarandel::VoiceArchive", "\"%1\" is not a voice of the program: only the files \"Save all "
                                                                                 "recordings...\" writes can be added, named as it names them "
                                                                                 "(such as \"Pets/Pets3.wav\"). ")
                               .arg(name)
                           + remake);
        const QString tooLarge = QCoreApplication::translate("zarandel::VoiceArchive", "\"%1\" is larger than any voice of the program. ").arg(name) + remake;
        // A declared size that is too large is refused before any data is read.
        if (archive_entry_size_is_set(e) && archive_entry_size(e) > OwnVoices::LargestVoiceFileBytes)
            return refused(tooLarge);
        // Read in pieces up to one byte past the largest voice, whatever
        // size the entry claims: a claim may lie.
        bytes.resize(0);
        // Pieces of 64 KiB on the stack.
        char piece[64 * 1024];
        la_ssize_t got;
        while ((got = archive_read_data(a.get(), piece, sizeof piece)) > 0) {
            // Checked before appending, so bytes never outgrows 268,740; an entry claiming 1,000
            // bytes but streaming 300,000 is refused at the fifth piece (327,680).
            if (bytes.size() + got > OwnVoices::LargestVoiceFileBytes)
                return refused(tooLarge);
            bytes.append(piece, got);
        }
        // A read error is first checked for encrypted data, then reported as damage.
        if (got < 0) {
            if (archive_entry_is_data_encrypted(e))
                return refused(QCoreApplication::translate("zarandel::VoiceArchive", "\"%1\" is protected by a password. Make the zip again without a "
                                                                                     "password.")
                                   .arg(name));
            // The advice's first letter is lowered so it continues "or ...".
            return refused(QCoreApplication::translate("zarandel::VoiceArchive", "\"%1\" is damaged. Copy the zip again from where it came from, or ")
                               .arg(name)
                           + remake.at(0).toLower() + remake.mid(1));
        }
        QString unplayable;
        // A file of the right name is still refused unless its bytes are a voice the program
        // plays.
        if (!OwnVoices::isPlayableVoice(bytes, &unplayable))
            return refused(QCoreApplication::translate("zarandel::VoiceArchive", "\"%1\" is not a voice the program can play: %2. ").arg(name, unplayable)
                           + remake);
        // Two entries for one voice are refused, not one picked.
        if (change.has(voice))
            return refused(QCoreApplication::translate("zarandel::VoiceArchive", "\"%1\" is in it twice, and which one to take cannot be told. ").arg(name) + remake);
        QString error;
        // Writes the voice into the change's staging folder; the error is add's own words.
        if (!change.add(voice, bytes, &error))
            return refused(error);
        // Compressed bytes read so far over the zip's size, capped at 99 so that 100 is only
        // reported once committed.
        const int percent = int(std::min<qint64>(99, archive_filter_bytes(a.get(), -1) * 100 / archiveBytes));
        // A progress callback returning false stops the import with nothing kept.
        if (progress && !progress(percent))
            return refused(QCoreApplication::translate("zarandel::VoiceArchive", "you stopped it."));
    }
    // The loop also stops on a header that cannot be read; only a clean end reaches past this.
    if (r != ARCHIVE_EOF) {
        // Where it is damaged, and the reader's own words when it has any.
        const QString where = lastName.isEmpty() ? QCoreApplication::translate("zarandel::VoiceArchive", "at its start")
                                                 : QCoreApplication::translate("zarandel::VoiceArchive", "after \"%1\"").arg(lastName);
        // The reader's message may be empty; then no brackets are added.
        const QString reason = QString::fromUtf8(archive_error_string(a.get())).trimmed();
        return refused(QCoreApplication::translate("zarandel::VoiceArchive", "the zip file is damaged %1%2. Copy it again from where it came from, or make it "
                                                                             "again with \"Save all recordings...\".")
                           .arg(where, reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
    }
    // An archive of only folders, Mac extras and credits is refused.
    if (change.added() == 0)
        return refused(QCoreApplication::translate("zarandel::VoiceArchive", "it holds no recordings. ") + remake);
    QString error;
    // Puts every staged voice in place together.
    if (!change.commit(&error))
        return refused(error);
    if (progress)
        progress(100);
    // Reports how many voices the change took in.
    return {true, change.added(), QCoreApplication::translate("zarandel::VoiceArchive", "%1 taken from %2.").arg(recordings(change.added()), archivePath)};
}

} // namespace zarandel
