// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Logging.h"

// Each category shows warnings and worse by default; its info messages appear only when logging
// rules switch them on.
Q_LOGGING_CATEGORY(lcSound, "zarandel.sound", QtWarningMsg)
Q_LOGGING_CATEGORY(lcActivity, "zarandel.activity", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPictures, "zarandel.pictures", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStartup, "zarandel.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProgress, "zarandel.progress", QtWarningMsg)
