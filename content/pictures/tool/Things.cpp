// SPDX-License-Identifier: GPL-3.0-or-later
// Things, places and animals drawn with shapes, each in its own coordinates:
// 100 units high and 100 x aspect units wide (see Drawings.cpp).
#include "Things.h"

#include "Forms.h"

#include <cmath>
#include <tuple>

namespace pictures {

namespace {


// A path drawn as a thick line with a dark edge: limbs, tails, trunks.
void strokeWithEdge(QPainter &p, const QPainterPath &path, qreal width, const QColor &fill,
                    const QColor &edge = QColor(60, 50, 45))
{
    // The path is stroked twice: first with the edge colour at width + 2.4, then with the fill
    // colour at the given width, so 1.2 units of edge show on each side. For example, width 9
    // gives an 11.4-wide edge stroke under a 9-wide fill. The brush is cleared first so that
    // closed paths are not filled.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, width + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// ---------------------------------------------------------------- drinks

// A ridged stick of fried dough with sugar on it; the first part of it
// (dipped, 0..1) is coated in chocolate.
void churro(QPainter &p, QPointF a, QPointF b, qreal w, qreal dipped = 0)
{
    // The stick is drawn in a local frame where a is the origin and b lies on the positive x axis,
    // so every later coordinate is measured along and across the stick. For example, a = (78, 83)
    // and b = (134, 73) give d = (56, -10), a length of about 56.9 and a turn of about -10
    // degrees.
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    // The save here and the restore at the end hold the translate and rotate, so the caller's
    // transform is unchanged once the churro, and its coat if any, is drawn.
    p.save();
    p.translate(a);
    p.rotate(std::atan2(d.y(), d.x()) * 180 / M_PI);
    p.setPen(outline(1.2, QColor(140, 80, 25)));
    p.setBrush(QColor(228, 162, 72));
    // The rectangle runs from -w/2 to w/2 across the axis, and a corner radius of w/2 makes both
    // ends full half circles.
    p.drawRoundedRect(QRectF(0, -w / 2, len, w), w / 2, w / 2);
    p.setPen(QPen(QColor(178, 108, 38), 0.9, Qt::SolidLine, Qt::RoundCap));
    // The two ridges sit at ±0.22 w from the axis and stop 0.45 w short of each end, so they stay
    // inside the rounded caps.
    for (const qreal y : {-w * 0.22, w * 0.22})
        p.drawLine(QPointF(w * 0.45, y), QPointF(len - w * 0.45, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 240));
    // One sugar grain is drawn every 3.5 units, and the count is truncated, so a 56.9-long stick
    // gets 16 grains. The across offset ((i * 7) % 5 - 2) repeats -2, 0, 2, -1, 1 times 0.16 w.
    // This scatters the grains the same way on every draw, with no randomness.
    for (int i = 0; i < int(len / 3.5); ++i)
        p.drawEllipse(QPointF(2.5 + i * 3.5, ((i * 7) % 5 - 2) * w * 0.16), 0.75, 0.75);
    // With the default dipped = 0 no coat is drawn. The coat reaches 0.4 past each side of the
    // stick so that it covers the stick's outline there.
    if (dipped > 0) {
        p.setPen(outline(1.0, QColor(60, 30, 12)));
        p.setBrush(QColor(92, 48, 22));
        QPainterPath coat;
        // The coat covers the stick from its start a up to the fraction dipped of its length. Its
        // end is a wavy edge made from two quadratic curves that swing a little beyond end and
        // back. In the mug below, a = (58, 31) and b = (98, 4) give a length of about 48.3, so
        // with 0.3 the coat ends about 14.5 along.
        const qreal end = len * dipped;
        coat.moveTo(0, -w / 2 - 0.4);
        coat.lineTo(end, -w / 2 - 0.4);
        coat.quadTo(end + 2.5, -w * 0.1, end - 1, w * 0.1);
        coat.quadTo(end + 1.5, w * 0.35, end - 2, w / 2 + 0.4);
        coat.lineTo(0, w / 2 + 0.4);
        coat.closeSubpath();
        p.drawPath(coat);
    }
    p.restore();
}

// Draws one S-shaped wisp per x value, each rising from bottom to top. Since y grows downwards,
// top is the smaller number. h = bottom - top, and the two control points swing 5 units left and
// then 5 right at 30% and 60% of the way up.
void steam(QPainter &p, std::initializer_list<qreal> xs, qreal bottom, qreal top)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 210), 2.6, Qt::SolidLine, Qt::RoundCap));
    for (const qreal x : xs) {
        QPainterPath s;
        s.moveTo(x, bottom);
        const qreal h = bottom - top;
        s.cubicTo(x - 5, bottom - h * 0.3, x + 5, bottom - h * 0.6, x, top);
        p.drawPath(s);
    }
    // The thin grey pass runs only after every white wisp is drawn, and each grey wisp is shifted
    // 1.3 to the right. Each grey line therefore lies on top of its wisp as a shaded edge,
    // whichever wisp overlaps it.
    p.setPen(QPen(QColor(150, 150, 160, 120), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (const qreal x : xs) {
        QPainterPath s;
        s.moveTo(x + 1.3, bottom);
        const qreal h = bottom - top;
        s.cubicTo(x - 3.7, bottom - h * 0.3, x + 6.3, bottom - h * 0.6, x + 1.3, top);
        p.drawPath(s);
    }
}

// A red mug of thick hot chocolate, a churro dipped in it, two more on the
// saucer: nothing like the white coffee cup.
void hotChocolate(QPainter &p)
{
    // The parts are painted back to front: the saucer, the two churros on it, the handle, the mug,
    // the hearts, the rim and chocolate, the drip, the dipped churro and the steam. Each later
    // part covers the earlier ones, so the order decides what shows.
    shadow(p, {72, 93}, 130, 9);
    p.setPen(outline(1.4));
    p.setBrush(QColor(250, 248, 240));
    p.drawEllipse(QPointF(70, 86), 64, 9.5);
    p.setBrush(QColor(232, 228, 218));
    p.drawEllipse(QPointF(70, 85), 44, 5.5);
    // These churros are drawn before the mug, so the mug's base hides their left ends where they
    // meet it.
    churro(p, {78, 83}, {134, 73}, 8.5);
    churro(p, {82, 91}, {137, 85}, 8.5);
    // The handle, then the mug.
    const QColor mug(210, 55, 48);
    // The handle is a whole ellipse, stroked dark and then narrower in the mug's colour. It comes
    // before the body, so the body hides the ellipse's right side and what shows is a loop
    // standing out from the mug.
    QPainterPath handle;
    handle.addEllipse(QPointF(17, 55), 12, 15);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 50, 45), 9.5));
    p.drawPath(handle);
    p.setPen(QPen(mug.darker(110), 6.8));
    p.drawPath(handle);
    // The body narrows from 18..76 at the top (y 30) to 22..72 at the bottom (y 77), and the
    // quadratic curves round off the base corners at y 86.
    QPainterPath body;
    body.moveTo(18, 30);
    body.lineTo(22, 77);
    body.quadTo(24, 86, 33, 86);
    body.lineTo(61, 86);
    body.quadTo(70, 86, 72, 77);
    body.lineTo(76, 30);
    body.closeSubpath();
    // The gradient runs across the body's width, from lighter at the left to darker at the right,
    // which makes the mug look round.
    QLinearGradient g(18, 0, 76, 0);
    g.setColorAt(0, mug.lighter(125));
    g.setColorAt(0.6, mug);
    g.setColorAt(1, mug.darker(120));
    p.setPen(outline(1.6));
    p.setBrush(g);
    p.drawPath(body);
    // White hearts on the mug.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    // Each heart starts at its bottom point (0, 3.5) below the centre h. The two cubic curves are
    // mirror images in x that meet at the dip (0, -2.5).
    for (const QPointF h : {QPointF(34, 56), QPointF(56, 66), QPointF(44, 78)}) {
        QPainterPath heart;
        heart.moveTo(h + QPointF(0, 3.5));
        heart.cubicTo(h + QPointF(-6, -1), h + QPointF(-3, -6), h + QPointF(0, -2.5));
        heart.cubicTo(h + QPointF(3, -6), h + QPointF(6, -1), h + QPointF(0, 3.5));
        p.drawPath(heart);
    }
    // The rim and the thick dark chocolate filling the mug to the top.
    p.setPen(outline(1.6));
    // The rim ellipse has a half width of 29 about x 47, which matches the body's top edge from 18
    // to 76. The chocolate is a smaller ellipse set 0.8 lower, so a band of rim shows around it.
    p.setBrush(QColor(250, 238, 230));
    p.drawEllipse(QPointF(47, 30), 29, 7);
    p.setBrush(QColor(92, 48, 22));
    p.drawEllipse(QPointF(47, 30.8), 25.5, 5.2);
    // A drip over the rim shows how thick it is.
    QPainterPath drip;
    // The drip starts at the left of the rim and hangs down to about y 44, over the mug's side. It
    // is drawn after the rim so that it covers it.
    drip.moveTo(26, 34);
    drip.quadTo(27, 36, 28.5, 37);
    drip.cubicTo(28.5, 44, 34.5, 44, 34.5, 37.6);
    drip.quadTo(36, 37.4, 38, 37.6);
    drip.cubicTo(37, 34, 30, 33, 26, 34);
    p.setPen(outline(1.0, QColor(60, 30, 12)));
    p.drawPath(drip);
    // The pale flat ellipse on the chocolate is a shine on its surface.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 110, 70));
    p.drawEllipse(QPointF(39, 29.5), 8, 1.5);
    // A churro dipped in it.
    churro(p, {58, 31}, {98, 4}, 9, 0.3);
    // The steam comes last, so its two wisps at x 34 and 46 rise over the dipped churro and the
    // rim from y 22 to y 2.
    steam(p, {34, 46}, 22, 2);
}

