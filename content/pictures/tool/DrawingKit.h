// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every drawing made in code shares: how a named drawing is given to
// the draw:NAME list, and the pen, polygon and shadow of our flat style.
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <functional>
#include <initializer_list>

namespace pictures {

struct NamedDrawing
{
    QString name;
    qreal aspect; // width / height; the drawing works in 100 units of height
    std::function<void(QPainter &)> draw;
};

inline QPen outline(qreal w = 1.6, const QColor &c = QColor(60, 50, 45))
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline QPolygonF poly(std::initializer_list<QPointF> pts) { return QPolygonF(QVector<QPointF>(pts)); }

// A soft shadow on the ground under a thing.
inline void shadow(QPainter &p, QPointF c, qreal w, qreal h)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(c, w / 2, h / 2);
}

} // namespace pictures
