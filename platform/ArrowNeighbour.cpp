// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ArrowNeighbour.h"

#include <Qt>
#include <cstdlib>
#include <limits>

namespace zarandel {

int arrowNeighbour(const QRect &from, const QList<QRect> &others, int arrowKey)
{
    const bool horizontal = arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Right;
    if (!horizontal && arrowKey != Qt::Key_Up && arrowKey != Qt::Key_Down)
        return -1;
    const int sign = arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Up ? -1 : 1;
    const QPoint origin = from.center();
    int best = -1;
    long bestScore = std::numeric_limits<long>::max();
    for (int i = 0; i < int(others.size()); ++i) {
        const QRect &r = others.at(i);
        // Only pictures sharing some of the row (or the column) of `from`:
        // the next row's first picture is not "right" of a row's last.
        const bool inLine = horizontal ? r.top() <= from.bottom() && r.bottom() >= from.top()
                                       : r.left() <= from.right() && r.right() >= from.left();
        const QPoint d = r.center() - origin;
        const int along = sign * (horizontal ? d.x() : d.y());
        if (!inLine || along <= 0)
            continue;
        // The nearest row (or column) first, then the one most in line.
        const long score = long(along) * 4 + std::abs(horizontal ? d.y() : d.x());
        if (score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

} // namespace zarandel
