// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program logs about the sounds it plays, caught for a test:
// "zarandel.sound: play Pets\Pets3.wav found, voice maria".
#include "core/Media.h"

#include <QLoggingCategory>
#include <QStringList>

namespace zarandel::test {

inline QStringList &caughtLog()
{
    static QStringList lines;
    return lines;
}

// The log lines of playing each of `sounds` through `media`, in order.
inline QStringList soundLogOf(Media &media, const QStringList &sounds)
{
    caughtLog().clear();
    QLoggingCategory::setFilterRules(QStringLiteral("zarandel.sound.info=true"));
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
            caughtLog() << QString::fromLatin1(context.category) + QStringLiteral(": ") + text;
        });
    for (const QString &sound : sounds)
        media.PlaySound(sound);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});
    return caughtLog();
}

} // namespace zarandel::test
