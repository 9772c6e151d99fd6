// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the program, the content tools and the tests share: the names of
// a topic's files, the article-free topics, Windows-1252, the reading of
// the topic sources and how long a voice must be to be heard whole. A name that differs by one digit between the content
// build and the program is a voice that never plays, so the names are pinned
// here one by one.
#include "rules/TopicNames.h"
#include "rules/TopicSource.h"
#include "rules/VoiceFinish.h"
#include "rules/VoiceTexts.h"
#include "rules/VoiceTiming.h"
#include "rules/Windows1252.h"

#include <QtTest>

using namespace zarandel;

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void articleFreeTopics_data();
    void articleFreeTopics();
    void windows1252RoundTrip();
    void topicSource();
    void malformedTopicSource_data();
    void malformedTopicSource();
    void voiceTiming_data();
    void voiceTiming();
    void voiceTexts();
    void finishedVoice();
};

void TestRules::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Recordings, as the activities name them.
    QTest::newRow("word of item 3") << wordRecording("Pets", 3) << "Pets\\Pets3.wav";
    QTest::newRow("word of item 11") << wordRecording("Pets", 11) << "Pets\\Pets11.wav";
    QTest::newRow("item 4, series 1") << itemRecording("Pets", series::QuizName, 4) << "Pets\\Pets104.wav";
    QTest::newRow("item 11, series 1") << itemRecording("Pets", series::QuizName, 11) << "Pets\\Pets111.wav";
    QTest::newRow("item 0, series 4") << itemRecording("Pets", series::PuzzlePrompt, 0) << "Pets\\Pets400.wav";
    QTest::newRow("statement 7") << statementRecording("Pets", 7) << "Pets\\Pets27.wav";
    QTest::newRow("question 7") << questionRecording("Pets", 7) << "Pets\\Pets37.wav";
    QTest::newRow("on the host") << hostPath(questionRecording("Pets", 7)) << "Pets/Pets37.wav";
    QTest::newRow("word sound") << wordSoundName("Pets", 3) << "Pets/Pets3.wav";
    QTest::newRow("spoken title 0") << spokenTitleName(0) << "Menu/Title0.wav";
    QTest::newRow("spoken title 30") << spokenTitleName(30) << "Menu/Title30.wav";

    // The topic file and the pictures.
    QTest::newRow("topic file") << topicFileName("Pets") << "Pets.txt";
    QTest::newRow("item picture 3") << itemPictureName("Pets", 3) << "Pets/Pets3.bmp";
    QTest::newRow("item picture 11") << itemPictureName("Pets", 11) << "Pets/Pets11.bmp";
    QTest::newRow("Memory face 11") << memoryPictureName("Pets", 11) << "Pets/Pets11a.bmp";
    QTest::newRow("sentence picture 1") << sentencePictureName("Pets", 1) << "Pets/Pets21.bmp";
    QTest::newRow("menu picture") << menuPictureName("Pets") << "Menu/Pets.bmp";
    QTest::newRow("shipped as JPEG") << jpgPictureName(sentencePictureName("Pets", 1)) << "Pets/Pets21.jpg";
}

void TestRules::names()
{
    QFETCH(QString, name);
    QTEST(name, "expected");
}

void TestRules::articleFreeTopics_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("articleFree");

    for (const char *code : {"Numbers1", "Numbers3", "Time2", "Time4", "Days", "Months", "Sport", "Leisure", "School",
                             "Family"})
        QTest::newRow(code) << code << true;
    for (const char *code : {"Farm", "Pets", "Colour", "People", "Jobs1"})
        QTest::newRow(code) << code << false;
}

// The Puzzle of an article-free topic plays the Quiz's recordings, which the
// content build then does not make: a wrong answer here is a silent Puzzle.
void TestRules::articleFreeTopics()
{
    QFETCH(QString, code);
    QFETCH(bool, articleFree);
    QCOMPARE(isArticleFreeTopic(code), articleFree);
    QCOMPARE(puzzlePromptSeries(code), articleFree ? series::QuizPrompt : series::PuzzlePrompt);
    QCOMPARE(puzzleNameSeries(code), articleFree ? series::QuizName : series::PuzzleName);
}

