// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures: the six Spanish scenes, the splash art, the
// Memory card back and found-pair card, the Snap and Sentences buttons, the
// picture menu's buttons, the voice recorder's buttons and the program icon.
#include "Fixed.h"

#include "Forms.h"

#include <QDir>

#include <cmath>
#include <functional>

namespace pictures {

namespace {

// Every scene function draws in fixed pixel coordinates inside this SceneW x SceneH space, and
// renderFixedPictures creates each scene image at exactly this size.
constexpr int SceneW = 929, SceneH = 667; // a page of 13935 x 9999 twips

// Turns a UTF-8 literal, such as the emoji written straight into this source, into a QString for
// the drawing helpers.
QString E(const char *utf8) { return QString::fromUtf8(utf8); }

void emoji(QPainter &p, const char *utf8, qreal cx, qreal cy, qreal size)
{
    // Centres a size-by-size square on (cx, cy). For example, cx 258, cy 392 and size 52 give the
    // square (232, 366, 52, 52).
    drawEmoji(p, E(utf8), QRectF(cx - size / 2, cy - size / 2, size, size));
}

// One of the cast (a draw:person- drawing) standing with its feet at `feet`.
// `frame` is the height of the drawing's frame in pixels; a grown-up fills
// about 86 % of it, so one frame size keeps everyone in a scene to scale.
void castMember(QPainter &p, const char *name, QPointF feet, qreal frame)
{
    // The cast names passed in are plain ASCII, so a Latin-1 conversion is enough.
    const QString n = QString::fromLatin1(name);
    // The width comes from the frame height scaled by drawingAspect, so a wider figure takes more
    // room without changing its height.
    const qreal w = frame * drawingAspect(n);
    // The frame's top is set 0.96 frames above the feet, so its lowest 4 % reaches below the foot
    // point. With feet at (232, 552) and frame 150, the rectangle runs from y 408 to y 558.
    drawDrawing(p, n, QRectF(feet.x() - w / 2, feet.y() - frame * 0.96, w, frame));
}

QPen ink(qreal w = 2, const QColor &c = QColor(70, 55, 45))
{
    // Round caps and joins keep outline corners and line ends soft at every width.
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void skyGradient(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    // The gradient runs straight down the rectangle, so each horizontal line of the rectangle gets
    // one colour.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void sun(QPainter &p, QPointF c, qreal r)
{
    // save and restore keep the ray pen and the gradient brush from reaching whatever the caller
    // draws next.
    p.save();
    p.setPen(QPen(QColor(255, 200, 40), r * 0.14, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays 30° apart (π/6). Each runs from 1.25 r to 1.6 r out from the centre. With r 38
    // that is 47.5 to 60.8 px, which leaves a gap between the disc and its rays.
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.25, c + QPointF(std::cos(a), std::sin(a)) * r * 1.6);
    }
    // The disc shades from a pale centre to deep yellow at its rim.
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(255, 250, 170));
    g.setColorAt(1, QColor(255, 205, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

void cloud(QPainter &p, QPointF c, qreal s)
{
    QPainterPath path;
    // Two side puffs, a taller middle puff and a rounded base strip that flattens the bottom of
    // the cloud.
    path.addEllipse(c + QPointF(-s * 0.9, 0), s * 0.7, s * 0.5);
    path.addEllipse(c + QPointF(0, -s * 0.3), s * 0.8, s * 0.65);
    path.addEllipse(c + QPointF(s * 0.9, 0), s * 0.7, s * 0.5);
    path.addRoundedRect(QRectF(c.x() - s * 1.5, c.y() - s * 0.1, s * 3, s * 0.6), s * 0.3, s * 0.3);
    // The puffs overlap; with the winding rule their overlaps stay filled
    // instead of turning into holes.
    path.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    // simplified() merges the overlapping subpaths into a single outline before the translucent
    // white is filled.
    p.drawPath(path.simplified());
}

void bunting(QPainter &p, QPointF a, QPointF b, qreal sag, int flags, qreal size, uint64_t seed)
{
    // Six flag colours. Their order sets the usual sequence along a string.
    static const QColor colours[] = {QColor(229, 57, 53), QColor(255, 193, 7),  QColor(30, 136, 229),
                                     QColor(67, 160, 71), QColor(236, 64, 122), QColor(255, 112, 67)};
    Rng rng(seed);
    // Straight interpolation from a to b plus a parabolic drop of sag·4t(1−t). That drop is zero
    // at both ends and equals sag at t = 0.5, so with sag 40 the middle of the string hangs 40 px
    // below the chord.
    auto at = [&](qreal t) {
        return QPointF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t + sag * 4 * t * (1 - t));
    };
    QPainterPath line;
    line.moveTo(a);
    // Forty straight segments approximate the sagging cord.
    for (int i = 1; i <= 40; ++i)
        line.lineTo(at(i / 40.0));
    p.setPen(ink(1.5, QColor(90, 90, 90)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    for (int i = 0; i < flags; ++i) {
        // Each flag covers the middle 70 % of its own slot along the string, which leaves small
        // gaps between flags. With 18 flags, flag 0 spans t from about 0.0083 to 0.047.
        const qreal t0 = (i + 0.15) / flags, t1 = (i + 0.85) / flags;
        // The flag's tip hangs `size` pixels below the cord point halfway between its two corners,
        // so it follows the cord's sag.
        const QPointF l = at(t0), r = at(t1), m = at((t0 + t1) / 2) + QPointF(0, size);
        p.setPen(ink(1, QColor(0, 0, 0, 60)));
        // rng.below(2) is added to the flag index before the modulo, and % 6 keeps the result
        // inside the six colours.
        p.setBrush(colours[(i + rng.below(2)) % 6]);
        p.drawPolygon(QPolygonF({l, r, m}));
    }
}

// The defaults fit the scenes. splash passes its own square side so the same ridge spans its
// picture.
void hill(QPainter &p, qreal y0, qreal amp, qreal phase, const QColor &top, const QColor &bottom, qreal w = SceneW,
          qreal h = SceneH)
{
    QPainterPath path;
    // The outline starts at the bottom-left corner, runs along the ridge, then drops to the
    // bottom-right corner and closes.
    path.moveTo(0, h);
    const auto ridge = [&](qreal x) {
        // A broad wave covering 1.3π across the width, plus a faster ripple at 30 % of the
        // amplitude. The ridge therefore stays within about 1.3 amp of y0.
        return y0 - amp * std::sin(x / w * M_PI * 1.3 + phase) - amp * 0.3 * std::sin(x / w * 7 + phase);
    };
    for (int x = 0; x <= int(w); x += 8)
        path.lineTo(x, ridge(x));
    path.lineTo(w, ridge(w)); // the steps of 8 stop short of the right edge
    path.lineTo(w, h);
    path.closeSubpath();
    // The gradient starts at y0 − amp, close to the highest ridge points, so the top colour lands
    // on the crest and not up in the sky.
    QLinearGradient g(0, y0 - amp, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

void window(QPainter &p, QRectF r, const QColor &shutters, bool arched = false)
{
    // The shutters are each 45 % of the window's width and sit flush against its left and right
    // edges.
    p.setPen(ink(1.5));
    p.setBrush(shutters);
    p.drawRect(QRectF(r.left() - r.width() * 0.45, r.top(), r.width() * 0.45, r.height()));
    p.drawRect(QRectF(r.right(), r.top(), r.width() * 0.45, r.height()));
    p.setBrush(QColor(120, 170, 210));
    // For an arched window the sides rise to half a width below the top. The arc then starts at
    // 180° and sweeps −180°, passing over the top to the right side and giving a semicircular
    // head.
    if (arched) {
        QPainterPath path;
        path.moveTo(r.left(), r.bottom());
        path.lineTo(r.left(), r.top() + r.width() / 2);
        path.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
        path.lineTo(r.right(), r.bottom());
        path.closeSubpath();
        p.drawPath(path);
    } else {
        p.drawRect(r);
    }
    p.setPen(ink(1, QColor(255, 255, 255, 180)));
    // A white glazing bar runs down the middle, starting 3 px below the top so it stays clear of
    // the frame's corner.
    p.drawLine(QPointF(r.center().x(), r.top() + 3), QPointF(r.center().x(), r.bottom()));
}

void balcony(QPainter &p, QRectF r)
{
    p.setPen(ink(1.5, QColor(40, 40, 40)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    // Upright bars every 6 px, starting 5 px in from the left edge.
    for (qreal x = r.left() + 5; x < r.right(); x += 6)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
}

// A town house: coloured wall, tiled roof, shuttered windows, a door.
void townHouse(QPainter &p, QRectF r, const QColor &wall, const QColor &shutters, int floors, bool balconies,
               bool roof = true)
{
    p.setPen(ink(2));
    p.setBrush(wall);
    p.drawRect(r);
    // A pitched roof is a trapezoid that overhangs each wall by 8 px and rises 28 px. Without a
    // roof, a 12 px darker cornice sits across the top instead.
    if (roof) {
        p.setBrush(QColor(196, 92, 52));
        p.drawPolygon(QPolygonF({QPointF(r.left() - 8, r.top()), QPointF(r.left() + r.width() * 0.15, r.top() - 28),
                                 QPointF(r.right() - r.width() * 0.15, r.top() - 28), QPointF(r.right() + 8, r.top())}));
    } else {
        p.setBrush(wall.darker(115));
        p.drawRect(QRectF(r.left() - 5, r.top() - 10, r.width() + 10, 12));
    }
    // The wall height less 10 px is split into floors + 1 shares. The extra share leaves the
    // bottom for the door. A 250 px house with 2 floors gets floorH 80.
    const qreal floorH = (r.height() - 10) / (floors + 1);
    for (int f = 0; f < floors; ++f) {
        // Window rows start 12 px below the top of the wall.
        const qreal y = r.top() + 12 + f * floorH;
        for (int k = 0; k < 2; ++k) {
            // Two windows per floor, at 22 % and 62 % of the width, each 16 % wide and 62 % of a
            // floor high.
            const QRectF w(r.left() + r.width() * (k ? 0.62 : 0.22), y, r.width() * 0.16, floorH * 0.62);
            // Only the first row drawn, the top floor, gets arched windows.
            window(p, w, shutters, f == 0);
            // Balconies go under the windows of every floor below the top one, near the bottom of
            // each window.
            if (balconies && f > 0)
                balcony(p, QRectF(w.left() - 6, w.bottom() - floorH * 0.22, w.width() + 12, floorH * 0.24));
        }
    }
    // Door with an arch.
    const QRectF door(r.center().x() - r.width() * 0.12, r.bottom() - floorH * 0.9, r.width() * 0.24, floorH * 0.9);
    // The door uses the same outline as an arched window: straight sides up to half its width
    // below the top, then a semicircle across.
    QPainterPath d;
    d.moveTo(door.bottomLeft());
    d.lineTo(door.left(), door.top() + door.width() / 2);
    d.arcTo(QRectF(door.left(), door.top(), door.width(), door.width()), 180, -180);
    d.lineTo(door.bottomRight());
    d.closeSubpath();
    p.setPen(ink(2));
    p.setBrush(QColor(120, 70, 40));
    p.drawPath(d);
}

void orangeTree(QPainter &p, QPointF base, qreal s, uint64_t seed)
{
    Rng rng(seed);
    p.setPen(ink(1.5));
    p.setBrush(QColor(200, 90, 50));
    // The tree stands in a tapered terracotta pot, 0.7 s wide at the base and 0.56 s at the rim.
    p.drawPolygon(QPolygonF({base + QPointF(-s * 0.35, 0), base + QPointF(s * 0.35, 0), base + QPointF(s * 0.28, -s * 0.4),
                             base + QPointF(-s * 0.28, -s * 0.4)}));
    p.setBrush(QColor(120, 80, 45));
    p.drawRect(QRectF(base.x() - s * 0.07, base.y() - s * 1.1, s * 0.14, s * 0.72));
    p.setBrush(QColor(60, 150, 60));
    p.drawEllipse(base + QPointF(0, -s * 1.45), s * 0.7, s * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 150, 0));
    for (int i = 0; i < 9; ++i)
        p.drawEllipse(base + QPointF(rng.range(-0.5, 0.5) * s, -s * 1.45 + rng.range(-0.4, 0.4) * s), s * 0.08, s * 0.08);
}

void cobbles(QPainter &p, QRectF r, const QColor &stone, uint64_t seed)
{
    Rng rng(seed);
    p.fillRect(r, stone);
    p.setPen(QPen(stone.darker(112), 1.2));
    p.setBrush(stone.lighter(104));
    // Rows of stones every 14 px, starting 6 px down. Each row starts a random distance left of
    // the area, so the joints of one row do not line up with the next. Stones are 20 x 10 px on a
    // 24 px pitch, which leaves mortar gaps.
    for (qreal y = r.top() + 6; y < r.bottom(); y += 14) {
        const qreal off = rng.range(0, 20);
        for (qreal x = r.left() - off; x < r.right(); x += 24)
            p.drawRoundedRect(QRectF(x + rng.range(0, 3), y + rng.range(0, 2), 20, 10), 4, 4);
    }
}

void fountain(QPainter &p, QPointF c)
{
    const QColor stone(215, 200, 175);
    p.setPen(ink(2));
    // Lower basin.
    p.setBrush(stone.darker(110));
    // The lower basin is built as a front rectangle, an ellipse for its curved bottom, a rim
    // ellipse on top and water inset 20 px inside the rim, drawn back to front.
    p.drawRect(QRectF(c.x() - 170, c.y() - 10, 340, 50));
    p.drawEllipse(QPointF(c.x(), c.y() + 40), 170, 32);
    p.setBrush(stone);
    p.drawEllipse(QPointF(c.x(), c.y() - 10), 170, 32);
    p.setBrush(QColor(90, 180, 240));
    p.drawEllipse(QPointF(c.x(), c.y() - 10), 150, 22);
    // Column and upper bowl.
    p.setBrush(stone);
    // A 100 px column rises from the basin's rim to the upper bowl at c.y − 110.
    p.drawRect(QRectF(c.x() - 16, c.y() - 110, 32, 100));
    QPainterPath bowl;
    bowl.moveTo(c.x() - 70, c.y() - 112);
    // The bowl is a quadratic curve from rim to rim, dipping to a control point below.
    // closeSubpath then draws the straight rim line.
    bowl.quadTo(c.x(), c.y() - 60, c.x() + 70, c.y() - 112);
    bowl.closeSubpath();
    p.drawPath(bowl);
    p.drawEllipse(QPointF(c.x(), c.y() - 112), 70, 12);
    p.setBrush(QColor(90, 180, 240));
    p.drawEllipse(QPointF(c.x(), c.y() - 112), 60, 8);
    // Water: a jet up and arcs falling into the basin.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 200, 255, 220), 5, Qt::SolidLine, Qt::RoundCap));
    // The jet rises from the upper bowl's water to 175 px above the centre.
    p.drawLine(QPointF(c.x(), c.y() - 118), QPointF(c.x(), c.y() - 175));
    // side takes −1 and then +1, so each pair of arcs is drawn once to the left and mirrored to
    // the right.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath arc;
        // The upper arc falls from the jet's top onto the bowl's rim. The lower arc falls from the
        // bowl's edge into the basin near its water line.
        arc.moveTo(c.x(), c.y() - 172);
        arc.quadTo(c.x() + side * 50, c.y() - 200, c.x() + side * 62, c.y() - 114);
        p.drawPath(arc);
        QPainterPath low;
        low.moveTo(c.x() + side * 68, c.y() - 110);
        low.quadTo(c.x() + side * 110, c.y() - 110, c.x() + side * 120, c.y() - 14);
        p.drawPath(low);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 235, 255));
    // Ten splash dots 27 px apart along the basin's water. i % 3 steps them down by 0, 5 and 10 px
    // in turn.
    for (int i = 0; i < 10; ++i)
        p.drawEllipse(QPointF(c.x() - 120 + i * 27, c.y() - 14 + (i % 3) * 5), 3, 2);
}

void scenePlaza(QPainter &p)
{
    // The sky stops at y 420, where the houses stand and the cobbled square begins.
    skyGradient(p, QRectF(0, 0, SceneW, 420), QColor(90, 170, 245), QColor(200, 232, 255));
    sun(p, {830, 70}, 38);
    cloud(p, {190, 70}, 34);
    cloud(p, {560, 50}, 26);
    // A row of houses round the square, the town hall with its clock in the middle.
    const QColor walls[] = {QColor(244, 196, 90), QColor(232, 128, 98), QColor(255, 248, 231),
                            QColor(246, 170, 170), QColor(255, 220, 110), QColor(170, 218, 222)};
    const QColor shutters[] = {QColor(46, 125, 50), QColor(30, 100, 170), QColor(46, 125, 50),
                               QColor(120, 70, 40), QColor(30, 100, 170), QColor(46, 125, 50)};
    // Slot 2 is skipped because the town hall fills x 305 to 610 there. The other houses share the
    // baseline 420, and the last one is 160 wide, so it runs past the right edge.
    const qreal xs[] = {0, 150, 0, 610, 770};
    const qreal heights[] = {250, 210, 0, 230, 260};
    for (int i = 0; i < 5; ++i) {
        if (i == 2)
            continue;
        // Even slots get a pitched roof and odd slots a flat cornice. Every house has two floors
        // with balconies.
        townHouse(p, QRectF(xs[i], 420 - heights[i], (i == 4 ? 160 : 155), heights[i]), walls[i], shutters[i], 2,
                  true, i % 2 == 0);
    }
    // Town hall.
    const QRectF hall(305, 150, 305, 270);
    p.setPen(ink(2));
    p.setBrush(walls[2]);
    p.drawRect(hall);
    p.setBrush(QColor(196, 92, 52));
    p.drawPolygon(QPolygonF({QPointF(hall.left() - 10, hall.top()), QPointF(hall.center().x(), hall.top() - 50),
                             QPointF(hall.right() + 10, hall.top())}));
    p.setBrush(walls[2]);
    // The clock tower sits on the gable. Its base, 30 px above the hall's top, falls inside the 50
    // px high roof, and it is drawn after the roof so it covers that part.
    p.drawRect(QRectF(hall.center().x() - 40, hall.top() - 120, 80, 90));
    p.setBrush(QColor(196, 92, 52));
    p.drawPolygon(QPolygonF({QPointF(hall.center().x() - 50, hall.top() - 120),
                             QPointF(hall.center().x(), hall.top() - 165),
                             QPointF(hall.center().x() + 50, hall.top() - 120)}));
    // The clock sits near the middle of the tower, 78 px above the hall's top.
    drawClockFace(p, QPointF(hall.center().x(), hall.top() - 78), 30, 10, 10);
    // Four arched windows 70 px apart, each with a balcony a little wider than the window at its
    // foot.
    for (int k = 0; k < 4; ++k) {
        window(p, QRectF(hall.left() + 32 + k * 70, hall.top() + 30, 26, 48), QColor(46, 125, 50), true);
        balcony(p, QRectF(hall.left() + 24 + k * 70, hall.top() + 64, 42, 16));
    }
    // The Spanish flag over the door, on a pole slanting out from the wall:
    // its near edge is tied along the pole's upper end, and it hangs from there.
    const QPointF poleFoot(hall.center().x() + 10, hall.top() + 150), poleTip(hall.center().x() + 42, hall.top() + 70);
    p.setPen(ink(4, QColor(80, 80, 85)));
    p.drawLine(poleFoot, poleTip);
    // The hoist edge covers the stretch from 6 % to 50 % of the way from the pole's tip toward its
    // foot.
    const QPointF hoistTop = poleTip + (poleFoot - poleTip) * 0.06;
    const QPointF hoistLow = poleTip + (poleFoot - poleTip) * 0.5;
    // Every band is moved by the same horizontal fly vector, so the flag is a parallelogram that
    // keeps the pole's slant at both ends.
    const QPointF fly(60, 6);
    // band fills the strip between two fractions of the hoist edge.
    auto band = [&](qreal from, qreal to, const QColor &c) {
        const QPointF a = hoistTop + (hoistLow - hoistTop) * from, b = hoistTop + (hoistLow - hoistTop) * to;
        p.setBrush(c);
        p.drawPolygon(QPolygonF({a, a + fly, b + fly, b}));
    };
    p.setPen(Qt::NoPen);
    // Red, yellow and red take 25 %, 50 % and 25 % of the hoist, which is the 1:2:1 layout of the
    // Spanish flag.
    band(0, 0.25, QColor(198, 11, 30));
    band(0.25, 0.75, QColor(255, 196, 0));
    band(0.75, 1, QColor(198, 11, 30));
    p.setPen(ink(1));
    p.setBrush(Qt::NoBrush);
    // The outline is drawn once over all three bands, so no lines show between them.
    p.drawPolygon(QPolygonF({hoistTop, hoistTop + fly, hoistLow + fly, hoistLow}));
    p.setPen(ink(1, QColor(120, 90, 20)));
    p.setBrush(QColor(240, 190, 40));
    // A gold knob caps the pole's tip.
    p.drawEllipse(poleTip, 4.5, 4.5);
    p.setPen(ink(2));
    p.setBrush(QColor(120, 70, 40));
    // A corner radius of 28 on a 60 px wide door nearly rounds its top into an arch.
    p.drawRoundedRect(QRectF(hall.center().x() - 30, hall.bottom() - 90, 60, 90), 28, 28);
    // The square: cobbles, fountain, orange trees, benches, people and pigeons.
    cobbles(p, QRectF(0, 420, SceneW, SceneH - 420), QColor(232, 214, 180), 11);
    fountain(p, {465, 545});
    orangeTree(p, {90, 600}, 80, 3);
    orangeTree(p, {840, 600}, 80, 4);
    p.setPen(ink(2));
    p.setBrush(QColor(150, 95, 50));
    // Two bench seats with a pair of legs under the ends of each.
    p.drawRect(QRectF(170, 500, 110, 12));
    p.drawRect(QRectF(650, 500, 110, 12));
    p.setBrush(QColor(70, 70, 70));
    for (qreal x : {178., 266., 658., 746.})
        p.drawRect(QRectF(x, 512, 6, 20));
    // A boy with a balloon by one bench, a grandmother by the other.
    emoji(p, "🎈", 258, 392, 52);
    p.setPen(ink(1.2, QColor(120, 120, 120)));
    // The balloon's string runs from under the balloon down toward the boy by the left bench.
    p.drawLine(QPointF(256, 418), QPointF(247, 512));
    // Both figures share feet at y 552 and frame 150, so they stand to the same scale on the
    // square.
    castMember(p, "person-boy", {232, 552}, 150);
    castMember(p, "person-grandma", {712, 552}, 150);
    emoji(p, "🐕", 770, 590, 64);
    emoji(p, "🕊", 330, 630, 42);
    emoji(p, "🕊", 600, 640, 38);
}

void sceneBeach(QPainter &p)
{
    skyGradient(p, QRectF(0, 0, SceneW, 300), QColor(70, 160, 245), QColor(190, 230, 255));
    sun(p, {120, 80}, 45);
    cloud(p, {470, 70}, 30);
    cloud(p, {760, 110}, 24);
    // Gulls.
    p.setPen(ink(3, QColor(60, 60, 60)));
    p.setBrush(Qt::NoBrush);
    // Each gull is two shallow quadratic curves that meet at the bird's centre point.
    for (QPointF g : {QPointF(300, 110), QPointF(340, 90), QPointF(620, 60)}) {
        QPainterPath path;
        path.moveTo(g + QPointF(-16, 0));
        path.quadTo(g + QPointF(-8, -10), g);
        path.quadTo(g + QPointF(8, -10), g + QPointF(16, 0));
        p.drawPath(path);
    }
    // Sea with waves.
    skyGradient(p, QRectF(0, 290, SceneW, 160), QColor(20, 120, 200), QColor(60, 190, 220));
    p.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 9; ++k) {
            // Four rows of short wave crests 32 px apart. Odd rows are shifted 50 px, so crests in
            // neighbouring rows alternate.
            const qreal x = k * 110 + (row % 2) * 50 + 20, y = 320 + row * 32;
            QPainterPath w;
            w.moveTo(x, y);
            w.quadTo(x + 15, y - 8, x + 30, y);
            p.drawPath(w);
        }
    }
    emoji(p, "⛵", 640, 300, 80);
    emoji(p, "🐬", 300, 355, 70);
    // Sand with a wet edge.
    QPainterPath waterline;
    waterline.moveTo(0, 440);
    for (int x = 0; x <= SceneW; x += 10)
        waterline.lineTo(x, 440 + 10 * std::sin(x / 60.0));
    // Out to the right edge itself, which the 10 px steps fall short of.
    waterline.lineTo(SceneW, 440 + 10 * std::sin(SceneW / 60.0));
    // The shore copies the open waterline and closes round the bottom. waterline itself stays open
    // so the foam stroke follows only the water's edge.
    QPainterPath shore = waterline;
    shore.lineTo(SceneW, SceneH);
    shore.lineTo(0, SceneH);
    shore.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 200, 150));
    p.drawPath(shore);
    p.setBrush(QColor(245, 225, 170));
    // The dry sand is the same shape moved 18 px down, which leaves an 18 px strip of darker wet
    // sand along the water.
    p.drawPath(shore.translated(0, 18));
    // Foam along the water's edge only, not round the picture's border.
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(waterline);
    // A striped umbrella over a towel.
    p.setPen(ink(4, QColor(110, 110, 110)));
    // The umbrella pole is drawn first so the canopy covers its top end.
    p.drawLine(QPointF(700, 610), QPointF(690, 430));
    QPainterPath canopy;
    canopy.moveTo(590, 470);
    canopy.quadTo(690, 340, 790, 450);
    canopy.closeSubpath();
    p.setPen(ink(2));
    p.setBrush(QColor(229, 57, 53));
    p.drawPath(canopy);
    p.save();
    // Clipping to the canopy keeps the white wedges, which fan out from (690, 400), inside its
    // outline. restore removes the clip again.
    p.setClipPath(canopy);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 4; ++k)
        p.drawPolygon(QPolygonF({QPointF(690, 400), QPointF(600 + k * 50, 500), QPointF(625 + k * 50, 500)}));
    p.restore();
    p.setPen(ink(2));
    p.setBrush(QColor(30, 136, 229));
    // A blue towel with two yellow stripes across it.
    p.drawPolygon(QPolygonF({QPointF(600, 600), QPointF(770, 590), QPointF(800, 640), QPointF(620, 655)}));
    p.setBrush(QColor(255, 235, 59));
    p.drawPolygon(QPolygonF({QPointF(640, 598), QPointF(670, 596), QPointF(690, 651), QPointF(660, 653)}));
    p.drawPolygon(QPolygonF({QPointF(720, 593), QPointF(745, 592), QPointF(770, 645), QPointF(745, 647)}));
    // A sandcastle with a flag.
    const QColor sand(226, 190, 120);
    p.setBrush(sand);
    // The castle has a central block, two towers, each topped by three merlons 14 px apart, and a
    // taller middle keep.
    p.drawRect(QRectF(250, 540, 140, 70));
    for (qreal x : {240., 360.}) {
        p.drawRect(QRectF(x, 500, 40, 110));
        for (int k = 0; k < 3; ++k)
            p.drawRect(QRectF(x + k * 14, 490, 10, 12));
    }
    p.drawRect(QRectF(300, 480, 40, 60));
    p.setBrush(QColor(150, 110, 60));
    p.drawRoundedRect(QRectF(305, 570, 30, 40), 14, 14);
    p.setPen(ink(2, QColor(90, 90, 90)));
    p.drawLine(QPointF(320, 480), QPointF(320, 440));
    p.setPen(ink(1));
    p.setBrush(QColor(229, 57, 53));
    p.drawPolygon(QPolygonF({QPointF(320, 440), QPointF(348, 448), QPointF(320, 456)}));
    // Beach ball.
    const QPointF ball(520, 600);
    p.setBrush(Qt::white);
    p.drawEllipse(ball, 34, 34);
    const QColor seg[] = {QColor(229, 57, 53), QColor(255, 193, 7), QColor(30, 136, 229)};
    for (int k = 0; k < 3; ++k) {
        p.setBrush(seg[k]);
        // drawPie angles are in sixteenths of a degree. Three 50° segments start at 20°, 140° and
        // 260°, with white gaps of 70° between them.
        p.drawPie(QRectF(ball.x() - 34, ball.y() - 34, 68, 68), (k * 120 + 20) * 16, 50 * 16);
    }
    emoji(p, "🌴", 90, 420, 140);
    emoji(p, "🦀", 170, 620, 52);
    emoji(p, "🐚", 430, 640, 36);
    emoji(p, "🪣", 430, 560, 50);
}

// goods holds three UTF-8 emoji strings, one for each crate from left to right.
void stall(QPainter &p, QRectF r, const QColor &stripe, const char *const goods[3])
{
    // Awning with scalloped edge.
    const qreal awningH = 50;
    p.setPen(ink(2));
    // Eight awning stripes alternate the stall's colour with white. Below each stripe hangs the
    // lower half of a circle the stripe's width across, which makes the scalloped hem.
    for (int k = 0; k < 8; ++k) {
        p.setBrush(k % 2 ? Qt::white : stripe);
        const qreal w = r.width() / 8;
        p.drawRect(QRectF(r.left() + k * w, r.top(), w, awningH));
        // drawChord starts at 180° and sweeps 180°, all in sixteenths of a degree. That takes it
        // through 270°, the bottom, so only the lower half-circle is drawn.
        p.drawChord(QRectF(r.left() + k * w, r.top() + awningH - w / 2, w, w), 180 * 16, 180 * 16);
    }
    // Posts and counter.
    p.setBrush(QColor(140, 90, 50));
    // Two 10 px posts run from the awning down to the bottom of the stall.
    p.drawRect(QRectF(r.left() + 4, r.top() + awningH, 10, r.height() - awningH));
    p.drawRect(QRectF(r.right() - 14, r.top() + awningH, 10, r.height() - awningH));
    const qreal counterTop = r.bottom() - 110;
    p.setBrush(QColor(190, 130, 75));
    p.drawRect(QRectF(r.left(), counterTop, r.width(), 110));
    p.setPen(ink(1.5, QColor(120, 75, 40)));
    for (int k = 1; k < 4; ++k)
        p.drawLine(QPointF(r.left(), counterTop + k * 27), QPointF(r.right(), counterTop + k * 27));
    // Three crates of goods on the counter.
    const qreal cw = r.width() / 3;
    for (int k = 0; k < 3; ++k) {
        // Each crate sits in a third of the counter with a 6 px margin on each side and starts 36
        // px above the counter top.
        const QRectF crate(r.left() + k * cw + 6, counterTop - 36, cw - 12, 40);
        for (int j = 0; j < 3; ++j)
            emoji(p, goods[k], crate.left() + crate.width() * (0.2 + j * 0.3), crate.top() + 4 - (j % 2) * 8, 40);
        p.setPen(ink(1.5));
        p.setBrush(QColor(222, 170, 100));
        // The crate front starts 10 px into the crate rectangle, so the goods look as if they sit
        // inside it.
        p.drawRect(QRectF(crate.left(), crate.top() + 10, crate.width(), 30));
    }
}

void sceneMarket(QPainter &p)
{
    skyGradient(p, QRectF(0, 0, SceneW, 200), QColor(100, 180, 250), QColor(200, 235, 255));
    sun(p, {860, 60}, 32);
    // Arcades of an old market hall behind the stalls.
    p.setPen(ink(2));
    p.setBrush(QColor(250, 225, 170));
    // Wider than the picture, so its outline shows only at the top, not
    // along the picture's sides.
    p.drawRect(QRectF(-5, 120, SceneW + 10, 360));
    p.setBrush(QColor(196, 92, 52));
    p.drawRect(QRectF(-5, 105, SceneW + 10, 20));
    p.setBrush(QColor(215, 180, 130));
    // Seven arches on a 130 px pitch starting at x 25. The last one spans 805 to 895.
    for (int k = 0; k < 7; ++k) {
        const QRectF arch(25 + k * 130, 170, 90, 200);
        QPainterPath a;
        a.moveTo(arch.bottomLeft());
        a.lineTo(arch.left(), arch.top() + 45);
        a.arcTo(QRectF(arch.left(), arch.top(), 90, 90), 180, -180);
        a.lineTo(arch.bottomRight());
        a.closeSubpath();
        p.drawPath(a);
    }
    // The bunting crosses the full width just below the hall's roof line.
    bunting(p, {0, 140}, {SceneW, 140}, 40, 18, 26, 5);
    // Tiled floor.
    p.fillRect(QRectF(0, 470, SceneW, SceneH - 470), QColor(205, 120, 80));
    p.setPen(QPen(QColor(170, 95, 60), 1.5));
    // Floor tiles 46 px wide and 30 px deep.
    for (int x = 0; x < SceneW; x += 46)
        p.drawLine(QPointF(x, 470), QPointF(x, SceneH));
    for (int y = 470; y < SceneH; y += 30)
        p.drawLine(QPointF(0, y), QPointF(SceneW, y));
    const char *fruit[3] = {"🍊", "🍋", "🍎"};
    const char *veg[3] = {"🍅", "🥕", "🥦"};
    const char *more[3] = {"🍇", "🍉", "🍓"};
    // The stallholders stand behind their counters.
    castMember(p, "person-papa", {160, 428}, 170);
    castMember(p, "person-stallholder", {770, 428}, 170);
    stall(p, QRectF(20, 200, 280, 320), QColor(229, 57, 53), fruit);
    stall(p, QRectF(325, 215, 280, 305), QColor(67, 160, 71), veg);
    stall(p, QRectF(630, 200, 280, 320), QColor(30, 136, 229), more);
    // Shoppers in front: a mother with her daughter and a basket, a grandfather.
    castMember(p, "person-mama", {290, 660}, 190);
    castMember(p, "person-girl", {372, 660}, 190);
    emoji(p, "🧺", 422, 632, 56);
    emoji(p, "🐈", 620, 625, 60);
    castMember(p, "person-grandpa", {830, 660}, 190);
}

void whiteHouse(QPainter &p, QRectF r, bool chimney)
{
    p.setPen(ink(1.8));
    p.setBrush(QColor(252, 252, 246));
    p.drawRect(r);
    p.setBrush(QColor(200, 95, 55));
    p.drawPolygon(QPolygonF({QPointF(r.left() - 5, r.top()), QPointF(r.left() + 8, r.top() - 16),
                             QPointF(r.right() - 8, r.top() - 16), QPointF(r.right() + 5, r.top())}));
    // The chimney uses the roof's terracotta brush.
    if (chimney)
        p.drawRect(QRectF(r.right() - 22, r.top() - 28, 10, 14));
    p.setBrush(QColor(40, 110, 160));
    // A blue window on the left and a green door on the right. The door starts at 40 % of the
    // height and takes the remaining 60 %, down to the ground.
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.25, r.width() * 0.18, r.height() * 0.3));
    p.setBrush(QColor(46, 125, 50));
    p.drawRect(QRectF(r.left() + r.width() * 0.58, r.top() + r.height() * 0.4, r.width() * 0.22, r.height() * 0.6));
}

void cypress(QPainter &p, QPointF base, qreal h)
{
    p.setPen(ink(1.5, QColor(20, 70, 30)));
    p.setBrush(QColor(40, 110, 50));
    QPainterPath c;
    c.moveTo(base);
    // Two mirrored cubic curves rise from the base to a point h above it. Their controls bulge out
    // 0.2 h low down, giving the tree its flame shape.
    c.cubicTo(base + QPointF(-h * 0.2, -h * 0.3), base + QPointF(-h * 0.08, -h * 0.8), base + QPointF(0, -h));
    c.cubicTo(base + QPointF(h * 0.08, -h * 0.8), base + QPointF(h * 0.2, -h * 0.3), base);
    p.drawPath(c);
}

void sceneVillage(QPainter &p)
{
    // The sky fills the whole picture. The mountains, hill and ground are drawn over its lower
    // part.
    skyGradient(p, QRectF(0, 0, SceneW, SceneH), QColor(90, 170, 245), QColor(215, 240, 255));
    sun(p, {110, 90}, 42);
    cloud(p, {420, 80}, 30);
    cloud(p, {780, 60}, 34);
    // Far mountains, then the village hill.
    QPainterPath far;
    // A zigzag of far peaks, filled down to y 400. The village hill drawn next covers its base.
    far.moveTo(0, 330);
    far.lineTo(140, 230);
    far.lineTo(260, 300);
    far.lineTo(420, 200);
    far.lineTo(600, 310);
    far.lineTo(760, 220);
    far.lineTo(SceneW, 300);
    far.lineTo(SceneW, 400);
    far.lineTo(0, 400);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 170, 200));
    p.drawPath(far);
    hill(p, 380, 40, 0.2, QColor(150, 205, 100), QColor(90, 160, 70));
    // The church on top: nave, bell tower with its bell, a round window.
    const QRectF nave(380, 250, 200, 150);
    p.setPen(ink(2));
    p.setBrush(QColor(255, 245, 225));
    p.drawRect(nave);
    p.setBrush(QColor(196, 92, 52));
    p.drawPolygon(QPolygonF({QPointF(nave.left() - 10, nave.top()), QPointF(nave.center().x(), nave.top() - 60),
                             QPointF(nave.right() + 10, nave.top())}));
    p.setBrush(QColor(255, 245, 225));
    // The bell tower overlaps the right end of the nave (550–630 against 380–580) and is drawn
    // after it, so it stands in front.
    const QRectF tower(550, 120, 80, 280);
    p.drawRect(tower);
    p.setBrush(QColor(196, 92, 52));
    p.drawPolygon(QPolygonF({QPointF(tower.left() - 8, tower.top()), QPointF(tower.center().x(), tower.top() - 70),
                             QPointF(tower.right() + 8, tower.top())}));
    // The cross stands 30 px above the tower's peak, with its crossbar 18 px below the top of the
    // upright.
    p.setPen(ink(4, QColor(90, 90, 90)));
    p.drawLine(QPointF(tower.center().x(), tower.top() - 70), QPointF(tower.center().x(), tower.top() - 100));
    p.drawLine(QPointF(tower.center().x() - 12, tower.top() - 88), QPointF(tower.center().x() + 12, tower.top() - 88));
    p.setPen(ink(2));
    p.setBrush(QColor(70, 60, 60));
    QPainterPath belfry;
    // The belfry opening is 44 px wide. Its sides run from 80 px down to 40 px down, then an arc
    // closes it over the top, which begins 18 px below the tower's top.
    belfry.moveTo(tower.left() + 18, tower.top() + 80);
    belfry.lineTo(tower.left() + 18, tower.top() + 40);
    belfry.arcTo(QRectF(tower.left() + 18, tower.top() + 18, 44, 44), 180, -180);
    belfry.lineTo(tower.right() - 18, tower.top() + 80);
    belfry.closeSubpath();
    p.drawPath(belfry);
    emoji(p, "🔔", tower.center().x(), tower.top() + 58, 36);
    p.setBrush(QColor(100, 170, 230));
    p.drawEllipse(QPointF(nave.center().x(), nave.top() + 30), 18, 18);
    p.setBrush(QColor(120, 70, 40));
    QPainterPath door;
    door.moveTo(nave.center().x() - 25, nave.bottom());
    door.lineTo(nave.center().x() - 25, nave.bottom() - 45);
    door.arcTo(QRectF(nave.center().x() - 25, nave.bottom() - 70, 50, 50), 180, -180);
    door.lineTo(nave.center().x() + 25, nave.bottom());
    door.closeSubpath();
    p.drawPath(door);
    emoji(p, "🐦", tower.right() + 30, tower.top() - 10, 40);
    // White houses down the hill.
    const QRectF houses[] = {{120, 330, 110, 80}, {250, 360, 100, 75}, {680, 340, 110, 80}, {800, 370, 100, 70},
                             {60, 450, 120, 90},  {200, 470, 110, 85}, {640, 460, 120, 90}, {780, 480, 110, 85}};
    for (int i = 0; i < 8; ++i)
        whiteHouse(p, houses[i], i % 3 == 0);
    // A path winding up to the church door.
    QPainterPath path;
    // The path is 20 px wide where it meets the church (x 470–490 at y 400) and widens to 120 px
    // at the bottom edge, so it narrows with distance.
    path.moveTo(400, SceneH);
    path.cubicTo(520, 560, 380, 480, 470, 400);
    path.lineTo(490, 400);
    path.cubicTo(420, 480, 580, 560, 520, SceneH);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 210, 160));
    p.drawPath(path);
    // Cypresses of different heights are placed beside the path and on the slope. The tallest
    // stands lowest in the picture.
    cypress(p, {345, 410}, 120);
    cypress(p, {650, 420}, 110);
    cypress(p, {600, 600}, 140);
    emoji(p, "🌳", 300, 560, 110);
    emoji(p, "🐓", 200, 620, 60);
    emoji(p, "🐈", 700, 600, 55);
    emoji(p, "🌼", 110, 630, 36);
    emoji(p, "🌼", 850, 640, 36);
}

