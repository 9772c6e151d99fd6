// SPDX-License-Identifier: GPL-3.0-or-later
// "Record all, guided": the queue of every text the voice lacks, in the
// order a child hears them most; takes made from the keyboard alone on a
// scripted microphone, in virtual time; refused takes; the counter and its
// pace; the queue going on where it stopped after a restart. And a real
// Spanish voice (espeak-ng), softly spoken with a second of quiet around it,
// kept as a voice that starts with the speech and is as loud as the pack.
#include "core/NamedVoices.h"
#include "core/OwnVoices.h"
#include "recorder/OwnVoicesWindow.h"
#include "recorder/RecordAllWindow.h"
#include "recorder/RecorderCommands.h"
#include "rules/VoiceTiming.h"
#include "rules/Wav.h"
#include "tests/doubles/ScriptedWaveAudio.h"
#include "tests/support/Files.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SoundServer.h"
#include "topics/ProgramVoices.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>

using namespace zarandel;
using namespace zarandel::test;

namespace {

// A spoken-like tone with a quarter second of quiet each side, as the
// microphone's bytes; amplitude past the top is clipped as a microphone does.
QByteArray toneBytes(int ms, double amplitude = 5000)
{
    const int quiet = VoiceRate / 4, n = ms * VoiceRate / 1000;
    QByteArray bytes((2 * quiet + n) * 2, '\0');
    auto *pcm = reinterpret_cast<qint16 *>(bytes.data());
    for (int i = 0; i < n; ++i)
        pcm[quiet + i] = qint16(std::clamp(amplitude * std::sin(2 * M_PI * 250 * i / VoiceRate), -32768.0, 32767.0));
    return bytes;
}

// Two topics and the program's own voices, listed out of the queue's order.
QList<VoiceText> smallPack()
{
    return {
        {"Pets/Pets0.wav", "un perro", VoiceKind::Word, "a dog", "Pets/Pets0.bmp"},
        {"Pets/Pets100.wav", "un perro", VoiceKind::Word, "a dog", "Pets/Pets0.bmp"},
        {"Pets/Pets300.wav", "Encuentra un perro.", VoiceKind::Prompt, "", "Pets/Pets0.bmp"},
        {"Pets/Pets20.wav", "Ladra.", VoiceKind::Sentence, "It barks.", "Pets/Pets20.bmp"},
        {"Farm/Farm0.wav", "una vaca", VoiceKind::Word, "a cow", "Farm/Farm0.bmp"},
        {"Farm/Farm300.wav", "Encuentra una vaca.", VoiceKind::Prompt, "", "Farm/Farm0.bmp"},
        {"Farm/Farm1.wav", "un perro", VoiceKind::Word, "a dog", "Farm/Farm1.bmp"},
        {"gen101.wav", "¡Muy bien!", VoiceKind::Program, "", ""},
    };
}

struct GuidedFixture : GameFixture
{
    ScriptedWaveAudio audio;
    std::unique_ptr<OwnVoices> own = std::make_unique<OwnVoices>(f.dir.path() + QStringLiteral("/voices"));
    RecorderCommands *commands;
    QList<VoiceText> pack = smallPack();

