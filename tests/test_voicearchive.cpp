// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own voices as one zip: saved and taken back the same, and an
// archive with anything that is not a voice of the program, or whose name
// climbs out of the voices folder, is refused whole. Zips of other tools
// (a zipped folder, a Mac's) are taken; a huge one is refused at once, a
// complete one is taken with a desktop's limit of open files.
#include "core/NamedVoices.h"
#include "core/OwnVoices.h"
#include "core/VoiceArchive.h"
#include "rules/Wav.h"
#include "tests/support/Files.h"
#include "topics/ProgramVoices.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cmath>
#include <sys/resource.h>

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

QByteArray voiceBytes(int hz, qsizetype samples = VoiceRate / 2)
{
    VoiceSamples pcm(samples);
    for (qsizetype i = 0; i < pcm.size(); ++i)
        pcm[i] = qint16(3000 * std::sin(2 * M_PI * hz * double(i) / VoiceRate));
    return pcm16MonoWav(VoiceRate, pcm);
}

// A voice followed by a chunk of padding, as the whole file's size.
QByteArray paddedVoice(qsizetype size)
{
    QByteArray bytes = voiceBytes(300, VoiceRate / 10);
    const qsizetype pad = size - bytes.size() - 8;
    bytes += "JUNK";
    const quint32 n = quint32(pad);
    bytes += QByteArray(reinterpret_cast<const char *>(&n), 4) + QByteArray(pad, '\0');
    const quint32 riff = quint32(bytes.size() - 8);
    bytes.replace(4, 4, QByteArray(reinterpret_cast<const char *>(&riff), 4));
    return bytes;
}

// Every voice of the program, as it is with no topic files to read.
const QSet<QString> &voiceNames()
{
    static const QSet<QString> names = programVoiceNames(QString());
    return names;
}

OwnVoices programVoices(const QString &folder)
{
    OwnVoices voices(folder);
    voices.setVoiceNames(voiceNames());
    return voices;
}

// Nothing at all in the folder, nor a change's folder beside it.
bool leftNothing(const QString &parent)
{
    QDirIterator it(parent, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    return !it.hasNext();
}

// The open-file limit of a Debian desktop, for as long as it lives.
class OpenFileLimit
{
public:
    explicit OpenFileLimit(rlim_t most)
    {
        getrlimit(RLIMIT_NOFILE, &m_old);
        rlimit low = m_old;
        low.rlim_cur = std::min(most, m_old.rlim_max);
        setrlimit(RLIMIT_NOFILE, &low);
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &m_old); }

private:
    rlimit m_old{};
};

// Peak memory of this process so far, in KiB.
long peakKiB()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return use.ru_maxrss;
}


