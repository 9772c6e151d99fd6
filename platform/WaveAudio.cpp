// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WaveAudio.h"

#include <QCoreApplication>

namespace zarandel {

QEvent::Type WaveDoneEvent::eventType()
{
    // The type is registered once, on the first call. Every WaveDoneEvent then shares it, so
    // receivers can match on event->type().
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void postWaveDone(QObject *target, unsigned message, WaveHeader *header)
{
    // The Done flag is set before the event is posted, so it is already set when the owner handles
    // the event.
    header->flags |= waveflag::Done;
    QCoreApplication::postEvent(target, new WaveDoneEvent(message, header));
}

} // namespace zarandel