// A tall glass of pink strawberry milkshake with cream, a strawberry on
// top and a striped straw.
void strawberryMilkshake(QPainter &p)
{
    // The order of parts matters here: the straw, then the glass and shake, then the glass outline
    // and base, then the cream and the strawberry. The cream must come after the straw to hide its
    // lower end.
    shadow(p, {40, 95}, 50, 7);
    // The straw, behind the cream.
    p.save();
    // The straw is drawn in a frame that turns -62 degrees about (47, 36). It runs along the local
    // x axis, 42 long and 6 wide.
    p.translate(47, 36);
    p.rotate(-62);
    p.setPen(outline(1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, -3, 42, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(229, 57, 53));
    // Red stripes are drawn at the even steps i = 0, 2, 4, 6, so they alternate with white. Each
    // one is a parallelogram that slants 3 units from its top edge to its bottom edge.
    for (int i = 0; i < 7; i += 2)
        p.drawPolygon(poly({{i * 6.0, -3}, {i * 6.0 + 4, -3}, {i * 6.0 + 7, 3}, {i * 6.0 + 3, 3}}));
    // The outline is drawn again after the stripes because the stripes cover the first one.
    p.setPen(outline(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, -3, 42, 6));
    p.restore();
    // The glass: pink shake inside, a thick base.
    QPainterPath glass;
    // The glass is a trapezoid that narrows from 12..68 at y 30 to 21..59 at y 86. The shake path
    // below is the same shape set in by about 3 units, so a rim of glass shows around it.
    glass.moveTo(12, 30);
    glass.lineTo(68, 30);
    glass.lineTo(59, 86);
    glass.lineTo(21, 86);
    glass.closeSubpath();
    // The translucent glass fill goes down first, and the shake is painted over it. The glass
    // outline is stroked only after the shake, the highlight and the strawberry bits, so it stays
    // on top of everything inside.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 245, 250, 200));
    p.drawPath(glass);
    QPainterPath shake;
    shake.moveTo(15, 33);
    shake.lineTo(65, 33);
    shake.lineTo(57, 83);
    shake.lineTo(23, 83);
    shake.closeSubpath();
    QLinearGradient g(0, 33, 0, 83);
    g.setColorAt(0, QColor(255, 182, 206));
    g.setColorAt(1, QColor(244, 118, 165));
    p.setBrush(g);
    p.drawPath(shake);
    // A translucent white sliver along the left side is the glass's highlight.
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawPolygon(poly({{19, 36}, {24, 36}, {27, 78}, {24.5, 78}}));
    // Bits of strawberry in the shake.
    p.setBrush(QColor(214, 40, 80, 170));
    for (const QPointF s : {QPointF(36, 50), QPointF(50, 62), QPointF(40, 72), QPointF(54, 44), QPointF(31, 63)})
        p.drawEllipse(s, 1.6, 1.2);
    p.setPen(outline(2.0, QColor(120, 140, 160)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    p.setBrush(QColor(220, 235, 245));
    p.drawRoundedRect(QRectF(19, 85, 42, 7), 2, 2);
    // Cream in puffs over the rim, a strawberry on it.
    QPainterPath cream;
    // The cream is eight overlapping ellipses, with three of them stacked higher in the middle to
    // make a peak.
    for (const QPointF c : {QPointF(18, 29), QPointF(29, 25), QPointF(41, 23), QPointF(53, 25), QPointF(62, 29),
                            QPointF(35, 18), QPointF(48, 18), QPointF(41, 13)})
        cream.addEllipse(c, 8, 6);
    // The winding fill counts the overlaps as inside, and simplified() merges the ellipses into
    // one outline. Only the outer edge is stroked, with no arcs where the puffs cross. Under the
    // default odd-even fill, the overlaps would instead be holes.
    cream.setFillRule(Qt::WindingFill);
    p.setPen(outline(1.3, QColor(170, 160, 160)));
    p.setBrush(QColor(255, 253, 248));
    p.drawPath(cream.simplified());
    // The strawberry goes last, so that it sits on top of the cream.
    drawEmoji(p, QString::fromUtf8("🍓"), QRectF(30, -2, 20, 20));
}

// ---------------------------------------------------------------- school

// A school gym: wall bars, a basketball hoop, a vaulting box, mats on a
// wooden floor.
void gymHall(QPainter &p)
{
    // W = 133 matches the 1.33 aspect this picture has in the list at the end. The clip keeps
    // every shape inside the 133 × 100 frame.
    const qreal W = 133;
    p.setClipRect(QRectF(0, 0, W, 100));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, W, 64), QColor(240, 232, 210));
    // The blue band lies over the bottom 8 units of the wall, just above where the floor starts at
    // y 64.
    p.fillRect(QRectF(0, 56, W, 8), QColor(90, 150, 210));
    QLinearGradient floor(0, 64, 0, 100);
    floor.setColorAt(0, QColor(224, 176, 110));
    floor.setColorAt(1, QColor(196, 140, 80));
    p.fillRect(QRectF(0, 64, W, 36), floor);
    p.setPen(QPen(QColor(180, 125, 70), 0.7));
    // The floor boards are marked by lines at y 72, 80, 88 and 96.
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(0, 64 + i * 8), QPointF(W, 64 + i * 8));
    // The red court line runs across at y 76.
    p.setPen(QPen(QColor(229, 57, 53), 1.4));
    p.drawLine(QPointF(0, 76), QPointF(W, 76));
    // High windows.
    p.setPen(outline(1.1));
    p.setBrush(QColor(170, 215, 250));
    // Four windows are set 31 apart, at x 12, 43, 74 and 105. Each one is 22 wide, so the last
    // ends at 127, inside the 133-wide wall.
    for (int k = 0; k < 4; ++k) {
        const QRectF w(12 + k * 31, 5, 22, 10);
        p.drawRect(w);
        p.drawLine(QPointF(w.center().x(), w.top()), QPointF(w.center().x(), w.bottom()));
    }
    // Wall bars: wooden posts with rungs, two sections.
    for (int s = 0; s < 2; ++s) {
        // There are two sections, at x0 = 5 and x0 = 27. In each, the ten rungs (y 21 to 66) are
        // drawn before the posts, so the posts at x0 and x0 + 17 cover the rung ends.
        const qreal x0 = 5 + s * 22;
        p.setPen(outline(1.0, QColor(120, 75, 35)));
        p.setBrush(QColor(205, 150, 85));
        for (int r = 0; r < 10; ++r)
            p.drawRoundedRect(QRectF(x0 + 2, 21 + r * 5, 16, 2.2), 1, 1);
        p.setBrush(QColor(170, 110, 55));
        p.drawRect(QRectF(x0, 18, 3, 52));
        p.drawRect(QRectF(x0 + 17, 18, 3, 52));
    }
    // Basketball hoop.
    p.setPen(outline(1.2));
    // The backboard comes first, then the red target square on it.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(102, 18, 24, 17));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(229, 57, 53), 1.2));
    p.drawRect(QRectF(109, 25, 10, 7));
    p.setPen(QPen(Qt::white, 0.9));
    // Five net strings run from the rim's width (108..120 at y 36) to a narrower bottom (110..118
    // at y 45). One line crosses them at y 40.
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(108 + k * 3, 36), QPointF(110 + k * 2, 45));
    p.drawLine(QPointF(109, 40), QPointF(119, 40));
    // The orange rim is a flat ellipse drawn last, so that it lies over the tops of the strings.
    p.setPen(QPen(QColor(255, 120, 0), 1.8));
    p.drawEllipse(QPointF(114, 36), 7, 1.8);
    // A vaulting box: stacked wooden layers and a padded top.
    p.setPen(outline(1.2));
    // The box is built from the bottom up: layer k runs from y 74 - 6k to y 80 - 6k and is set in
    // 1.4 k on each side, so it tapers. The colours alternate by k. The top layer (k = 3) spans y
    // 56..62, and the pad then sits at y 52..56.
    for (int k = 0; k < 4; ++k) {
        const qreal y = 80 - k * 6, inset = k * 1.4;
        p.setBrush(k % 2 ? QColor(214, 160, 96) : QColor(196, 140, 80));
        p.drawPolygon(poly({{74 + inset, y - 6}, {102 - inset, y - 6}, {103 - inset, y}, {73 + inset, y}}));
    }
    p.setBrush(QColor(250, 244, 225));
    p.drawRoundedRect(QRectF(78, 52, 20, 4), 2, 2);
    // Mats on the floor, with their thickness.
    auto mat = [&](QPolygonF top, const QColor &c) {
        // The mat's thickness is a band under its front edge. Its corners are top[3] and top[2],
        // the same two moved down 4, so top must list its corners in the order back left, back
        // right, front right, front left. The side is drawn darker and before the top, with the
        // pen that is current when mat is called.
        QPolygonF side({top[3], top[2], top[2] + QPointF(0, 4), top[3] + QPointF(0, 4)});
        p.setBrush(c.darker(130));
        p.drawPolygon(side);
        p.setBrush(c);
        p.drawPolygon(top);
    };
    // The blue mat is drawn first and the red one second, as each is a separate call.
    mat(poly({{18, 78}, {64, 78}, {70, 90}, {10, 90}}), QColor(30, 110, 210));
    mat(poly({{96, 84}, {126, 84}, {131, 94}, {92, 94}}), QColor(229, 57, 53));
    // This line is a seam across the blue mat, from its back edge to its front.
    p.setPen(QPen(QColor(20, 80, 160), 0.8));
    p.drawLine(QPointF(41, 78), QPointF(40, 90));
    // A ball on the floor.
    p.setPen(outline(1.1));
    // The ball sits on the floor at (82, 88), with a radius of 5.5.
    p.setBrush(QColor(255, 140, 20));
    p.drawEllipse(QPointF(82, 88), 5.5, 5.5);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(76.5, 88), QPointF(87.5, 88));
    // The angles for drawArc are in sixteenths of a degree. A start at 90 degrees with a span of
    // 180 draws the left half of a narrow ellipse, which is the ball's curved seam.
    p.drawArc(QRectF(79, 82.5, 6, 11), 90 * 16, 180 * 16);
}

