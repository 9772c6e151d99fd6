// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For tests that need the private sound server of tests/audio-server.sh:
// the test command starts it, so on CI its absence is a failure of the
// test command, never a quiet skip.
#include <QTest>

#define SKIP_OR_FAIL_ON_CI(reason)                                                                                     \
    do {                                                                                                               \
        if (qEnvironmentVariable("CI") == QLatin1String("true"))                                                       \
            QFAIL(reason);                                                                                             \
        QSKIP(reason);                                                                                                 \
    } while (false)
