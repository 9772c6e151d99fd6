// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells a key's physical press from the presses an X server repeats while
// the key is held. The server sends each repeat as a release and a press
// with the same time; Qt marks such a pair as a repeat only when the press
// is already queued as the release is read, so a held key also arrives as
// plain release-press pairs. A press that comes at the very time of the same
// key's release is a repeat, whatever its flag says.
#include <QHash>
#include <QKeyEvent>

namespace zarandel {

class PhysicalKeyPresses
{
public:
    // Feeds one key press or release; true for a press made by a finger.
    bool isNewPress(const QKeyEvent &event)
    {
        if (event.type() == QEvent::KeyRelease) {
            m_releasedAt.insert(event.key(), event.timestamp());
            return false;
        }
        if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
            return false;
        // Events made inside the program carry no time (0): never a repeat.
        const auto released = m_releasedAt.constFind(event.key());
        return event.timestamp() == 0 || released == m_releasedAt.cend() || *released != event.timestamp();
    }

private:
    QHash<int, ulong> m_releasedAt;
};

} // namespace zarandel
