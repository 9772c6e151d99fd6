// SPDX-License-Identifier: GPL-3.0-or-later
// Our WAV files: which files play, which are refused, what exactly comes
// out of the good ones and in what format the sound output plays them, and
// that what we write is read back as written. Fixtures are built here, byte
// by byte.
#include "platform/WavFile.h"
#include "rules/Wav.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace zarandel;

namespace {

// Returns v as two little-endian bytes, the byte order of every WAV header field; 22050 (0x5622)
// comes out as 0x22 0x56.
QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// The four-byte little-endian form, used for chunk sizes, the sample rate and the byte rate.
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// Builds one RIFF chunk as id, 32-bit size, then body. Without declared, the size is the real body
// length and an odd body gets a pad byte the size leaves out: chunk("LIST", "abc") is 12 bytes
// with size 3. With declared, the size field says whatever is given and no pad is added, so a
// chunk can claim more or fewer bytes than follow.
QByteArray chunk(const char *id, const QByteArray &body, qint64 declared = -1)
{
    // Exactly four bytes of id are taken, so every id passed must be four characters, as "fmt "
    // with its space.
    QByteArray c = QByteArray(id, 4) + le32(quint32(declared < 0 ? body.size() : declared)) + body;
    if (declared < 0 && (body.size() & 1))
        c += '\0';
    return c;
}

// The 16-byte PCM fmt body: tag, channels, rate, byte rate, block align and bits. Mono 16-bit at
// 22050 Hz gives align 2 and byte rate 44100.
QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits, int blockAlign = -1)
{
    // Integer division gives the usual align. The ADPCM, MP3 and "block size disagrees" rows pass
    // their own value, the last one so that it contradicts channels and bits.
    const quint16 align = quint16(blockAlign < 0 ? channels * bits / 8 : blockAlign);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

// WAVE_FORMAT_EXTENSIBLE with the given subformat code in the GUID.
QByteArray extensibleBody(quint16 channels, quint32 rate, quint16 bits, quint16 subformat)
{
    // The 14 GUID bytes that follow the two-byte subformat code, which is written in front of
    // them.
    static const char tail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
    // After the 16 standard bytes come cbSize 22, valid bits equal to the container bits, a
    // channel mask (4 for mono, 3 otherwise) and the 16-byte subformat GUID, so the body is 40
    // bytes.
    return fmtBody(0xFFFE, channels, rate, bits) + le16(22) + le16(bits) + le32(channels == 1 ? 4 : 3)
           + le16(subformat) + QByteArray(tail, 14);
}

// Wraps chunks in the RIFF header, whose size counts "WAVE" plus the chunks. For good16 that is 4
// + 24 + 16 = 44, so the file is 52 bytes. Passing declared writes a wrong size.
QByteArray riff(const QByteArray &chunks, qint64 declared = -1)
{
    return "RIFF" + le32(quint32(declared < 0 ? chunks.size() + 4 : declared)) + "WAVE" + chunks;
}

// Eight bytes: four frames in mono 16-bit, two in stereo, eight in 8-bit.
const QByteArray pcm16 = QByteArray::fromHex("0100ff7f0080fe7f"); // 4 mono frames
// Its first 44 bytes are exactly a plain header (12 RIFF, 24 fmt, 8 data), the layout writes()
// compares against with file.left(44).
const QByteArray good16 = riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", pcm16));

} // namespace

class TestWavFile : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void everyCutOfAGoodFileIsSafe();
    void randomDamageIsSafe();
    void readFromDisk();
    void writes_data();
    void writes();
};