void TestRules::windows1252RoundTrip()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC));  // euro sign
    QCOMPARE(text.at(0x9F), QChar(0x0178));  // Y with diaeresis
    QCOMPARE(text.at(0xBF), QChar(u'¿'));
    QCOMPARE(text.at(0xF1), QChar(u'ñ'));
    for (const int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        QCOMPARE(text.at(undefined), QChar(0xFFFD));

    // Every defined byte comes back as itself; the undefined ones cannot.
    bool ok = true;
    const QByteArray back = encodeWindows1252(text, &ok);
    QVERIFY(!ok);
    QCOMPARE(back.size(), 256);
    for (int b = 0; b < 256; ++b) {
        const bool undefined = text.at(b) == QChar(0xFFFD);
        QCOMPARE(back.at(b), undefined ? '?' : char(b));
    }
    QCOMPARE(firstNonWindows1252(text), 0x81);

    QCOMPARE(encodeWindows1252(u"¿De nuevo? días, números, 5 €"_qs, &ok),
             QByteArray("\xBF" "De nuevo? d\xED" "as, n\xFAmeros, 5 \x80"));
    QVERIFY(ok);
    QCOMPARE(firstNonWindows1252(u"¿De nuevo? días, números, 5 €"_qs), -1);
    encodeWindows1252(u"perro 🐕"_qs, &ok);
    QVERIFY(!ok);
    QCOMPARE(firstNonWindows1252(u"perro 🐕"_qs), 6);
    encodeWindows1252(QString(QChar(0x81)), &ok);  // a C1 control, not the byte 0x81
    QVERIFY(!ok);
}

// A source as a teacher may write it: comments, blank lines, CRLF, blanks
// around the parts, a picture no code page holds.
void TestRules::topicSource()
{
    const QByteArray source = "# Mascotas\r\n"
                              "title:  Mascotas \r\n"
                              "\r\n"
                              "item: el perro | un perro | emoji:\xF0\x9F\x90\x95\r\n"
                              "  item:el ni\xC3\xB1o|un ni\xC3\xB1o|draw:boy\r\n"
                              "   # a comment after blanks\r\n"
                              "sentence: El perro come. | \xC2\xBFQu\xC3\xA9 come el perro? | scene:bg=#FFF3D6;x@1,2,3\r\n"
                              "item: el gato | un gato | emoji:x | a cat\r\n"
                              "sentence: El gato duerme. | \xC2\xBFQui\xC3\xA9n duerme? | emoji:x | The cat sleeps. | Who sleeps?";
    QString error;
    const std::optional<TopicSource> topic = parseTopicSource(source, "content/topics/Pets.topic", &error);
    QVERIFY2(topic, qPrintable(error));
    QCOMPARE(topic->code, QString("Pets"));
    QCOMPARE(topic->title, QString("Mascotas"));
    QCOMPARE(topic->items.size(), 3);
    QCOMPARE(topic->items[0].findPhrase, QString("el perro"));
    QCOMPARE(topic->items[0].wordCaption, QString("un perro"));
    QCOMPARE(topic->items[0].picture, u"emoji:🐕"_qs);
    QCOMPARE(topic->items[0].line, 4);
    QCOMPARE(topic->items[1].findPhrase, u"el niño"_qs);
    QCOMPARE(topic->items[1].picture, QString("draw:boy"));
    QCOMPARE(topic->items[1].line, 5);
    QCOMPARE(topic->sentences.size(), 2);
    QCOMPARE(topic->sentences[0].statement, QString("El perro come."));
    QCOMPARE(topic->sentences[0].question, u"¿Qué come el perro?"_qs);
    QCOMPARE(topic->sentences[0].picture, QString("scene:bg=#FFF3D6;x@1,2,3"));
    QCOMPARE(topic->sentences[0].line, 7);
    // The English meanings for the word lists, when given.
    QCOMPARE(topic->items[0].english, QString());
    QCOMPARE(topic->items[2].wordCaption, QString("un gato"));
    QCOMPARE(topic->items[2].english, QString("a cat"));
    QCOMPARE(topic->sentences[1].picture, QString("emoji:x"));
    QCOMPARE(topic->sentences[1].englishStatement, QString("The cat sleeps."));
    QCOMPARE(topic->sentences[1].englishQuestion, QString("Who sleeps?"));

    // The most a topic holds, with a text as long as a page takes.
    QByteArray full = "title: T\n";
    for (int i = 0; i < 12; ++i)
        full += "item: el " + QByteArray(197, 'a') + " | b | c\n";
    for (int j = 0; j < 9; ++j)
        full += "sentence: a | b | c\n";
    const std::optional<TopicSource> most = parseTopicSource(full, "Full.topic", &error);
    QVERIFY2(most, qPrintable(error));
    QCOMPARE(most->items.size(), 12);
    QCOMPARE(most->sentences.size(), 9);
    QCOMPARE(most->items[11].findPhrase.size(), 200);
}