    GuidedFixture() : GameFixture(10)
    {
        commands = new RecorderCommands(form->parts(), audio);
        commands->setOwnVoices(own.get());
        commands->packScript = [this] { return pack; };
        media.setOwnVoices(own.get());
        writeVoiceCredit(own->folder(), {QStringLiteral("ana"), QStringLiteral("Ana"), QStringLiteral("CC0-1.0"), {}}, nullptr);
    }
    ~GuidedFixture() { close(); }
    RecordAllWindow *guided() const { return form->findChild<RecordAllWindow *>(); }
    void open()
    {
        emit form->mnuSettings->aboutToShow();
        form->mnuOwnVoices->trigger();
        auto *voices = form->findChild<OwnVoicesWindow *>();
        QVERIFY(voices && voices->cmdRecordAll->isEnabled());
        voices->cmdRecordAll->click();
        QVERIFY(guided());
    }
    void close()
    {
        if (auto *voices = form->findChild<OwnVoicesWindow *>())
            voices->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void press(Qt::Key key) { QTest::keyClick(guided(), key); }
    // Space, the bytes into the microphone a buffer at a time, Space.
    void say(const QByteArray &bytes)
    {
        press(Qt::Key_Space);
        QVERIFY(audio.recording());
        const int buffer = RecordAllWindow::BufferFrames * 2;
        for (qsizetype at = 0; at < bytes.size(); at += buffer) {
            audio.record(bytes.mid(at, buffer));
            QCoreApplication::sendPostedEvents();
        }
        press(Qt::Key_Space);
        QVERIFY(!audio.isOpen());
    }
    QStringList queued() const
    {
        QStringList texts;
        for (const TextToRecord &t : guided()->queue())
            texts << t.text;
        return texts;
    }
    bool has(const QString &file) const { return !own->pathFor(file).isEmpty(); }
};

} // namespace

class RecordAllTest : public QObject
{
    Q_OBJECT
private slots:
    void counterSaysHowFarAndHowLong_data()
    {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("all");
        QTest::addColumn<int>("left");
        QTest::addColumn<qint64>("msPerText");
        QTest::addColumn<QString>("said");
        QTest::newRow("no pace yet") << 0 << 1707 << 1335 << qint64(0) << "0 of 1,707";
        QTest::newRow("over an hour") << 412 << 1707 << 923 << qint64(4550) << "412 of 1,707, about 1 h 10 min left at this pace";
        QTest::newRow("whole hours") << 10 << 1707 << 720 << qint64(10000) << "10 of 1,707, about 2 h left at this pace";
        QTest::newRow("minutes") << 1690 << 1707 << 12 << qint64(6000) << "1,690 of 1,707, about 1 min left at this pace";
        QTest::newRow("seconds") << 1705 << 1707 << 1 << qint64(5000) << "1,705 of 1,707, about less than a minute left at this pace";
        QTest::newRow("all done") << 1707 << 1707 << 0 << qint64(5000) << "1,707 of 1,707: every text is recorded";
    }
    void counterSaysHowFarAndHowLong()
    {
        QFETCH(int, done);
        QFETCH(int, all);
        QFETCH(int, left);
        QFETCH(qint64, msPerText);
        QFETCH(QString, said);
        QCOMPARE(queueCounter(done, all, left, msPerText), said);
    }

    // Words first (each text once, with every file saying it), then the
    // prompts, the program's own voices, the sentences; three texts kept in
    // a row from the keyboard, timed in virtual time.
    void wholePackIsRecordedInOrderFromTheKeyboard()
    {
        GuidedFixture t;
        t.open();
        QCOMPARE(t.queued(), (QStringList{"un perro", "una vaca", "Encuentra un perro.", "Encuentra una vaca.",
                                          "¡Muy bien!", "Ladra."}));
        QCOMPARE(t.guided()->queue().first().files, (QStringList{"Pets/Pets0.wav", "Pets/Pets100.wav", "Farm/Farm1.wav"}));
        QCOMPARE(t.guided()->lblText->text(), QStringLiteral("un perro"));
        QCOMPARE(t.guided()->lblMeaning->text(), QStringLiteral("a dog"));
        QCOMPARE(t.guided()->lblCounter->text(), QStringLiteral("0 of 8"));
        for (int i = 0; i < 3; ++i) {
            t.advance(20000);
            t.say(toneBytes(600));
            QVERIFY2(t.guided()->cmdKeep->isEnabled(), qPrintable(t.guided()->lblMessage->text()));
            t.press(Qt::Key_Return);
        }
        for (const char *file : {"Pets/Pets0.wav", "Pets/Pets100.wav", "Farm/Farm1.wav", "Farm/Farm0.wav", "Pets/Pets300.wav"})
            QVERIFY2(t.has(QString::fromLatin1(file)), file);
        QVERIFY(!t.has(QStringLiteral("Farm/Farm300.wav")));
        QCOMPARE(t.guided()->lblText->text(), QStringLiteral("Encuentra una vaca."));
        // 5 files of 8; 3 texts in 60 s, 3 left.
        QCOMPARE(t.guided()->lblCounter->text(), QStringLiteral("5 of 8, about 1 min left at this pace"));
    }

