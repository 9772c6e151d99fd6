// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WAV files of plain PCM: reading them for the sound output and the content
// checks, writing them for the content build and the tests.
//
// Reading accepts only plain PCM (8-bit unsigned or 16-bit signed, mono or
// stereo); anything else, damaged or oversized is refused with a short
// reason, and never crashes or hangs.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace zarandel {

struct WavFormat
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0; // 8: unsigned samples, 16: signed little-endian

    int bytesPerFrame() const { return channels * (bitsPerSample / 8); }
};

struct WavSound
{
    WavFormat format;
    QByteArray pcm; // whole frames only, as stored in the file
    // The data chunk claims more bytes than the file holds: pcm is what is
    // there. Played, such a sound ends early; kept as a voice, it is damaged.
    bool cutShort = false;

    qint64 frames() const;
    qint64 durationUs() const;
};

// Far beyond any voice or tune of the program (a minute of CD-quality stereo
// is about 10 MB); a bigger file is taken as a mistake.
constexpr qint64 MaxWavFileBytes = 50 * 1024 * 1024;
constexpr int MinWavSampleRate = 1000;
constexpr int MaxWavSampleRate = 192000;

// Parses a whole file's bytes. On failure returns nothing and, when error is
// given, says why.
//
// A data chunk that claims more bytes than the file holds (a copy cut short,
// or a recorder that never wrote the final size) gives what is there, down to
// the last whole frame, and says it was cut short. A well-formed file with an empty data chunk is a
// sound of no length.
std::optional<WavSound> parseWav(const QByteArray &bytes, QString *error = nullptr);

// Reads and parses a file; refuses files over MaxWavFileBytes unread.
std::optional<WavSound> readWav(const QString &path, QString *error = nullptr);

// The 44-byte header of a plain PCM file whose data chunk holds dataBytes;
// its RIFF size counts the pad byte that must follow an odd-sized chunk.
QByteArray wavHeader(const WavFormat &format, qint64 dataBytes);
// A whole file: the header, the samples, and the pad byte that an odd-sized
// data chunk needs.
QByteArray wavBytes(const WavFormat &format, const QByteArray &pcm);
// 16-bit mono, the form of every voice and sound the program ships.
QByteArray pcm16MonoWav(int sampleRate, const QList<qint16> &samples);

} // namespace zarandel
