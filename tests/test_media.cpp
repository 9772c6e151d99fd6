// SPDX-License-Identifier: GPL-3.0-or-later
// Media services: voice timing, the .jpg fallback of topic pictures, and
// what the sound channel is asked to play.
#include "core/Media.h"
#include "core/SharedState.h"
#include "tests/doubles/RecordingSoundOutput.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace zarandel;

// Each private slot is run by Qt Test as one test case, in declaration order; each _data slot
// supplies the rows that its matching slot is run with.
class MediaTest : public QObject
{
    Q_OBJECT
private slots:
    void voiceDelay_data();
    void voiceDelay();
    void missingVoiceStillEndsTheStep();
    void playSoundReportsFoundAndMissing();
    void pictureFallsBackToJpg();
    void largerPagesTakeTheTwiceSizePictures();
    void whatCannotBePlayedOrShownIsWarned();
};

// Every row is consistent with VoiceDelay returning bytes divided by the divisor, rounded to the
// nearest millisecond with ties to even: 45000/50 is 900, 25/10 = 2.5 gives 2, 35/10 = 3.5 gives
// 4, and 26/10 = 2.6 gives 3. A divisor of 0 must not fault and yields the same 100 as dividing by
// 1.
void MediaTest::voiceDelay_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("ms");
    QTest::newRow("45000/45") << qint64(45000) << 45 << 1000;
    QTest::newRow("45000/50") << qint64(45000) << 50 << 900;
    QTest::newRow("half rounds to even, down") << qint64(25) << 10 << 2;   // 2.5
    QTest::newRow("half rounds to even, up") << qint64(35) << 10 << 4;     // 3.5
    QTest::newRow("above half") << qint64(26) << 10 << 3;
    QTest::newRow("empty file") << qint64(0) << 45 << 0;
    QTest::newRow("divisor 0 guarded") << qint64(100) << 0 << 100;
}

void MediaTest::voiceDelay()
{
    QFETCH(qint64, bytes);
    QFETCH(int, divisor);
    QFETCH(int, ms);
    QTemporaryDir dir;
    SharedState s;
    // SoundsFolder is derived from the temporary path and is joined to "Pets" without a separator,
    // so it is expected to end in one.
    s.setFolders(dir.path());
    QDir().mkpath(s.SoundsFolder + "Pets");
    QFile f(s.SoundsFolder + "Pets/Pets3.wav");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file holds exactly `bytes` zero bytes, so only its size can affect the delay.
    f.write(QByteArray(bytes, '\0'));
    f.close();
    test::RecordingSoundOutput out;
    Media media(s, out);
    // The name is passed with a backslash while the file was created under "/", so this also
    // requires Media to map that separator onto the real path.
    QCOMPARE(media.VoiceDelay("Pets\\Pets3.wav", divisor), ms);
}

void MediaTest::missingVoiceStillEndsTheStep()
{
    SharedState s;
    s.setFolders("/nonexistent");
    test::RecordingSoundOutput out;
    Media media(s, out);
    // With no file to measure, a positive delay is still returned (980 here), so a step waiting on
    // the voice is not left without an end.
    QCOMPARE(media.VoiceDelay("Pets\\Pets3.wav", 45), 980);
    QVERIFY(media.VoiceDelay("x.wav", 60) > 0);
}

void MediaTest::playSoundReportsFoundAndMissing()
{
    QTemporaryDir dir;
    SharedState s;
    s.setFolders(dir.path());
    QDir().mkpath(s.SoundsFolder);
    QFile f(s.SoundsFolder + "Music.wav");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file is left empty: existing is enough to count as found.
    f.close();
    test::RecordingSoundOutput out;
    Media media(s, out);
    media.PlaySound("Music.wav");
    media.PlaySound("Pets\\Pets1.wav");
    // Both requests reach the sound channel in call order, the missing one included, named
    // relative to SoundsFolder with "/" separators.
    QCOMPARE(out.names(s.SoundsFolder), (QStringList{"Music.wav", "Pets/Pets1.wav"}));
    QVERIFY(out.played()[0].found);
    QVERIFY(!out.played()[1].found);
}

