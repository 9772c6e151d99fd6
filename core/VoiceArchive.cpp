#include "core/VoiceArchive.h"

#include "core/OwnVoices.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>

namespace zarandel {

namespace {

// A voice under 6 s is about 265 KB; a topic has a few dozen texts.
constexpr qint64 LargestEntryBytes = 1024 * 1024;
constexpr int MostEntries = 20000;

struct ReadCloser
{
    void operator()(archive *a) const { archive_read_free(a); }
};
struct WriteCloser
{
    void operator()(archive *a) const { archive_write_free(a); }
};
struct EntryFree
{
    void operator()(archive_entry *e) const { archive_entry_free(e); }
};

bool isTopicFolder(const QString &name)
{
    static const QRegularExpression folder(QStringLiteral("^[A-Za-z][A-Za-z0-9]*/?$"));
    return folder.match(name).hasMatch();
}

// The entry's data, which may come in several pieces; false when it ends
// short or the archive is damaged.
bool readWhole(archive *a, QByteArray &bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const la_ssize_t got = archive_read_data(a, bytes.data() + at, size_t(bytes.size() - at));
        if (got <= 0)
            return false;
        at += got;
    }
    return true;
}

ArchiveResult failed(const QString &message)
{
    return {false, 0, message};
}

} // namespace

ArchiveResult exportVoices(const OwnVoices &voices, const QString &archivePath)
{
    const QStringList names = voices.usable();
    if (names.isEmpty())
        return failed(QStringLiteral("There are no recordings to save yet."));
    // Written beside its place and renamed in when whole: a failure never
    // leaves half an archive where an earlier one was.
    // Unbuffered: a full disk fails the write that met it, not a flush
    // whose failure Qt does not report.
    QSaveFile out(archivePath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(QStringLiteral("%1 cannot be written: %2").arg(archivePath, out.errorString()));
    std::unique_ptr<archive, WriteCloser> a(archive_write_new());
    archive_write_set_format_zip(a.get());
    auto write = [](archive *, void *file, const void *buffer, size_t length) -> la_ssize_t {
        return la_ssize_t(static_cast<QSaveFile *>(file)->write(static_cast<const char *>(buffer), qint64(length)));
    };
    if (archive_write_open(a.get(), &out, nullptr, write, nullptr) != ARCHIVE_OK)
        return failed(QStringLiteral("%1 cannot be written.").arg(archivePath));
    for (const QString &name : names) {
        QFile in(voices.folder() + QLatin1Char('/') + name);
        if (!in.open(QIODevice::ReadOnly))
            return failed(QStringLiteral("%1 cannot be read.").arg(in.fileName()));
        const QByteArray bytes = in.readAll();
        std::unique_ptr<archive_entry, EntryFree> e(archive_entry_new());
        archive_entry_set_pathname_utf8(e.get(), name.toUtf8().constData());
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_perm(e.get(), 0644);
        archive_entry_set_size(e.get(), bytes.size());
        if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK
            || archive_write_data(a.get(), bytes.constData(), size_t(bytes.size())) != bytes.size())
            return failed(QStringLiteral("%1 cannot be written: %2").arg(archivePath, QString::fromUtf8(archive_error_string(a.get()))));
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK || !out.commit())
        return failed(QStringLiteral("%1 cannot be written.").arg(archivePath));
    return {true, int(names.size()), QStringLiteral("%1 recordings saved in %2.").arg(names.size()).arg(archivePath)};
}

ArchiveResult importVoices(OwnVoices &voices, const QString &archivePath)
{
    std::unique_ptr<archive, ReadCloser> a(archive_read_new());
    archive_read_support_format_zip(a.get());
    const QByteArray path = QFile::encodeName(archivePath);
    if (archive_read_open_filename(a.get(), path.constData(), 64 * 1024) != ARCHIVE_OK)
        return failed(QStringLiteral("%1 cannot be read as a zip archive.").arg(archivePath));
    auto refused = [&](const QString &why) {
        return failed(QStringLiteral("Nothing was taken from %1: %2").arg(archivePath, why));
    };
    QList<QPair<QString, QByteArray>> found;
    archive_entry *e = nullptr;
    int r;
    while ((r = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
        const char *utf8 = archive_entry_pathname_utf8(e);
        const QString name = QString::fromUtf8(utf8 ? utf8 : archive_entry_pathname(e));
        if (archive_entry_filetype(e) == AE_IFDIR && isTopicFolder(name))
            continue; // a topic's folder, as some zip tools add them
        if (archive_entry_filetype(e) != AE_IFREG || archive_entry_hardlink(e) || archive_entry_symlink(e))
            return refused(QStringLiteral("\"%1\" is not a plain file.").arg(name));
        if (!OwnVoices::isVoiceName(name))
            return refused(QStringLiteral("\"%1\" is not named as a voice of the program.").arg(name));
        // Two takes of one file: which one was meant cannot be told, and
        // counting both would say more recordings were taken than were.
        if (std::any_of(found.cbegin(), found.cend(), [&](const auto &entry) { return entry.first == name; }))
            return refused(QStringLiteral("\"%1\" is in it twice.").arg(name));
        if (found.size() >= MostEntries)
            return refused(QStringLiteral("it holds more files than the program has voices."));
        if (!archive_entry_size_is_set(e) || archive_entry_size(e) > LargestEntryBytes)
            return refused(QStringLiteral("\"%1\" is larger than any voice.").arg(name));
        QByteArray bytes(qsizetype(archive_entry_size(e)), Qt::Uninitialized);
        if (!readWhole(a.get(), bytes))
            return refused(QStringLiteral("\"%1\" is damaged.").arg(name));
        if (!OwnVoices::isPlayableVoice(bytes))
            return refused(QStringLiteral("\"%1\" is not a voice the program can play.").arg(name));
        found.append({name, bytes});
    }
    if (r != ARCHIVE_EOF)
        return refused(QStringLiteral("the archive is damaged (%1).").arg(QString::fromUtf8(archive_error_string(a.get()))));
    if (found.isEmpty())
        return refused(QStringLiteral("it holds no recordings."));
    QString error;
    if (!voices.store(found, &error))
        return refused(error);
    return {true, int(found.size()), QStringLiteral("%1 recordings taken from %2.").arg(found.size()).arg(archivePath)};
}

} // namespace zarandel