void TestRules::malformedTopicSource_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("error");

    const QByteArray head = "title: Mascotas\nitem: el perro | un perro | emoji:x\n";
    QByteArray items13 = "title: T\n";
    for (int i = 0; i < 13; ++i)
        items13 += "item: a | b | c\n";
    const QByteArray sentences10 = "item: a | b | c\n" + QByteArray("sentence: a | b | c\n").repeated(10);

    QTest::newRow("no kind") << head + "el gato | un gato | emoji:x\n"
                             << "P.topic:3: a line must start with title:, item: or sentence:";
    QTest::newRow("unknown kind") << head + "iten: el gato | un gato | emoji:x\n"
                                  << "P.topic:3: unknown line kind 'iten'";
    QTest::newRow("kinds are lower case") << head + "Item: el gato | un gato | emoji:x\n"
                                          << "P.topic:3: unknown line kind 'Item'";
    QTest::newRow("two parts") << head + "item: el gato | un gato\n" << "P.topic:3: needs three parts separated by |";
    QTest::newRow("four parts") << head + "sentence: a | b | c | d\n" << "P.topic:3: needs three parts separated by |";
    QTest::newRow("an empty part") << head + "item: el gato |  | emoji:x\n"
                                   << "P.topic:3: needs three parts separated by |";
    QTest::newRow("no picture") << head + "sentence: a | b |\n" << "P.topic:3: needs three parts separated by |";
    QTest::newRow("an item with two meanings") << head + "item: a | b | c | d | e\n"
                                               << "P.topic:3: needs three parts separated by |";
    QTest::newRow("an empty meaning") << head + "sentence: a | b | c | d | \n"
                                      << "P.topic:3: needs three parts separated by |";
    QTest::newRow("double quotation mark") << head + "item: el \"gato\" | un gato | emoji:x\n"
                                           << "P.topic:3: a text cannot hold a double quotation mark";
    QTest::newRow("outside Windows-1252") << head + "sentence: a | b \xE2\x9C\x93 | c\n"
                                          << u"P.topic:3: '✓' cannot be written in Windows-1252"_qs;
    QTest::newRow("emoji in a text") << head + "item: el gato \xF0\x9F\x90\x88 | un gato | emoji:x\n"
                                     << u"P.topic:3: '🐈' cannot be written in Windows-1252"_qs;
    QTest::newRow("a text longer than a page takes")
        << head + "item: " + QByteArray(201, 'a') + " | b | c\n"
        << "P.topic:3: a text has 201 characters; at most 200 fit";
    QTest::newRow("13 items") << items13 << "P.topic:14: more than 12 items";
    QTest::newRow("10 sentences") << sentences10 << "P.topic:11: more than 9 sentences";
    QTest::newRow("a second title") << head + "title: Otra\n" << "P.topic:3: a second title";
    QTest::newRow("not UTF-8") << head + "item: el ni\xF1o | un ni\xF1o | emoji:x\n" << "P.topic: is not UTF-8 text";
}

void TestRules::malformedTopicSource()
{
    QFETCH(QByteArray, source);
    QString error;
    QVERIFY(!parseTopicSource(source, "P.topic", &error));
    QTEST(error, "error");
}

QTEST_GUILESS_MAIN(TestRules)
#include "test_rules.moc"

// Which wait times each kind of voice, and how much silence after the
// speech makes the wait come after it: a praise cut off at three quarters
// was what the old voices gave.
void TestRules::voiceTiming_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("divisor");
    QTest::newRow("word: both Memory cards") << "Pets/Pets3.wav" << 60;
    QTest::newRow("word 11, host path") << "Pets\\Pets11.wav" << 60;
    QTest::newRow("quiz name") << hostPath(itemRecording("Farm", series::QuizName, 4)) << 34;
    QTest::newRow("puzzle name") << hostPath(itemRecording("Farm", series::PuzzleName, 4)) << 34;
    QTest::newRow("quiz prompt") << hostPath(itemRecording("Farm", series::QuizPrompt, 11)) << 50;
    QTest::newRow("puzzle prompt") << hostPath(itemRecording("Farm", series::PuzzlePrompt, 0)) << 50;
    QTest::newRow("statement") << hostPath(statementRecording("Farm", 8)) << 45;
    QTest::newRow("question") << hostPath(questionRecording("Farm", 0)) << 45;
    QTest::newRow("praise") << praiseRecording(9) << 60;
    QTest::newRow("last praise: a fixed wait") << lastPraiseRecording() << 0;
    QTest::newRow("spoken title: nothing follows") << spokenTitleName(3) << 0;
    QTest::newRow("yes: a fixed wait") << "gen002.wav" << 0;
    QTest::newRow("another topic's folder") << "Farm/Pets3.wav" << 0;
}

