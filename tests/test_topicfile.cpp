// SPDX-License-Identifier: GPL-3.0-or-later
// The topic file reader: how fields split, what is a failure, and what a
// failed read still hands back.
#include "rules/TopicFile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

using namespace zarandel;

namespace {

// Builds n lines of the form "el i,un i"; for example, items(2) is "el 0,un 0\nel 1,un 1\n". The
// same bytes serve as n item pairs or as n statement and question pairs.
QByteArray items(int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += "el " + QByteArray::number(i) + ",un " + QByteArray::number(i) + "\n";
    return bytes;
}

// A fixture that may hold NUL bytes.
template<std::size_t N>
QByteArray raw(const char (&text)[N])
{
    // N counts the literal's closing NUL, so N - 1 keeps every byte written, including NULs inside
    // the text. The one-argument const char* constructor would stop at the first of them.
    return QByteArray(text, qsizetype(N - 1));
}

QStringList numbered(const QString &prefix, int n)
{
    // For example, numbered("el ", 3) gives "el 0", "el 1" and "el 2", matching what items()
    // writes.
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << prefix + QString::number(i);
    return list;
}

} // namespace

class TestTopicFile : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void readsFromDisk();
};

void TestTopicFile::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<QStringList>("findPhrase");
    QTest::addColumn<QStringList>("wordCaption");
    QTest::addColumn<int>("sentenceCount");
    QTest::addColumn<QStringList>("statement");
    QTest::addColumn<QStringList>("question");
    // Part of the error text, naming the field or the rule broken.
    QTest::addColumn<QString>("errorHas");

    // An empty list, for fields that the expected result does not fill.
    const QStringList none;

    // Whole files.
    QTest::newRow("one line")
        << QByteArray("2,el perro,un perro,el gato,un gato,1,Es un perro.,Que es?")
        << true << 2 << QStringList{"el perro", "el gato"} << QStringList{"un perro", "un gato"}
        << 1 << QStringList{"Es un perro."} << QStringList{"Que es?"} << QString();
    // Newlines separate fields just as commas do, so this row must give the same result as "one
    // line".
    QTest::newRow("many lines, quoted")
        << QByteArray("2\n\"el perro\"\n\"un perro\"\n\"el gato\"\n\"un gato\"\n1\n\"Es un perro.\"\n\"Que es?\"\n")
        << true << 2 << QStringList{"el perro", "el gato"} << QStringList{"un perro", "un gato"}
        << 1 << QStringList{"Es un perro."} << QStringList{"Que es?"} << QString();
    QTest::newRow("CRLF")
        << QByteArray("1\r\nel perro\r\nun perro\r\n1\r\nEs un perro.\r\nQue es?\r\n")
        << true << 1 << QStringList{"el perro"} << QStringList{"un perro"}
        << 1 << QStringList{"Es un perro."} << QStringList{"Que es?"} << QString();
    // A lone CR ends a line as well.
    QTest::newRow("CR only")
        << QByteArray("1\rel perro\run perro\r0\r")
        << true << 1 << QStringList{"el perro"} << QStringList{"un perro"} << 0 << none << none << QString();
    // The raw bytes are read as Windows-1252, as the expected strings with accents show.
    QTest::newRow("Windows-1252 accents")
        << QByteArray("1\n\"el ni\xF1o\",\"un ni\xF1o\"\n1\n\"El ni\xF1o est\xE1 aqu\xED.\",\"\xBF" "D\xF3nde est\xE1?\"\n")
        << true << 1 << QStringList{u"el niño"_qs} << QStringList{u"un niño"_qs}
        << 1 << QStringList{u"El niño está aquí."_qs} << QStringList{u"¿Dónde está?"_qs} << QString();
    QTest::newRow("12 items and 9 sentences, the most there can be")
        << QByteArray("12\n" + items(12) + "9\n" + items(9))
        << true << 12 << numbered("el ", 12) << numbered("un ", 12)
        << 9 << numbered("el ", 9) << numbered("un ", 9) << QString();
    // Reading stops once the announced counts are met. The unclosed quotation mark and the control
    // bytes after them are never looked at.
    QTest::newRow("trailing junk is not read")
        << raw("1\nel perro,un perro\n0\nanything, \"at all\n\x01\x00")
        << true << 1 << QStringList{"el perro"} << QStringList{"un perro"} << 0 << none << none << QString();

    // How single fields split.
    QTest::newRow("a quoted comma is read whole")
        << QByteArray("1\n\"el perro, grande\",\"un perro\"\n1\nEs un perro.,Que es?\n")
        << true << 1 << QStringList{"el perro, grande"} << QStringList{"un perro"}
        << 1 << QStringList{"Es un perro."} << QStringList{"Que es?"} << QString();
    // The field "el perro, grande" splits in two, so WordCaption(0) becomes "grande" and "un
    // perro" lands where SentenceCount is read. It reads as 0, so the sentence lines are skipped
    // and the read still succeeds.
    QTest::newRow("an unquoted comma splits and shifts later fields")
        << QByteArray("1\nel perro, grande,un perro\n1\nEs un perro.,Que es?\n")
        << true << 1 << QStringList{"el perro"} << QStringList{"grande"}
        << 0 << none << none << QString();
    // Spaces and tabs around unquoted text are trimmed, while those inside quotes are kept.
    QTest::newRow("blanks around unquoted texts go, inside quotes they stay")
        << QByteArray("1\n  el perro \t,\" un perro \"\n0\n")
        << true << 1 << QStringList{"el perro"} << QStringList{" un perro "} << 0 << none << none << QString();
    QTest::newRow("text after a closing quotation mark is dropped")
        << QByteArray("1\n\"el perro\" grande,un perro\n0\n")
        << true << 1 << QStringList{"el perro"} << QStringList{"un perro"} << 0 << none << none << QString();
    // An empty line yields an empty FindPhrase rather than being skipped.
    QTest::newRow("an empty line is an empty field")
        << QByteArray("1\n\nun perro\n0\n")
        << true << 1 << QStringList{""} << QStringList{"un perro"} << 0 << none << none << QString();
    // The count 1 ends at the blank, and the rest of the line is read as the first item.
    QTest::newRow("a number ends at a blank")
        << QByteArray("1 el perro,un perro\n0\n")
        << true << 1 << QStringList{"el perro"} << QStringList{"un perro"} << 0 << none << none << QString();
    // The text "none" gives a SentenceCount of 0, so the sentence line after it is never read.
    QTest::newRow("a count that is not a number reads as 0")
        << QByteArray("1\nel perro,un perro\nnone\nEs un perro.,Que es?\n")
        << true << 1 << QStringList{"el perro"} << QStringList{"un perro"} << 0 << none << none << QString();
    // 200 characters is the most a text may hold; the next case, with 201, fails.
    QTest::newRow("a text of 200 characters")
        << QByteArray("1\n" + QByteArray(200, 'a') + ",b\n0")
        << true << 1 << QStringList{QString(200, u'a')} << QStringList{"b"} << 0 << none << none << QString();

    // Failures, with what was read before them.
    QTest::newRow("empty file")
        << QByteArray() << false << 0 << none << none << 0 << none << none << "before ItemCount";
    QTest::newRow("short file")
        << QByteArray("2\nel perro,un perro\nel gato\n")
        << false << 2 << QStringList{"el perro", "el gato"} << QStringList{"un perro"} << 0 << none << none
        << "line 4: the file ends before WordCaption(1)";
    // The closing "0" line is taken as FindPhrase(11), so the read runs out at WordCaption(11).
    // ItemCount keeps the 12 it announced.
    QTest::newRow("12 announced, 11 held")
        << QByteArray("12\n" + items(11) + "0\n")
        << false << 12 << (numbered("el ", 11) << "0") << numbered("un ", 11) << 0 << none << none
        << "before WordCaption(11)";
    QTest::newRow("no sentence count")
        << QByteArray("1\nel perro,un perro\n")
        << false << 1 << QStringList{"el perro"} << QStringList{"un perro"} << 0 << none << none
        << "before SentenceCount";
    // The quotation mark never closes, so nothing of FindPhrase is kept, though ItemCount 1 stays.
    QTest::newRow("a quotation mark never closed")
        << QByteArray("1\n\"el perro,un perro\n0\n")
        << false << 1 << none << none << 0 << none << none << "FindPhrase(0) opens a quotation mark that is never closed";
    // An item count outside 0 to 12 fails before any item is read, and ItemCount is handed back as
    // 0.
    QTest::newRow("13 items")
        << QByteArray("13\n" + items(13) + "0\n")
        << false << 0 << none << none << 0 << none << none << "ItemCount is 13; it must be 0 to 12";
    // An out-of-range sentence count leaves SentenceCount at 0, while the items read before it are
    // kept.
    QTest::newRow("10 sentences")
        << QByteArray("1\nel perro,un perro\n10\n" + items(10))
        << false << 1 << QStringList{"el perro"} << QStringList{"un perro"} << 0 << none << none
        << "SentenceCount is 10; it must be 0 to 9";
    // A count far beyond any integer must fail as out of range, with ItemCount 0 in the result.
    QTest::newRow("a count too long for any integer")
        << QByteArray("99999999999999999999\n")
        << false << 0 << none << none << 0 << none << none << "ItemCount is 1000000";
    QTest::newRow("negative item count")
        << QByteArray("-1\n0\n") << false << 0 << none << none << 0 << none << none << "ItemCount is -1";
    QTest::newRow("negative sentence count")
        << QByteArray("0\n-3\n") << false << 0 << none << none << 0 << none << none << "SentenceCount is -3";
    QTest::newRow("a text of 201 characters")
        << QByteArray("1\nb," + QByteArray(201, 'a') + "\n0")
        << false << 1 << QStringList{"b"} << none << 0 << none << none << "WordCaption(0) has 201 characters";
    // The padding pushes the file past MaxTopicFileBytes, so the whole read is refused and no
    // field is filled.
    QTest::newRow("a file above the size bound")
        << QByteArray("1\nel perro,un perro\n0\n" + QByteArray(MaxTopicFileBytes, ' '))
        << false << 0 << none << none << 0 << none << none << "more than 65536 bytes";
    // Padded to exactly MaxTopicFileBytes, the file is still accepted, and the trailing blanks are
    // never read.
    QTest::newRow("a file at the size bound")
        << QByteArray("1\nel perro,un perro\n0\n").leftJustified(MaxTopicFileBytes, ' ')
        << true << 1 << QStringList{"el perro"} << QStringList{"un perro"} << 0 << none << none << QString();
    // A control byte inside the count fails at once, naming ItemCount.
    QTest::newRow("binary file")
        << raw("\x7f" "ELF\x02\x01\x01\x00\x00\x00")
        << false << 0 << none << none << 0 << none << none << "ItemCount holds a control character";
    // A NUL inside a text fails, whether the text is quoted or not. Only the fields read before
    // the bad one are kept.
    QTest::newRow("NUL inside a text")
        << raw("1\nel \0perro,un perro\n0\n")
        << false << 1 << none << none << 0 << none << none << "FindPhrase(0) holds a control character";
    QTest::newRow("NUL inside a quoted text")
        << raw("1\nel perro,\"un \0perro\"\n0\n")
        << false << 1 << QStringList{"el perro"} << none << 0 << none << none << "WordCaption(0) holds a control";
}