void firework(QPainter &p, QPointF c, qreal r, const QColor &colour, uint64_t seed)
{
    Rng rng(seed);
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    // Sixteen rays 22.5° apart, each angle jittered by up to ±0.1 rad. Each runs from 35 % to 100
    // % of a length between 0.8 r and r.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8 + rng.range(-0.1, 0.1);
        const qreal len = r * rng.range(0.8, 1.0);
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * len * 0.35, c + QPointF(std::cos(a), std::sin(a)) * len);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour.lighter(140));
    for (int i = 0; i < 16; ++i) {
        // Sixteen sparks sit halfway between the ray directions (offset π/16), at 1.12 r, just
        // beyond the longest rays.
        const qreal a = i * M_PI / 8 + M_PI / 16;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 1.12, 3.5, 3.5);
    }
}

void sceneFiesta(QPainter &p)
{
    // The sky shades from dark night blue at the top to an orange glow at the horizon.
    skyGradient(p, QRectF(0, 0, SceneW, 420), QColor(40, 40, 120), QColor(250, 140, 90));
    firework(p, {150, 110}, 70, QColor(255, 215, 64), 1);
    firework(p, {470, 80}, 55, QColor(255, 90, 160), 2);
    firework(p, {780, 120}, 75, QColor(100, 230, 255), 3);
    firework(p, {320, 180}, 40, QColor(140, 255, 120), 4);
    // Houses framing the square, with lit windows.
    const QColor walls[] = {QColor(255, 220, 120), QColor(240, 150, 110), QColor(255, 240, 220)};
    for (int i = 0; i < 3; ++i) {
        // The left houses start at x −20, 70 and 160. Each is 20 px lower and 20 px shorter than
        // the one before, so all three end at y 430. The right ones mirror them from SceneW − 75
        // with the wall colours in reverse order. Both sides have two floors and no balconies.
        townHouse(p, QRectF(i * 90 - 20, 250 + i * 20, 95, 180 - i * 20), walls[i], QColor(46, 125, 50), 2, false);
        townHouse(p, QRectF(SceneW - 75 - i * 90, 250 + i * 20, 95, 180 - i * 20), walls[2 - i], QColor(30, 100, 170), 2,
                  false);
    }
    // Strings of flags and lights across the square.
    bunting(p, {0, 230}, {SceneW, 230}, 70, 20, 30, 7);
    bunting(p, {0, 300}, {SceneW, 300}, 50, 16, 26, 8);
    static const QColor bulbs[] = {QColor(255, 235, 59), QColor(255, 112, 67), QColor(129, 212, 250),
                                   QColor(174, 213, 129)};
    // Twenty-four lights spaced evenly across the width on a parabola that starts at y 190 and
    // hangs 90 px lower at the middle.
    for (int i = 0; i < 24; ++i) {
        const qreal t = (i + 0.5) / 24;
        const QPointF at(t * SceneW, 190 + 90 * 4 * t * (1 - t));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 200, 80));
        // A faint translucent halo of radius 10 is drawn under each 5.5 px bulb so it seems to
        // glow.
        p.drawEllipse(at, 10, 10);
        p.setBrush(bulbs[i % 4]);
        p.drawEllipse(at, 5.5, 5.5);
    }
    // The square and a stage.
    cobbles(p, QRectF(0, 430, SceneW, SceneH - 430), QColor(225, 190, 140), 17);
    p.setPen(ink(2));
    p.setBrush(QColor(160, 70, 60));
    // The stage front is 60 px deep and topped by a 14 px red edge. The performers stand with
    // their feet on that edge.
    p.drawRect(QRectF(280, 400, 370, 60));
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(280, 390, 370, 14));
    // The stage performers use a smaller frame (150) than the front figures (190), so they look
    // further away.
    castMember(p, "person-mama-dancing", {400, 398}, 150);
    castMember(p, "person-girl-guitar", {565, 398}, 150);
    castMember(p, "person-papa-dancing", {200, 600}, 190);
    emoji(p, "🥘", 720, 560, 90);
    emoji(p, "🎈", 60, 470, 70);
    emoji(p, "🎈", 95, 430, 60);
    emoji(p, "🪅", 860, 470, 80);
    castMember(p, "person-me-dancing", {480, 640}, 190);
    emoji(p, "🎉", 600, 620, 60);
    // Confetti.
    Rng rng(99);
    static const QColor confetti[] = {QColor(229, 57, 53), QColor(255, 193, 7), QColor(30, 136, 229),
                                      QColor(67, 160, 71), QColor(236, 64, 122)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        p.setBrush(confetti[i % 5]);
        // save and restore undo the translate and rotate for each piece, so every piece is placed
        // from the picture's own origin.
        p.save();
        // Each piece goes to a random point in the lower band, from y 440 down, and is then turned
        // by a random angle of up to 180° about its own centre.
        p.translate(rng.range(0, SceneW), rng.range(440, SceneH));
        p.rotate(rng.range(0, 180));
        p.drawRect(QRectF(-4, -2, 8, 4));
        p.restore();
    }
}

