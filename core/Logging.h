#pragma once
// Categories a black-box test (or a curious developer) switches on with
// QT_LOGGING_RULES="zarandel.*=true"; all are off by default.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSound)     // zarandel.sound: each sound played, and whether it was found
Q_DECLARE_LOGGING_CATEGORY(lcActivity)  // zarandel.activity: each activity start
Q_DECLARE_LOGGING_CATEGORY(lcStartup)   // zarandel.startup: start-up steps and the settings file
