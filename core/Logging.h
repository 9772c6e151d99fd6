// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Categories a black-box test (or a curious developer) switches on with
// QT_LOGGING_RULES="zarandel.*=true". Their warnings are on by default: a
// file that cannot be read, played or shown, named with the reason, so a
// teacher (or whoever helps) can tell why something is silent or empty.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSound)     // zarandel.sound: each sound played, and whether it was found
Q_DECLARE_LOGGING_CATEGORY(lcActivity)  // zarandel.activity: each activity start
Q_DECLARE_LOGGING_CATEGORY(lcPictures)  // zarandel.pictures: pictures that cannot be shown
Q_DECLARE_LOGGING_CATEGORY(lcStartup)   // zarandel.startup: start-up steps and the settings file
Q_DECLARE_LOGGING_CATEGORY(lcProgress)  // zarandel.progress: the children's progress file and what is written to it