void windmill(QPainter &p, QPointF base, qreal s, qreal angle)
{
    p.setPen(ink(2));
    p.setBrush(QColor(252, 252, 246));
    // The tower tapers from 0.6 s at the base to 0.44 s at the top. A dark triangular cap rises a
    // further 0.35 s above it.
    p.drawPolygon(QPolygonF({base + QPointF(-s * 0.3, 0), base + QPointF(s * 0.3, 0), base + QPointF(s * 0.22, -s),
                             base + QPointF(-s * 0.22, -s)}));
    p.setBrush(QColor(70, 70, 80));
    p.drawPolygon(QPolygonF({base + QPointF(-s * 0.28, -s), base + QPointF(s * 0.28, -s), base + QPointF(0, -s * 1.35)}));
    p.setBrush(QColor(90, 60, 40));
    p.drawRoundedRect(QRectF(base.x() - s * 0.08, base.y() - s * 0.25, s * 0.16, s * 0.25), 4, 4);
    // The hub is at 0.95 s, just below the cap's base, so the sails turn in front of the top of
    // the tower.
    const QPointF hub = base + QPointF(0, -s * 0.95);
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(hub);
        // Each of the four sails is drawn along the x axis after the painter has been turned by
        // angle + k·90°, so one drawing serves for all four.
        p.rotate(angle + k * 90);
        p.setPen(ink(1.5, QColor(90, 70, 50)));
        p.setBrush(QColor(230, 220, 200));
        // The sail's cloth runs from 0.05 s to 0.9 s out from the hub. Four cross-bars divide it,
        // and a spar runs from the hub along its centre.
        p.drawRect(QRectF(s * 0.05, -s * 0.09, s * 0.85, s * 0.18));
        for (int j = 1; j < 5; ++j)
            p.drawLine(QPointF(s * (0.05 + j * 0.17), -s * 0.09), QPointF(s * (0.05 + j * 0.17), s * 0.09));
        p.drawLine(QPointF(0, 0), QPointF(s * 0.9, 0));
        p.restore();
    }
    p.setBrush(QColor(70, 70, 80));
    p.drawEllipse(hub, s * 0.05, s * 0.05);
}