// Each row gives a file and what parse() must get from it. Refused rows carry zeros and an empty
// pcm that parse() never fetches.
void TestWavFile::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<QByteArray>("pcm");

    // Kept as int so the expected format can sit in a data column and be compared with
    // int(sampleFormat()).
    const int i16 = QAudioFormat::Int16, u8 = QAudioFormat::UInt8;
    const QByteArray fmt16 = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    const QByteArray pcm8 = QByteArray::fromHex("80ff0010");
    const QByteArray none;

    // Files that play.
    QTest::newRow("16-bit mono") << good16 << true << 22050 << 1 << i16 << pcm16;
    QTest::newRow("8-bit mono") << riff(chunk("fmt ", fmtBody(1, 1, 11025, 8)) + chunk("data", pcm8))
                                << true << 11025 << 1 << u8 << pcm8;
    QTest::newRow("16-bit stereo") << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16)) + chunk("data", pcm16))
                                   << true << 44100 << 2 << i16 << pcm16;
    QTest::newRow("extensible PCM") << riff(chunk("fmt ", extensibleBody(1, 22050, 16, 1)) + chunk("data", pcm16))
                                    << true << 22050 << 1 << i16 << pcm16;
    QTest::newRow("fmt with cbSize 0 (18 bytes)")
        << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16) + le16(0)) + chunk("data", pcm16))
        << true << 22050 << 1 << i16 << pcm16;
    QTest::newRow("odd-sized chunk before fmt is padded")
        << riff(chunk("LIST", "abc") + fmt16 + chunk("data", pcm16)) << true << 22050 << 1 << i16 << pcm16;
    QTest::newRow("data before fmt") << riff(chunk("data", pcm16) + fmt16) << true << 22050 << 1 << i16 << pcm16;
    QTest::newRow("chunks after data ignored")
        << riff(fmt16 + chunk("data", pcm16) + chunk("LIST", "x") + "garbage") << true << 22050 << 1 << i16 << pcm16;
    // The RIFF size field claims 0 here, yet the row expects the chunks after it to be read in
    // full.
    QTest::newRow("wrong RIFF size") << riff(fmt16 + chunk("data", pcm16), 0) << true << 22050 << 1 << i16 << pcm16;
    // A copy cut short keeps the part that arrived, in whole frames.
    QTest::newRow("data cut short") << riff(fmt16 + chunk("data", pcm16.left(5), 100))
                                    << true << 22050 << 1 << i16 << pcm16.left(4);
    // A data size past the end of the file keeps every byte that is there, all eight.
    QTest::newRow("data size 0xFFFFFFFF") << riff(fmt16 + chunk("data", pcm16, 0xFFFFFFFFu))
                                          << true << 22050 << 1 << i16 << pcm16;
    // Nine data bytes, plus the pad byte chunk() adds: the lone ninth byte is dropped so that only
    // whole frames remain.
    QTest::newRow("odd byte in 16-bit data dropped") << riff(fmt16 + chunk("data", pcm16 + 'x'))
                                                     << true << 22050 << 1 << i16 << pcm16;
    // An empty data chunk plays as no samples, unlike "no data", which is refused.
    QTest::newRow("empty data chunk") << riff(fmt16 + chunk("data", {})) << true << 22050 << 1 << i16 << none;

    // Files refused.
    auto refuse = [&](const char *name, const QByteArray &bytes) {
        // Refused rows expect no sound, zero format values and no pcm.
        QTest::newRow(name) << bytes << false << 0 << 0 << 0 << none;
    };
    refuse("empty file", {});
    refuse("garbage", QByteArray("this is not a sound file at all, just some text\n").repeated(3));
    refuse("RIFF header only", QByteArray("RIFF"));
    refuse("RIFF but not WAVE", "RIFF" + le32(4) + "AVI " + fmt16 + chunk("data", pcm16));
    refuse("float samples (3)", riff(chunk("fmt ", fmtBody(3, 1, 22050, 32)) + chunk("data", pcm16)));
    refuse("MP3 (85)", riff(chunk("fmt ", fmtBody(85, 1, 22050, 0, 1)) + chunk("data", pcm16)));
    refuse("ADPCM (2)", riff(chunk("fmt ", fmtBody(2, 1, 22050, 4, 256)) + chunk("data", pcm16)));
    refuse("extensible float", riff(chunk("fmt ", extensibleBody(1, 22050, 32, 3)) + chunk("data", pcm16)));
    // The extensible tag with only the 16 basic bytes, so there is no subformat to read.
    refuse("extensible too short", riff(chunk("fmt ", fmtBody(0xFFFE, 1, 22050, 16)) + chunk("data", pcm16)));
    refuse("24-bit", riff(chunk("fmt ", fmtBody(1, 1, 22050, 24)) + chunk("data", pcm16)));
    refuse("3 channels", riff(chunk("fmt ", fmtBody(1, 3, 22050, 16)) + chunk("data", pcm16)));
    refuse("0 channels", riff(chunk("fmt ", fmtBody(1, 0, 22050, 16)) + chunk("data", pcm16)));
    refuse("rate 0", riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + chunk("data", pcm16)));
    refuse("rate 4 GHz", riff(chunk("fmt ", fmtBody(1, 1, 0xFFFFFFFFu, 16)) + chunk("data", pcm16)));
    // A block align of 4 for mono 16-bit, where 2 is expected.
    refuse("block size disagrees", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16, 4)) + chunk("data", pcm16)));
    // Fourteen bytes stop before the bits field.
    refuse("fmt too short", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16).left(14)) + chunk("data", pcm16)));
    // Twenty bytes hold the RIFF header (12) and the fmt chunk header (8) but none of its 16-byte
    // body.
    refuse("fmt cut off by end of file", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)).left(20)));
    refuse("no fmt", riff(chunk("data", pcm16)));
    refuse("no data", riff(fmt16));
    // The LIST chunk claims nearly 4 GB. The row expects refusal, so the fmt and data placed
    // behind that claim are never reached.
    refuse("huge chunk before fmt", riff(chunk("LIST", "abcd", 0xFFFFFFF0u) + fmt16 + chunk("data", pcm16)));
}

