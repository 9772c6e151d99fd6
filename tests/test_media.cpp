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

class MediaTest : public QObject
{
    Q_OBJECT
private slots:
    void voiceDelay_data();
    void voiceDelay();
    void missingVoiceStillEndsTheStep();
    void playSoundReportsFoundAndMissing();
    void pictureFallsBackToJpg();
};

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
    s.setFolders(dir.path());
    QDir().mkpath(s.SoundsFolder + "Pets");
    QFile f(s.SoundsFolder + "Pets/Pets3.wav");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, '\0'));
    f.close();
    test::RecordingSoundOutput out;
    Media media(s, out);
    QCOMPARE(media.VoiceDelay("Pets\\Pets3.wav", divisor), ms);
}

void MediaTest::missingVoiceStillEndsTheStep()
{
    SharedState s;
    s.setFolders("/nonexistent");
    test::RecordingSoundOutput out;
    Media media(s, out);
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
    f.close();
    test::RecordingSoundOutput out;
    Media media(s, out);
    media.PlaySound("Music.wav");
    media.PlaySound("Pets\\Pets1.wav");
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

QTEST_MAIN(MediaTest)
#include "test_media.moc"
