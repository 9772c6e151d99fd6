// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where an arrow key moves the keyboard focus among pictures laid out on a
// page: to the nearest one in that direction among those sharing some of its
// row (left, right) or column (up, down).
#include <QList>
#include <QRect>

namespace zarandel {

// The index in `others` of the rectangle an arrow key (Qt::Key_Left, _Up,
// _Right, _Down) moves to from `from`, or -1 when there is none that way.
int arrowNeighbour(const QRect &from, const QList<QRect> &others, int arrowKey);

} // namespace zarandel
