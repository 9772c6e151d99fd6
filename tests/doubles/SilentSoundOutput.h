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