void sceneMountains(QPainter &p)
{
    skyGradient(p, QRectF(0, 0, SceneW, SceneH), QColor(100, 180, 250), QColor(225, 245, 255));
    sun(p, {800, 90}, 42);
    cloud(p, {200, 80}, 32);
    cloud(p, {540, 120}, 24);
    // Snowy mountains.
    auto mountain = [&](QPointF peak, qreal halfW, qreal baseY, const QColor &c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(QPolygonF({QPointF(peak.x() - halfW, baseY), peak, QPointF(peak.x() + halfW, baseY)}));
        const qreal t = 0.28;
        p.setBrush(Qt::white);
        const QPointF l = peak + (QPointF(peak.x() - halfW, baseY) - peak) * t;
        const QPointF r = peak + (QPointF(peak.x() + halfW, baseY) - peak) * t;
        p.drawPolygon(QPolygonF({l, peak, r, (l + r) / 2 + QPointF(halfW * 0.08, 12), (l + r) / 2 + QPointF(-halfW * 0.1, 4)}));
    };
    // All three mountains stand on y 400. The hill at y0 360 drawn next covers their bases.
    mountain({180, 150}, 260, 400, QColor(120, 140, 175));
    mountain({470, 110}, 290, 400, QColor(100, 120, 160));
    mountain({760, 170}, 250, 400, QColor(125, 145, 180));
    hill(p, 360, 30, 1.0, QColor(140, 200, 90), QColor(110, 180, 70));
    // Fields in stripes of wheat, green and earth.
    const QColor fields[] = {QColor(240, 210, 90), QColor(120, 190, 80), QColor(190, 140, 90), QColor(160, 210, 100)};
    // Four bands of fields, each starting 40 px below the last from y 420. Their curved top and
    // bottom edges tilt differently, so neighbouring bands overlap a little and leave no gaps.
    for (int k = 0; k < 4; ++k) {
        QPainterPath f;
        const qreal y0 = 420 + k * 40;
        f.moveTo(0, y0);
        f.cubicTo(300, y0 - 20, 600, y0 + 30, SceneW, y0 - 10);
        f.lineTo(SceneW, y0 + 40);
        f.cubicTo(600, y0 + 70, 300, y0 + 20, 0, y0 + 40);
        f.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(fields[k]);
        p.drawPath(f);
    }
    // Farmhouse and windmills.
    whiteHouse(p, QRectF(640, 350, 120, 80), true);
    // The windmills differ in size and sail angle, so they do not look copied.
    windmill(p, {150, 380}, 90, 20);
    windmill(p, {270, 360}, 70, 55);
    // Foreground meadow with animals and sunflowers; its only edge is the
    // top, where it meets the fields.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 190, 75));
    QPainterPath meadow;
    meadow.moveTo(0, 590);
    meadow.cubicTo(300, 560, 600, 600, SceneW, 570);
    meadow.lineTo(SceneW, SceneH);
    meadow.lineTo(0, SceneH);
    meadow.closeSubpath();
    p.drawPath(meadow);
    // The river springs from the hill and runs on through the meadow out of
    // the picture, widening as it comes nearer.
    QPainterPath river;
    // The left bank runs from the spring at (424, 374) down to x 465 at the bottom edge. The right
    // bank returns from x 570 to (442, 374). The quadratic curve closes over the spring and rounds
    // off the source. The river is 18 px wide at the top and 105 px at the bottom.
    river.moveTo(424, 374);
    river.cubicTo(380, 450, 560, 520, 465, SceneH);
    river.lineTo(570, SceneH);
    river.cubicTo(640, 520, 430, 450, 442, 374);
    river.quadTo(433, 366, 424, 374);
    river.closeSubpath();
    p.setBrush(QColor(80, 170, 235));
    p.drawPath(river);
    p.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Four short white ripples follow the river's course downstream.
    for (const QPointF w : {QPointF(440, 430), QPointF(488, 500), QPointF(505, 585), QPointF(510, 635)}) {
        QPainterPath ripple;
        ripple.moveTo(w);
        ripple.quadTo(w + QPointF(8, -5), w + QPointF(16, 0));
        p.drawPath(ripple);
    }
    emoji(p, "🐄", 700, 520, 100);
    emoji(p, "🐑", 240, 520, 70);
    emoji(p, "🐑", 320, 540, 64);
    emoji(p, "🐎", 850, 470, 80);
    emoji(p, "🦅", 620, 200, 60);
    // Six sunflowers 70 px apart, with every second one raised 10 px.
    for (int k = 0; k < 6; ++k)
        emoji(p, "🌻", 40 + k * 70, 630 - (k % 2) * 10, 56);
    emoji(p, "🌳", 850, 600, 110);
    emoji(p, "🌲", 560, 330, 60);
}