void TestTopicFile::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, itemCount);
    QFETCH(QStringList, findPhrase);
    QFETCH(QStringList, wordCaption);
    QFETCH(int, sentenceCount);
    QFETCH(QStringList, statement);
    QFETCH(QStringList, question);
    QFETCH(QString, errorHas);

    QElapsedTimer clock;
    clock.start();
    const TopicReadResult result = readTopicFile(bytes);
    // Each row must finish in under a second, oversized and binary input included.
    QVERIFY2(clock.elapsed() < 1000, "reading a topic file must stay quick whatever it holds");

    QCOMPARE(result.ok, ok);
    // On success the error must be empty. On failure it must contain errorHas, and the partial
    // data is compared in both cases.
    if (ok)
        QVERIFY(result.error.isEmpty());
    else
        QVERIFY2(result.error.contains(errorHas), qPrintable(result.error));
    QCOMPARE(result.data.ItemCount, itemCount);
    QCOMPARE(result.data.FindPhrase, findPhrase);
    QCOMPARE(result.data.WordCaption, wordCaption);
    QCOMPARE(result.data.SentenceCount, sentenceCount);
    QCOMPARE(result.data.Statement, statement);
    QCOMPARE(result.data.Question, question);
}

void TestTopicFile::readsFromDisk()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    TopicReadResult missing = readTopicFileAt(dir.filePath("Nothing.txt"));
    QVERIFY(!missing.ok);
    // A missing file fails with "cannot be opened", and a directory given as the path fails too.
    QVERIFY2(missing.error.contains("cannot be opened"), qPrintable(missing.error));

    TopicReadResult folder = readTopicFileAt(dir.path());
    QVERIFY(!folder.ok);

    QFile good(dir.filePath("Pets.txt"));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write("1\r\n\"el perro\",\"un perro\"\r\n0\r\n");
    good.close();
    const TopicReadResult read = readTopicFileAt(good.fileName());
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.data.WordCaption, QStringList{"un perro"});

    // A file of megabytes fails at once rather than being read whole.
    QFile huge(dir.filePath("Huge.txt"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // The file is sized to 64 MiB (67108864 bytes), far past the bound. It must be refused by its
    // size within a second rather than read.
    QVERIFY(huge.resize(64 * 1024 * 1024));
    huge.close();
    QElapsedTimer clock;
    clock.start();
    const TopicReadResult big = readTopicFileAt(huge.fileName());
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(!big.ok);
    QVERIFY2(big.error.contains("more than 65536 bytes"), qPrintable(big.error));
}

QTEST_GUILESS_MAIN(TestTopicFile)
#include "test_topicfile.moc"