// An abacus with the rows counting one to five, the numerals beside them.
void abacus(QPainter &p)
{
    // Row r shows r + 1 beads pushed to the left and its other 10 - (r + 1) beads pushed to the
    // right. The gap between the two groups is what shows the count.
    shadow(p, {66, 95}, 100, 7);
    static const QColor rows[] = {QColor(229, 57, 53), QColor(255, 152, 0), QColor(253, 216, 53), QColor(67, 160, 71),
                                  QColor(30, 110, 220)};
    // left and right are the ends of the wires. The posts sit just outside them, and the top and
    // bottom bars reach from left - 8 to right + 10.
    const qreal left = 22, right = 116;
    p.setPen(outline(1.6));
    p.setBrush(QColor(170, 110, 55));
    p.drawRoundedRect(QRectF(left - 6, 6, 6, 86), 2, 2);
    p.drawRoundedRect(QRectF(right, 6, 6, 86), 2, 2);
    p.setBrush(QColor(200, 140, 75));
    p.drawRoundedRect(QRectF(left - 8, 4, right - left + 18, 7), 3, 3);
    p.drawRoundedRect(QRectF(left - 8, 85, right - left + 18, 7), 3, 3);
    // Beads are 7.6 apart along the wire. Each bead has a half width of 3.6 and a half height of
    // 3.6 × 1.25.
    const qreal pitch = 7.6, rad = 3.6;
    for (int r = 0; r < 5; ++r) {
        // The five rows are 14.5 apart, at y 20, 34.5, 49, 63.5 and 78.
        const qreal y = 20 + r * 14.5;
        p.setPen(QPen(QColor(120, 120, 130), 1.2));
        p.drawLine(QPointF(left, y), QPointF(right, y));
        const int counted = r + 1;
        p.setPen(outline(1.0, rows[r].darker(150)));
        for (int k = 0; k < 10; ++k) {
            // Counted beads are placed from the left end, and the rest are counted back from the
            // right end, so bead 9 always touches the right post. For example, in row 2 (three
            // counted), beads 0 to 2 sit at 26.2, 33.8 and 41.4, bead 3 at 116 - 4.2 - 6 × 7.6 =
            // 66.2, and bead 9 at 111.8.
            const qreal x = k < counted ? left + rad + 0.6 + k * pitch : right - rad - 0.6 - (9 - k) * pitch;
            // The gradient's centre is set up and to the left of the bead, and its radius is 1.6
            // times the bead's, which puts a highlight on the bead. Uncounted beads use a lighter
            // shade, so the counted ones stand out.
            QRadialGradient shade(QPointF(x - 1.2, y - 1.5), rad * 1.6);
            const QColor c = k < counted ? rows[r] : rows[r].lighter(150);
            shade.setColorAt(0, c.lighter(140));
            shade.setColorAt(1, c);
            p.setBrush(shade);
            p.drawEllipse(QPointF(x, y), rad, rad * 1.25);
        }
        // The numeral goes in a 13-unit box at the far left, before the left post at x 16.
        drawFittedText(p, QString::number(counted), QRectF(0, y - 6.5, 13, 13), comicFont(30), rows[r].darker(120),
                       Qt::white, 1.2);
    }
}

// ---------------------------------------------------------------- weather