void MediaTest::pictureFallsBackToJpg()
{
    QTemporaryDir dir;
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    QVERIFY(img.save(dir.filePath("Pets0.jpg")));
    QLabel label;
    // Only Pets0.jpg exists, so asking for the .bmp must load the .jpg of the same base name; the
    // 20x10 size confirms that picture was used.
    QVERIFY(LoadPictureOrJpg(&label, dir.filePath("Pets0.bmp")));
    QCOMPARE(label.pixmap().size(), QSize(20, 10));
    // Neither file: the element is cleared rather than keeping another word's picture.
    QVERIFY(!LoadPictureOrJpg(&label, dir.filePath("Pets1.bmp")));
    QVERIFY(label.pixmap().isNull());
    // A damaged .bmp still falls back.
    QFile bad(dir.filePath("Pets0.bmp"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("BM not really");
    bad.close();
    QVERIFY(LoadPictureOrJpg(&label, dir.filePath("Pets0.bmp")));
}

// Pages shown larger than drawn take "name@2x.jpg" where the pack has it,
// shown at the size of "name.jpg"; back at the drawn size, the picture
// itself. A label showing something else since is left alone.
void MediaTest::largerPagesTakeTheTwiceSizePictures()
{
    QTemporaryDir dir;
    auto save = [&](const char *name, QSize size, QColor colour) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        QVERIFY(img.save(dir.filePath(name)));
    };
    save("Pets0.jpg", QSize(20, 10), Qt::red);
    save("Pets0@2x.jpg", QSize(40, 20), Qt::red);
    save("Pets1.jpg", QSize(20, 10), Qt::blue);  // no twin
    QWidget page;
    auto *twin = new QLabel(&page), *single = new QLabel(&page), *cleared = new QLabel(&page);
    auto *copy = new QLabel(&page);
    QVERIFY(LoadPictureOrJpg(twin, dir.filePath("Pets0.bmp")));
    QVERIFY(LoadPictureOrJpg(single, dir.filePath("Pets1.bmp")));
    QVERIFY(LoadPictureOrJpg(cleared, dir.filePath("Pets0.bmp")));
    ShowPictureOf(copy, twin);
    cleared->clear();
    QCOMPARE(twin->pixmap().size(), QSize(20, 10));

    // Above scale 1, twin and copy take the 40x20 @2x file at device pixel ratio 2, so their
    // layout size stays 40/2 by 20/2. single has no @2x file and keeps its 20x10 picture, and
    // cleared stays empty.
    SetPictureScale(1.6);
    ReloadPictures(&page);
    for (QLabel *label : {twin, copy}) {
        QCOMPARE(label->pixmap().size(), QSize(40, 20));
        QCOMPARE(label->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(label->sizeHint(), QSize(20, 10));  // laid out at the drawn size
    }
    QCOMPARE(single->pixmap().size(), QSize(20, 10));
    QVERIFY(cleared->pixmap().isNull());
    // A fresh load made while the scale is above 1 also takes the @2x file.
    QVERIFY(LoadPicture(single, dir.filePath("Pets0.jpg")));
    QCOMPARE(single->pixmap().devicePixelRatio(), 2.0);

    SetPictureScale(1.0);
    ReloadPictures(&page);
    for (QLabel *label : {twin, copy, single}) {
        QCOMPARE(label->pixmap().size(), QSize(20, 10));
        QCOMPARE(label->pixmap().devicePixelRatio(), 1.0);
    }
}

namespace {
// Kept at namespace scope because a QtMessageHandler is a plain function pointer and cannot
// capture test locals.
QStringList g_warnings;
void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}
} // namespace

// A sound that cannot be played or a picture that cannot be shown is a
// warning in the log by default, naming the file and why; a sound clicked
// again is not warned of again.
void MediaTest::whatCannotBePlayedOrShownIsWarned()
{
    QTemporaryDir dir;
    SharedState s;
    s.setFolders(dir.path());
    QVERIFY(QDir().mkpath(s.PicturesFolder));
    QFile bad(s.PicturesFolder + "Pets2.jpg");
    // A file that exists but holds too little to decode, so the warning must give a reason other
    // than a missing file.
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("JFIF, then nothing") > 0);
    bad.close();
    test::RecordingSoundOutput out;
    Media media(s, out);
    QLabel label;
    g_warnings.clear();
    // The handler is in place only around the calls under test and is restored before any
    // QCOMPARE, so failure output goes through the usual handler. The two warnings expected are
    // one for the first missing sound, none for the repeat, and one for the picture naming both
    // the .bmp and the .jpg.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    media.PlaySound("Pets\\Pets1.wav");
    media.PlaySound("Pets\\Pets1.wav");
    LoadPictureOrJpg(&label, s.PicturesFolder + "Pets2.bmp");
    qInstallMessageHandler(previous);
    QCOMPARE(g_warnings.size(), 2);
    QVERIFY2(g_warnings[0].contains(s.SoundsFolder + "Pets/Pets1.wav") && g_warnings[0].contains("no such file"),
             qPrintable(g_warnings[0]));
    QVERIFY2(g_warnings[1].contains(s.PicturesFolder + "Pets2.bmp: there is no such file")
                 && g_warnings[1].contains(s.PicturesFolder + "Pets2.jpg: "),
             qPrintable(g_warnings[1]));
}

// QTEST_MAIN creates the application object that QLabel and QWidget need. The .moc include
// supplies the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(MediaTest)
#include "test_media.moc"