void TestWavFile::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);

    // Refused rows must also explain themselves through error.
    QString error;
    const std::optional<WavSound> sound = parseWav(bytes, &error);
    QCOMPARE(sound.has_value(), ok);
    if (!ok) {
        QVERIFY(!error.isEmpty());
        return;
    }
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, sampleFormat);
    QFETCH(QByteArray, pcm);
    QCOMPARE(sound->format.sampleRate, rate);
    QCOMPARE(sound->format.channels, channels);
    QCOMPARE(sound->pcm, pcm);
    // What the sound output is handed for it.
    const QAudioFormat audio = toAudioFormat(sound->format);
    QCOMPARE(audio.sampleRate(), rate);
    QCOMPARE(audio.channelCount(), channels);
    QCOMPARE(int(audio.sampleFormat()), sampleFormat);
    // The frame size of the parsed format must equal the audio output's, so pcm byte counts mean
    // the same frames to both.
    QCOMPARE(sound->format.bytesPerFrame(), audio.bytesPerFrame());
    // For example, eight bytes of 16-bit stereo are 4 bytes a frame, so 2 frames.
    QCOMPARE(sound->frames(), qint64(pcm.size() / audio.bytesPerFrame()));
}

// A file can end anywhere (a copy cut short): no cut may crash, and what is
// accepted never holds more than the bytes that were there.
void TestWavFile::everyCutOfAGoodFileIsSafe()
{
    // 144 bytes: RIFF header 12, LIST 12 with its pad, fmt 48, and data 8 + 64 in 16-bit stereo, 4
    // bytes a frame.
    const QByteArray file = riff(chunk("LIST", "abc") + chunk("fmt ", extensibleBody(2, 44100, 16, 1))
                                 + chunk("data", pcm16.repeated(8)));
    // Every prefix is tried, from the empty file up to the whole one.
    for (int n = 0; n <= file.size(); ++n) {
        const auto sound = parseWav(file.left(n));
        if (sound) {
            QVERIFY(sound->pcm.size() <= n);
            QCOMPARE(sound->pcm.size() % 4, 0);
        }
    }
    // The uncut file must be accepted, or the loop above could pass with nothing ever accepted.
    QVERIFY(parseWav(file).has_value());
}