// Writes a zip of the entries as another tool might have made it.
void writeZip(const QString &path, const QList<Entry> &entries, const char *password = nullptr)
{
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    if (password) {
        QCOMPARE(archive_write_set_options(a, "zip:encryption=zipcrypt"), ARCHIVE_OK);
        QCOMPARE(archive_write_set_passphrase(a, password), ARCHIVE_OK);
    }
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
        QVERIFY(writeVoiceCredit(school.folder(), {"maria", "María", "CC0-1.0", {}}, nullptr));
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
        // The credit travels in the zip for a voice's package; the recordings
        // join this computer's voice under its own name, or none.
        QVERIFY(readVoiceCredit(classroom.folder()).name.isEmpty());
        QVERIFY(!QFileInfo::exists(m_dir.filePath("b/voice.txt")));
    }

    void refusedWhole_data()
    {
        QTest::addColumn<QList<Entry>>("bad");
        QTest::addColumn<QString>("says");
        const QByteArray voice = voiceBytes(300);
        const QString notOurs = "is not a voice of the program";
        QTest::newRow("climbs out") << QList<Entry>{{"../Pets3.wav", voice}} << notOurs;
        QTest::newRow("climbs out inside") << QList<Entry>{{"Pets/../../Pets3.wav", voice}} << notOurs;
        QTest::newRow("absolute") << QList<Entry>{{"/tmp/Pets3.wav", voice}} << notOurs;
        QTest::newRow("symbolic link") << QList<Entry>{{"Pets/Pets3.wav", {}, AE_IFLNK, "/etc/passwd"}} << "not a plain file";
        QTest::newRow("hard link") << QList<Entry>{{"Pets/Pets3.wav", {}, AE_IFREG, "Pets/Pets1.wav", true}} << "the program can play";
        QTest::newRow("not a WAV name") << QList<Entry>{{"Pets/notes.txt", "hello"}} << notOurs;
        QTest::newRow("damaged WAV") << QList<Entry>{{"Pets/Pets3.wav", "RIFF....WAVE"}} << "the program can play";
        QTest::newRow("foreign WAV") << QList<Entry>{{"Pets/Pets3.wav", wavBytes({44100, 2, 16}, QByteArray(4000, '\1'))}}
                                     << "the program can play";
        QTest::newRow("a folder that is no topic's") << QList<Entry>{{"../", {}, AE_IFDIR}} << "not a plain file";
        QTest::newRow("the same voice twice") << QList<Entry>{{"Pets/Pets3.wav", voice}, {"Pets/Pets3.wav", voiceBytes(400)}}
                                              << "twice";
        // Names of a voice's shape that the program never plays.
        QTest::newRow("no topic's") << QList<Entry>{{"Zzz/Foo.wav", voice}} << notOurs;
        QTest::newRow("topic in lower case") << QList<Entry>{{"pets/Pets0.wav", voice}} << notOurs;
        QTest::newRow("another topic's folder") << QList<Entry>{{"Zoo/Pets3.wav", voice}} << notOurs;
        QTest::newRow("past the last item") << QList<Entry>{{"Pets/Pets12.wav", voice}} << notOurs;
        QTest::newRow("a title of no topic") << QList<Entry>{{"Menu/Title31.wav", voice}} << notOurs;
        QTest::newRow("voices in two folders")
            << QList<Entry>{{"Voices/Pets/Pets3.wav", voice}, {"Other/Pets/Pets4.wav", voice}} << notOurs;
        QTest::newRow("a short voice with a megabyte after it") << QList<Entry>{{"Pets/Pets3.wav", paddedVoice(1 << 20)}}
                                                                << "larger than any voice";
        QTest::newRow("chunks after it past the longest voice")
            << QList<Entry>{{"Pets/Pets3.wav", paddedVoice(OwnVoices::LargestVoiceFileBytes + 1)}} << "larger than any voice";
    }

    void refusedWhole()
    {
        QFETCH(QList<Entry>, bad);
        QFETCH(QString, says);
        const QString zip = m_dir.filePath("bad.zip");
        QList<Entry> entries{{"Pets/Pets1.wav", voiceBytes(300)}}; // good, but must not be taken either
        if (bad.first().name.startsWith("Voices/"))
            entries.clear(); // the first voice says which folder they are in
        entries << bad;
        writeZip(zip, entries);
        QTemporaryDir target;
        OwnVoices voices = programVoices(target.filePath("voices"));
        const ArchiveResult r = importVoices(voices, zip);
        QVERIFY(!r.ok);
        QVERIFY2(r.message.startsWith("Nothing was taken"), qPrintable(r.message));
        QVERIFY2(r.message.contains(says), qPrintable(r.message));
        QVERIFY(leftNothing(target.path()));
    }

    // Zips of the voices folder as other tools make them: the folder itself
    // around the voices, folder entries, a Mac's extras; the voices are
    // taken by their own names.
    void takenFromOtherTools_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        const QByteArray a = voiceBytes(300), b = voiceBytes(500);
        QTest::newRow("plain") << QList<Entry>{{"Pets/Pets3.wav", a}, {"Menu/Title0.wav", b}};
        QTest::newRow("the folder zipped")
            << QList<Entry>{{"Voices/", {}, AE_IFDIR}, {"Voices/Pets/", {}, AE_IFDIR}, {"Voices/Pets/Pets3.wav", a},
                            {"Voices/Menu/", {}, AE_IFDIR}, {"Voices/Menu/Title0.wav", b}};
        QTest::newRow("made on a Mac")
            << QList<Entry>{{"Voices/", {}, AE_IFDIR}, {"Voices/.DS_Store", "Bud1"}, {"Voices/Pets/Pets3.wav", a},
                            {"__MACOSX/", {}, AE_IFDIR}, {"__MACOSX/Voices/._.DS_Store", "\0\5\26\7"},
                            {"__MACOSX/Voices/Pets/._Pets3.wav", "\0\5\26\7"}, {"Voices/Menu/Title0.wav", b},
                            {".DS_Store", "Bud1"}};
        QTest::newRow("a named voice, its credit last")
            << QList<Entry>{{"Voices/Pets/Pets3.wav", a}, {"Voices/Menu/Title0.wav", b}, {"Voices/voice.txt", "name=maria\n"}};
        QTest::newRow("a named voice, its credit first")
            << QList<Entry>{{"voice.txt", "name=maria\n"}, {"Pets/Pets3.wav", a}, {"Menu/Title0.wav", b}};
    }

    void takenFromOtherTools()
    {
        QFETCH(QList<Entry>, entries);
        const QString zip = m_dir.filePath("other.zip");
        writeZip(zip, entries);
        QTemporaryDir target;
        OwnVoices voices = programVoices(target.filePath("voices"));
        const ArchiveResult r = importVoices(voices, zip);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.files, 2);
        QCOMPARE(voices.usable(), (QStringList{"Menu/Title0.wav", "Pets/Pets3.wav"}));
        QCOMPARE(readFileBytes(target.filePath("voices/Pets/Pets3.wav")), voiceBytes(300));
        QCOMPARE(QDir(target.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList{"voices"});
    }

    void passwordIsNamed()
    {
        const QString zip = m_dir.filePath("locked.zip");
        writeZip(zip, {{"Pets/Pets3.wav", voiceBytes(300)}}, "secret");
        QTemporaryDir target;
        OwnVoices voices = programVoices(target.filePath("voices"));
        const ArchiveResult r = importVoices(voices, zip);
        QVERIFY(!r.ok);
        QVERIFY2(r.message.contains("protected by a password"), qPrintable(r.message));
        QVERIFY(leftNothing(target.path()));
    }

    // Many entries of a megabyte each, each a short voice and padding, that
    // compress to almost nothing: refused at the first, with no more memory
    // than one voice's worth.
    void hugeArchiveRefusedAtOnce()
    {
        QList<QString> names = voiceNames().values();
        std::sort(names.begin(), names.end());
        const QByteArray padded = paddedVoice(1 << 20);
        QList<Entry> entries;
        for (qsizetype i = 0; i < 200; ++i)
            entries.append({names.at(i), padded});
        const QString zip = m_dir.filePath("huge.zip");
        writeZip(zip, entries);
        entries.clear();
        QVERIFY(QFileInfo(zip).size() < 2 * 1024 * 1024);

        QTemporaryDir target;
        OwnVoices voices = programVoices(target.filePath("voices"));
        const long peakBefore = peakKiB();
        QElapsedTimer clock;
        clock.start();
        const ArchiveResult r = importVoices(voices, zip);
        QVERIFY(!r.ok);
        QVERIFY2(r.message.contains("larger than any voice"), qPrintable(r.message));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(peakKiB() - peakBefore < 32 * 1024, qPrintable(QString::number(peakKiB() - peakBefore)));
        QVERIFY(leftNothing(target.path()));
    }

    // Every voice of every topic saved, and taken on a computer that lets a
    // program open 1,024 files, in seconds.
    void wholeExportTakenWithADesktopsFileLimit()
    {
        QTemporaryDir school;
        OwnVoices all = programVoices(school.filePath("voices"));
        QList<QPair<QString, QByteArray>> files;
        const QByteArray shortVoice = voiceBytes(300, VoiceRate / 20);
        for (const QString &name : voiceNames())
            files.append({name, shortVoice});
        QVERIFY(files.size() > 2000);
        QString error;
        QVERIFY2(all.store(files, &error), qPrintable(error));
        const QString zip = m_dir.filePath("everything.zip");
        const ArchiveResult saved = exportVoices(all, zip);
        QVERIFY2(saved.ok, qPrintable(saved.message));
        QCOMPARE(saved.files, files.size());

        QTemporaryDir classroom;
        OwnVoices taken = programVoices(classroom.filePath("voices"));
        ArchiveResult r;
        QElapsedTimer clock;
        clock.start();
        {
            OpenFileLimit desktop(1024);
            r = importVoices(taken, zip);
        }
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.files, files.size());
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed()))); // about 1 s here; sanitizers are slower
        QCOMPARE(taken.usable(), all.usable());
    }

    // Stopped part way, as the teacher's Cancel does: nothing of it is kept,
    // the earlier voices stay, and nothing is left beside them.
    void stoppedImportLeavesNothing()
    {
        QList<Entry> entries;
        for (int i = 0; i < 10; ++i)
            entries.append({QString("Pets/Pets%1.wav").arg(i), voiceBytes(300 + 10 * i)});
        const QString zip = m_dir.filePath("ten.zip");
        writeZip(zip, entries);
        QTemporaryDir target;
        OwnVoices voices = programVoices(target.filePath("voices"));
        QVERIFY(voices.store({{"Pets/Pets3.wav", voiceBytes(900)}}, nullptr));
        int told = 0;
        const ArchiveResult r = importVoices(voices, zip, [&](int percent) {
            [&] { QVERIFY(percent >= 0 && percent <= 100); }();
            return ++told < 5;
        });
        QVERIFY(!r.ok);
        QCOMPARE(told, 5);
        QVERIFY2(r.message.contains("stopped"), qPrintable(r.message));
        QCOMPARE(voices.usable(), QStringList{"Pets/Pets3.wav"});
        QCOMPARE(readFileBytes(target.filePath("voices/Pets/Pets3.wav")), voiceBytes(900));
        QCOMPARE(QDir(target.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList{"voices"});
    }

    // What the teacher reads after an import: how many were taken, counted
    // in words that agree; when refused, what the file is and what a voice
    // must be, and never an empty "()".
    void messagesSayWhatToDo_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<int>("cutAt"); // the zip cut this many bytes into its second entry; -1: whole
        QTest::addColumn<QString>("says");
        const QByteArray a = voiceBytes(300), b = voiceBytes(500);
        QByteArray floating = a;
        floating[20] = 3; // the format code of float samples
        QTest::newRow("one taken") << QList<Entry>{{"Pets/Pets3.wav", a}} << -1 << "1 recording taken from";
        QTest::newRow("two taken") << QList<Entry>{{"Pets/Pets3.wav", a}, {"Pets/Pets4.wav", b}} << -1
                                   << "2 recordings taken from";
        const QString wanted = "and a voice must be a WAV file of 22,050 Hz, 16-bit, mono.";
        QTest::newRow("CD quality") << QList<Entry>{{"Pets/Pets3.wav", wavBytes({44100, 2, 16}, QByteArray(40000, '\1'))}}
                                    << -1 << "\"Pets/Pets3.wav\" is not a voice the program can play: it is 44,100 Hz, "
                                             "16-bit, stereo, " + wanted;
        QTest::newRow("8-bit") << QList<Entry>{{"Pets/Pets3.wav", wavBytes({VoiceRate, 1, 8}, QByteArray(8000, '\x80'))}}
                               << -1 << "it is 22,050 Hz, 8-bit, mono, " + wanted;
        QTest::newRow("float samples") << QList<Entry>{{"Pets/Pets3.wav", floating}} << -1
                                       << "it is a WAV file of another kind (compressed, or with other samples), " + wanted;
        QTest::newRow("an MP3 named .wav") << QList<Entry>{{"Pets/Pets3.wav", QByteArray("ID3\3\0\0\0\0\0\0") + a}} << -1
                                           << "it is not a WAV file, " + wanted;
        QTest::newRow("six seconds") << QList<Entry>{{"Pets/Pets3.wav", voiceBytes(300, 6 * VoiceRate)}} << -1
                                     << "it lasts 6.0 seconds, and a voice must be shorter than 6 seconds.";
        QTest::newRow("no sound") << QList<Entry>{{"Pets/Pets3.wav", wavBytes({VoiceRate, 1, 16}, {})}} << -1
                                  << "it holds no sound.";
        QTest::newRow("zip cut short") << QList<Entry>{{"Pets/Pets3.wav", a}, {"Pets/Pets4.wav", b}} << 10
                                       << "the zip file is damaged after \"Pets/Pets3.wav\"";
    }

    void messagesSayWhatToDo()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(int, cutAt);
        QFETCH(QString, says);
        const QString zip = m_dir.filePath("told.zip");
        writeZip(zip, entries);
        if (cutAt >= 0) {
            QByteArray bytes = readFileBytes(zip);
            const qsizetype second = bytes.indexOf("PK\3\4", 4);
            QVERIFY(second > 0);
            QVERIFY(writeFileBytes(zip, bytes.left(second + cutAt)));
        }
        QTemporaryDir target;
        OwnVoices voices = programVoices(target.filePath("voices"));
        const ArchiveResult r = importVoices(voices, zip);
        QVERIFY2(r.message.contains(says), qPrintable(r.message));
        QVERIFY2(!r.message.contains("()"), qPrintable(r.message));
        QCOMPARE(r.ok, says.contains("taken from"));
        if (r.ok) { // and saved again, counted the same
            const ArchiveResult saved = exportVoices(voices, m_dir.filePath("again.zip"));
            QVERIFY2(saved.message.startsWith(says.section(' ', 0, 1) + " saved in"), qPrintable(saved.message));
        } else {
            QVERIFY2(r.message.startsWith("Nothing was taken"), qPrintable(r.message));
            QVERIFY(leftNothing(target.path()));
        }
    }

    // A WAV cut short (a copy that stopped part way: its header counts more
    // sound than the file holds) plays what is there, so it is refused
    // where it comes in, and passed over where it lies in the folder.
    void voiceCutShortIsRefused()
    {
        const QByteArray whole = voiceBytes(300);
        const QByteArray cut = whole.left(whole.size() - 1000);
        const std::optional<WavSound> sound = parseWav(cut);
        QVERIFY(sound && sound->cutShort && sound->frames() > 0);
        QVERIFY(!parseWav(whole)->cutShort);

        const QString zip = m_dir.filePath("cut.zip");
        writeZip(zip, {{"Pets/Pets3.wav", cut}});
        QTemporaryDir target;
        OwnVoices voices = programVoices(target.filePath("voices"));
        const ArchiveResult r = importVoices(voices, zip);
        QVERIFY(!r.ok);
        QVERIFY2(r.message.contains("\"Pets/Pets3.wav\" is not a voice the program can play: it is cut short"),
                 qPrintable(r.message));
        QVERIFY(leftNothing(target.path()));

        QVERIFY(writeFileBytes(target.filePath("voices/Pets/Pets3.wav"), cut));
        QVERIFY(writeFileBytes(target.filePath("voices/Pets/Pets4.wav"), whole));
        QCOMPARE(voices.pathFor("Pets/Pets3.wav"), QString());
        QCOMPARE(voices.unusable(), QStringList{"Pets/Pets3.wav"});
        QCOMPARE(voices.usable(), QStringList{"Pets/Pets4.wav"});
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