void TestRules::voiceTiming()
{
    QFETCH(QString, name);
    QFETCH(int, divisor);
    QCOMPARE(tightestDivisor(name), divisor);
    if (divisor == 0)
        return;
    for (const qint64 speechEnd : {qint64(0), qint64(2206), qint64(44100), qint64(100001 * 2)}) {
        const qint64 bytes = bytesForWholeSpeech(speechEnd, divisor);
        const qint64 endMs = (speechEnd * 1000 + 44099) / 44100;
        QVERIFY(bytes % 2 == 0);
        QVERIFY(voiceWaitMs(bytes, divisor) >= endMs + SpeechEndMarginMs);
        QVERIFY(voiceWaitMs(bytes - 2 * divisor, divisor) < endMs + SpeechEndMarginMs);  // and not much more
    }
    QByteArray pcm(200, 0);
    pcm[101] = char(0x7f);  // sample 50 loud, everything after it quiet
    pcm[140] = char(SpeechQuietLevel);
    QCOMPARE(speechEndBytes(pcm), qint64(102));
    QCOMPARE(speechEndBytes(QByteArray(10, 0)), qint64(0));
}

// What each file says: the word, the Quiz's and the Puzzle's names and
// prompts, and one recording's reach (every file of the same text).
void TestRules::voiceTexts()
{
    const QList<VoiceText> pets = topicVoiceTexts({"Pets", {"al perro", "yo"}, {"un perro", "yo"}, {"Ladra."}, {"¿Quién ladra?"}});
    QStringList said;
    for (const VoiceText &v : pets)
        said << v.file + " " + v.text;
    QCOMPARE(said, QStringList({"Pets/Pets0.wav un perro", "Pets/Pets100.wav un perro", "Pets/Pets300.wav Encuentra un perro.",
                                "Pets/Pets200.wav el perro", "Pets/Pets400.wav Encuentra al perro.", "Pets/Pets1.wav yo",
                                "Pets/Pets101.wav yo", "Pets/Pets301.wav ¡Encuéntrame!", "Pets/Pets201.wav yo",
                                "Pets/Pets401.wav ¡Encuéntrame!", "Pets/Pets20.wav Ladra.", "Pets/Pets30.wav ¿Quién ladra?"}));
    QCOMPARE(filesSaying(pets, "yo"), QStringList({"Pets/Pets1.wav", "Pets/Pets101.wav", "Pets/Pets201.wav"}));

    // Article-free topics ask with the find phrase and have no Puzzle files;
    // a colour's word is the colour alone.
    const QList<VoiceText> days = topicVoiceTexts({"Days", {"el lunes"}, {"el lunes"}, {}, {}});
    QCOMPARE(days.size(), 3);
    QCOMPARE(days.at(2).text, QString("Encuentra el lunes."));
    QCOMPARE(topicVoiceTexts({"Colour", {"el rojo"}, {"el color rojo"}, {}, {}}).at(0).text, QString("rojo"));
}

// A voice starts 50 ms before its first sound, is levelled to the pack's
// loudness, and ends in the silence its wait needs; nothing but quiet is no voice.
void TestRules::finishedVoice()
{
    VoiceSamples recorded(VoiceRate * 2, qint16(20)); // a little hiss, below the quiet level
    for (int i = VoiceRate / 2; i < VoiceRate; ++i) // 0.5 s of a soft 441 Hz tone
        recorded[i] = qint16(3000 * std::sin(2 * M_PI * 441 * i / VoiceRate));
    const VoiceSamples plain = finishVoice(recorded, 0);
    const auto firstSound = std::find_if(plain.cbegin(), plain.cend(), [](qint16 v) { return std::abs(v) > SpeechQuietLevel; });
    QCOMPARE(firstSound - plain.cbegin(), VoiceEndMarginSamples);
    QVERIFY(std::abs(plain.size() - (VoiceRate / 2 + 2 * VoiceEndMarginSamples)) < 10); // the tone ends near a zero
    QVERIFY(std::abs(speakingLoudnessDb(plain) - VoiceLoudnessDb) < 0.5);
    QVERIFY(*std::max_element(plain.cbegin(), plain.cend()) <= VoicePeakLevel);

    const VoiceSamples praise = finishVoice(recorded, divisor::Praise);
    QByteArray bytes(reinterpret_cast<const char *>(praise.constData()), praise.size() * 2);
    const qint64 endMs = speechEndBytes(bytes) * 1000 / VoiceBytesPerSecond;
    QVERIFY(voiceWaitMs(bytes.size(), divisor::Praise) >= endMs + SpeechEndMarginMs);

    QVERIFY(finishVoice(VoiceSamples(VoiceRate, qint16(SpeechQuietLevel)), divisor::Word).isEmpty());
}
