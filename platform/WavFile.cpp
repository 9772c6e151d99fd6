#include "platform/WavFile.h"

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
bool readFormat(const char *p, qint64 size, QAudioFormat &format, QString *error)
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
    if (rate < quint32(WavFile::MinSampleRate) || rate > quint32(WavFile::MaxSampleRate))
        return fail(error, "unsupported sample rate");
    // A block size that disagrees with channels x bytes per sample would
    // make us read sample boundaries wrongly: the header is damaged.
    if (blockAlign != channels * (bits / 8))
        return fail(error, "inconsistent block size");
    Q_UNUSED(byteRate); // informative only; many writers get it wrong

    format.setSampleRate(int(rate));
    format.setChannelCount(channels);
    format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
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
    return format.sampleRate() > 0 ? frames() * 1000000 / format.sampleRate() : 0;
}

std::optional<WavSound> WavFile::parse(const QByteArray &bytes, QString *error)
{
    const qint64 total = bytes.size();
    const char *base = bytes.constData();
    if (total > MaxFileBytes) {
        fail(error, "file too large");
        return std::nullopt;
    }
    if (total < 12 || std::memcmp(base, "RIFF", 4) != 0 || std::memcmp(base + 8, "WAVE", 4) != 0) {
        fail(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }

    // The RIFF size is not trusted: it is often wrong in files that still
    // play. Chunks are walked to the end of the bytes we actually have.
    qint64 fmtAt = -1, fmtSize = 0, dataAt = -1, dataSize = 0;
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
    return sound;
}

std::optional<WavSound> WavFile::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, "cannot open");
        return std::nullopt;
    }
    // Sequential files (pipes, devices) have no size to check beforehand:
    // read one byte more than the limit and refuse if it arrives.
    if (!file.isSequential() && file.size() > MaxFileBytes) {
        fail(error, "file too large");
        return std::nullopt;
    }
    const QByteArray bytes = file.isSequential() ? file.read(MaxFileBytes + 1) : file.readAll();
    if (bytes.size() > MaxFileBytes) {
        fail(error, "file too large");
        return std::nullopt;
    }
    return parse(bytes, error);
}

} // namespace zarandel
