#pragma once
// Our own reading of .wav files: the sound output plays raw PCM, so every
// recording goes through here first. Only plain PCM is accepted (8-bit
// unsigned or 16-bit signed, mono or stereo); anything else, damaged or
// oversized is refused with a short reason, and never crashes or hangs.
#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <optional>

namespace zarandel {

struct WavSound
{
    QAudioFormat format;
    QByteArray pcm; // whole frames only, as stored in the file

    qint64 frames() const;
    qint64 durationUs() const;
};

class WavFile
{
public:
    // Far beyond any voice or tune of the program (a minute of CD-quality
    // stereo is about 10 MB); a bigger file is taken as a mistake.
    static constexpr qint64 MaxFileBytes = 50 * 1024 * 1024;
    static constexpr int MinSampleRate = 1000;
    static constexpr int MaxSampleRate = 192000;

    // Parses a whole file's bytes. On failure returns nothing and, when
    // error is given, says why.
    //
    // A data chunk that claims more bytes than the file holds (a copy cut
    // short, or a recorder that never wrote the final size) plays what is
    // there, down to the last whole frame. A well-formed file with an empty
    // data chunk is a sound of no length.
    static std::optional<WavSound> parse(const QByteArray &bytes, QString *error = nullptr);

    // Reads and parses a file; refuses files over MaxFileBytes unread.
    static std::optional<WavSound> read(const QString &path, QString *error = nullptr);
};

} // namespace zarandel
