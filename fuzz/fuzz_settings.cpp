// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the settings file. The reader must return, read nothing
// outside the bytes, and leave every option within the range the activities
// rely on; the options, written back, read back the same.
#include "Check.h"
#include "core/Settings.h"
#include "core/SharedState.h"

#include <cstddef>
#include <cstdint>

using namespace zarandel;

namespace {

bool sameOptions(const SharedState &a, const SharedState &b)
{
    return a.ShuffleOn == b.ShuffleOn && a.CaptionsOn == b.CaptionsOn && a.PiecesShown == b.PiecesShown
           && a.SnapPictures == b.SnapPictures && a.SnapInterval == b.SnapInterval
           && a.SceneNumber == b.SceneNumber && a.RecorderShown == b.RecorderShown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // No copy and no terminating NUL: a read one past the end is caught.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    SharedState s;
    parseSettings(bytes, s);
    FUZZ_CHECK(s.PiecesShown >= 1 && s.PiecesShown <= 6);
    FUZZ_CHECK(s.SnapPictures >= 4 && s.SnapPictures <= 9);
    FUZZ_CHECK(s.SnapInterval >= 1000 && s.SnapInterval <= 2500);
    // 7 stands for any scene past the sixth: the next start wraps it to 1.
    FUZZ_CHECK(s.SceneNumber >= 0 && s.SceneNumber <= 7);

    SharedState back;
    FUZZ_CHECK(parseSettings(formatSettings(s), back));
    FUZZ_CHECK(sameOptions(back, s));
    return 0;
}
