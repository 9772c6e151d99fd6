// SPDX-License-Identifier: GPL-3.0-or-later
// Things no emoji shows, drawn with shapes. Each drawing works in its own
// coordinates: 100 units high and 100 x aspect units wide.
#include "Characters.h"
#include "Forms.h"
#include "Things.h"

#include <cmath>
#include <functional>
#include <map>

namespace pictures {

namespace {

using DrawFn = std::function<void(QPainter &)>;

// One entry in the drawing list: aspect is width over height, and draw paints in a space 100 units
// high and 100 × aspect units wide, which drawDrawing later scales onto the target box.
struct Drawing
{
    qreal aspect;
    DrawFn draw;
};


// Draws a pencil whose sharpened point sits at tip and whose body runs along +x after rotating by
// angleDeg. Parts from the point back: wood cone, painted body, metal ferrule, pink rubber. The
// total length stays as given. It works only while length is over about 3 × width, or the body
// rectangle gets a negative width.
void pencil(QPainter &p, QPointF tip, qreal angleDeg, qreal length, qreal width, const QColor &body)
{
    p.save();
    p.translate(tip);
    p.rotate(angleDeg); // pencil lies along +x from its tip
    // Cone length: for the sharpener's width 14 this is 22.4 units.
    const qreal cone = width * 1.6;
    p.setPen(outline(1.0));
    p.setBrush(QColor(240, 200, 150)); // wood
    p.drawPolygon(poly({{0, 0}, {cone, -width / 2}, {cone, width / 2}}));
    p.setBrush(QColor(60, 60, 60)); // lead
    // The lead is the front 35% of the cone, narrower, drawn over the wood.
    p.drawPolygon(poly({{0, 0}, {cone * 0.35, -width * 0.18}, {cone * 0.35, width * 0.18}}));
    p.setBrush(body);
    // The body runs from the cone's end to 1.4 widths before the back. With length 78 and width 14
    // that is 22.4 to 58.4.
    p.drawRect(QRectF(cone, -width / 2, length - cone - width * 1.4, width));
    p.setPen(QPen(body.darker(130), 0.8));
    // A darker centre line along the body gives the round pencil a ridge.
    p.drawLine(QPointF(cone, 0), QPointF(length - width * 1.4, 0));
    p.setPen(outline(1.0));
    p.setBrush(QColor(200, 200, 205));
    // The ferrule takes half a width (58.4 to 65.4 in the example). The rubber then fills the last
    // 0.9 width up to exactly length.
    p.drawRect(QRectF(length - width * 1.4, -width / 2, width * 0.5, width));
    p.setBrush(QColor(244, 143, 177));
    p.drawRoundedRect(QRectF(length - width * 0.9, -width / 2, width * 0.9, width), width * 0.3, width * 0.3);
    // Restoring undoes the translate and rotate, so callers keep their own transform.
    p.restore();
}

// Legs, crossbar and front edge are drawn before the top, so the top covers their upper ends. The
// legs hang legH below top.bottom(), which must be positive.
void desk(QPainter &p, QRectF top, qreal legH, const QColor &wood)
{
    // A small pupil's desk seen a little from above: top, front edge, legs.
    const qreal depth = top.height();
    p.setPen(outline(1.2));
    p.setBrush(QColor(110, 110, 120));
    // Legs are 5% of the desk width but never thinner than 1.5 units, so small rear desks still
    // show them.
    const qreal lw = std::max<qreal>(1.5, top.width() * 0.05);
    p.drawRect(QRectF(top.left() + top.width() * 0.06, top.bottom(), lw, legH));
    p.drawRect(QRectF(top.right() - top.width() * 0.06 - lw, top.bottom(), lw, legH));
    p.setBrush(QColor(150, 150, 160));
    // The crossbar sits 30% of the desk depth below the top and spans the middle 76% between the
    // legs.
    p.drawRect(QRectF(top.left() + top.width() * 0.12, top.bottom() + depth * 0.3, top.width() * 0.76, legH * 0.28));
    p.setBrush(wood.darker(125));
    // The front edge straddles the top's lower line (from −0.2 to +0.15 depth), so the trapezoid
    // drawn next meets it without a gap.
    p.drawRect(QRectF(top.left(), top.bottom() - depth * 0.2, top.width(), depth * 0.35));
    p.setBrush(wood);
    // The top is a trapezoid 6% narrower on each side at the back, which makes it look seen from
    // above.
    p.drawPolygon(poly({{top.left() + top.width() * 0.06, top.top()},
                        {top.right() - top.width() * 0.06, top.top()},
                        {top.right(), top.bottom() - depth * 0.2},
                        {top.left(), top.bottom() - depth * 0.2}}));
}

// Paints a rounded frame in the frame colour, then the writing surface inset by 7% of the height
// on every side. A diagonal gradient runs from a lighter top-left to the plain colour at
// bottom-right.
void boardFrame(QPainter &p, QRectF r, const QColor &frame, const QColor &surface)
{
    p.setPen(outline(1.2));
    p.setBrush(frame);
    p.drawRoundedRect(r, 2, 2);
    // For an 88-unit-high board the inset is 6.16 units.
    const qreal f = r.height() * 0.07;
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, surface.lighter(112));
    g.setColorAt(1, surface);
    p.setBrush(g);
    p.drawRect(r.adjusted(f, f, -f, -f));
}

// A green chalkboard in a wooden frame with chalk writing, a chalk house and a tray holding chalk
// and a duster, all scaled to r.
void blackboard(QPainter &p, QRectF r)
{
    boardFrame(p, r, QColor(150, 100, 55), QColor(40, 100, 60));
    // This repeats boardFrame's inset. Both must change together, or the writing no longer lines
    // up with the green surface.
    const qreal f = r.height() * 0.07;
    // The writing area is inset further inside the surface, more at the bottom (2.2 f) to keep
    // clear of the tray.
    const QRectF s = r.adjusted(f * 1.6, f * 1.3, -f * 1.6, -f * 2.2);
    // Chalk writing: a word, sums and a little house.
    const QColor chalk(245, 245, 235, 235);
    // The word takes the top-left area and the sum the lower-left. The house takes the right part
    // of the same area.
    drawFittedText(p, QStringLiteral("Hola"), QRectF(s.left(), s.top(), s.width() * 0.55, s.height() * 0.45),
                   comicFont(40), chalk);
    drawFittedText(p, QStringLiteral("1+2=3"),
                   QRectF(s.left(), s.top() + s.height() * 0.55, s.width() * 0.6, s.height() * 0.38), comicFont(40),
                   QColor(255, 240, 150, 235));
    p.setPen(QPen(chalk, std::max<qreal>(1.2, r.height() * 0.025), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The house's box: the walls are its lower 60%, and the roof apex is at its top centre.
    const QRectF h(s.left() + s.width() * 0.68, s.top() + s.height() * 0.3, s.width() * 0.28, s.height() * 0.55);
    p.drawRect(QRectF(h.left(), h.top() + h.height() * 0.4, h.width(), h.height() * 0.6));
    // The roof overhangs the walls by 10% of the house width on each side.
    p.drawPolyline(poly({{h.left() - h.width() * 0.1, h.top() + h.height() * 0.42},
                         {h.center().x(), h.top()},
                         {h.right() + h.width() * 0.1, h.top() + h.height() * 0.42}}));
    // Chalk tray with chalk and a duster.
    const QRectF tray(r.left() + r.width() * 0.05, r.bottom() - f * 0.9, r.width() * 0.9, f * 0.9);
    p.setPen(outline(1));
    p.setBrush(QColor(125, 82, 45));
    p.drawRect(tray);
    p.setBrush(Qt::white);
    // The chalk sticks start 0.45 f above the tray and are 0.5 f tall, so they sit slightly into
    // it.
    p.drawRoundedRect(QRectF(tray.left() + tray.width() * 0.15, tray.top() - f * 0.45, tray.width() * 0.1, f * 0.5), 1, 1);
    p.setBrush(QColor(255, 200, 60));
    p.drawRoundedRect(QRectF(tray.left() + tray.width() * 0.3, tray.top() - f * 0.45, tray.width() * 0.08, f * 0.5), 1, 1);
    p.setBrush(QColor(70, 70, 90));
    // The duster is two stacked blocks, a dark felt base on the tray and a wooden back above it.
    p.drawRect(QRectF(tray.left() + tray.width() * 0.65, tray.top() - f * 0.9, tray.width() * 0.2, f * 0.9));
    p.setBrush(QColor(210, 170, 110));
    p.drawRect(QRectF(tray.left() + tray.width() * 0.65, tray.top() - f * 1.5, tray.width() * 0.2, f * 0.6));
}

// A white board with marker drawings and a tray of three markers. It shares the frame and tray
// layout of blackboard, so the same f inset rules apply.
void whiteboard(QPainter &p, QRectF r)
{
    boardFrame(p, r, QColor(185, 190, 198), QColor(250, 252, 255));
    const qreal f = r.height() * 0.07;
    const QRectF s = r.adjusted(f * 1.6, f * 1.4, -f * 1.6, -f * 2.0);
    const qreal pw = std::max<qreal>(1.5, r.height() * 0.03);
    // Every marker stroke uses the same width (3% of the board height, at least 1.5) and differs
    // only in colour.
    auto pen = [&](const QColor &c) { return QPen(c, pw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };
    // A red wave, a blue word, a green tick and an orange sun.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(229, 57, 53)));
    QPainterPath wave;
    wave.moveTo(s.left(), s.top() + s.height() * 0.78);
    // Four quadratic segments, each 12% of the width, with control points alternating up (0.6) and
    // down (0.95) around the 0.78 baseline. The wave ends at 48% of the width.
    for (int i = 0; i < 4; ++i)
        wave.quadTo(s.left() + s.width() * (0.06 + i * 0.12), s.top() + s.height() * (i % 2 ? 0.95 : 0.6),
                    s.left() + s.width() * (0.12 + i * 0.12), s.top() + s.height() * 0.78);
    p.drawPath(wave);
    drawFittedText(p, QStringLiteral("abc"), QRectF(s.left(), s.top(), s.width() * 0.5, s.height() * 0.5),
                   comicFont(40), QColor(30, 90, 220));
    p.setPen(pen(QColor(46, 160, 67)));
    // A tick: down to the low point at 66%, then up to 80%.
    p.drawPolyline(poly({{s.left() + s.width() * 0.58, s.top() + s.height() * 0.72},
                         {s.left() + s.width() * 0.66, s.top() + s.height() * 0.88},
                         {s.left() + s.width() * 0.8, s.top() + s.height() * 0.55}}));
    p.setPen(pen(QColor(255, 140, 0)));
    const QPointF sun(s.left() + s.width() * 0.86, s.top() + s.height() * 0.22);
    const qreal sr = s.height() * 0.13;
    p.drawEllipse(sun, sr, sr);
    // Eight rays 45° apart, each from 1.4 to 2 sun radii, so they stand clear of the circle.
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(sun + QPointF(std::cos(a), std::sin(a)) * sr * 1.4, sun + QPointF(std::cos(a), std::sin(a)) * sr * 2.0);
    }
    // Tray with markers.
    const QRectF tray(r.left() + r.width() * 0.05, r.bottom() - f * 0.9, r.width() * 0.9, f * 0.9);
    p.setPen(outline(1));
    p.setBrush(QColor(160, 165, 172));
    p.drawRect(tray);
    // The three marker colours match the red, blue and green used in the drawing.
    const QColor markers[] = {QColor(229, 57, 53), QColor(30, 90, 220), QColor(46, 160, 67)};
    for (int i = 0; i < 3; ++i) {
        const QRectF m(tray.left() + tray.width() * (0.1 + i * 0.14), tray.top() - f * 0.55, tray.width() * 0.11, f * 0.55);
        p.setBrush(Qt::white);
        p.drawRoundedRect(m, 1, 1);
        p.setBrush(markers[i]);
        // Each marker is a white body with a coloured cap over its left 30%.
        p.drawRoundedRect(QRectF(m.left(), m.top(), m.width() * 0.3, m.height()), 1, 1);
    }
}

// A whole classroom fitted to r: wall and floor, blackboard, window, clock, teacher's desk, and
// three rows of three pupils' desks.
void classroom(QPainter &p, QRectF r)
{
    const qreal W = r.width(), H = r.height();
    // Wall and wooden floor.
    p.setPen(Qt::NoPen);
    // The wall takes the top 55% and the floor the remaining 45%. Everything else is placed in
    // fractions of W and H, so the scene scales with r.
    p.fillRect(QRectF(r.left(), r.top(), W, H * 0.55), QColor(255, 241, 196));
    QLinearGradient floor(r.left(), r.top() + H * 0.55, r.left(), r.bottom());
    floor.setColorAt(0, QColor(205, 150, 95));
    floor.setColorAt(1, QColor(170, 115, 65));
    p.fillRect(QRectF(r.left(), r.top() + H * 0.55, W, H * 0.45), floor);
    p.setPen(QPen(QColor(150, 100, 55), 0.8));
    // Five floor-board lines from 62.5% to 92.5% of the height, 7.5% apart.
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(r.left(), r.top() + H * (0.55 + i * 0.075)), QPointF(r.right(), r.top() + H * (0.55 + i * 0.075)));
    // Blackboard on the wall, a window and a clock.
    blackboard(p, QRectF(r.left() + W * 0.27, r.top() + H * 0.07, W * 0.46, H * 0.36));
    // The window sits on the left. Its two lines through the centre split it into four panes.
    p.setPen(outline(1.2));
    p.setBrush(QColor(150, 210, 250));
    const QRectF win(r.left() + W * 0.04, r.top() + H * 0.1, W * 0.16, H * 0.3);
    p.drawRect(win);
    p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
    p.drawLine(QPointF(win.left(), win.center().y()), QPointF(win.right(), win.center().y()));
    drawClockFace(p, QPointF(r.left() + W * 0.87, r.top() + H * 0.17), H * 0.09, 9, 0);
    // Teacher's desk, then the pupils' desks in rows facing the board.
    desk(p, QRectF(r.left() + W * 0.70, r.top() + H * 0.47, W * 0.22, H * 0.06), H * 0.10, QColor(140, 90, 50));
    // One wood colour for all nine pupils' desks.
    const QColor wood(214, 160, 96);
    // Rows are drawn back to front, and each lower row is wider, deeper and has longer legs.
    // Nearer desks therefore overlap farther ones and the rows look as if seen in perspective.
    for (int row = 0; row < 3; ++row) {
        const qreal y = r.top() + H * (0.62 + row * 0.13);
        const qreal dw = W * (0.17 + row * 0.025);
        const qreal dh = H * (0.045 + row * 0.008);
        for (int col = 0; col < 3; ++col) {
            // The middle column is centred at half the width. Side columns move out by 27% plus 3%
            // per row. For W 133, row 2, column 0: 66.5 − 0.33 × 133 ≈ 22.6.
            const qreal cx = r.left() + W * (0.5 + (col - 1) * (0.27 + row * 0.03));
            desk(p, QRectF(cx - dw / 2, y, dw, dh), H * (0.06 + row * 0.012), wood);
            // A book on some desks.
            if ((row + col) % 2 == 0) {
                // A book is drawn where row + col is even: the four corners and the centre desk.
                p.setPen(outline(0.8));
                p.setBrush(QColor(66, 133, 244));
                p.drawRect(QRectF(cx - dw * 0.15, y + dh * 0.1, dw * 0.3, dh * 0.5));
            }
        }
    }
}

// An outdoor scene fitted to r: sky, grass, sandpit, sun, a swing with two seats, a slide with
// ladder, and a fence line.
void playground(QPainter &p, QRectF r)
{
    const qreal W = r.width(), H = r.height();
    // The gradient ends at 60% of the height, but the sky fills to 62%. The last band keeps the
    // end colour.
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), r.top() + H * 0.6));
    sky.setColorAt(0, QColor(120, 190, 250));
    sky.setColorAt(1, QColor(205, 235, 255));
    p.fillRect(QRectF(r.left(), r.top(), W, H * 0.62), sky);
    p.fillRect(QRectF(r.left(), r.top() + H * 0.62, W, H * 0.38), QColor(120, 200, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 215, 150));
    p.drawEllipse(QRectF(r.left() + W * 0.36, r.top() + H * 0.78, W * 0.3, H * 0.16)); // sandpit
    p.setBrush(QColor(255, 214, 64));
    p.drawEllipse(QPointF(r.left() + W * 0.1, r.top() + H * 0.13), H * 0.08, H * 0.08);
    // Swing: an A-frame with two seats on chains.
    const qreal sx = r.left() + W * 0.08, sw = W * 0.36, top = r.top() + H * 0.22, ground = r.top() + H * 0.78;
    // Each side of the A-frame is two legs meeting at 8% and 92% of the swing width. The top bar
    // below joins them.
    p.setPen(QPen(QColor(40, 100, 200), std::max<qreal>(2, H * 0.025), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(sx, ground), QPointF(sx + sw * 0.08, top));
    p.drawLine(QPointF(sx + sw * 0.16, ground), QPointF(sx + sw * 0.08, top));
    p.drawLine(QPointF(sx + sw, ground), QPointF(sx + sw * 0.92, top));
    p.drawLine(QPointF(sx + sw * 0.84, ground), QPointF(sx + sw * 0.92, top));
    p.drawLine(QPointF(sx + sw * 0.06, top), QPointF(sx + sw * 0.94, top));
    // The second seat hangs lower, and its chains and seat are shifted 4 units sideways at the
    // bottom, so it looks caught mid-swing.
    for (int i = 0; i < 2; ++i) {
        const qreal cx = sx + sw * (0.33 + i * 0.34);
        const qreal seatY = r.top() + H * (0.6 + i * 0.04);
        p.setPen(QPen(QColor(90, 90, 90), std::max<qreal>(1, H * 0.008)));
        // Chains run from the top bar to the seat. The i × 4 shift applies only at the seat end,
        // which tilts the second pair.
        p.drawLine(QPointF(cx - sw * 0.07, top), QPointF(cx - sw * 0.07 + i * 4, seatY));
        p.drawLine(QPointF(cx + sw * 0.07, top), QPointF(cx + sw * 0.07 + i * 4, seatY));
        p.setPen(outline(1));
        p.setBrush(i ? QColor(255, 152, 0) : QColor(229, 57, 53));
        p.drawRoundedRect(QRectF(cx - sw * 0.1 + i * 4, seatY - H * 0.01, sw * 0.2, H * 0.035), 2, 2);
    }
    // Slide: ladder on the left, red slope down to the right.
    const qreal lx = r.left() + W * 0.60, platY = r.top() + H * 0.34, lw = W * 0.08;
    // Ladder rails rise 8% of the height above the platform to give handholds.
    p.setPen(QPen(QColor(90, 90, 100), std::max<qreal>(1.5, H * 0.018), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(lx, ground), QPointF(lx, platY - H * 0.08));
    p.drawLine(QPointF(lx + lw, ground), QPointF(lx + lw, platY - H * 0.08));
    // Five rungs split the span from platform to ground into sixths.
    for (int i = 1; i < 6; ++i) {
        const qreal y = platY + (ground - platY) * i / 6.0;
        p.drawLine(QPointF(lx, y), QPointF(lx + lw, y));
    }
    p.setPen(outline(1.2));
    p.setBrush(QColor(255, 214, 64));
    // The yellow platform is a little wider than the ladder and centred on it.
    p.drawRect(QRectF(lx - W * 0.01, platY - H * 0.02, lw + W * 0.02, H * 0.04));
    // The slide is a closed band. The upper curve runs from the platform down to 97% of the width
    // near the ground, then a short drop, then a lower curve back to under the platform.
    QPainterPath slope;
    slope.moveTo(lx + lw, platY - H * 0.02);
    slope.cubicTo(lx + lw + W * 0.12, platY + H * 0.05, lx + lw + W * 0.14, ground - H * 0.1, r.left() + W * 0.97, ground - H * 0.02);
    slope.lineTo(r.left() + W * 0.97, ground + H * 0.03);
    slope.cubicTo(lx + lw + W * 0.12, ground - H * 0.04, lx + lw + W * 0.08, platY + H * 0.12, lx + lw, platY + H * 0.05);
    slope.closeSubpath();
    p.setBrush(QColor(229, 57, 53));
    p.drawPath(slope);
    // A fence at the back.
    p.setPen(QPen(QColor(255, 255, 255), std::max<qreal>(1, H * 0.01)));
    // Sixteen posts centred in equal sixteenths of the width, joined by a rail at 58% of the
    // height.
    for (int i = 0; i < 16; ++i) {
        const qreal x = r.left() + W * (i + 0.5) / 16;
        p.drawLine(QPointF(x, r.top() + H * 0.55), QPointF(x, r.top() + H * 0.64));
    }
    p.drawLine(QPointF(r.left(), r.top() + H * 0.58), QPointF(r.right(), r.top() + H * 0.58));
}


// ---------------------------------------------------------------- body parts

// A soft-coloured child; the part being named is bright, glowing, and an
// arrow points at it. The same figure serves every part so only the
// highlight changes from picture to picture.
const QColor softSkin(246, 215, 195), softShirt(169, 200, 236), softShorts(201, 182, 228), softHair(184, 154, 128);
// Shared by every body-part and face drawing: the named part is filled with bright, haloed with
// the translucent glow and pointed at in arrowRed.
const QColor bright(255, 112, 40), glow(255, 230, 0, 150), arrowRed(229, 40, 40);

// Draws a filled arrow from from to tip. The two points must differ, since the direction is
// divided by their distance.
void arrowTo(QPainter &p, QPointF tip, QPointF from)
{
    const QPointF d = tip - from;
    const qreal len = std::hypot(d.x(), d.y());
    // u is the unit direction and n its perpendicular. The shaft is ±2.6 units from the centre
    // line. The head is 9 long with barbs ±6.3.
    const QPointF u = d / len, n(-u.y(), u.x());
    const qreal head = 9, shaft = 2.6;
    const QPointF base = tip - u * head;
    // The outline goes up one side of the shaft, out to a barb, to the tip, and back down the
    // other side as one polygon.
    QPolygonF arrow({from + n * shaft, base + n * shaft, base + n * head * 0.7, tip, base - n * head * 0.7,
                     base - n * shaft, from - n * shaft});
    // It is painted twice: first with a wide white pen as a halo so the arrow stands out on any
    // colour, then with a thin dark edge over it.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(arrowRed);
    p.drawPolygon(arrow);
    p.setPen(QPen(arrowRed.darker(140), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(arrow);
}

// Paints a path as the highlighted part: a 7-unit glow stroke first, then the bright fill with a
// dark edge on top, so the glow shows only round the outside.
void highlight(QPainter &p, const QPainterPath &part)
{
    p.setPen(QPen(glow, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(part);
    p.setPen(QPen(bright.darker(150), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(bright);
    p.drawPath(part);
}

// Draws the soft-coloured child and marks the part named by part. "arms-up" raises and brightens
// both arms with no arrow. "head", "neck", "shoulder", "arm" and "tummy" each get their own
// highlight. Any other name lands on the knee.
void childFigure(QPainter &p, const QString &part)
{
    const QPen line = outline(1.3, QColor(120, 100, 90));
    shadow(p, {42, 96}, 40, 5);
    // Arms (behind the shirt), legs, shoes. Raised high for a cheer, and
    // then the arms are what the picture is about, so they are the bright part.
    const bool armsUp = part == QLatin1String("arms-up");
    // Each arm runs from shoulder to hand. Raised arms go up to y 9; lowered arms hang down to y
    // 62.
    const QLineF arms[2] = {armsUp ? QLineF(29, 38, 17, 9) : QLineF(29, 38, 20, 62),
                            armsUp ? QLineF(55, 38, 67, 9) : QLineF(55, 38, 64, 62)};
    if (armsUp) {
        // With raised arms, a 13-unit glow goes under the arm strokes to mark them as the named
        // part.
        p.setPen(QPen(glow, 13, Qt::SolidLine, Qt::RoundCap));
        for (const QLineF &arm : arms)
            p.drawLine(arm);
    }
    // Each arm is stroked twice, 7.5 wide in the edge colour and then 5.5 wide in the fill colour,
    // which leaves a one-unit outline on each side.
    p.setPen(QPen(armsUp ? bright.darker(150) : QColor(120, 100, 90), 7.5, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF &arm : arms)
        p.drawLine(arm);
    p.setPen(QPen(armsUp ? bright : softSkin, 5.5, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF &arm : arms)
        p.drawLine(arm);
    p.setPen(armsUp ? QPen(bright.darker(150), 1.3) : line);
    p.setBrush(armsUp ? bright : softSkin);
    for (const QLineF &arm : arms) {
        // Hands are placed 2 units beyond the arm's end, along its direction, so the round hand
        // caps the stroke.
        const QPointF along = (arm.p2() - arm.p1()) / arm.length();
        p.drawEllipse(arm.p2() + along * 2, 3.6, 3.6);
    }
    p.setPen(line);
    p.setBrush(softSkin);
    // The legs run from y 68 to 92 and are partly covered by the shorts and shoes drawn next.
    p.drawRect(QRectF(33, 68, 6.5, 24));
    p.drawRect(QRectF(44.5, 68, 6.5, 24));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(30.5, 90.5, 10, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(43.5, 90.5, 10, 5), 2.5, 2.5);
    // Shorts and T-shirt with short sleeves.
    p.setBrush(softShorts);
    // The shorts have a notch between the legs at (42, 66).
    p.drawPolygon(poly({{31, 60}, {53, 60}, {54, 74}, {44, 74}, {42, 66}, {40, 74}, {30, 74}}));
    p.setBrush(softShirt);
    // The shirt is drawn after the arms so it covers the shoulder ends of the arm strokes.
    if (armsUp) {
        // Sleeves go up with the arms.
        p.drawPolygon(poly({{35, 32}, {49, 32}, {53, 33}, {56, 27}, {62, 30}, {55, 42}, {53, 62}, {31, 62}, {29, 42},
                            {22, 30}, {28, 27}, {31, 33}}));
    } else {
        p.drawPolygon(poly({{35, 32}, {49, 32}, {57, 35}, {61, 46}, {55, 48}, {53, 43}, {53, 62}, {31, 62}, {31, 43},
                            {29, 48}, {23, 46}, {27, 35}}));
    }
    // Neck and head with short hair.
    p.setBrush(softSkin);
    p.drawRect(QRectF(38.5, 26, 7, 7));
    // The head is drawn after the neck, so it overlaps the neck's top.
    p.drawEllipse(QPointF(42, 16), 11.5, 12);
    p.setBrush(softHair);
    QPainterPath hair;
    hair.moveTo(30.5, 15);
    // The hair is a cap closed by two curves over the top of the head.
    hair.cubicTo(30, 2, 54, 2, 53.5, 15);
    hair.cubicTo(49, 9, 38, 8, 30.5, 15);
    p.drawPath(hair);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 70, 60));
    p.drawEllipse(QPointF(38, 17), 1.3, 1.5);
    p.drawEllipse(QPointF(46, 17), 1.3, 1.5);
    p.setPen(QPen(QColor(190, 90, 80), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The mouth arc runs from 200° to 340° (Qt counts sixteenths of a degree), the lower part of
    // the ellipse, giving a smile.
    p.drawArc(QRectF(38.5, 19, 7, 5), 200 * 16, 140 * 16);
    // Raised arms were already highlighted above, so that picture gets no extra part and no arrow.
    if (armsUp)
        return;

    // bit holds the shape to highlight. tip and from set the arrow, which always comes in from the
    // empty right side of the picture.
    QPainterPath bit;
    QPointF tip, from;
    // The head, neck and tummy shapes repeat the exact coordinates drawn above, so the highlight
    // lies over them.
    if (part == QLatin1String("head")) {
        bit.addEllipse(QPointF(42, 16), 11.5, 12);
        tip = {55, 13};
        from = {80, 8};
    } else if (part == QLatin1String("neck")) {
        bit.addRect(QRectF(38.5, 26, 7, 7));
        tip = {47, 29.5};
        from = {78, 22};
    } else if (part == QLatin1String("shoulder")) {
        // The shoulder is an ellipse on the picture's right shoulder, where the right arm starts
        // at (55, 38).
        bit.addEllipse(QPointF(53, 36), 5.5, 4.5);
        tip = {58.5, 34};
        from = {84, 24};
    } else if (part == QLatin1String("arm")) {
        // One whole arm, shoulder to hand.
        QPainterPath armLine;
        // The right-hand arm line, arms[1], is used so its outline matches the drawn arm.
        armLine.moveTo(arms[1].p1());
        armLine.lineTo(arms[1].p2());
        QPainterPathStroker stroker;
        stroker.setWidth(6.5);
        stroker.setCapStyle(Qt::RoundCap);
        // Stroking 6.5 wide, a little over the 5.5 fill, makes the highlight cover the arm edge
        // too.
        bit = stroker.createStroke(armLine);
        bit.addEllipse(arms[1].p2() + (arms[1].p2() - arms[1].p1()) / arms[1].length() * 2, 3.6, 3.6);
        // Simplifying merges the stroke and the hand ellipse into one outline. Otherwise the
        // highlight pen would trace the seam where they overlap.
        bit = bit.simplified();
        tip = {64, 48};
        from = {88, 40};
    } else if (part == QLatin1String("tummy")) {
        bit.addEllipse(QPointF(42, 52), 8, 6.5);
        tip = {51, 52};
        from = {84, 48};
    } else {
        // The fallback covers the knee: 47.75 is the middle of the right leg (44.5 + 6.5 / 2).
        bit.addEllipse(QPointF(47.75, 80), 5, 4.5);
        tip = {53.5, 80};
        from = {84, 76};
    }
    if (part == QLatin1String("head")) {
        // A glowing ring round the whole head: painted over, the head became
        // a disc and its face was lost.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(glow, 8));
        p.drawEllipse(QPointF(42, 15.5), 15, 15.5);
        p.setPen(QPen(bright, 2.4));
        p.drawEllipse(QPointF(42, 15.5), 15, 15.5);
        // The tip moves to 57.5 so the arrow meets the ring, whose right edge is at 42 + 15 = 57.
        tip = {57.5, 12};
    } else {
        highlight(p, bit);
    }
    // Drawn last so the arrow lies over the highlight and the body.
    arrowTo(p, tip, from);
}

// Draws a child's face and marks the part named by part. "hair" is highlighted with an arrow.
// "eyebrow" brightens the right brow, with an arrow. "tongue" is a short-haired face with the
// tongue out and no arrow. "princess" has long golden hair and a crown, with no arrow.
void childFace(QPainter &p, const QString &part)
{
    const QPen line = outline(1.4, QColor(120, 90, 80));
    const bool hairPart = part == QLatin1String("hair");
    // A princess wears her golden hair long, down to her waist, and a crown.
    const bool princess = part == QLatin1String("princess");
    // Only the princess has golden hair; every other face uses brown.
    const QColor hairColour = princess ? QColor(240, 190, 70) : QColor(141, 110, 99);
    // A big head of hair behind the face.
    // The boy sticking his tongue out has short hair.
    const bool shortHair = part == QLatin1String("tongue");
    QPainterPath hair;
    if (shortHair) {
        // Short hair is one ellipse close round the head.
        hair.addEllipse(QPointF(46, 44), 33, 30);
    } else {
        // Long hair is a large disc plus two side bunches at y 70 that fall below the ears.
        hair.addEllipse(QPointF(46, 46), 38, 38);
        hair.addEllipse(QPointF(22, 70), 14, 18);
        hair.addEllipse(QPointF(70, 70), 14, 18);
    }
    // The princess adds two locks, mirrored by s = −1 and s = +1, that run from the temples down
    // to the bottom edge (y 99).
    if (princess) {
        for (const int s : {-1, 1}) {
            QPainterPath lock;
            lock.moveTo(46 + s * 20, 40);
            lock.cubicTo(46 + s * 46, 50, 46 + s * 40, 80, 46 + s * 46, 99);
            lock.lineTo(46 + s * 30, 96);
            lock.lineTo(46 + s * 22, 99);
            lock.cubicTo(46 + s * 24, 80, 46 + s * 18, 70, 46 + s * 10, 60);
            lock.closeSubpath();
            // Each lock is merged into the hair as an area.
            hair = hair.united(lock);
        }
    }
    // Winding fill and then simplified turn the overlapping ellipses into one filled outline.
    // Under the default odd-even fill the overlaps would be left as holes.
    hair.setFillRule(Qt::WindingFill);
    hair = hair.simplified();
    if (hairPart) {
        // When the hair is the named part, the whole outline is painted bright with its glow
        // instead of the hair colour.
        highlight(p, hair);
    } else {
        p.setPen(line);
        p.setBrush(hairColour);
        p.drawPath(hair);
        // Three strands per side, each shifted 6 units outward at the top, are drawn on the long
        // locks as texture.
        if (princess) {
            p.setPen(QPen(hairColour.darker(125), 1.1, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            for (const int s : {-1, 1})
                for (int k = 0; k < 3; ++k) {
                    QPainterPath strand;
                    strand.moveTo(46 + s * (24 + k * 6), 62);
                    strand.cubicTo(46 + s * (30 + k * 5), 72, 46 + s * (24 + k * 6), 84, 46 + s * (28 + k * 5), 95);
                    p.drawPath(strand);
                }
        }
    }
    // Ears and face.
    p.setPen(line);
    p.setBrush(softSkin);
    // The ears come first, so the face oval (19–73 × 30–92) covers their inner halves.
    p.drawEllipse(QPointF(18, 60), 6, 8);
    p.drawEllipse(QPointF(74, 60), 6, 8);
    p.drawEllipse(QRectF(19, 30, 54, 62));
    // A fringe over the forehead.
    QPainterPath fringe;
    // The fringe follows the forehead edge and ends in three scallops. It is drawn over the face
    // and coloured like the hair, or bright when the hair is the named part.
    fringe.moveTo(19.5, 52);
    fringe.cubicTo(18, 30, 40, 26, 46, 27);
    fringe.cubicTo(60, 26, 75, 32, 72.5, 52);
    fringe.cubicTo(66, 42, 58, 38, 52, 44);
    fringe.cubicTo(50, 38, 40, 38, 36, 44);
    fringe.cubicTo(30, 40, 22, 44, 19.5, 52);
    p.setBrush(hairPart ? bright : hairColour);
    p.setPen(hairPart ? QPen(bright.darker(150), 1.4) : line);
    p.drawPath(fringe);
    if (princess) {
        // A golden crown with three points and red jewels.
        p.setPen(outline(1.3, QColor(150, 100, 20)));
        p.setBrush(QColor(255, 205, 40));
        // The crown is drawn after the fringe so it sits on top. Its three points are at x 28, 46
        // and 64.
        p.drawPolygon(poly({{30, 30}, {28, 10}, {37, 20}, {46, 4}, {55, 20}, {64, 10}, {62, 30}}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(229, 40, 80));
        for (const QPointF j : {QPointF(37, 26), QPointF(46, 24), QPointF(55, 26)})
            p.drawEllipse(j, 2.2, 2.2);
    }
    // Eyebrows, eyes, nose, cheeks and a smile.
    QPainterPath browL, browR;
    // The left brow is always drawn plainly. Only the right one can be the highlighted part.
    browL.moveTo(29, 52);
    browL.quadTo(35, 46.5, 41, 50.5);
    browR.moveTo(51, 50.5);
    browR.quadTo(57, 46.5, 63, 52);
    const QPen brow(QColor(90, 60, 45), 3.6, Qt::SolidLine, Qt::RoundCap);
    p.setBrush(Qt::NoBrush);
    p.setPen(brow);
    p.drawPath(browL);
    // The eyebrow highlight repeats highlight() for an open stroke: a 9-wide glow, then a 4.4-wide
    // bright stroke.
    if (part == QLatin1String("eyebrow")) {
        p.setPen(QPen(glow, 9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(browR);
        p.setPen(QPen(bright, 4.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(browR);
    } else {
        p.drawPath(browR);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // White eyes first, then darker pupils offset 0.6 right and down, so both look slightly the
    // same way.
    p.drawEllipse(QPointF(35, 59), 4.6, 5);
    p.drawEllipse(QPointF(57, 59), 4.6, 5);
    p.setBrush(QColor(70, 50, 40));
    p.drawEllipse(QPointF(35.6, 59.6), 2.6, 2.9);
    p.drawEllipse(QPointF(57.6, 59.6), 2.6, 2.9);
    p.setBrush(QColor(255, 160, 160, 120));
    p.drawEllipse(QPointF(28, 71), 5, 3);
    p.drawEllipse(QPointF(64, 71), 5, 3);
    p.setPen(QPen(QColor(200, 140, 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The nose is a small arc over the same 200°–340° range as the smile.
    p.drawArc(QRectF(43, 62, 6, 7), 200 * 16, 140 * 16);
    // The open mouth is the lower half of an ellipse (a chord from 180° through 360°). The tongue
    // then hangs from y 73 down to 90, past the chin line.
    if (part == QLatin1String("tongue")) {
        // An open mouth with the tongue stuck out, long and pink.
        p.setPen(QPen(QColor(150, 50, 50), 1.6));
        p.setBrush(QColor(120, 30, 40));
        p.drawChord(QRectF(35, 66, 22, 14), 180 * 16, 180 * 16);
        p.setBrush(QColor(244, 110, 140));
        QPainterPath tongue;
        tongue.moveTo(39, 73);
        tongue.lineTo(53, 73);
        tongue.cubicTo(54, 84, 51, 90, 46, 90);
        tongue.cubicTo(41, 90, 38, 84, 39, 73);
        p.drawPath(tongue);
        p.setPen(QPen(QColor(200, 70, 100), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(46, 76), QPointF(46, 84));
        // The tongue face ends here with no smile and no arrow.
        return;
    }
    p.setPen(QPen(QColor(190, 70, 70), 2, Qt::SolidLine, Qt::RoundCap));
    // The smile is drawn for every face except the tongue one.
    p.drawArc(QRectF(36, 68, 20, 12), 200 * 16, 140 * 16);
    // The princess picture has no named part to point at, so it gets no arrow.
    if (princess)
        return;
    // The hair arrow goes to the top right of the hair. Any other part, in practice the eyebrow,
    // gets an arrow to the right brow's end near (63, 52).
    if (hairPart)
        arrowTo(p, {74, 22}, {98, 6});
    else
        arrowTo(p, {65, 49}, {97, 40});
}

// Returns the single name-to-drawing map. It is built on the first call and reused on every later
// call by drawingNames, hasDrawing, drawingAspect and drawDrawing.
std::map<QString, Drawing> &registry()
{
    // A function-local static, so the lambdas are stored once and the list is complete before any
    // lookup.
    static std::map<QString, Drawing> drawings = {
        {QStringLiteral("eraser"), {1.4, [](QPainter &p) {
             // The shadow sits under the eraser. The eraser itself is then drawn round a new
             // origin at (70, 50), tilted 14° anticlockwise.
             shadow(p, {70, 82}, 110, 14);
             p.translate(70, 50);
             p.rotate(-14);
             // Top face, front face and side in perspective.
             const QColor pink(244, 143, 177);
             p.setPen(outline(1.8));
             p.setBrush(pink.darker(118));
             // Front face, right side face and top face, each a different shade of pink to read as
             // a lit 3-D block.
             p.drawPolygon(poly({{-48, 4}, {44, 4}, {44, 26}, {-48, 26}}));
             p.setBrush(pink.darker(135));
             p.drawPolygon(poly({{44, 4}, {56, -8}, {56, 14}, {44, 26}}));
             p.setBrush(pink);
             p.drawPolygon(poly({{-48, 4}, {-36, -8}, {56, -8}, {44, 4}}));
             // A blue band round the middle, like a real rubber's sleeve.
             p.setBrush(QColor(66, 133, 244));
             // The band is drawn over both the front and top faces at the same x range, so it
             // wraps round the rubber.
             p.drawPolygon(poly({{-14, 4}, {18, 4}, {18, 26}, {-14, 26}}));
             p.drawPolygon(poly({{-14, 4}, {-2, -8}, {30, -8}, {18, 4}}));
             // Crumbs and a worn corner.
             p.setPen(Qt::NoPen);
             p.setBrush(pink.darker(110));
             // The crumbs lie in the tilted space, to the left of the eraser.
             p.drawEllipse(QPointF(-60, 30), 3, 2);
             p.drawEllipse(QPointF(-52, 36), 2.5, 1.8);
             p.drawEllipse(QPointF(-66, 22), 2, 1.5);
         }}},
        {QStringLiteral("sharpener"), {1.35, [](QPainter &p) {
             shadow(p, {80, 84}, 80, 12);
             // The pencil goes into the sharpener from the left.
             pencil(p, {84, 47}, 180, 78, 14, QColor(255, 200, 40));
             // The pencil is drawn before the sharpener, so the block hides its point. The hole
             // drawn later appears to swallow it.
             p.setPen(outline(1.8));
             // Body: a red block with a cone-shaped mouth.
             p.setBrush(QColor(214, 40, 40).darker(120));
             // The dark right side goes before the front face, and the lighter top after it, so
             // the edges overlap cleanly.
             p.drawPolygon(poly({{118, 24}, {128, 16}, {128, 70}, {118, 80}}));
             p.setBrush(QColor(214, 40, 40));
             p.drawRoundedRect(QRectF(76, 24, 42, 56), 4, 4);
             p.setBrush(QColor(200, 60, 60).lighter(120));
             p.drawPolygon(poly({{76, 24}, {86, 16}, {128, 16}, {118, 24}}));
             p.setBrush(QColor(60, 30, 30));
             // The hole sits at x 80, right by the pencil's tip at 84, so the pencil seems to
             // enter it.
             p.drawEllipse(QPointF(80, 47), 6, 10);
             // The blade with its screw.
             p.setBrush(QColor(200, 205, 215));
             // The blade plate and its screw sit on the front face above the hole.
             p.drawRect(QRectF(88, 30, 24, 16));
             p.setBrush(QColor(150, 150, 160));
             p.drawEllipse(QPointF(100, 38), 3.5, 3.5);
             // A curl of shaving.
             p.setBrush(QColor(240, 200, 150));
             QPainterPath curl;
             curl.moveTo(84, 82);
             curl.cubicTo(70, 96, 96, 100, 92, 86);
             curl.cubicTo(90, 92, 80, 90, 84, 82);
             p.drawPath(curl);
         }}},
        {QStringLiteral("glue"), {0.62, [](QPainter &p) {
             // The glue stick is 62 units wide (aspect 0.62) and 100 high.
             shadow(p, {31, 94}, 44, 8);
             p.setPen(outline(1.8));
             // Tube, label, twist base and cap.
             QLinearGradient tube(10, 0, 52, 0);
             tube.setColorAt(0, QColor(235, 235, 240));
             tube.setColorAt(0.5, Qt::white);
             tube.setColorAt(1, QColor(205, 205, 215));
             p.setBrush(tube);
             p.drawRoundedRect(QRectF(12, 30, 38, 60), 4, 4);
             p.setBrush(QColor(126, 87, 194));
             p.drawRoundedRect(QRectF(12, 84, 38, 10), 3, 3);
             // The cap reuses the base colour and is drawn after the tube so it covers the tube's
             // top.
             p.drawRoundedRect(QRectF(10, 8, 42, 26), 6, 6);
             p.setBrush(QColor(149, 117, 205));
             p.drawRect(QRectF(12, 44, 38, 30));
             // A drop of glue on the label.
             p.setBrush(Qt::white);
             // The drop is pointed at the top and round at the bottom, built from two mirrored
             // curves.
             QPainterPath drop;
             drop.moveTo(31, 48);
             drop.cubicTo(38, 58, 38, 68, 31, 69);
             drop.cubicTo(24, 68, 24, 58, 31, 48);
             p.drawPath(drop);
         }}},
        {QStringLiteral("pencil-case"), {1.4, [](QPainter &p) {
             // The pencils are drawn first with their points near the top (y 10–16), turned
             // 84°–96° so they run downward. The case drawn next hides their lower ends, leaving
             // the points sticking out.
             shadow(p, {70, 92}, 120, 9);
             // Coloured pencils standing up out of the open zip, then the case round them.
             const QColor leads[] = {QColor(229, 57, 53), QColor(255, 200, 40), QColor(67, 160, 71), QColor(30, 136, 229)};
             // Alternate pencils start 6 units lower and each tilts 4° more, so they don't stand
             // in a rigid row.
             for (int i = 0; i < 4; ++i)
                 pencil(p, {40.0 + i * 18, 10.0 + (i % 2) * 6}, 84 + i * 4, 44, 8, leads[i]);
             p.setPen(outline(1.8));
             p.setBrush(QColor(126, 87, 194));
             // The case is a rounded box from x 12 to 128 with a slightly curved top at y 40.
             QPainterPath bag;
             bag.moveTo(12, 46);
             bag.cubicTo(12, 40, 20, 38, 30, 40);
             bag.lineTo(110, 40);
             bag.cubicTo(120, 38, 128, 40, 128, 46);
             bag.lineTo(128, 80);
             bag.cubicTo(128, 88, 122, 90, 112, 90);
             bag.lineTo(28, 90);
             bag.cubicTo(18, 90, 12, 88, 12, 80);
             bag.closeSubpath();
             p.drawPath(bag);
             // The zip along the top and its pull.
             p.setPen(QPen(QColor(80, 60, 130), 1.2, Qt::DashLine));
             // A dashed line marks the zip's teeth, and the pull hangs from its right end.
             p.drawLine(QPointF(18, 47), QPointF(122, 47));
             p.setPen(outline(1.2));
             p.setBrush(QColor(250, 210, 60));
             p.drawRoundedRect(QRectF(112, 44, 6, 14), 2, 2);
             // A star patch.
             p.setBrush(QColor(255, 235, 59));
             // Ten points alternating between radius 11 and 5, 36° apart, starting straight up,
             // make a five-pointed star.
             QPolygonF star;
             for (int i = 0; i < 10; ++i) {
                 const qreal a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 5 : 11;
                 star << QPointF(40 + std::cos(a) * r, 68 + std::sin(a) * r);
             }
             p.drawPolygon(star);
         }}},
        {QStringLiteral("blackboard"), {1.33, [](QPainter &p) { blackboard(p, QRectF(2, 6, 129, 88)); }}},
        {QStringLiteral("whiteboard"), {1.33, [](QPainter &p) { whiteboard(p, QRectF(2, 6, 129, 88)); }}},
        {QStringLiteral("desk"), {1.15, [](QPainter &p) {
             // The desk on its own, with a red book and a small pencil on the top.
             shadow(p, {58, 94}, 100, 8);
             // The desk with a book and a pencil on it (no chair: "la silla" is its own word).
             desk(p, QRectF(8, 34, 99, 20), 44, QColor(214, 160, 96));
             // The book is a trapezoid matching the desk top's perspective.
             p.setPen(outline(1.2));
             p.setBrush(QColor(229, 57, 53));
             p.drawPolygon(poly({{30, 38}, {54, 38}, {52, 48}, {26, 48}}));
             pencil(p, {62, 46}, -12, 30, 5, QColor(255, 200, 40));
         }}},
        {QStringLiteral("exercisebook"), {1.45, [](QPainter &p) {
             // An open exercise book about 145 units wide.
             shadow(p, {72, 90}, 130, 10);
             p.setPen(outline(1.6));
             // Cover showing at the edges, then two lined pages.
             p.setBrush(QColor(66, 133, 244));
             // The cover is wider than the pages and dips to a point at the spine (x 72), so it
             // shows round the edges.
             p.drawPolygon(poly({{4, 16}, {72, 22}, {141, 16}, {141, 86}, {72, 92}, {4, 86}}));
             for (int side = 0; side < 2; ++side) {
                 // The left page runs from 9 to 72 and the right page from 72 to 136. The corner
                 // heights swap per side, so both pages rise toward the spine.
                 const qreal x0 = side ? 72 : 9, x1 = side ? 136 : 72;
                 QPainterPath page;
                 page.moveTo(x0, side ? 22 : 14);
                 page.quadTo((x0 + x1) / 2, side ? 12 : 12, x1, side ? 14 : 22);
                 page.lineTo(x1, side ? 80 : 88);
                 page.quadTo((x0 + x1) / 2, 78, x0, side ? 88 : 80);
                 page.closeSubpath();
                 p.setPen(outline(1.4));
                 p.setBrush(QColor(253, 253, 248));
                 p.drawPath(page);
                 p.save();
                 // Clipping to the page keeps the ruled lines and margin inside its curved edges.
                 // Save and restore drop the clip before the next page.
                 p.setClipPath(page);
                 p.setPen(QPen(QColor(120, 170, 230), 0.9));
                 for (int i = 0; i < 8; ++i)
                     p.drawLine(QPointF(x0, 26 + i * 7.5), QPointF(x1, 26 + i * 7.5));
                 p.setPen(QPen(QColor(229, 80, 80), 1.0));
                 p.drawLine(QPointF(x0 + (side ? 8 : 12), 10), QPointF(x0 + (side ? 8 : 12), 92));
                 p.restore();
             }
             // Some handwriting on the left page.
             p.setPen(QPen(QColor(40, 60, 140), 1.4, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             // Four lines of loops, 15 units apart. Alternate lines have 7 and 6 loops so the
             // lines end at different points.
             for (int line = 0; line < 4; ++line) {
                 QPainterPath w;
                 const qreal y = 30 + line * 15;
                 w.moveTo(24, y);
                 for (int k = 0; k < 7 - line % 2; ++k)
                     w.quadTo(27 + k * 6, y - 5, 30 + k * 6, y);
                 p.drawPath(w);
             }
             p.setPen(outline(1.4));
             // The spine line is drawn last so it stays over both pages.
             p.drawLine(QPointF(72, 18), QPointF(72, 86));
         }}},
        {QStringLiteral("paintbrush"), {1.4, [](QPainter &p) {
             // A paint brush dipped in a blob of blue paint.
             shadow(p, {70, 88}, 110, 10);
             // A blob of paint the brush has just touched.
             p.setPen(outline(1.2, QColor(20, 70, 170)));
             p.setBrush(QColor(40, 110, 230));
             QPainterPath blob;
             blob.addEllipse(QPointF(28, 74), 20, 10);
             blob.addEllipse(QPointF(46, 80), 7, 5);
             // The two ellipses are merged so the blob has one outline and no seam.
             p.drawPath(blob.simplified());
             // After this, the bristle tip is at the origin (36, 64), just above the blob. The
             // brush runs along +x, which the 32° turn points up and to the right.
             p.translate(36, 64);
             p.rotate(-32);
             // Handle, metal ferrule, bristles with paint on the tip.
             p.setPen(outline(1.6));
             p.setBrush(QColor(229, 57, 53));
             QPainterPath handle;
             handle.moveTo(48, -5);
             handle.lineTo(118, -3);
             handle.quadTo(124, 0, 118, 3);
             handle.lineTo(48, 5);
             handle.closeSubpath();
             p.drawPath(handle);
             p.setBrush(QColor(205, 210, 220));
             p.drawRect(QRectF(30, -7, 20, 14));
             p.setBrush(QColor(230, 190, 120));
             // Bristles taper from the ferrule to a point at the origin.
             QPainterPath bristles;
             bristles.moveTo(30, -7);
             bristles.cubicTo(18, -9, 6, -5, 0, 0);
             bristles.cubicTo(6, 5, 18, 9, 30, 7);
             bristles.closeSubpath();
             p.drawPath(bristles);
             p.setBrush(QColor(40, 110, 230));
             // The blue tip covers the front half of the bristles. Its back edge curves inward so
             // the paint line looks soaked in.
             QPainterPath tip;
             tip.moveTo(15, -7.5);
             tip.cubicTo(8, -6, 4, -3, 0, 0);
             tip.cubicTo(4, 3, 8, 6, 15, 7.5);
             tip.quadTo(12, 0, 15, -7.5);
             p.drawPath(tip);
         }}},
        {QStringLiteral("figure-head"), {1.0, [](QPainter &p) { childFigure(p, QStringLiteral("head")); }}},
        {QStringLiteral("figure-neck"), {1.0, [](QPainter &p) { childFigure(p, QStringLiteral("neck")); }}},
        {QStringLiteral("figure-shoulder"), {1.0, [](QPainter &p) { childFigure(p, QStringLiteral("shoulder")); }}},
        {QStringLiteral("figure-arm"), {1.0, [](QPainter &p) { childFigure(p, QStringLiteral("arm")); }}},
        {QStringLiteral("figure-tummy"), {1.0, [](QPainter &p) { childFigure(p, QStringLiteral("tummy")); }}},
        {QStringLiteral("figure-knee"), {1.0, [](QPainter &p) { childFigure(p, QStringLiteral("knee")); }}},
        {QStringLiteral("figure-arms-up"), {0.85, [](QPainter &p) { childFigure(p, QStringLiteral("arms-up")); }}},
        {QStringLiteral("face-hair"), {1.0, [](QPainter &p) { childFace(p, QStringLiteral("hair")); }}},
        {QStringLiteral("face-eyebrow"), {1.0, [](QPainter &p) { childFace(p, QStringLiteral("eyebrow")); }}},
        {QStringLiteral("face-tongue"), {1.0, [](QPainter &p) { childFace(p, QStringLiteral("tongue")); }}},
        {QStringLiteral("princess"), {1.0, [](QPainter &p) { childFace(p, QStringLiteral("princess")); }}},
        {QStringLiteral("glass-of-water"), {0.8, [](QPainter &p) {
             // A clear tumbler filled with blue water.
             shadow(p, {40, 95}, 52, 7);
             // The glass shape is used three times: as the pale fill, for the final outline, and
             // as the source of the water's sides and bottom.
             QPainterPath glass;
             glass.moveTo(14, 8);
             glass.lineTo(66, 8);
             glass.lineTo(59, 92);
             glass.quadTo(40, 97, 21, 92);
             glass.closeSubpath();
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(225, 240, 250, 200));
             p.drawPath(glass);
             // The water has a wavy surface at about y 30 and follows the glass's lower edge
             // exactly, so no pale gap shows below it.
             QPainterPath water;
             water.moveTo(17.5, 30);
             water.quadTo(29, 26, 40, 30);
             water.quadTo(51, 34, 62.5, 30);
             water.lineTo(59, 92);
             water.quadTo(40, 97, 21, 92);
             water.closeSubpath();
             QLinearGradient g(0, 28, 0, 95);
             g.setColorAt(0, QColor(120, 200, 250));
             g.setColorAt(1, QColor(30, 120, 220));
             p.setBrush(g);
             p.drawPath(water);
             // Translucent bubbles, then a light streak down the left side as a reflection.
             p.setBrush(QColor(255, 255, 255, 150));
             for (QPointF b : {QPointF(30, 60), QPointF(47, 72), QPointF(38, 45), QPointF(50, 52)})
                 p.drawEllipse(b, 2.2, 2.2);
             p.setBrush(QColor(255, 255, 255, 170));
             p.drawPolygon(poly({{20, 14}, {26, 14}, {27, 80}, {23, 80}}));
             // The outline and rim ellipse go on last so they stay crisp over the water.
             p.setPen(outline(2.2, QColor(70, 110, 140)));
             p.setBrush(Qt::NoBrush);
             p.drawPath(glass);
             p.drawEllipse(QRectF(14, 5, 52, 6));
         }}},
        {QStringLiteral("classroom"), {1.33, [](QPainter &p) { classroom(p, QRectF(0, 0, 133, 100)); }}},
        {QStringLiteral("playground"), {1.33, [](QPainter &p) { playground(p, QRectF(0, 0, 133, 100)); }}},
    };
    // The cast of people lives in its own file; its drawings join the list here.
    static const bool withCast = [] {
        // The cast is merged once, on the first registry() call. emplace leaves an existing name
        // untouched, so on a duplicate the entry above wins.
        for (NamedDrawing &c : castDrawings())
            drawings.emplace(c.name, Drawing{c.aspect, std::move(c.draw)});
        return true;
    }();
    (void)withCast;
    // The things are added after the cast. On a duplicate name the earlier entry, from the list
    // above or from the cast, is kept.
    static const bool withThings = [] {
        for (NamedDrawing &t : thingDrawings())
            drawings.emplace(t.name, Drawing{t.aspect, std::move(t.draw)});
        return true;
    }();
    (void)withThings;
    // The map is returned by reference. Every caller sees the same entries, in name order.
    return drawings;
}

} // namespace

// Names come out in the map's order, which is sorted by name.
QStringList drawingNames()
{
    QStringList names;
    for (const auto &[name, drawing] : registry())
        names << name;
    return names;
}

// Looks up the name in the registry built by registry().
bool hasDrawing(const QString &name) { return registry().count(name) > 0; }

// Paints each named drawing into its frame, with a 12-pixel transparent border round it. Any name
// with a clearly opaque pixel (alpha over 80) outside the frame is returned. An unknown name
// throws from drawingAspect.
QStringList drawingsOutOfFrame(const QStringList &names)
{
    // Each drawing is painted, unclipped, inside a wide transparent margin:
    // ink in the margin would be cut off wherever the drawing is shown.
    constexpr int unit = 2, margin = 12;
    QStringList spilling;
    for (const QString &name : names) {
        const qreal aspect = drawingAspect(name);
        // At 2 pixels per unit, a 1.33-aspect drawing gets a 266 × 200 frame in a 290 × 224 image.
        const int fw = int(std::ceil(100 * aspect * unit)), fh = 100 * unit;
        QImage img(fw + 2 * margin, fh + 2 * margin, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        // The drawing is scaled to fill exactly the frame inside the margin. Nothing clips it, so
        // spilled ink reaches the margin.
        drawDrawing(p, name, QRectF(margin, margin, 100 * aspect * unit, fh));
        p.end();
        // The frame is widened by one pixel on each side, so antialiased edges on the border are
        // not counted.
        const QRect frame = QRect(margin, margin, fw, fh).adjusted(-1, -1, 1, 1); // room for smoothing
        bool out = false;
        // The scan stops at the first pixel outside the frame with alpha over 80. A single layer
        // of shadow() (alpha 35) stays under that threshold.
        for (int y = 0; y < img.height() && !out; ++y)
            for (int x = 0; x < img.width() && !out; ++x)
                out = !frame.contains(x, y) && qAlpha(img.pixel(x, y)) > 80;
        if (out)
            spilling << name;
    }
    return spilling;
}

// Returns the box, in drawing units, that holds the drawing's visible ink. The result is cached
// per name after the first call.
QRectF drawingInk(const QString &name)
{
    // Entries are never removed, so a drawing is rasterised at most once per name.
    static std::map<QString, QRectF> known;
    if (auto it = known.find(name); it != known.end())
        return it->second;
    // Drawn at 4 pixels a unit; the soft ground shadows (alpha 32) are not ink.
    constexpr int unit = 4;
    const qreal aspect = drawingAspect(name);
    // The image is exactly the drawing's size at 4 pixels per unit, with no margin, so ink outside
    // the frame is not measured.
    QImage img(int(std::ceil(100 * aspect * unit)), 100 * unit, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawDrawing(p, name, QRectF(0, 0, 100 * aspect * unit, 100 * unit));
    p.end();
    // The bounds start inverted. If right stays −1, no pixel passed the alpha test.
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        // Reads each scan line directly. A pixel counts as ink above alpha 40, which a single
        // shadow() layer at alpha 35 does not reach.
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) > 40) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // Pixel bounds are divided back into units. Columns 40–359 give left 10 and width 320 / 4 =
    // 80. A drawing with no ink returns its whole frame.
    const QRectF ink = right < 0 ? QRectF(0, 0, 100 * aspect, 100)
                                 : QRectF(qreal(left) / unit, qreal(top) / unit, qreal(right - left + 1) / unit,
                                          qreal(bottom - top + 1) / unit);
    known.emplace(name, ink);
    return ink;
}

// Throws PictureError for a name not in the registry.
qreal drawingAspect(const QString &name)
{
    auto it = registry().find(name);
    if (it == registry().end())
        throw PictureError("unknown drawing \"" + name.toStdString() + "\" (see DRAWINGS.md)");
    return it->second.aspect;
}

// Paints the named drawing into box, stretching its 100 × aspect by 100 units to the box's size.
// Throws PictureError for an unknown name.
void drawDrawing(QPainter &p, const QString &name, const QRectF &box)
{
    auto it = registry().find(name);
    if (it == registry().end())
        throw PictureError("unknown drawing \"" + name.toStdString() + "\" (see DRAWINGS.md)");
    p.save();
    smooth(p);
    p.translate(box.topLeft());
    // The scale is per axis. A 1.4-aspect drawing in a 280 × 200 box scales by 2 in both
    // directions. A box of another shape distorts the drawing.
    p.scale(box.width() / (100 * it->second.aspect), box.height() / 100);
    // Save and restore round the call keep the drawing's pens, brushes and transforms from
    // reaching the caller's painter.
    it->second.draw(p);
    p.restore();
}

} // namespace pictures