// ---------------------------------------------------------------- splash and icon

void splash(QPainter &p, int side)
{
    // The program lays two white bands over this art: the title at
    // 120..185 px and the rights line at 414..434 px; nothing important there.
    skyGradient(p, QRectF(0, 0, side, side), QColor(90, 170, 245), QColor(215, 240, 255));
    // The sun is placed 62 px in from the right edge, so it follows the picture's side. The bubble
    // and figures below use fixed coordinates for the 435 px square that renderFixedPictures
    // draws.
    sun(p, {side - 62.0, 78}, 30);
    cloud(p, {90, 85}, 22);
    // Bunting across the top at y 18. The title band is drawn later lower down.
    bunting(p, {0, 18}, {qreal(side), 18}, 40, 11, 24, 21);
    hill(p, 360, 18, 0.4, QColor(139, 195, 74), QColor(85, 150, 50), side, side);
    // A child greets in Spanish; pictures of first words around.
    QRectF bubble(178, 200, 190, 82);
    p.setPen(ink(3, QColor(60, 60, 60)));
    p.setBrush(Qt::white);
    QPainterPath b;
    b.addRoundedRect(bubble, 30, 30);
    QPainterPath tail;
    // The tail points from inside the bubble's lower-left corner out toward the child. Uniting it
    // with the bubble before stroking leaves no outline across the joint.
    tail.moveTo(bubble.left() + 24, bubble.bottom() - 14);
    tail.lineTo(bubble.left() - 30, bubble.bottom() + 34);
    tail.lineTo(bubble.left() + 58, bubble.bottom() - 4);
    tail.closeSubpath();
    p.drawPath(b.united(tail));
    // The text is fitted into the bubble inset by 18 px at each side and 12 px top and bottom.
    drawFittedText(p, QString::fromUtf8("¡Hola!"), bubble.adjusted(18, 12, -18, -12), comicFont(60),
                   QColor(229, 57, 53), Qt::white, 1);
    // The child of our cast, waving hello, stands on the grass.
    drawDrawing(p, QStringLiteral("person-me-hand-up"), QRectF(15, 161, 0.62 * 259, 259));
    emoji(p, "🐕", 250, 360, 90);
    emoji(p, "🍎", 335, 372, 54);
    emoji(p, "⚽", 395, 380, 46);
    emoji(p, "🎈", 50, 240, 56);
    emoji(p, "⭐", 395, 230, 40);
}

