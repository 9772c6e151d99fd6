// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and sounds of the content pack, as the build left them beside
// the program: every file the activities ask for, for every topic's counts,
// loads at the size its box needs and shows something.
#include "activities/ActivityList.h"
#include "rules/TopicNames.h"
#include "rules/TopicSource.h"
#include "rules/Wav.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace zarandel;

namespace {

QString runtimeDir() { return qEnvironmentVariable("ZARANDEL_RUNTIME_DIR"); }
QString sourceDir() { return qEnvironmentVariable("ZARANDEL_SOURCE_DIR"); }

// Every topic source, or the messages of those that cannot be read.
QList<TopicSource> readTopicSources(QStringList *errors = nullptr)
{
    QList<TopicSource> topics;
    const QDir dir(sourceDir() + QStringLiteral("/content/topics"));
    for (const QString &name : dir.entryList({QStringLiteral("*.topic")}, QDir::Files, QDir::Name)) {
        QString error;
        if (std::optional<TopicSource> topic = readTopicSource(dir.filePath(name), &error))
            topics << std::move(*topic);
        else if (errors)
            *errors << error;
    }
    return topics;
}

// The program loads "<name>.bmp" and falls back to "<name>.jpg".
QImage loadPictureOrJpg(const QString &bmpPath, QString *found = nullptr)
{
    for (const QString &path : {bmpPath, jpgPictureName(bmpPath)}) {
        QImage img(path);
        if (!img.isNull()) {
            if (found)
                *found = path;
            return img;
        }
    }
    return {};
}

// Per row, the pixels that differ clearly from the colour of the corners:
// the subject, where the soft background stays below the threshold.
QList<int> strongPixelsPerRow(const QImage &source)
{
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const QRgb corners[4] = {img.pixel(1, 1), img.pixel(w - 2, 1), img.pixel(1, h - 2), img.pixel(w - 2, h - 2)};
    int r = 0, g = 0, b = 0;
    for (QRgb c : corners) {
        r += qRed(c);
        g += qGreen(c);
        b += qBlue(c);
    }
    r /= 4;
    g /= 4;
    b /= 4;
    QList<int> rows(h, 0);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int d = std::max({std::abs(qRed(line[x]) - r), std::abs(qGreen(line[x]) - g), std::abs(qBlue(line[x]) - b)});
            if (d > 60)
                ++rows[y];
        }
    }
    return rows;
}

// Something stands out from the background: enough pixels differ clearly
// from the colour of the corners (an emoji the font could not draw, or a
// drawing that failed, leaves the soft background alone).
double subjectShare(const QImage &img)
{
    qint64 strong = 0;
    for (int n : strongPixelsPerRow(img))
        strong += n;
    return double(strong) / (double(img.width()) * img.height());
}

double lumaSpread(const QImage &source)
{
    const QImage img = source.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0, sum2 = 0;
    const double n = double(img.width()) * img.height();
    for (int y = 0; y < img.height(); ++y) {
        const uchar *line = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            sum += line[x];
            sum2 += double(line[x]) * line[x];
        }
    }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
}

// How many rows the subject spans from its top to its bottom.
int subjectHeight(const QImage &img)
{
    const QList<int> rows = strongPixelsPerRow(img);
    int top = -1, bottom = -1;
    for (int y = 0; y < rows.size(); ++y)
        if (rows[y] >= 2) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    return top < 0 ? 0 : bottom - top + 1;
}

// The sharpest step between neighbouring pixels in the top rows: a plain
// background shades slowly, an edge of a drawing or a numeral jumps. JPEG's
// colour blocks of 16 rows may blur the last rows of the strip a little.
int sharpestStepInTopRows(const QImage &source, int rows)
{
    const QImage img = source.convertToFormat(QImage::Format_Grayscale8);
    int sharpest = 0;
    for (int y = 0; y < rows; ++y) {
        const uchar *line = img.constScanLine(y);
        const uchar *below = img.constScanLine(y + 1);
        for (int x = 0; x + 1 < img.width(); ++x)
            sharpest = std::max({sharpest, std::abs(line[x + 1] - line[x]), std::abs(below[x] - line[x])});
    }
    return sharpest;
}

} // namespace

class ContentPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!runtimeDir().isEmpty() && !sourceDir().isEmpty(),
                 "ZARANDEL_RUNTIME_DIR and ZARANDEL_SOURCE_DIR must be set");
        QStringList errors;
        QVERIFY2(!readTopicSources(&errors).isEmpty(), "no topic sources found in content/topics");
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

    void topicPictures_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("sentences");
        for (const TopicSource &t : readTopicSources())
            QTest::newRow(qPrintable(t.code)) << t.code << int(t.items.size()) << int(t.sentences.size());
    }

    // Item pictures are shown at natural size in boxes 2655 twips high and
    // 3750 (7 to 9 items) or 2820 (10 and 12 items, and "Time2") twips wide;
    // Memory faces fill their 2775 x 2085 boxes; sentence pictures their
    // 4110 x 2970 boxes; the chooser's picture its 2490 x 1800 box.
    void topicPictures()
    {
        QFETCH(QString, code);
        QFETCH(int, items);
        QFETCH(int, sentences);
        QVERIFY2(items >= 7 && items <= 12, qPrintable(QStringLiteral("%1 items").arg(items)));
        const QString dir = runtimeDir() + QStringLiteral("/Pictures/");
        const QSize itemSize(items >= 10 || code == QLatin1String("Time2") ? 188 : 250, 177);
        struct Expected
        {
            QString bmpPath;
            QSize size;
        };
        QList<Expected> expected;
        for (int i = 0; i < items; ++i) {
            expected << Expected{dir + itemPictureName(code, i), itemSize};
            expected << Expected{dir + memoryPictureName(code, i), QSize(185, 139)};
        }
        for (int j = 0; j < sentences; ++j)
            expected << Expected{dir + sentencePictureName(code, j), QSize(274, 198)};
        expected << Expected{dir + menuPictureName(code), QSize(166, 120)};
        for (const Expected &e : expected) {
            QString found;
            const QImage img = loadPictureOrJpg(e.bmpPath, &found);
            QVERIFY2(!img.isNull(), qPrintable(QStringLiteral("missing or unreadable: %1 (or .jpg)").arg(e.bmpPath)));
            QVERIFY2(img.size() == e.size, qPrintable(QStringLiteral("%1 is %2x%3, expected %4x%5")
                                                          .arg(found)
                                                          .arg(img.width())
                                                          .arg(img.height())
                                                          .arg(e.size.width())
                                                          .arg(e.size.height())));
            const double share = subjectShare(img);
            QVERIFY2(share > 0.03, qPrintable(QStringLiteral("%1 shows nearly nothing (%2 %)").arg(found).arg(share * 100)));
            // Its twin at twice the size, for pages shown larger than drawn.
            const QString twin = found.chopped(4) + QStringLiteral("@2x") + found.right(4);
            QVERIFY2(QImage(twin).size() == e.size * 2, qPrintable(QStringLiteral("%1: missing, or not twice the size").arg(twin)));
        }
        // Words' caption covers the top of an item picture: nothing that
        // tells the item (a numeral, a clock's 12) may be drawn there.
        for (int i = 0; i < items; ++i) {
            const QString path = dir + itemPictureName(code, i);
            const int step = sharpestStepInTopRows(loadPictureOrJpg(path), ItemPictureCaptionRoomPx - 4);
            QVERIFY2(step < 24, qPrintable(QStringLiteral("%1: something is drawn in the top %2 px (a step of %3)")
                                               .arg(path)
                                               .arg(ItemPictureCaptionRoomPx)
                                               .arg(step)));
        }
    }

    // A person's item picture is the person, large: a grown-up fills the
    // height below the caption's strip, a child most of it (a child of 86 px
    // in 153, with a face 20 px wide, could not be read at a glance).
    void peopleFillTheirPictures()
    {
        QStringList failures;
        int people = 0;
        for (const TopicSource &t : readTopicSources()) {
            const QSize itemSize(t.items.size() >= 10 || t.code == QLatin1String("Time2") ? 188 : 250, 177);
            const int room = itemSize.height() - ItemPictureCaptionRoomPx;
            for (int i = 0; i < t.items.size(); ++i) {
                if (!t.items[i].picture.startsWith(QLatin1String("draw:person-")))
                    continue;
                ++people;
                const QString path = runtimeDir() + QStringLiteral("/Pictures/") + itemPictureName(t.code, i);
                const int height = subjectHeight(loadPictureOrJpg(path));
                if (height < room * 0.65)
                    failures << QStringLiteral("%1 (%2): the person is %3 px high of %4")
                                    .arg(path, t.items[i].wordCaption).arg(height).arg(room);
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        QVERIFY(people >= 30);
    }

    void fixedPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // Scene pictures fill the 13935 x 9999 twips page and are loaded by their .bmp name only.
        for (int n = 1; n <= 6; ++n)
            QTest::newRow(qPrintable(QStringLiteral("Scene%1").arg(n)))
                << QStringLiteral("Scene%1.bmp").arg(n) << QSize(929, 667);
        QTest::newRow("splash") << QStringLiteral("splash.jpg") << QSize(435, 435);
        QTest::newRow("card back") << QStringLiteral("santa fe stucco.bmp") << QSize(185, 139);
        QTest::newRow("found pair") << QStringLiteral("blue.jpg") << QSize(185, 139);
        QTest::newRow("start") << QStringLiteral("start.jpg") << QSize(40, 40);
        QTest::newRow("pause") << QStringLiteral("pause.jpg") << QSize(40, 40);
        QTest::newRow("sentence back") << QStringLiteral("sentence-back.png") << QSize(40, 40);
        QTest::newRow("sentence next") << QStringLiteral("sentence-next.png") << QSize(40, 40);
        // The topic's button and every declared activity's: one the pack
        // lacks would leave an empty place in the picture menu.
        QTest::newRow("button-topic.png") << QStringLiteral("button-topic.png") << QSize(84, 52);
        for (const zarandel::ActivityDeclaration &a : zarandel::programActivities())
            QTest::newRow(qPrintable(a.entry.buttonPicture)) << a.entry.buttonPicture << QSize(84, 52);
        for (const char *r : {"button", "record", "stop", "play"})
            QTest::newRow(qPrintable(QStringLiteral("recorder %1").arg(QLatin1String(r))))
                << QStringLiteral("recorder-%1.png").arg(QLatin1String(r)) << QSize(24, 24);
        QTest::newRow("icon") << QStringLiteral("icon.png") << QSize(256, 256);
    }

    void fixedPictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QString path = runtimeDir() + QStringLiteral("/Pictures/") + name;
        const QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(QStringLiteral("missing or unreadable: %1").arg(path)));
        QCOMPARE(img.size(), size);
        QVERIFY2(lumaSpread(img) > 8, qPrintable(QStringLiteral("%1 is nearly blank").arg(name)));
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<double>("maxSeconds");
        QTest::newRow("success") << QStringLiteral("success.wav") << 0.8 << 3.5; // before "Again?" at 3.6 s
        QTest::newRow("dingdong") << QStringLiteral("dingdong.wav") << 0.5 << 2.0;
        QTest::newRow("uhu") << QStringLiteral("uhu.wav") << 0.3 << 1.0; // cards turn back 1 s later
        QTest::newRow("complete") << QStringLiteral("complete.wav") << 0.5 << 2.0; // before "Again?" at 2 s
        QTest::newRow("Music") << QStringLiteral("Music.wav") << 3.0 << 5.5;
    }

    // 22,050 Hz 16-bit mono PCM, of a length that fits where it plays, not silent.
    void sounds()
    {
        QFETCH(QString, name);
        QFETCH(double, minSeconds);
        QFETCH(double, maxSeconds);
        QFile f(runtimeDir() + QStringLiteral("/Sounds/") + name);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray wav = f.readAll();
        QString error;
        const std::optional<WavSound> sound = parseWav(wav, &error);
        QVERIFY2(sound, qPrintable(error));
        QCOMPARE(sound->format.sampleRate, 22050);
        QCOMPARE(sound->format.channels, 1);
        QCOMPARE(sound->format.bitsPerSample, 16);
        // The plain 44-byte header that tells the samples' true size, and
        // nothing else: the program times sounds from the file's size.
        QVERIFY(wav == wavBytes(sound->format, sound->pcm));
        const double seconds = sound->durationUs() / 1e6;
        QVERIFY2(seconds >= minSeconds && seconds <= maxSeconds, qPrintable(QStringLiteral("%1 s").arg(seconds)));
        int peak = 0;
        for (qsizetype i = 0; i + 1 < sound->pcm.size(); i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(sound->pcm.constData() + i))));
        QVERIFY2(peak > 8000, qPrintable(QStringLiteral("peak %1").arg(peak)));
    }
};

QTEST_GUILESS_MAIN(ContentPictures)
#include "test_content_pictures.moc"
