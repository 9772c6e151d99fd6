// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace zarandel {

// One sound channel. play() returns at once; the new sound cuts off the one
// still playing. A file that cannot be read or is not a PCM WAV plays nothing
// and leaves the current sound alone. Implementations never block the caller.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString &filePath) = 0;
    // Told of a sound that was asked for but not found (nothing plays).
    virtual void missing(const QString &filePath) { Q_UNUSED(filePath); }
};

} // namespace zarandel