void icon(QPainter &p, int side)
{
    // A 4 % margin on every side. At side 256 the tile starts at 10.24 px, is 235.52 px across and
    // has corners of radius 51.2.
    const QRectF r(side * 0.04, side * 0.04, side * 0.92, side * 0.92);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 196, 0));
    g.setColorAt(1, QColor(214, 40, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, side * 0.2, side * 0.2);
    // A speech bubble with the most Spanish of letters.
    const QRectF bubble(side * 0.14, side * 0.14, side * 0.72, side * 0.58);
    QPainterPath b;
    b.addRoundedRect(bubble, side * 0.16, side * 0.16);
    QPainterPath tail;
    tail.moveTo(side * 0.30, bubble.bottom() - side * 0.05);
    tail.lineTo(side * 0.22, side * 0.88);
    tail.lineTo(side * 0.48, bubble.bottom() - side * 0.02);
    tail.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(120, 30, 30), side * 0.02));
    p.drawPath(b.united(tail));
    // The letter is fitted into the bubble after trimming 16 % of the side at the left and right,
    // 5 % at the top and 8 % at the bottom.
    drawFittedText(p, QString::fromUtf8("ñ"), bubble.adjusted(side * 0.16, side * 0.05, -side * 0.16, -side * 0.08),
                   comicFont(100), QColor(214, 40, 40));
}

