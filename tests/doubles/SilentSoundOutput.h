// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/SoundOutput.h"

namespace zarandel {

// For running without any sound (benchmarks, tools).
class SilentSoundOutput : public SoundOutput
{
public:
    void play(const QString &) override {}
};

} // namespace zarandel
