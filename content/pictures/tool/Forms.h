// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture forms a topic source may name (emoji, colour, number, clock,
// clock24, day, month, draw, scene), each drawn into any rectangle.
#include "Paint.h"

#include <QSize>
#include <QStringList>

namespace pictures {

struct FormStyle
{
    QColor pastel = QColor(230, 240, 255); // soft background of the picture
    bool background = true;                // false: draw the subject only (inside a scene)
    qreal maxEmojiPx = 136;                // emoji larger than this look soft
    qreal captionRoom = 0;                 // px at the top left to the background
};

// Draws the picture pictureText into r. Throws PictureError for a pictureText it cannot draw.
void drawForm(QPainter &p, const QString &pictureText, const QRectF &r, const FormStyle &style);
// Renders a pictureText into a new image of the given size.
// `scale` draws the same picture larger (2: the twice-size file of the pack).
QImage renderForm(const QString &pictureText, QSize size, const FormStyle &style, int scale = 1);
// Checks a pictureText without drawing it (its form, numbers and drawing names).
void checkForm(const QString &pictureText);

// The drawings made in code, usable as draw:NAME.
QStringList drawingNames();
bool hasDrawing(const QString &name);
qreal drawingAspect(const QString &name); // width / height
void drawDrawing(QPainter &p, const QString &name, const QRectF &box);
// Where a drawing puts its ink, in its own units (100 high).
QRectF drawingInk(const QString &name);
// Those of the named drawings that paint outside their own frame (and would be cut off).
QStringList drawingsOutOfFrame(const QStringList &names);

// Pieces that the fixed pictures reuse.
void drawClockFace(QPainter &p, QPointF centre, qreal radius, int hour, int minute);
void drawPaintSplash(QPainter &p, const QRectF &r, const QColor &colour, uint64_t seed);

} // namespace pictures
