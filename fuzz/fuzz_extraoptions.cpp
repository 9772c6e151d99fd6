// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the second options file. The reader must return and read
// nothing outside the bytes; what it keeps, written back, reads back the
// same, so a key it does not know survives any number of writes.
#include "Check.h"
#include "core/ExtraOptions.h"

#include <cstddef>
#include <cstdint>

using namespace zarandel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    ExtraOptions options;
    for (const auto &[key, value] : ExtraOptions::parse(bytes)) {
        FUZZ_CHECK(!key.isEmpty() && !key.contains(QLatin1Char('=')) && !key.contains(QLatin1Char('\n')));
        options.setValue(key, value);
    }
    FUZZ_CHECK(ExtraOptions::parse(options.format()) == options.values());
    return 0;
}
