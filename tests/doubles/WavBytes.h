// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The header of a plain 16-bit mono PCM WAV file, for tests and benchmarks
// that write their own samples after it.
#include "rules/Wav.h"

#include <QByteArray>

namespace zarandel::test {

inline QByteArray pcm16MonoWavHeader(int rate, int dataBytes)
{
    return wavHeader({rate, 1, 16}, dataBytes);
}

} // namespace zarandel::test
