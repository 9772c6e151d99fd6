// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A broken promise of a reader stops the fuzzer like a crash, with the
// promise named, so the saved input shows what went wrong and not only where.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);        \
            std::abort();                                                                        \
        }                                                                                        \
    } while (false)
