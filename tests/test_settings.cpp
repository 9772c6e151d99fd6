// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: what a damaged or hand-edited file reads as, and that
// writing never leaves a broken file nor overrides a read-only one.
#include "core/OptionTable.h"
#include "core/Settings.h"
#include "core/SharedState.h"
#include "tests/support/Files.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zarandel;

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// Values as a compact line: shuffle captions pieces pictures interval scene recorder.
QString summary(const SharedState &s)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(s.ShuffleOn).arg(s.CaptionsOn).arg(s.PiecesShown).arg(s.SnapPictures)
        .arg(s.SnapInterval).arg(s.SceneNumber).arg(s.RecorderShown);
}
} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void writeThenReadGivesSameValues();
    void tableOfOptionsHoldsTheSevenLines();
    void readOnlyFileIsLeftAlone();
    void folderInPlaceOfFileIsHarmless();
    void missingFolderIsCreated();
    void fullDiskKeepsTheEarlierFile();
};

void SettingsTest::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("values");  // see summary(); defaults are "1 1 5 7 1500 0 0"

    QTest::newRow("seven lines") << QByteArray("0\n-1\n3\n9\n2000\n4\n-1\n") << true << "0 1 3 9 2000 4 1";
    QTest::newRow("six lines keep recorder") << QByteArray("0\n0\n2\n5\n1000\n6\n") << true << "0 0 2 5 1000 6 0";
    QTest::newRow("blanks and CRLF") << QByteArray("  -1 \r\n 0\r\n 6\r\n4 \r\n2500\r\n1\r\n0\r\n") << true
                                     << "1 0 6 4 2500 1 0";
    QTest::newRow("commas on one line") << QByteArray("0,0,1,4,1000,2,0") << true << "0 0 1 4 1000 2 0";
    QTest::newRow("blank lines skipped") << QByteArray("0\n\n\n0\n2\n5\n1000\n3\n") << true << "0 0 2 5 1000 3 0";
    // The empty file is the smallest that once made the reader read freed
    // memory (it kept a reference to a temporary copy of the text); past
    // 4 KiB, of which only the start is read, the same fault read a freed
    // heap buffer. Both need the sanitizer build to show.
    QTest::newRow("empty") << QByteArray() << false << "1 1 5 7 1500 0 0";
    QTest::newRow("values past 4 KiB not read") << QByteArray(4096, '\n') + "0\n0\n2\n5\n1000\n3\n0\n" << false
                                                << "1 1 5 7 1500 0 0";
    QTest::newRow("three numbers") << QByteArray("0\n0\n2\n") << false << "0 0 2 7 1500 0 0";
    QTest::newRow("not numbers read as 0") << QByteArray("yes\nno\nx\ny\nz\nw\n") << true << "0 0 5 7 1500 0 0";
    // Out-of-range values would break the games that use them: each falls
    // back to its start value.
    // A scene past 6 is kept: the next start wraps it round to 1.
    QTest::newRow("out of range") << QByteArray("5\n0\n99\n1\n0\n7\n2\n") << true << "1 0 5 7 1500 7 1";
    QTest::newRow("huge and negative") << QByteArray("0\n0\n-3\n99999999999999999999\n-70000\n-1\n0\n") << true
                                       << "0 0 5 7 1500 0 0";
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe\x01\n\x89PNG\r\n\x1a\n", 14) << false
                                    << "0 0 5 7 1500 0 0";
    QTest::newRow("trailing junk ignored") << QByteArray("0\n0\n4\n6\n1200\n5\n0\nlots more\n") << true
                                           << "0 0 4 6 1200 5 0";
}

void SettingsTest::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QString, values);
    SharedState s;
    QCOMPARE(parseSettings(text, s), ok);
    QCOMPARE(summary(s), values);
}

void SettingsTest::writeThenReadGivesSameValues()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.txt");
    SharedState s;
    s.ShuffleOn = false;
    s.PiecesShown = 2;
    s.SnapInterval = 2500;
    s.SceneNumber = 6;
    s.RecorderShown = true;
    WriteSettings(s, path);
    QCOMPARE(readAll(path), QByteArray("0\n-1\n2\n7\n2500\n6\n-1\n"));
    SharedState back;
    QVERIFY(ReadSettings(back, path));
    QCOMPARE(summary(back), summary(s));
    // Replacing goes through a temporary: nothing else is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.txt"});
}

// The table of options names each of the seven lines once, with the value
// a settings file written from the start values holds there.
void SettingsTest::tableOfOptionsHoldsTheSevenLines()
{
    const QList<QByteArray> written = formatSettings(SharedState{}).split('\n');
    QSet<int> lines;
    for (const OptionRow &row : optionTable()) {
        if (row.settingsLine == 0)
            continue;
        QVERIFY2(row.settingsLine >= 1 && row.settingsLine <= 7 && !lines.contains(row.settingsLine), row.key);
        lines.insert(row.settingsLine);
        QCOMPARE(written.at(row.settingsLine - 1), QByteArray(row.byDefault));
    }
    QCOMPARE(lines.size(), 7);
}

void SettingsTest::readOnlyFileIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.txt");
    writeAll(path, "0\n0\n1\n4\n1000\n2\n0\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    SharedState s;
    QVERIFY(ReadSettings(s, path));
    s.CaptionsOn = true;
    WriteSettings(s, path);  // silently skipped, even for root
    QCOMPARE(readAll(path), QByteArray("0\n0\n1\n4\n1000\n2\n0\n"));
    QVERIFY(s.CaptionsOn);  // the change holds for this run
}

void SettingsTest::folderInPlaceOfFileIsHarmless()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.txt");
    QVERIFY(QDir().mkpath(path));
    SharedState s;
    QVERIFY(!ReadSettings(s, path));
    WriteSettings(s, path);
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(summary(s), QString("1 1 5 7 1500 0 0"));
}

void SettingsTest::missingFolderIsCreated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config/zarandel/settings.txt");
    SharedState s;
    QVERIFY(!ReadSettings(s, path));
    WriteSettings(s, path);
    QCOMPARE(readAll(path), QByteArray("-1\n-1\n5\n7\n1500\n0\n0\n"));
}

// The settings are a few bytes, far fewer than Qt buffers: on a full disk
// none of them reach it, and the earlier file must stay as it was.
void SettingsTest::fullDiskKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.txt");
    const QByteArray earlier("0\n0\n1\n4\n1000\n2\n0\n");
    writeAll(path, earlier);
    SharedState s;
    QVERIFY(ReadSettings(s, path));
    s.CaptionsOn = true;
    {
        test::FullDisk full(0);
        QVERIFY(full.active());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings: cannot write .*the disk is full"));
        WriteSettings(s, path);
    }
    QCOMPARE(readAll(path), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.txt"});
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