void TestWavFile::randomDamageIsSafe()
{
    // A fixed seed makes every run damage the same bytes, so a failure repeats.
    QRandomGenerator rng(20240611);
    for (int round = 0; round < 2000; ++round) {
        QByteArray damaged = good16;
        // One to four writes a round; a write may hit a byte twice or leave its value unchanged.
        const int flips = 1 + int(rng.bounded(4));
        for (int f = 0; f < flips; ++f)
            damaged[int(rng.bounded(damaged.size()))] = char(rng.bounded(256));
        const auto sound = parseWav(damaged);
        if (sound)
            QVERIFY(sound->pcm.size() <= damaged.size());
    }
}

void TestWavFile::readFromDisk()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const QString goodPath = dir.filePath("good.wav");
    {
        QFile f(goodPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(good16);
    }
    const auto sound = readWav(goodPath);
    QVERIFY(sound.has_value());
    QCOMPARE(sound->pcm, pcm16);
    // Four frames at 22050 Hz: 4,000,000 / 22050 is 181 µs, truncated.
    QCOMPARE(sound->durationUs(), qint64(4) * 1000000 / 22050);

    QString error;
    QVERIFY(!readWav(dir.filePath("missing.wav"), &error));
    QVERIFY(!error.isEmpty());
    // A directory is refused as well.
    QVERIFY(!readWav(dir.path()));

    // Over the limit: refused from its size, without reading 50 MB (the
    // file is sparse, so making it costs nothing).
    const QString bigPath = dir.filePath("big.wav");
    {
        QFile f(bigPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(good16);
        // The file is extended to one byte past the limit. Past its 52 written bytes it is a hole,
        // which costs no disk.
        QVERIFY(f.resize(MaxWavFileBytes + 1));
    }
    QVERIFY(!readWav(bigPath, &error));
    QCOMPARE(error, QStringLiteral("file too large"));
}

// The expected file comes from this test's builders, not from the writer under test.
void TestWavFile::writes_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("pcm");
    // The file as it must come out, from this test's own chunk builders.
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("16-bit mono, the pack's voices")
        << 22050 << 1 << 16 << pcm16 << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", pcm16));
    QTest::newRow("16-bit stereo") << 44100 << 2 << 16 << pcm16
                                   << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16)) + chunk("data", pcm16));
    // An odd-sized data chunk is followed by a pad byte the RIFF size counts.
    const QByteArray pcm8 = QByteArray::fromHex("80ff00");
    // Three data bytes get a pad byte, so the data chunk takes 12 bytes and the RIFF size is 4 +
    // 24 + 12 = 40.
    QTest::newRow("8-bit mono, odd length") << 11025 << 1 << 8 << pcm8
                                            << riff(chunk("fmt ", fmtBody(1, 1, 11025, 8)) + chunk("data", pcm8));
    // Even with no samples the file has a data chunk of size 0.
    QTest::newRow("no samples") << 22050 << 1 << 16 << QByteArray()
                                << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", {}));
}

void TestWavFile::writes()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(QByteArray, pcm);
    QFETCH(QByteArray, file);

    // Aggregate order: sample rate, channels, bits per sample.
    const WavFormat format{rate, channels, bits};
    const QByteArray written = wavBytes(format, pcm);
    QCOMPARE(written, file);
    // Given only the pcm length, the header must match the full file's first 44 bytes, sizes
    // included. With odd lengths that means the RIFF size counts the pad byte.
    QCOMPARE(wavHeader(format, pcm.size()), file.left(44));
    // What the writer produces must parse back to the same format and samples.
    const auto back = parseWav(written);
    QVERIFY(back.has_value());
    QCOMPARE(back->format.sampleRate, rate);
    QCOMPARE(back->format.channels, channels);
    QCOMPARE(back->format.bitsPerSample, bits);
    QCOMPARE(back->pcm, pcm);

    // The 16-bit mono rows also go through the sample-list writer, which must give the same bytes.
    if (channels == 1 && bits == 16) {
        QList<qint16> samples;
        // i + 1 < size stops before a trailing odd byte, so each sample is read from two bytes
        // that are there.
        for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
            samples << qFromLittleEndian<qint16>(pcm.constData() + i);
        QCOMPARE(pcm16MonoWav(rate, samples), file);
    }
}

QTEST_GUILESS_MAIN(TestWavFile)
#include "test_wavfile.moc"