    // A take the pack cannot use is refused with a word, and Return keeps nothing.
    void faultyTakesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("take");
        QTest::addColumn<QString>("said");
        QTest::newRow("clipped") << toneBytes(600, 90000) << "Too loud";
        QTest::newRow("silent") << QByteArray(VoiceRate * 2, '\0') << "Nothing was heard";
        QTest::newRow("too quiet") << toneBytes(600, 150) << "Too quiet";
    }
    void faultyTakesAreRefused()
    {
        QFETCH(QByteArray, take);
        QFETCH(QString, said);
        GuidedFixture t;
        t.open();
        t.say(take);
        QVERIFY2(t.guided()->lblMessage->text().startsWith(said), qPrintable(t.guided()->lblMessage->text()));
        QVERIFY(!t.guided()->cmdKeep->isEnabled());
        t.press(Qt::Key_Return);
        QVERIFY(!t.has(QStringLiteral("Pets/Pets0.wav")));
        QCOMPARE(t.guided()->lblText->text(), QStringLiteral("un perro"));
    }

    // Stopped part way, the queue begins after a restart at the first text
    // still to record; a skipped one waits at the end, then and now.
    void queueGoesOnWhereItStoppedAfterARestart()
    {
        GuidedFixture t;
        t.open();
        t.say(toneBytes(600));
        t.press(Qt::Key_Return);
        t.press(Qt::Key_S); // "una vaca" for later
        QCOMPARE(t.guided()->lblText->text(), QStringLiteral("Encuentra un perro."));
        t.say(toneBytes(600));
        t.press(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!t.guided());
        t.close();

        // The program again: the same folders, nothing else kept in memory.
        t.own = std::make_unique<OwnVoices>(t.own->folder());
        t.commands->setOwnVoices(t.own.get());
        t.media.setOwnVoices(t.own.get());
        t.open();
        QCOMPARE(t.queued(), (QStringList{"Encuentra un perro.", "Encuentra una vaca.", "¡Muy bien!", "Ladra.", "una vaca"}));
        QCOMPARE(t.guided()->lblCounter->text(), QStringLiteral("3 of 8"));
        // Kept at last, a skipped text leaves the list of skipped ones.
        for (int i = 0; i < 4; ++i)
            t.press(Qt::Key_S);
        QCOMPARE(t.guided()->lblText->text(), QStringLiteral("una vaca"));
        t.say(toneBytes(600));
        t.press(Qt::Key_Return);
        QVERIFY(t.has(QStringLiteral("Farm/Farm0.wav")));
        QCOMPARE(QString::fromUtf8(test::readFileBytes(t.guided()->skippedListPath())).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{"Encuentra un perro.", "Encuentra una vaca.", "¡Muy bien!", "Ladra."}));
    }

    // A skip that cannot be saved (a full disk) still puts the text at the
    // end for now, leaves the earlier list whole and says so.
    void skipOnAFullDiskSaysItWasNotSaved()
    {
        GuidedFixture t;
        t.open();
        t.press(Qt::Key_S);
        const QString list = t.guided()->skippedListPath();
        const QByteArray before = test::readFileBytes(list);
        QVERIFY(!before.isEmpty());
        {
            test::FullDisk full(0);
            QVERIFY(full.active());
            t.press(Qt::Key_S);
        }
        const QString said = t.guided()->lblMessage->text();
        QVERIFY2(said.contains(QStringLiteral("could not be saved")), qPrintable(said));
        QCOMPARE(test::readFileBytes(list), before);
        QCOMPARE(t.queued().mid(t.queued().size() - 2), (QStringList{"un perro", "una vaca"}));
    }

    // The pack's own list: every voice the program plays is in it once,
    // each topic's spoken title before its words, and the queue holds every
    // text once, kind after kind.
    void packQueueHoldsEveryVoiceOnce()
    {
        const QString runtime = qEnvironmentVariable("ZARANDEL_RUNTIME_DIR");
        if (runtime.isEmpty() || !QFileInfo(runtime + QStringLiteral("/Data/Pets.txt")).isFile())
            SKIP_OR_FAIL_ON_CI("no content pack (build the target zarandel_content)");
        const QString data = runtime + QStringLiteral("/Data");
        const QList<VoiceText> script = packVoiceScript(data);
        QSet<QString> files;
        for (const VoiceText &v : script)
            files.insert(v.file);
        QCOMPARE(files.size(), script.size());
        QCOMPARE(files, programVoiceNames(data));
        QCOMPARE(script.first().file, QStringLiteral("Menu/Title0.wav"));
        QCOMPARE(script.at(1).file.section(QLatin1Char('/'), 0, 0), QStringLiteral("Pets"));
        const QList<TextToRecord> queue = recordingOrder(script);
        qsizetype inQueue = 0;
        QSet<QString> texts;
        for (const TextToRecord &t : queue) {
            inQueue += t.files.size();
            texts.insert(t.text);
        }
        QCOMPARE(inQueue, script.size());
        QCOMPARE(texts.size(), queue.size());
        QHash<QString, VoiceKind> kindOf;
        for (const VoiceText &v : script)
            kindOf.insert(v.file, v.kind);
        for (qsizetype i = 1; i < queue.size(); ++i)
            QVERIFY2(kindOf.value(queue.at(i - 1).files.first()) <= kindOf.value(queue.at(i).files.first()),
                     qPrintable(queue.at(i).text));
    }

    // A real voice at a low level, a second of quiet each side, through the
    // guided queue: kept starting within 100 ms of the speech, at the
    // loudness of the pack's own voices (within 1 dB).
    void spokenWordIsTrimmedAndLevelledToThePack()
    {
        const QString runtime = qEnvironmentVariable("ZARANDEL_RUNTIME_DIR");
        if (runtime.isEmpty() || !QFileInfo(runtime + QStringLiteral("/Data/Pets.txt")).isFile())
            SKIP_OR_FAIL_ON_CI("no content pack (build the target zarandel_content)");
        if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty())
            SKIP_OR_FAIL_ON_CI("espeak-ng is not installed");
        GuidedFixture t;
        const QString wav = t.f.dir.filePath(QStringLiteral("perro.wav"));
        QProcess espeak;
        espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("es"), QStringLiteral("-w"), wav,
                                                   QStringLiteral("un perro")});
        QVERIFY(espeak.waitForFinished(20000) && espeak.exitCode() == 0);
        const std::optional<WavSound> spoken = readWav(wav);
        QVERIFY(spoken && spoken->format.sampleRate == VoiceRate && spoken->format.channels == 1);
        // Quiet, as a microphone at arm's length: a tenth of espeak's level.
        QByteArray mic(VoiceRate * 2, '\0');
        const auto *in = reinterpret_cast<const qint16 *>(spoken->pcm.constData());
        for (qsizetype i = 0; i < spoken->pcm.size() / 2; ++i) {
            const qint16 v = qint16(in[i] / 10);
            mic.append(reinterpret_cast<const char *>(&v), 2);
        }
        mic.append(QByteArray(VoiceRate * 2, '\0'));
        qsizetype speechAt = VoiceRate;
        while (std::abs(in[speechAt - VoiceRate] / 10) <= SpeechQuietLevel)
            ++speechAt;

        t.own->setVoiceNames(programVoiceNames(runtime + QStringLiteral("/Data")));
        t.own->setPackFolder(runtime + QStringLiteral("/Sounds/"));
        const double pack = t.own->packLoudnessDb();
        QVERIFY2(pack > -30 && pack < -8, qPrintable(QString::number(pack)));
        t.open();
        t.say(mic);
        t.press(Qt::Key_Return);
        const std::optional<WavSound> kept = readWav(t.own->folder() + QStringLiteral("/Pets/Pets0.wav"));
        QVERIFY(kept);
        VoiceSamples pcm(kept->pcm.size() / 2);
        std::memcpy(pcm.data(), kept->pcm.constData(), size_t(kept->pcm.size()));
        const auto first = std::find_if(pcm.cbegin(), pcm.cend(), [](qint16 v) { return std::abs(v) > SpeechQuietLevel; });
        const double leadMs = double(first - pcm.cbegin()) * 1000 / VoiceRate;
        const QString text = QStringLiteral("speech %1 ms into the take, %2 ms into the voice; %3 dB against the pack's %4 dB")
                                 .arg(speechAt * 1000 / VoiceRate).arg(leadMs).arg(speakingLoudnessDb(pcm)).arg(pack);
        qInfo().noquote() << text;
        QVERIFY2(leadMs <= 100, qPrintable(text));
        QVERIFY2(std::abs(speakingLoudnessDb(pcm) - pack) <= 1.0, qPrintable(text));
    }
};

QTEST_MAIN(RecordAllTest)
#include "test_recordall.moc"
