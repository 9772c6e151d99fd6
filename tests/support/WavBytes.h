#pragma once
// The 44-byte header of a plain 16-bit mono PCM WAV file, for tests and
// benchmarks that make their own sounds.
#include <QByteArray>
#include <QtEndian>
#include <cstring>

namespace zarandel::test {

inline QByteArray pcm16MonoWavHeader(int rate, int dataBytes)
{
    QByteArray h(44, 0);
    char *p = h.data();
    std::memcpy(p, "RIFF", 4);
    qToLittleEndian<quint32>(36 + dataBytes, p + 4);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(1, p + 20);  // PCM
    qToLittleEndian<quint16>(1, p + 22);  // mono
    qToLittleEndian<quint32>(rate, p + 24);
    qToLittleEndian<quint32>(rate * 2, p + 28);
    qToLittleEndian<quint16>(2, p + 32);
    qToLittleEndian<quint16>(16, p + 34);
    std::memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(dataBytes, p + 40);
    return h;
}

} // namespace zarandel::test