QImage iconImage(int side)
{
    // The image has an alpha channel, and nothing is painted outside the rounded tile.
    QImage img = newImage(side, side, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    smooth(p);
    icon(p, side);
    return img;
}

// ---------------------------------------------------------------- Memory cards

void stuccoCardBack(QPainter &p, int w, int h)
{
    // A warm adobe wall: plaster speckles over terracotta, a turquoise
    // zig-zag border and a sun tile in the middle.
    p.fillRect(QRect(0, 0, w, h), QColor(214, 142, 100));
    Rng rng(2024);
    p.setPen(Qt::NoPen);
    // 900 plaster speckles. rng.below(3) picks one of three translucent shades. Each speckle's
    // height is its width times a factor between 0.5 and 1.
    for (int i = 0; i < 900; ++i) {
        const int shade = rng.below(3);
        p.setBrush(shade == 0 ? QColor(235, 175, 130, 90) : shade == 1 ? QColor(185, 110, 75, 90) : QColor(245, 200, 160, 70));
        const qreal rr = rng.range(1, 4);
        p.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h)), rr, rr * rng.range(0.5, 1));
    }
    const qreal m = 9;
    p.setPen(QPen(QColor(0, 150, 150), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The turquoise border sits m − 4 = 5 px in from every edge.
    p.drawRect(QRectF(m - 4, m - 4, w - 2 * m + 8, h - 2 * m + 8));
    QPainterPath zig;
    const qreal step = 10;
    // The zigzag steps 10 px along. int(x / step) % 2 switches y between m + 2 and m + 10. For
    // example, x 13 gives 1, so y is 11, and x 23 gives 2, so y is 19.
    zig.moveTo(m + 4, m + 6);
    for (qreal x = m + 4; x <= w - m - 4; x += step)
        zig.lineTo(x, (int(x / step) % 2) ? m + 2 : m + 10);
    p.setPen(QPen(QColor(255, 240, 215), 2));
    p.drawPath(zig);
    // The same zigzag is repeated near the bottom, moved down by h − 2m − 4. For h 139 that is 117
    // px.
    p.drawPath(QTransform().translate(0, h - 2 * m - 4).map(zig));
    const QPointF c(w / 2.0, h / 2.0);
    const qreal R = h * 0.26;
    QPainterPath star;
    // Sixteen points alternate between radius R and 0.55 R, starting straight up at −π/2. This
    // makes an eight-pointed star. For h 139, R is about 36.1 px.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8 - M_PI / 2;
        const qreal rr = i % 2 ? R * 0.55 : R;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        // The first point starts the path and each later point adds a line to it.
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(0, 120, 120), 2));
    p.setBrush(QColor(0, 170, 170));
    p.drawPath(star);
    p.setBrush(QColor(255, 200, 60));
    // A yellow sun disc of radius 0.42 R fills the star's centre.
    p.drawEllipse(c, R * 0.42, R * 0.42);
}