// A street in fog: lamp posts, trees and houses grow fainter the further
// away they stand, and white bands of mist lie across them.
void foggyStreet(QPainter &p)
{
    // Everything is painted from far to near. After the far row and after the middle row, a veil
    // of fog covers the whole picture, so the earlier rows end up dimmer than the later ones.
    const qreal W = 133, H = 100;
    p.setClipRect(QRectF(0, 0, W, H));
    p.fillRect(QRectF(0, 0, W, H), QColor(206, 213, 220));
    // Pavements and the road running away to the horizon.
    p.setPen(Qt::NoPen);
    // Both the pavement and the road are trapezoids that meet the horizon at y 46. The road
    // narrows from 22..111 at the bottom to 64..69 there.
    p.setBrush(QColor(175, 178, 182));
    p.drawPolygon(poly({{0, 100}, {W, 100}, {71, 46}, {62, 46}}));
    p.setBrush(QColor(110, 115, 122));
    p.drawPolygon(poly({{22, 100}, {111, 100}, {69, 46}, {64, 46}}));
    p.setBrush(QColor(245, 245, 235));
    // The centre dashes use a parameter t from 0 at the horizon to 1 at the bottom, with y = 46 +
    // 54 t² and a half width of 0.3 + 2.2 t². Squaring t gives the perspective. Dash 0 (t from
    // 0.08 to 0.18) covers y 46.3..47.7, and dash 4 (t from 0.84 to 0.94) covers y 84.1..93.7 with
    // half widths of 1.85 to 2.24.
    for (int k = 0; k < 5; ++k) {
        const qreal t0 = 0.08 + k * 0.19, t1 = t0 + 0.1;
        const auto y = [](qreal t) { return 46 + 54 * t * t; };
        const qreal w0 = 0.3 + 2.2 * t0 * t0, w1 = 0.3 + 2.2 * t1 * t1;
        p.drawPolygon(poly({{66.5 - w0, y(t0)}, {66.5 + w0, y(t0)}, {66.5 + w1, y(t1)}, {66.5 - w1, y(t1)}}));
    }
    // Three rows of things at the roadside, far to near; after each row a
    // veil of fog, strongest near the horizon, covers all that lies behind.
    const auto veil = [&](int alpha) {
        // The veil is a vertical gradient. It holds the full alpha from y 20 down to y 56 (45% of
        // the way), then fades to a third of the alpha at the bottom, so the fog is thickest near
        // the horizon. Above y 20, the gradient's first colour carries on.
        QLinearGradient g(0, 20, 0, 100);
        g.setColorAt(0, QColor(240, 243, 246, alpha));
        g.setColorAt(0.45, QColor(240, 243, 246, alpha));
        g.setColorAt(1, QColor(240, 243, 246, alpha / 3));
        p.fillRect(QRectF(0, 0, W, H), g);
    };
    // The size of every part follows the pole height h: the pen is 0.05 h, the arm is 0.18 h and
    // the halo's radius is 0.45 h. With h = 24 the halo's radius is 10.8, and with h = 66 it is
    // 29.7. The halo is drawn before the pole, so it glows behind the post.
    const auto lamp = [&](QPointF base, qreal h, bool lit) {
        p.setPen(Qt::NoPen);
        if (lit) {
            QRadialGradient halo(base + QPointF(h * 0.18, -h), h * 0.45);
            halo.setColorAt(0, QColor(255, 240, 170, 230));
            halo.setColorAt(1, QColor(255, 240, 170, 0));
            p.setBrush(halo);
            p.drawEllipse(base + QPointF(h * 0.18, -h), h * 0.45, h * 0.45);
        }
        p.setPen(QPen(QColor(55, 60, 70), h * 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base, base + QPointF(0, -h));
        p.drawLine(base + QPointF(0, -h), base + QPointF(h * 0.18, -h));
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? QColor(255, 225, 110) : QColor(90, 95, 105));
        p.drawEllipse(base + QPointF(h * 0.2, -h + h * 0.05), h * 0.06, h * 0.05);
    };
    // The trunk is 0.45 h tall and 0.1 h wide. The crown is an ellipse centred 0.68 h above the
    // base, so it overlaps the top of the trunk.
    const auto tree = [&](QPointF base, qreal h, const QColor &leaf) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(95, 70, 50));
        p.drawRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.45, h * 0.1, h * 0.45));
        p.setBrush(leaf);
        p.drawEllipse(base + QPointF(0, -h * 0.68), h * 0.3, h * 0.32);
    };
    // The roof overhangs the wall by 8% of its width on each side and rises 45% of the wall's
    // height. The one lit window takes a fifth of the width, starting a fifth in from the left.
    const auto house = [&](QRectF r, const QColor &wall) {
        p.setPen(Qt::NoPen);
        p.setBrush(wall);
        p.drawRect(r);
        p.setBrush(QColor(180, 90, 60));
        p.drawPolygon(poly({{r.left() - r.width() * 0.08, r.top()}, {r.center().x(), r.top() - r.height() * 0.45},
                            {r.right() + r.width() * 0.08, r.top()}}));
        p.setBrush(QColor(255, 225, 130));
        p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.3, r.width() * 0.2, r.height() * 0.25));
    };
    // The far row goes first: two small houses and two trees at the horizon. Then comes the
    // strongest veil (200).
    house(QRectF(38, 34, 16, 13), QColor(120, 130, 150));
    house(QRectF(80, 33, 18, 14), QColor(150, 120, 110));
    tree({58, 47}, 12, QColor(60, 120, 70));
    tree({77, 47}, 11, QColor(60, 120, 70));
    // What comes after this call is drawn over the first veil: the bigger houses, the lamps and
    // the bus. A second veil follows.
    veil(200);
    house(QRectF(8, 34, 24, 22), QColor(230, 190, 120));
    house(QRectF(104, 33, 26, 23), QColor(200, 120, 100));
    lamp({50, 60}, 24, true);
    lamp({86, 60}, 24, true);
    // A red bus coming out of the fog, its lights on: the one bright thing,
    // half hidden by the mist, says "fog" even at a small size.
    {
        // The bus is drawn after the middle-row lamps and before the second veil. The veil of 150
        // half hides it, but leaves it brighter than the far row.
        const QRectF bus(53, 58, 27, 25);
        p.setPen(QPen(QColor(120, 30, 30), 0.8));
        p.setBrush(QColor(215, 45, 45));
        p.drawRoundedRect(bus, 2.5, 2.5);
        p.setBrush(QColor(190, 215, 235));
        p.drawRoundedRect(QRectF(bus.left() + 2.5, bus.top() + 3, bus.width() - 5, 9), 1.2, 1.2);
        p.setBrush(QColor(60, 60, 65));
        p.drawRect(QRectF(bus.left() + 3, bus.bottom(), 4, 3));
        p.drawRect(QRectF(bus.right() - 7, bus.bottom(), 4, 3));
        // Each headlight is a soft radial glow 7 across at a lower corner of the bus, with a small
        // solid light drawn over its centre.
        for (qreal x : {bus.left() + 5.0, bus.right() - 5.0}) {
            QRadialGradient beam(QPointF(x, bus.bottom() - 5), 7);
            beam.setColorAt(0, QColor(255, 245, 190, 240));
            beam.setColorAt(1, QColor(255, 245, 190, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(beam);
            p.drawEllipse(QPointF(x, bus.bottom() - 5), 7, 7);
            p.setBrush(QColor(255, 240, 160));
            p.drawEllipse(QPointF(x, bus.bottom() - 5), 2, 2);
        }
    }
    // Only the big tree and the two tall lamps come after this veil, so they are the clearest
    // things in the picture.
    veil(150);
    tree({8, 96}, 48, QColor(70, 140, 70));
    lamp({28, 98}, 66, true);
    lamp({108, 98}, 66, true);
    // Bands of mist drifting across.
    p.setPen(Qt::NoPen);
    // The three bands lie lower and grow more transparent in turn, with alpha 170, 150 and 120.
    for (const auto &[y, h, alpha] : {std::tuple{30.0, 9.0, 170}, std::tuple{52.0, 7.0, 150}, std::tuple{72.0, 8.0, 120}}) {
        QPainterPath band;
        band.moveTo(-2, y);
        // The top edge is nine quadratic curves, each 17 wide, from x -2 to x 153. The control
        // point alternates between 2.5 below and 2.5 above the line, which makes it wave. The edge
        // runs past W, and the clip trims it.
        for (int k = 0; k <= 8; ++k)
            band.quadTo(k * 17 + 8.5, y - (k % 2 ? 2.5 : -2.5), k * 17 + 17, y);
        band.lineTo(W + 2, y + h);
        // The bottom edge comes back from W + 2 to x -17, with curves mirrored in the same way, so
        // the band closes into a wavy strip h thick.
        for (int k = 8; k >= 0; --k)
            band.quadTo(k * 17 - 8.5, y + h + (k % 2 ? 2.5 : -2.5), k * 17 - 17, y + h);
        band.closeSubpath();
        p.setBrush(QColor(250, 251, 253, alpha));
        p.drawPath(band);
    }
}

// ---------------------------------------------------------------- leisure

// At the cinema: a big screen between red curtains, rows of seats, and a
// striped box of popcorn in front.
void cinema(QPainter &p)
{
    // The clip and background cover the 133 × 100 frame that the 1.33 aspect in the list gives.
    const qreal W = 133;
    p.setClipRect(QRectF(0, 0, W, 100));
    p.fillRect(QRectF(0, 0, W, 100), QColor(40, 28, 60));
    // The screen and the film on it: a hill, a sun, a bird.
    const QRectF screen(20, 8, 93, 50);
    // A translucent rounded rectangle, 3 units larger on every side than the screen, gives the
    // screen its glow.
    QPainterPath glowPath;
    glowPath.addRoundedRect(screen.adjusted(-3, -3, 3, 3), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230, 60));
    p.drawPath(glowPath);
    // The clip set here replaces the frame clip with the screen rectangle, so the hills centred
    // below the screen show only their tops. The restore brings the frame clip back.
    p.save();
    p.setClipRect(screen);
    QLinearGradient sky(screen.topLeft(), screen.bottomLeft());
    sky.setColorAt(0, QColor(120, 195, 250));
    sky.setColorAt(1, QColor(215, 240, 255));
    p.fillRect(screen, sky);
    p.setBrush(QColor(110, 190, 80));
    // The hill centres are below the screen's bottom edge at y 58, so only their upper arcs show.
    p.drawEllipse(QPointF(50, 70), 55, 24);
    p.setBrush(QColor(80, 165, 65));
    p.drawEllipse(QPointF(105, 72), 40, 22);
    p.setBrush(QColor(255, 210, 50));
    p.drawEllipse(QPointF(95, 22), 7, 7);
    p.setPen(QPen(QColor(60, 60, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath bird;
    bird.moveTo(44, 24);
    bird.quadTo(47, 20, 50, 24);
    bird.quadTo(53, 20, 56, 24);
    p.drawPath(bird);
    p.restore();
    p.setPen(outline(1.2, QColor(20, 15, 30)));
    p.setBrush(Qt::NoBrush);
    // The screen's border is stroked after the restore, so that it is not clipped away.
    p.drawRect(screen);
    // Curtains gathered at each side.
    for (int side = 0; side < 2; ++side) {
        // Side 0 starts at the left edge with dir = 1, and side 1 is its mirror image from x = W
        // with dir = -1. Each curtain is 26 wide at the top and pinches in to about 12 at mid
        // height.
        QPainterPath c;
        const qreal x0 = side ? W : 0, dir = side ? -1 : 1;
        c.moveTo(x0, 0);
        c.lineTo(x0 + dir * 26, 0);
        c.cubicTo(x0 + dir * 20, 20, x0 + dir * 12, 36, x0 + dir * 16, 66);
        c.lineTo(x0, 66);
        c.closeSubpath();
        // The gradient has seven stops, from 0 to 1, that alternate dark and light across the
        // curtain's 26-unit width. These read as the folds of the cloth.
        QLinearGradient g(x0, 0, x0 + dir * 26, 0);
        for (int k = 0; k <= 6; ++k)
            g.setColorAt(k / 6.0, k % 2 ? QColor(150, 20, 35) : QColor(205, 40, 55));
        p.setPen(outline(1.0, QColor(90, 10, 20)));
        p.setBrush(g);
        p.drawPath(c);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 20, 35));
    // The pelmet across the top is drawn after the curtains, so it covers their top edges.
    p.drawRect(QRectF(0, 0, W, 5));
    // Rows of seats in the dark.
    for (int row = 0; row < 2; ++row) {
        // Row 0 starts at y 66, with seats 13 wide set 15 apart. Row 1 starts at y 80, with seats
        // 15 wide set 17 apart and offset by 6, so the backs stagger. The last seat in each row
        // runs past W and is clipped.
        const qreal y = 66 + row * 14, w = 13 + row * 2;
        // The second row's red is 20 lighter, so it reads as nearer.
        for (qreal x = -4 + row * 6; x < W; x += w + 2) {
            p.setPen(outline(0.8, QColor(60, 10, 20)));
            p.setBrush(QColor(170 + row * 20, 35, 50));
            p.drawRoundedRect(QRectF(x, y, w, 14), 4, 4);
        }
    }
    // The popcorn box, big in front.
    const QPolygonF box = poly({{88, 54}, {124, 54}, {119, 99}, {93, 99}});
    // The popcorn goes down before the box, so the box covers the lower kernels. The eleven
    // ellipses are merged into one outline, in the same way as the cream of the milkshake.
    QPainterPath cornPath;
    for (const QPointF c : {QPointF(91, 52), QPointF(98, 48), QPointF(106, 46), QPointF(114, 48), QPointF(121, 52),
                            QPointF(95, 42), QPointF(103, 40), QPointF(111, 40), QPointF(118, 44), QPointF(107, 34),
                            QPointF(99, 36)})
        cornPath.addEllipse(c, 5, 4.6);
    // The winding fill makes the overlaps count as inside; without it, simplified() would leave
    // holes.
    cornPath.setFillRule(Qt::WindingFill);
    p.setPen(outline(1.0, QColor(180, 140, 60)));
    p.setBrush(QColor(255, 246, 210));
    p.drawPath(cornPath.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 205, 90));
    for (const QPointF c : {QPointF(97, 46), QPointF(110, 43), QPointF(104, 37), QPointF(118, 49)})
        p.drawEllipse(c, 1.8, 1.4);
    // The box is clipped to its own trapezoid. The white and red are then filled over a larger
    // rectangle, and the clip cuts them to the box's shape. The restore removes this clip before
    // the outline is drawn.
    p.save();
    QPainterPath boxPath;
    boxPath.addPolygon(box);
    p.setClipPath(boxPath);
    p.fillRect(QRectF(85, 50, 42, 52), Qt::white);
    p.setBrush(QColor(220, 40, 45));
    // The top edge, from 88 to 124, is 36 wide, which is 5 × 7.2. The bottom edge, from 93 to 119,
    // is 26 wide, which is 5 × 5.2. So stripes k = 0, 2 and 4, stepping 7.2 at the top and 5.2 at
    // the bottom, follow the taper and leave four white gaps between and beside them.
    for (int k = 0; k < 5; k += 2)
        p.drawPolygon(poly({{88 + k * 7.2, 54}, {95.2 + k * 7.2, 54}, {94.5 + k * 5.2, 99}, {89.3 + k * 5.2, 99}}));
    p.restore();
    // The outline is drawn after the restore, so that it is not clipped to the inside of the box.
    p.setPen(outline(1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(box);
}

// A swing set on the grass with two seats.
void swings(QPainter &p)
{
    // W = 120 matches the 1.2 aspect in the list. The two sandy patches sit under the seats, at x
    // 42 and 80.
    const qreal W = 120;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 200, 95));
    p.drawEllipse(QPointF(W / 2, 90), 62, 10);
    p.setBrush(QColor(225, 200, 140));
    p.drawEllipse(QPointF(42, 90), 14, 4);
    p.drawEllipse(QPointF(80, 90), 14, 4);
    // The frame pens differ in width by 2, which leaves an edge of 1 unit on each side of the
    // blue.
    const QPen frame(QColor(30, 110, 210), 5, Qt::SolidLine, Qt::RoundCap);
    const QPen frameEdge(QColor(20, 60, 120), 7, Qt::SolidLine, Qt::RoundCap);
    const QLineF legs[] = {{QPointF(10, 90), QPointF(20, 10)}, {QPointF(30, 90), QPointF(20, 10)},
                           {QPointF(90, 90), QPointF(100, 10)}, {QPointF(110, 90), QPointF(100, 10)},
                           {QPointF(20, 10), QPointF(100, 10)}};
    // Every leg and the top bar are drawn first with the wide dark pen, and only then with the
    // blue one. This way no dark edge crosses the blue where the bars meet.
    for (const QPen &pen : {frameEdge, frame}) {
        p.setPen(pen);
        for (const QLineF &l : legs)
            p.drawLine(l);
    }
    const QColor seats[] = {QColor(229, 57, 53), QColor(255, 193, 7)};
    for (int i = 0; i < 2; ++i) {
        // The seats are centred at x 42 and 80, and the second seat hangs 2 units higher. Its
        // ropes leave the bar at y 12 and end 4 units to the right of where they start.
        const qreal cx = 42 + i * 38, seatY = 70 - i * 2;
        const qreal swingX = i ? 4 : 0; // the second one swinging a little
        p.setPen(QPen(QColor(90, 90, 100), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 8, 12), QPointF(cx - 8 + swingX, seatY));
        p.drawLine(QPointF(cx + 8, 12), QPointF(cx + 8 + swingX, seatY));
        p.setPen(outline(1.3));
        p.setBrush(seats[i]);
        p.drawRoundedRect(QRectF(cx - 11 + swingX, seatY - 1, 22, 5), 2, 2);
    }
}

// ---------------------------------------------------------------- animals and fruit

// A ginger cat curled up asleep: eyes shut, tail wrapped round, head on its paws.
void catAsleep(QPainter &p)
{
    // The order matters here: the body, then the tail, then the paws, then the head. Each later
    // part covers the earlier ones, so the head lies on the paws and the paws on the tail.
    const QColor fur(240, 162, 78), stripe(200, 110, 40), edge(110, 65, 30);
    shadow(p, {72, 90}, 120, 9);
    // Body: a round loaf with stripes.
    QPainterPath body;
    // The body path is kept so that it can serve as a clip for the stripes.
    body.addEllipse(QPointF(78, 60), 46, 28);
    p.setPen(outline(1.6, edge));
    p.setBrush(fur);
    p.drawPath(body);
    // Each stripe is the arc from 30 to 150 degrees across the top of a tall ellipse. The five
    // ellipses step 11 units to the right, and the clip cuts the stripes off at the body's edge.
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(stripe, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 5; ++k)
        p.drawArc(QRectF(62 + k * 11, 30, 22, 34), 30 * 16, 120 * 16);
    p.restore();
    // The tail wrapped round the front.
    QPainterPath tail;
    // The tail is stroked with the two-pass edge, 9 wide, from the body's right end, round the
    // front, to the paws.
    tail.moveTo(121, 66);
    tail.cubicTo(126, 88, 90, 92, 60, 88);
    tail.quadTo(46, 86, 44, 80);
    strokeWithEdge(p, tail, 9, fur, edge);
    p.setPen(QPen(stripe, 2.6, Qt::SolidLine, Qt::RoundCap));
    // The tail stripes sit at x 104, 88 and 72. The first one is set 3 units higher, at y 86, to
    // follow the tail's curve there.
    for (const qreal x : {104.0, 88.0, 72.0}) {
        const qreal y = x > 100 ? 86 : 89;
        p.drawLine(QPointF(x, y - 3.5), QPointF(x - 1, y + 3.5));
    }
    // Front paws under the chin.
    p.setPen(outline(1.3, edge));
    // The paws are drawn before the head, so the head's lower edge lies over them.
    p.setBrush(fur.lighter(108));
    p.drawEllipse(QPointF(36, 80), 9, 5);
    p.drawEllipse(QPointF(50, 82), 9, 5);
    // Head resting on the paws, tilted.
    p.save();
    // The head is drawn in a frame placed at (36, 60) and turned by -12 degrees. The save and the
    // restore at the end hold this transform.
    p.translate(36, 60);
    p.rotate(-12);
    p.setPen(outline(1.5, edge));
    p.setBrush(fur);
    // The ears are drawn before the head ellipse, so the head covers their bases. The smaller pink
    // triangles inside them are the inner ears.
    p.drawPolygon(poly({{-17, -8}, {-15, -30}, {-3, -15}}));
    p.drawPolygon(poly({{17, -8}, {15, -30}, {3, -15}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 180, 180));
    p.drawPolygon(poly({{-14, -12}, {-13.5, -25}, {-6, -15}}));
    p.drawPolygon(poly({{14, -12}, {13.5, -25}, {6, -15}}));
    p.setPen(outline(1.5, edge));
    p.setBrush(fur);
    // The three stripe marks on the forehead are drawn after the head ellipse, so that they lie on
    // top of it.
    p.drawEllipse(QPointF(0, 0), 21, 17);
    p.setPen(QPen(stripe, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -16), QPointF(0, -10));
    p.drawLine(QPointF(-5, -15), QPointF(-4, -10));
    p.drawLine(QPointF(5, -15), QPointF(4, -10));
    // White muzzle, closed eyes, a little nose, whiskers.
    p.setPen(Qt::NoPen);
    // The muzzle comes before the nose and mouth, which are drawn on top of it.
    p.setBrush(QColor(255, 245, 232));
    p.drawEllipse(QPointF(0, 7), 10, 7);
    p.setPen(QPen(QColor(60, 35, 20), 1.7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // An arc starting at 200 degrees and spanning 140 runs through 270, the bottom of the ellipse.
    // That gives a downward curve, which reads as a shut eye. The mouth below and the lion's eyes
    // use the same angles.
    p.drawArc(QRectF(-13, -5, 9, 6), 200 * 16, 140 * 16);
    p.drawArc(QRectF(4, -5, 9, 6), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 110, 120));
    p.drawPolygon(poly({{-2.4, 3}, {2.4, 3}, {0, 5.6}}));
    p.setPen(QPen(QColor(60, 35, 20), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(-4, 4.5, 4, 4), 200 * 16, 140 * 16);
    p.drawArc(QRectF(0, 4.5, 4, 4), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(120, 90, 70), 0.7));
    // s = -1 gives the whiskers on the left and s = 1 those on the right, mirrored about the
    // head's centre.
    for (const int s : {-1, 1}) {
        p.drawLine(QPointF(s * 7, 6), QPointF(s * 22, 3));
        p.drawLine(QPointF(s * 7, 8), QPointF(s * 22, 9));
    }
    p.restore();
}

// A guinea pig seen from the side: a round tricolour body with no tail,
// small round ears and tiny feet; nothing like the hamster's face.
void guineaPig(QPainter &p)
{
    // The feet are drawn first, so the body hides their tops. Then come the white body, the
    // patches clipped to it, the outline again, and the face.
    const QColor edge(110, 75, 50), ginger(228, 150, 70), brown(120, 80, 50), white(252, 248, 240);
    shadow(p, {72, 90}, 118, 9);
    // Tiny feet under the body.
    p.setPen(outline(1.2, edge));
    p.setBrush(QColor(245, 190, 180));
    for (const qreal x : {40.0, 56.0, 96.0, 112.0})
        p.drawEllipse(QPointF(x, 86), 5, 3.2);
    // The body is a closed loop of four cubic curves. It is round at the front (x 20) and the back
    // (x 132), with no tail.
    QPainterPath body;
    body.moveTo(20, 62);
    body.cubicTo(18, 34, 50, 22, 82, 24);
    body.cubicTo(118, 26, 136, 44, 132, 66);
    body.cubicTo(130, 84, 110, 88, 80, 88);
    body.cubicTo(44, 88, 22, 84, 20, 62);
    body.closeSubpath();
    p.setPen(outline(1.6, edge));
    p.setBrush(white);
    p.drawPath(body);
    // Patches: ginger on the head, brown and ginger on the back.
    p.save();
    // The patches are clipped to the body so they keep its shape. The white line painted over the
    // ginger head patch is a blaze down the face.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(ginger);
    p.drawEllipse(QPointF(30, 46), 24, 26);
    p.drawEllipse(QPointF(118, 52), 22, 30);
    p.setBrush(brown);
    p.drawEllipse(QPointF(78, 30), 26, 16);
    p.setPen(QPen(white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 40), QPointF(18, 72));
    p.restore();
    // The outline is stroked again after the patches, because the patches cover the inner half of
    // the first stroke.
    p.setPen(outline(1.6, edge));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // Ear, eye, nose, whiskers.
    p.setBrush(QColor(240, 170, 160));
    // The ear is drawn with the edge outline pen still set from the step above, and a pink brush.
    p.drawEllipse(QPointF(44, 30), 7, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 20));
    // The white dot offset up and to the right of the eye's centre is the catch light.
    p.drawEllipse(QPointF(32, 46), 3.6, 3.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(33.2, 44.8), 1.2, 1.2);
    p.setBrush(QColor(230, 120, 130));
    p.drawEllipse(QPointF(18.5, 58), 2.4, 2);
    p.setPen(QPen(QColor(90, 70, 60), 0.7));
    p.drawLine(QPointF(20, 60), QPointF(6, 56));
    p.drawLine(QPointF(20, 61), QPointF(6, 63));
    p.setPen(QPen(edge, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The small arc under the nose, from 200 to 320 degrees, is the mouth.
    p.drawArc(QRectF(16, 59, 6, 5), 200 * 16, 120 * 16);
}

// A whole watermelon, big, round and striped green.
void wholeWatermelon(QPainter &p)
{
    // The melon is an ellipse with a half width of 68 and a half height of 40 about (75, 52). Its
    // gradient centre is moved up and to the left to give it a lit side.
    shadow(p, {75, 93}, 130, 10);
    const QPointF c(75, 52);
    const qreal rx = 68, ry = 40;
    QPainterPath melon;
    melon.addEllipse(c, rx, ry);
    // The gradient's radius is 1.1 times the half width, so the darker green reaches the far edge.
    QRadialGradient g(c - QPointF(20, 15), rx * 1.1);
    g.setColorAt(0, QColor(150, 210, 100));
    g.setColorAt(1, QColor(80, 160, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(melon);
    // Dark zig-zag stripes from end to end.
    p.save();
    p.setClipPath(melon);
    p.setBrush(Qt::NoBrush);
    // Each stripe is a line of longitude on an egg shape seen from the side. x sweeps from the
    // left end to the right end, while y = c.y - ry sin t cos phi. With k = 1..7, phi = k π / 8: k
    // = 4 gives the middle line y = 52, k below 4 gives arcs above it and k above 4 gives arcs
    // below it.
    for (int k = 1; k < 8; ++k) {
        const qreal phi = k * M_PI / 8;
        QPainterPath s;
        for (int i = 0; i <= 60; ++i) {
            const qreal t = i * M_PI / 60;
            // The term 1.6 sin(1.3 i) adds the zig-zag wobble along each stripe. There are 61
            // points per stripe.
            const QPointF pt(c.x() - rx * std::cos(t), c.y() - ry * std::sin(t) * std::cos(phi) + 1.6 * std::sin(i * 1.3));
            i ? s.lineTo(pt) : s.moveTo(pt);
        }
        // The width is 2 + 6 sin phi, so stripes near the middle are wider. k = 4 is 8 wide, while
        // k = 1 and k = 7 are about 4.3 wide, as if they were seen edge on.
        p.setPen(QPen(QColor(30, 100, 40), 2 + 6 * std::sin(phi), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(s);
    }
    p.restore();
    // The outline is stroked after the restore, over the stripes, so that they do not cover the
    // rim.
    p.setPen(outline(1.8, QColor(25, 80, 30)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(melon);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 80));
    p.drawEllipse(QPointF(50, 30), 20, 7);
    // The stalk.
    QPainterPath stalk;
    // The stalk starts near the right end of the melon, just inside x 143 (c.x + rx).
    stalk.moveTo(141, 50);
    stalk.cubicTo(147, 46, 146, 40, 149, 38);
    strokeWithEdge(p, stalk, 2.4, QColor(140, 110, 60));
}

// An elephant seen from the front: huge ears, trunk, tusks.
void elephantFront(QPainter &p)
{
    // The ears are drawn first, then the head, the tusks and the trunk. Each later part covers the
    // inner ends of the earlier ones.
    const QColor grey(160, 170, 186), inner(232, 186, 196), edge(70, 75, 90);
    shadow(p, {65, 95}, 80, 7);
    // s = -1 builds the left ear and s = 1 its mirror image. c is the ear's centre, 38 units out
    // from the middle at x 65.
    for (const int s : {-1, 1}) {
        QPainterPath ear;
        const QPointF c(65 + s * 38, 44);
        ear.moveTo(65 + s * 14, 22);
        ear.cubicTo(c.x() + s * 10, 2, c.x() + s * 34, 18, c.x() + s * 28, 48);
        ear.cubicTo(c.x() + s * 24, 74, c.x() + s * 2, 80, 65 + s * 18, 62);
        ear.closeSubpath();
        p.setPen(outline(1.8, edge));
        p.setBrush(grey);
        p.drawPath(ear);
        p.setPen(Qt::NoPen);
        p.setBrush(inner);
        // The inner ear is the same ear path scaled by 0.7 by 0.72. The scale is taken about (c.x
        // + 2s, 45): the shape is translated there, scaled, then translated back, so it stays
        // inside the ear.
        p.drawPath(QTransform()
                       .translate(c.x() + s * 2, 45)
                       .scale(0.7, 0.72)
                       .translate(-(c.x() + s * 2), -45)
                       .map(ear));
    }
    // Head.
    p.setPen(outline(1.8, edge));
    p.setBrush(grey);
    // The head is drawn after the ears, so it hides the inner edges of both.
    p.drawEllipse(QPointF(65, 40), 25, 27);
    // Tusks.
    for (const int s : {-1, 1}) {
        // Each tusk is a closed crescent made of two quadratic curves. It runs from beside the
        // trunk's root out to a point 21 units from the middle.
        QPainterPath tusk;
        tusk.moveTo(65 + s * 9, 58);
        tusk.quadTo(65 + s * 17, 70, 65 + s * 21, 72);
        tusk.quadTo(65 + s * 13, 71, 65 + s * 5, 62);
        tusk.closeSubpath();
        p.setPen(outline(1.2, edge));
        p.setBrush(QColor(255, 252, 240));
        p.drawPath(tusk);
    }
    // Trunk hanging down and curling up at the end.
    QPainterPath trunk;
    // The trunk is stroked twice, 16.5 dark and then 13.5 grey, which leaves an edge of 1.5 on
    // each side. The tusks are drawn before it, so it covers their roots.
    trunk.moveTo(65, 50);
    trunk.cubicTo(64, 68, 62, 82, 68, 90);
    trunk.quadTo(74, 94, 76, 86);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, 16.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trunk);
    p.setPen(QPen(grey, 13.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trunk);
    p.setPen(QPen(edge, 0.9, Qt::SolidLine, Qt::RoundCap));
    // Five wrinkle lines cross the trunk every 5 units from y 62. Each slopes down by 1 unit.
    for (int k = 0; k < 5; ++k) {
        const qreal y = 62 + k * 5;
        p.drawLine(QPointF(59.5, y), QPointF(67.5, y + 1));
    }
    // Eyes and cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 35, 40));
    p.drawEllipse(QPointF(55, 36), 3.2, 3.8);
    p.drawEllipse(QPointF(75, 36), 3.2, 3.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(56, 34.8), 1.1, 1.1);
    p.drawEllipse(QPointF(76, 34.8), 1.1, 1.1);
    // The cheeks are translucent pink, so the grey shows through them.
    p.setBrush(QColor(255, 160, 170, 110));
    p.drawEllipse(QPointF(49, 46), 5, 3);
    p.drawEllipse(QPointF(81, 46), 5, 3);
}

// A lion's face asleep: a big mane, eyes shut, a calm mouth.
void lionAsleep(QPainter &p)
{
    // The mane comes first, then the ears, the face, the muzzle, the shut eyes, the nose and the
    // mouth. All positions are offsets from the centre c.
    const QPointF c(65, 52);
    const QColor mane(196, 112, 40), fur(244, 184, 72), edge(110, 60, 20);
    shadow(p, {65, 96}, 80, 6);
    QPainterPath manePath;
    // The mane is 14 circles of radius 14, spaced about 25.7 degrees apart on a ring of radius 34
    // around c.
    for (int k = 0; k < 14; ++k) {
        const qreal a = k * 2 * M_PI / 14;
        manePath.addEllipse(c + QPointF(std::cos(a) * 34, std::sin(a) * 34), 14, 14);
    }
    // A central disc of radius 36 fills the middle. The winding fill with simplified() then merges
    // all 15 circles into one scalloped outline with no inner arcs.
    manePath.addEllipse(c, 36, 36);
    manePath.setFillRule(Qt::WindingFill);
    p.setPen(outline(1.6, edge));
    p.setBrush(mane);
    p.drawPath(manePath.simplified());
    // Ears, face, muzzle.
    for (const int s : {-1, 1}) {
        p.setPen(outline(1.4, edge));
        p.setBrush(fur);
        // The ears sit above the mane, at ±22 and -24 from c, with a pink centre inside each.
        p.drawEllipse(c + QPointF(s * 22, -24), 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 150, 140));
        p.drawEllipse(c + QPointF(s * 22, -24), 4, 4);
    }
    p.setPen(outline(1.6, edge));
    p.setBrush(fur);
    // The face is set 2 units lower than c, and the two muzzle lobes go over its lower half.
    p.drawEllipse(c + QPointF(0, 2), 27, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 238, 205));
    p.drawEllipse(c + QPointF(-7.5, 14), 9.5, 7.5);
    p.drawEllipse(c + QPointF(7.5, 14), 9.5, 7.5);
    // Eyes shut: curved lids with lashes.
    p.setBrush(Qt::NoBrush);
    // This thick pen is for the first lid.
    p.setPen(QPen(QColor(70, 35, 15), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (const int s : {-1, 1}) {
        // Each eye is 11 units out from the middle and 3 above c. The lashes fan outwards, because
        // their lower ends are at dx × 1.3.
        const QPointF e = c + QPointF(s * 11, -3);
        p.drawArc(QRectF(e.x() - 6, e.y() - 4, 12, 8), 200 * 16, 140 * 16);
        // The loop switches between two pens: the thin pen for the lashes here, and the thick pen
        // again at the end of the loop. Without the reset at the end of the loop, the second lid
        // would be drawn with the thin lash pen.
        p.setPen(QPen(QColor(70, 35, 15), 1.3, Qt::SolidLine, Qt::RoundCap));
        for (const qreal dx : {-3.5, 0.0, 3.5})
            p.drawLine(e + QPointF(dx, 4), e + QPointF(dx * 1.3, 6.5));
        p.setPen(QPen(QColor(70, 35, 15), 2.2, Qt::SolidLine, Qt::RoundCap));
    }
    // Nose and a quiet mouth.
    p.setPen(outline(1.0, QColor(60, 30, 15)));
    p.setBrush(QColor(110, 60, 40));
    // The nose is a triangle with its point down at c + (0, 12). The mouth's line drops from that
    // point to y + 16, and the two lower arcs curve out from it.
    p.drawPolygon(poly({c + QPointF(-5, 7), c + QPointF(5, 7), c + QPointF(0, 12)}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 45, 20), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, 12), c + QPointF(0, 16));
    p.drawArc(QRectF(c.x() - 6, c.y() + 13, 6, 5), 200 * 16, 140 * 16);
    p.drawArc(QRectF(c.x(), c.y() + 13, 6, 5), 200 * 16, 140 * 16);
}

// A floe of ice floating on the sea, for an animal to stand on.
void iceFloe(QPainter &p)
{
    // W = 300 matches the 3.0 aspect in the list. The sea fills the lower half.
    const qreal W = 300;
    QLinearGradient sea(0, 50, 0, 100);
    sea.setColorAt(0, QColor(70, 150, 220));
    sea.setColorAt(1, QColor(30, 100, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawRoundedRect(QRectF(0, 50, W, 50), 12, 12);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::SolidLine, Qt::RoundCap));
    // Each wave mark is a short quadratic hump, 12 wide and rising 4 at its control point.
    for (const QPointF w : {QPointF(12, 62), QPointF(40, 80), QPointF(250, 66), QPointF(275, 86), QPointF(60, 93),
                            QPointF(200, 92), QPointF(140, 96)}) {
        QPainterPath r;
        r.moveTo(w);
        r.quadTo(w + QPointF(6, -4), w + QPointF(12, 0));
        p.drawPath(r);
    }
    // After the shift of 50, the corners are (74,58), (102,42), (154,38), (200,41), (230,52),
    // (216,64), (160,68) and (94,67). The side path below picks them by index from 0 to 7, so it
    // needs exactly this order.
    const QPolygonF top =
        poly({{24, 58}, {52, 42}, {104, 38}, {150, 41}, {180, 52}, {166, 64}, {110, 68}, {44, 67}}).translated(50, 0);
    // The side of the floe, icy blue, then its snowy top.
    QPainterPath sidePath;
    // The side follows the front edge of the top from corner 4 through 5, 6 and 7 to 0. It then
    // comes back along the same corners moved down 10 to 13 units, which gives the floe its
    // thickness.
    sidePath.moveTo(top[4]);
    for (int i = 5; i < top.size(); ++i)
        sidePath.lineTo(top[i]);
    sidePath.lineTo(top[0]);
    sidePath.lineTo(top[0] + QPointF(4, 12));
    sidePath.lineTo(top[7] + QPointF(2, 13));
    sidePath.lineTo(top[6] + QPointF(0, 13));
    sidePath.lineTo(top[5] + QPointF(-2, 12));
    sidePath.lineTo(top[4] + QPointF(-4, 10));
    sidePath.closeSubpath();
    // The side is drawn before the top, so the snowy top covers the upper edge of the side.
    p.setPen(outline(1.4, QColor(60, 110, 150)));
    p.setBrush(QColor(170, 220, 245));
    p.drawPath(sidePath);
    QLinearGradient snow(0, 38, 0, 68);
    snow.setColorAt(0, Qt::white);
    snow.setColorAt(1, QColor(225, 240, 250));
    // The snow gradient spans y 38 to 68, the top's full height. It goes from white at the back to
    // a pale blue at the front.
    p.setBrush(snow);
    p.drawPolygon(top);
}

// ---------------------------------------------------------------- transport

// A red toy-like train crossing a stone bridge with three arches over a river.
void trainOnBridge(QPainter &p)
{
    // W = 133 matches the 1.33 aspect in the list. The sky gradient ends at y 70, and below that
    // its last colour carries on.
    const qreal W = 133;
    p.setClipRect(QRectF(0, 0, W, 100));
    QLinearGradient sky(0, 0, 0, 70);
    sky.setColorAt(0, QColor(120, 190, 250));
    sky.setColorAt(1, QColor(210, 238, 255));
    p.fillRect(QRectF(0, 0, W, 100), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 205, 110));
    // The two hill ellipses are drawn before the river, so their lower halves are covered by the
    // water from y 84.
    p.drawEllipse(QPointF(20, 78), 50, 22);
    p.drawEllipse(QPointF(115, 80), 45, 20);
    // The river under the bridge.
    p.setBrush(QColor(70, 160, 230));
    p.drawRect(QRectF(0, 84, W, 16));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF w : {QPointF(12, 92), QPointF(50, 95), QPointF(92, 91), QPointF(118, 96)})
        p.drawLine(w, w + QPointF(8, 0));
    // The bridge: a stone wall with three arches, a parapet on top.
    QPainterPath bridge;
    // The bridge starts as a rectangle from y 56 to 96 that reaches 2 units past each side, so no
    // edge line shows at the frame.
    bridge.addRect(QRectF(-2, 56, W + 4, 40));
    for (const qreal cx : {22.0, 66.5, 111.0}) {
        QPainterPath arch;
        arch.moveTo(cx - 16, 100);
        arch.lineTo(cx - 16, 80);
        // The arch's side lines run from y 100 up to y 80, the middle height of the 66..94
        // rectangle. A sweep of -180 from 180 degrees passes over the top at y 66 to the right
        // side, so the arch makes a rounded doorway 32 wide.
        arch.arcTo(QRectF(cx - 16, 66, 32, 28), 180, -180);
        arch.lineTo(cx + 16, 100);
        arch.closeSubpath();
        // Each arch shape is cut out of the bridge, which leaves three openings centred at x 22,
        // 66.5 and 111.
        bridge = bridge.subtracted(arch);
    }
    p.setPen(outline(1.4, QColor(110, 70, 40)));
    p.setBrush(QColor(214, 168, 120));
    p.drawPath(bridge);
    p.save();
    // The stone joints are clipped to the bridge, so they do not cross the arch openings.
    p.setClipPath(bridge);
    p.setPen(QPen(QColor(170, 120, 80), 0.8));
    for (int row = 0; row < 6; ++row) {
        // There are six rows of stone, 6 high, from y 62. The upright joints are 10 apart and
        // shift by 5 on every other row, so the stones are staggered.
        const qreal y = 62 + row * 6;
        p.drawLine(QPointF(0, y), QPointF(W, y));
        for (qreal x = (row % 2) * 5; x < W; x += 10)
            p.drawLine(QPointF(x, y - 6), QPointF(x, y));
    }
    p.restore();
    p.setPen(outline(1.3, QColor(110, 70, 40)));
    p.setBrush(QColor(190, 145, 100));
    // The parapet spans y 52 to 57. The rail line drawn next sits just above it.
    p.drawRect(QRectF(-2, 52, W + 4, 5));
    // The rails on the bridge, then the train on them.
    p.setPen(QPen(QColor(80, 80, 90), 1.4));
    p.drawLine(QPointF(0, 51.5), QPointF(W, 51.5));
    // The wheels are centred at y 48 with a radius of 4, so their bottoms reach y 52 at the rail.
    // A small light hub is drawn over each one.
    const auto wheel = [&](QPointF c) {
        p.setPen(outline(1.0, QColor(30, 30, 30)));
        p.setBrush(QColor(50, 50, 55));
        p.drawEllipse(c, 4, 4);
        p.setBrush(QColor(190, 190, 200));
        p.drawEllipse(c, 1.4, 1.4);
    };
    // A carriage is 30 wide, with a darker roof 2 wider and three windows 9 apart. Its wheels sit
    // at x + 7 and x + 23. Carriages start at x 8 and x 42.
    const auto carriage = [&](qreal x, const QColor &c) {
        p.setPen(outline(1.3));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(x, 30, 30, 17), 3, 3);
        p.setBrush(c.darker(120));
        p.drawRect(QRectF(x - 1, 27, 32, 4));
        p.setBrush(QColor(200, 235, 255));
        for (int k = 0; k < 3; ++k)
            p.drawRoundedRect(QRectF(x + 3 + k * 9, 33, 6, 6), 1, 1);
        wheel({x + 7, 48});
        wheel({x + 23, 48});
    };
    carriage(8, QColor(30, 110, 210));
    carriage(42, QColor(255, 193, 7));
    // The engine: cab, boiler, chimney with smoke.
    p.setPen(outline(1.3));
    p.setBrush(QColor(46, 160, 67));
    // The small green block between the yellow carriage and the cab is the coupling.
    p.drawRect(QRectF(74.5, 43, 4, 3));
    p.setBrush(QColor(214, 40, 40));
    // The cab spans x 78..94, its roof overhangs by 2 on each side, and it has one window.
    p.drawRect(QRectF(78, 22, 16, 25));
    p.setBrush(QColor(160, 30, 30));
    p.drawRect(QRectF(76, 19, 20, 4));
    p.setBrush(QColor(200, 235, 255));
    p.drawRoundedRect(QRectF(81, 26, 10, 8), 1, 1);
    p.setBrush(QColor(229, 57, 53));
    // The boiler runs from x 93 to 119 and overlaps the cab's front edge. The chimney stands on it
    // at x 106..112.
    p.drawRoundedRect(QRectF(93, 32, 26, 15), 6, 6);
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(106, 22, 6, 10));
    p.drawRect(QRectF(104.5, 20, 9, 3));
    p.setBrush(QColor(255, 220, 80));
    // The lamp sits on the front of the boiler, and the triangle below it at the front is the
    // guard.
    p.drawEllipse(QPointF(119, 38), 2.2, 2.2);
    p.setBrush(QColor(60, 60, 70));
    p.drawPolygon(poly({{117, 47}, {124, 50}, {117, 50}}));
    // The three engine wheels are drawn last, so they lie over the bottoms of the cab and boiler.
    wheel({85, 48});
    wheel({98, 48});
    wheel({111, 48});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    // The smoke puffs grow from radius 4 to 6 as they rise and drift left, away from the chimney.
    for (const auto &[x, y, r] : {std::tuple{108.0, 15.0, 4.0}, std::tuple{102.0, 9.0, 5.0}, std::tuple{93.0, 5.0, 6.0}})
        p.drawEllipse(QPointF(x, y), r, r * 0.85);
}

// ---------------------------------------------------------------- numbers

// Two open hands, a left and a right: ten fingers.
void twoHands(QPainter &p)
{
    const QString hand = QString::fromUtf8("🖐");
    const QRectF left(2, 4, 98, 92), right(110, 4, 98, 92);
    // The emoji is a right hand; its mirror image is the left. Drawn on the
    // device pixel grid as drawEmoji does, so both hands are equally sharp.
    const QImage &glyph = emojiGlyph(hand);
    // The scale fits the glyph into the left rectangle and keeps its shape. The smaller of the two
    // ratios wins. For a square glyph, 92 / glyph height is used, and the hand becomes 92 × 92.
    const qreal scale = std::min(left.width() / glyph.width(), left.height() / glyph.height());
    const QSizeF size(glyph.width() * scale, glyph.height() * scale);
    // The target is centred in the left rectangle. A 92 × 92 hand sits at x 5..97 and y 4..96.
    const QRectF target(left.center().x() - size.width() / 2, left.center().y() - size.height() / 2, size.width(),
                        size.height());
    // The target is mapped to device pixels, so the mirrored image can be scaled there once, to
    // its final size, and not stretched again by the painter.
    const QRectF dev = p.worldTransform().mapRect(target);
    // The width and height are rounded, and each is at least 1 pixel, so an empty target still
    // gives a valid image.
    const QImage mirrored = glyph.mirrored(true, false).scaled(std::max(1, int(std::lround(dev.width()))),
                                                               std::max(1, int(std::lround(dev.height()))),
                                                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.save();
    // With the transform reset, the image is drawn pixel for pixel, at a device position rounded
    // to whole pixels. The restore brings the caller's transform back for the right hand.
    p.resetTransform();
    p.drawImage(QPointF(std::round(dev.left()), std::round(dev.top())), mirrored);
    p.restore();
    // The right rectangle matches the left in size and is set 110 units across, so drawEmoji fits
    // the right hand the same way.
    drawEmoji(p, hand, right);
}

} // namespace

std::vector<NamedDrawing> thingDrawings()
{
    return {
        {QStringLiteral("hot-chocolate"), 1.42, hotChocolate},
        {QStringLiteral("strawberry-milkshake"), 0.8, strawberryMilkshake},
        {QStringLiteral("gym"), 1.33, gymHall},
        {QStringLiteral("abacus"), 1.25, abacus},
        {QStringLiteral("fog"), 1.33, foggyStreet},
        {QStringLiteral("cinema"), 1.33, cinema},
        {QStringLiteral("swings"), 1.2, swings},
        {QStringLiteral("cat-asleep"), 1.3, catAsleep},
        {QStringLiteral("guinea-pig"), 1.45, guineaPig},
        {QStringLiteral("watermelon"), 1.5, wholeWatermelon},
        {QStringLiteral("elephant-front"), 1.3, elephantFront},
        {QStringLiteral("lion-asleep"), 1.3, lionAsleep},
        {QStringLiteral("ice-floe"), 3.0, iceFloe},
        {QStringLiteral("train-bridge"), 1.33, trainOnBridge},
        {QStringLiteral("two-hands"), 2.1, twoHands},
    };
}

} // namespace pictures
