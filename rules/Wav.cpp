// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Wav.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace zarandel {

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatExtensible = 0xFFFE;

// The tail of the KSDATAFORMAT_SUBTYPE_PCM GUID, after its first two bytes
// (which hold the format code 1).
constexpr unsigned char PcmGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

quint16 u16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char *p) { return qFromLittleEndian<quint32>(p); }

bool fail(QString *error, const char *why)
{
    if (error)
        *error = QString::fromLatin1(why);
    return false;
}

// Checks the fmt chunk and fills the format; the chunk may be longer than
// the fields we read (cbSize, extensible part).
bool readFormat(const char *p, qint64 size, WavFormat &format, QString *error)
{
    if (size < 16)
        return fail(error, "fmt chunk too short");
    quint16 tag = u16(p);
    const quint16 channels = u16(p + 2);
    const quint32 rate = u32(p + 4);
    const quint32 byteRate = u32(p + 8);
    const quint16 blockAlign = u16(p + 12);
    const quint16 bits = u16(p + 14);

    if (tag == FormatExtensible) {
        if (size < 40 || u16(p + 16) < 22)
            return fail(error, "extensible fmt chunk too short");
        const char *guid = p + 24;
        if (std::memcmp(guid + 2, PcmGuidTail, sizeof PcmGuidTail) != 0)
            return fail(error, "not PCM (extensible subformat)");
        tag = u16(guid);
        const quint16 validBits = u16(p + 18);
        if (validBits != 0 && validBits != bits)
            return fail(error, "unsupported valid bits per sample");
    }
    if (tag != FormatPcm)
        return fail(error, "not PCM");
    if (channels != 1 && channels != 2)
        return fail(error, "unsupported channel count");
    if (bits != 8 && bits != 16)
        return fail(error, "unsupported sample size");
    if (rate < quint32(MinWavSampleRate) || rate > quint32(MaxWavSampleRate))
        return fail(error, "unsupported sample rate");
    // A block size that disagrees with channels x bytes per sample would
    // make us read sample boundaries wrongly: the header is damaged.
    if (blockAlign != channels * (bits / 8))
        return fail(error, "inconsistent block size");
    Q_UNUSED(byteRate); // informative only; many writers get it wrong

    format.sampleRate = int(rate);
    format.channels = channels;
    format.bitsPerSample = bits;
    return true;
}

} // namespace

qint64 WavSound::frames() const
{
    const int frameBytes = format.bytesPerFrame();
    return frameBytes > 0 ? pcm.size() / frameBytes : 0;
}

qint64 WavSound::durationUs() const
{
    return format.sampleRate > 0 ? frames() * 1000000 / format.sampleRate : 0;
}

std::optional<WavSound> parseWav(const QByteArray &bytes, QString *error)
{
    const qint64 total = bytes.size();
    const char *base = bytes.constData();
    if (total > MaxWavFileBytes) {
        fail(error, "file too large");
        return std::nullopt;
    }
    if (total < 12 || std::memcmp(base, "RIFF", 4) != 0 || std::memcmp(base + 8, "WAVE", 4) != 0) {
        fail(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }

    // The RIFF size is not trusted: it is often wrong in files that still
    // play. Chunks are walked to the end of the bytes we actually have.
    qint64 fmtAt = -1, fmtSize = 0, dataAt = -1, dataSize = 0, dataClaimed = 0;
    qint64 pos = 12;
    while (pos + 8 <= total) {
        const char *id = base + pos;
        const qint64 size = u32(base + pos + 4);
        const qint64 body = pos + 8;
        if (fmtAt < 0 && std::memcmp(id, "fmt ", 4) == 0) {
            if (body + size > total) {
                fail(error, "fmt chunk cut short");
                return std::nullopt;
            }
            fmtAt = body;
            fmtSize = size;
        } else if (dataAt < 0 && std::memcmp(id, "data", 4) == 0) {
            dataAt = body;
            dataSize = std::min(size, total - body);
            dataClaimed = size;
        }
        if (fmtAt >= 0 && dataAt >= 0)
            break;
        // Chunks are padded to an even length; a size beyond the end of
        // the file ends the walk.
        pos = body + size + (size & 1);
    }
    if (fmtAt < 0) {
        fail(error, "no fmt chunk");
        return std::nullopt;
    }
    if (dataAt < 0) {
        fail(error, "no data chunk");
        return std::nullopt;
    }

    WavSound sound;
    if (!readFormat(base + fmtAt, fmtSize, sound.format, error))
        return std::nullopt;
    const int frameBytes = sound.format.bytesPerFrame();
    dataSize -= dataSize % frameBytes;
    sound.pcm = QByteArray(base + dataAt, dataSize);
    sound.cutShort = dataSize < dataClaimed - dataClaimed % frameBytes;
    return sound;
}

std::optional<WavSound> readWav(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) // the system's reason ("No such file or directory") says what to mend
            *error = QStringLiteral("cannot open (%1)").arg(file.errorString());
        return std::nullopt;
    }
    // Sequential files (pipes, devices) have no size to check beforehand:
    // read one byte more than the limit and refuse if it arrives.
    if (!file.isSequential() && file.size() > MaxWavFileBytes) {
        fail(error, "file too large");
        return std::nullopt;
    }
    const QByteArray bytes = file.isSequential() ? file.read(MaxWavFileBytes + 1) : file.readAll();
    if (bytes.size() > MaxWavFileBytes) {
        fail(error, "file too large");
        return std::nullopt;
    }
    return parseWav(bytes, error);
}

QByteArray wavHeader(const WavFormat &format, qint64 dataBytes)
{
    const int blockAlign = format.bytesPerFrame();
    const quint32 data = quint32(dataBytes);
    const quint32 padded = data + (data & 1);
    QByteArray h(44, 0);
    char *p = h.data();
    std::memcpy(p, "RIFF", 4);
    qToLittleEndian<quint32>(36 + padded, p + 4);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(FormatPcm, p + 20);
    qToLittleEndian<quint16>(quint16(format.channels), p + 22);
    qToLittleEndian<quint32>(quint32(format.sampleRate), p + 24);
    qToLittleEndian<quint32>(quint32(format.sampleRate) * quint32(blockAlign), p + 28);
    qToLittleEndian<quint16>(quint16(blockAlign), p + 32);
    qToLittleEndian<quint16>(quint16(format.bitsPerSample), p + 34);
    std::memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(data, p + 40);
    return h;
}

QByteArray wavBytes(const WavFormat &format, const QByteArray &pcm)
{
    QByteArray out = wavHeader(format, pcm.size());
    out += pcm;
    if (pcm.size() & 1)
        out += '\0';
    return out;
}

QByteArray pcm16MonoWav(int sampleRate, const QList<qint16> &samples)
{
    QByteArray pcm(samples.size() * 2, Qt::Uninitialized);
    char *p = pcm.data();
    for (const qint16 v : samples) {
        qToLittleEndian<qint16>(v, p);
        p += 2;
    }
    return wavBytes({sampleRate, 1, 16}, pcm);
}

} // namespace zarandel