void foundCard(QPainter &p, int w, int h)
{
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(100, 170, 255));
    g.setColorAt(1, QColor(30, 90, 200));
    p.fillRect(QRect(0, 0, w, h), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    // A faint white disc sits behind the tick.
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), h * 0.36, h * 0.36);
    // The tick's stroke is 7 % of the card's height wide and has round ends and corners.
    p.setPen(QPen(QColor(255, 255, 255, 220), h * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A short stroke down to the lowest point, then a long one up to the right, forms a tick.
    p.drawPolyline(QPolygonF({QPointF(w * 0.40, h * 0.52), QPointF(w * 0.48, h * 0.64), QPointF(w * 0.62, h * 0.36)}));
}

// ---------------------------------------------------------------- buttons

QImage button(int w, int h, const std::function<void(QPainter &, QRectF)> &draw, const QColor &ground = QColor(240, 240, 240))
{
    // The image is filled with `ground` before the painter opens. draw then gets the whole image
    // as its rectangle.
    QImage img = newImage(w, h);
    img.fill(ground);
    QPainter p(&img);
    smooth(p);
    draw(p, QRectF(0, 0, w, h));
    return img;
}

void roundKey(QPainter &p, QRectF r, const QColor &c)
{
    // The bright centre of the gradient is moved up and to the left, so the key looks lit from the
    // top left.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(1, c);
    // The rim is 4 % of the key's width but never below 1 px. A 36 px key gets a 1.44 px rim.
    p.setPen(QPen(c.darker(150), std::max<qreal>(1, r.width() * 0.04)));
    p.setBrush(g);
    p.drawEllipse(r);
}


} // namespace

void renderFixedPictures(const QString &outDir)
{
    const QDir dir(outDir);
    using SceneFn = void (*)(QPainter &);
    // The position in this array sets the file number: scenePlaza becomes Scene1.bmp and
    // sceneMountains Scene6.bmp.
    const SceneFn scenes[6] = {scenePlaza, sceneBeach, sceneMarket, sceneVillage, sceneFiesta, sceneMountains};
    for (int i = 0; i < 6; ++i) {
        QImage img = newImage(SceneW, SceneH);
        QPainter p(&img);
        smooth(p);
        scenes[i](p);
        // The painter is ended before savePicture, so all drawing on the image is finished before
        // it is written.
        p.end();
        savePicture(img, dir.filePath(QStringLiteral("Scene%1.bmp").arg(i + 1)));
    }
    {
        // 435 px square, the size the fixed coordinates in splash are laid out for.
        QImage img = newImage(435, 435);
        QPainter p(&img);
        smooth(p);
        splash(p, 435);
        p.end();
        savePicture(img, dir.filePath(QStringLiteral("splash.jpg")));
    }
    savePicture(iconImage(256), dir.filePath(QStringLiteral("icon.png")));
    {
        // Both Memory cards share one face size, so the back and the found-pair card fit the same
        // place.
        const QSize face(185, 139);
        QImage back = newImage(face.width(), face.height());
        QPainter p(&back);
        smooth(p);
        stuccoCardBack(p, face.width(), face.height());
        p.end();
        savePicture(back, dir.filePath(QStringLiteral("santa fe stucco.bmp")));
        QImage found = newImage(face.width(), face.height());
        // The found card gets its own painter, because `p` has ended on the back image.
        QPainter q(&found);
        smooth(q);
        foundCard(q, face.width(), face.height());
        q.end();
        savePicture(found, dir.filePath(QStringLiteral("blue.jpg")));
    }
    // Snap's start and pause, the Sentences arrows (white on black).
    savePicture(button(40, 40, [](QPainter &p, QRectF r) {
                    // A green key inset 2 px inside the 40 px button, with a white triangle
                    // pointing right.
                    roundKey(p, r.adjusted(2, 2, -2, -2), QColor(46, 160, 67));
                    p.setPen(Qt::NoPen);
                    p.setBrush(Qt::white);
                    p.drawPolygon(QPolygonF({QPointF(15, 11), QPointF(30, 20), QPointF(15, 29)}));
                }),
                dir.filePath(QStringLiteral("start.jpg")));
    savePicture(button(40, 40, [](QPainter &p, QRectF r) {
                    // An orange key with two white rounded bars 4 px apart.
                    roundKey(p, r.adjusted(2, 2, -2, -2), QColor(245, 124, 0));
                    p.setPen(Qt::NoPen);
                    p.setBrush(Qt::white);
                    p.drawRoundedRect(QRectF(13, 11, 5, 18), 1.5, 1.5);
                    p.drawRoundedRect(QRectF(22, 11, 5, 18), 1.5, 1.5);
                }),
                dir.filePath(QStringLiteral("pause.jpg")));
    for (int side = 0; side < 2; ++side) {
        // side 0 draws the back arrow pointing left and side 1 the next arrow pointing right. Both
        // are white on a black ground with no key.
        savePicture(button(40, 40,
                           [side](QPainter &p, QRectF) {
                               p.setPen(Qt::NoPen);
                               p.setBrush(Qt::white);
                               if (side == 0)
                                   p.drawPolygon(QPolygonF({QPointF(27, 9), QPointF(11, 20), QPointF(27, 31)}));
                               else
                                   p.drawPolygon(QPolygonF({QPointF(13, 9), QPointF(29, 20), QPointF(13, 31)}));
                           },
                           Qt::black),
                    dir.filePath(side == 0 ? QStringLiteral("sentence-back.png") : QStringLiteral("sentence-next.png")));
    }
    // The voice recorder: the button that opens it, and its record, stop and play keys.
    savePicture(button(24, 24, [](QPainter &p, QRectF r) { drawEmoji(p, E("🎙"), r.adjusted(1, 1, -1, -1)); }),
                dir.filePath(QStringLiteral("recorder-button.png")));
    // A red key inset 3 px, an 18 px circle.
    savePicture(button(24, 24, [](QPainter &p, QRectF r) { roundKey(p, r.adjusted(3, 3, -3, -3), QColor(229, 30, 30)); }),
                dir.filePath(QStringLiteral("recorder-record.png")));
    savePicture(button(24, 24, [](QPainter &p, QRectF) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(30, 30, 30));
                    // A dark 14 px square centred in the 24 px button.
                    p.drawRoundedRect(QRectF(5, 5, 14, 14), 2, 2);
                }),
                dir.filePath(QStringLiteral("recorder-stop.png")));
    savePicture(button(24, 24, [](QPainter &p, QRectF) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(20, 60, 235));
                    // A blue triangle pointing right, spanning x 6 to 20.
                    p.drawPolygon(QPolygonF({QPointF(6, 4), QPointF(20, 12), QPointF(6, 20)}));
                }),
                dir.filePath(QStringLiteral("recorder-play.png")));
}

void renderIcons(const QString &themeDir, const QString &name)
{
    // Drawn at each size rather than scaled from one picture, so the small
    // ones stay sharp. The sizes desktops ask for, menus to software centres.
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        savePicture(iconImage(side), QDir(themeDir).filePath(QStringLiteral("%1x%1/apps/%2.png").arg(side).arg(name)));
}

} // namespace pictures
