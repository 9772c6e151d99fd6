// The user's own voices as one zip: saved and taken back the same, and an
// archive with anything that is not a voice of the program, or whose name
// climbs out of the voices folder, is refused whole.
#include "core/OwnVoices.h"
#include "core/VoiceArchive.h"
#include "rules/Wav.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

#include <cmath>

using namespace zarandel;
using zarandel::test::readFileBytes;
using zarandel::test::writeFileBytes;

struct Entry
{
    Entry(QString n = {}, QByteArray b = {}, unsigned t = AE_IFREG, QString link = {}, bool hard = false)
        : name(std::move(n)), bytes(std::move(b)), type(t), linkTo(std::move(link)), hardLink(hard)
    {
    }
    QString name;
    QByteArray bytes;
    unsigned type;
    QString linkTo; // a symbolic or hard link
    bool hardLink;
};
Q_DECLARE_METATYPE(QList<Entry>)

namespace {

QByteArray voiceBytes(int hz)
{
    VoiceSamples pcm(VoiceRate / 2);
    for (qsizetype i = 0; i < pcm.size(); ++i)
        pcm[i] = qint16(3000 * std::sin(2 * M_PI * hz * double(i) / VoiceRate));
    return pcm16MonoWav(VoiceRate, pcm);
}


// Writes a zip of the entries as another tool might have made it.
void writeZip(const QString &path, const QList<Entry> &entries)
{
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    QVERIFY(archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK);
    for (const Entry &x : entries) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, x.name.toUtf8().constData());
        archive_entry_set_filetype(e, x.type);
        archive_entry_set_perm(e, 0644);
        if (x.hardLink)
            archive_entry_set_hardlink(e, x.linkTo.toUtf8().constData());
        else if (!x.linkTo.isEmpty())
            archive_entry_set_symlink(e, x.linkTo.toUtf8().constData());
        archive_entry_set_size(e, x.bytes.size());
        archive_write_header(a, e);
        if (!x.bytes.isEmpty())
            archive_write_data(a, x.bytes.constData(), size_t(x.bytes.size()));
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
}

} // namespace

class VoiceArchiveTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void savedAndTakenBackTheSame()
    {
        OwnVoices school(m_dir.filePath("a"));
        QVERIFY(school.store({{"Pets/Pets3.wav", voiceBytes(300)}, {"gen101.wav", voiceBytes(400)}}, nullptr));
        QVERIFY(writeFileBytes(m_dir.filePath("a/Pets/notes.txt"), "not a voice"));
        const QString zip = m_dir.filePath("voices.zip");
        const ArchiveResult saved = exportVoices(school, zip);
        QVERIFY2(saved.ok, qPrintable(saved.message));
        QCOMPARE(saved.files, 2); // the note is not a voice and stays behind

        OwnVoices classroom(m_dir.filePath("b"));
        QVERIFY(classroom.store({{"Pets/Pets3.wav", voiceBytes(900)}, {"Pets/Pets4.wav", voiceBytes(500)}}, nullptr));
        const ArchiveResult taken = importVoices(classroom, zip);
        QVERIFY2(taken.ok, qPrintable(taken.message));
        QCOMPARE(taken.files, 2);
        QCOMPARE(classroom.usable(), (QStringList{"Pets/Pets3.wav", "Pets/Pets4.wav", "gen101.wav"}));
        QCOMPARE(readFileBytes(m_dir.filePath("b/Pets/Pets3.wav")), readFileBytes(m_dir.filePath("a/Pets/Pets3.wav")));
        QCOMPARE(readFileBytes(m_dir.filePath("b/Pets/Pets4.wav")), voiceBytes(500)); // not in the archive: kept
    }

    void refusedWhole_data()
    {
        QTest::addColumn<QList<Entry>>("bad");
        const QByteArray voice = voiceBytes(300);
        QTest::newRow("climbs out") << QList<Entry>{{"../Pets3.wav", voice}};
        QTest::newRow("climbs out inside") << QList<Entry>{{"Pets/../../Pets3.wav", voice}};
        QTest::newRow("absolute") << QList<Entry>{{"/tmp/Pets3.wav", voice}};
        QTest::newRow("symbolic link") << QList<Entry>{{"Pets/Pets3.wav", {}, AE_IFLNK, "/etc/passwd"}};
        QTest::newRow("hard link") << QList<Entry>{{"Pets/Pets3.wav", {}, AE_IFREG, "Pets/Pets1.wav", true}};
        QTest::newRow("not a WAV name") << QList<Entry>{{"Pets/notes.txt", "hello"}};
        QTest::newRow("damaged WAV") << QList<Entry>{{"Pets/Pets3.wav", "RIFF....WAVE"}};
        QTest::newRow("foreign WAV") << QList<Entry>{{"Pets/Pets3.wav", wavBytes({44100, 2, 16}, QByteArray(4000, '\1'))}};
        QTest::newRow("a folder that is no topic's") << QList<Entry>{{"../", {}, AE_IFDIR}};
        QTest::newRow("the same voice twice") << QList<Entry>{{"Pets/Pets3.wav", voice}, {"Pets/Pets3.wav", voiceBytes(400)}};
    }

    void refusedWhole()
    {
        QFETCH(QList<Entry>, bad);
        const QString zip = m_dir.filePath("bad.zip");
        QList<Entry> entries{{"Pets/Pets1.wav", voiceBytes(300)}}; // good, but must not be taken either
        entries << bad;
        writeZip(zip, entries);
        QTemporaryDir target;
        OwnVoices voices(target.filePath("voices"));
        const ArchiveResult r = importVoices(voices, zip);
        QVERIFY(!r.ok);
        QVERIFY2(r.message.startsWith("Nothing was taken"), qPrintable(r.message));
        QVERIFY(!QFileInfo::exists(target.filePath("voices")) || QDir(target.filePath("voices")).isEmpty());
        QVERIFY(!QFileInfo::exists(target.filePath("Pets3.wav")));
    }

    void notAnArchive()
    {
        const QString path = m_dir.filePath("photo.zip");
        QVERIFY(writeFileBytes(path, QByteArray(5000, '\x42')));
        OwnVoices voices(m_dir.filePath("c"));
        QVERIFY(!importVoices(voices, path).ok);
        QVERIFY(!importVoices(voices, m_dir.filePath("missing.zip")).ok);
        QVERIFY(!exportVoices(voices, m_dir.filePath("empty.zip")).ok); // nothing to save
        QVERIFY(!QFileInfo::exists(m_dir.filePath("empty.zip")));
    }
};

QTEST_MAIN(VoiceArchiveTest)
#include "test_voicearchive.moc"
