// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a WAV file. The reader must return, read nothing outside the
// bytes, and accept only a format the sound output can play, with samples in
// whole frames that came from the file. What it accepts, written back as a
// plain file, reads back the same.
#include "Check.h"
#include "rules/Wav.h"

#include <cstddef>
#include <cstdint>

using namespace zarandel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // No copy and no terminating NUL: a read one past the end is caught.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<WavSound> sound = parseWav(bytes, &error);
    FUZZ_CHECK(sound.has_value() == error.isEmpty());
    if (!sound)
        return 0;

    const WavFormat &f = sound->format;
    FUZZ_CHECK(f.channels == 1 || f.channels == 2);
    FUZZ_CHECK(f.bitsPerSample == 8 || f.bitsPerSample == 16);
    FUZZ_CHECK(f.sampleRate >= MinWavSampleRate && f.sampleRate <= MaxWavSampleRate);
    FUZZ_CHECK(sound->pcm.size() % f.bytesPerFrame() == 0);
    // The smallest file holds a 12-byte RIFF header, a 16-byte fmt body and
    // two 8-byte chunk headers; the samples are what is left at most.
    FUZZ_CHECK(sound->pcm.size() <= bytes.size() - 44);

    const std::optional<WavSound> again = parseWav(wavBytes(f, sound->pcm));
    FUZZ_CHECK(again && again->pcm == sound->pcm);
    FUZZ_CHECK(again->format.sampleRate == f.sampleRate && again->format.channels == f.channels
               && again->format.bitsPerSample == f.bitsPerSample);
    return 0;
}
