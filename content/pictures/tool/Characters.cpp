// SPDX-License-Identifier: GPL-3.0-or-later
// The cast: people drawn whole, from head to shoes, so that a child can tell
// who is who by size, clothes and hair, and see what they are doing.
//
// Every standing person shares one frame: the ground is at y = 96 of 100
// units and grown-ups, children and babies keep their true heights in it, so
// a child is short and a baby tiny beside a grown-up in any picture.
#include "Characters.h"

#include "Forms.h"

#include <QPainterPath>

#include <cmath>

namespace pictures {

namespace {

// ---------------------------------------------------------------- colours and pens

const QColor ink(60, 50, 45);
// This is the base outline width in picture units. Every helper's default pen uses it, and
// strokeOutline adds twice this width to make the rim.
constexpr qreal Line = 1.1;

const QColor skinLight(252, 221, 198), skinWarm(238, 192, 156), skinTan(214, 160, 118), skinBrown(164, 112, 78);
const QColor hairBrown(125, 82, 50), hairDark(62, 46, 40), hairBlond(238, 196, 100), hairGrey(212, 212, 218),
    hairGinger(206, 112, 56), hairBlack(40, 36, 38);
// This is the shared clothing palette. This white is a slightly warm off-white, which differs from
// the Qt::white used for eye highlights and glyph outlines.
const QColor white(252, 252, 250), navy(44, 62, 120), denim(78, 112, 170), red(222, 60, 52), yellow(255, 206, 64),
    green(86, 170, 90), pink(242, 130, 170), purple(150, 110, 200), orange(250, 150, 50), brownShoe(110, 70, 45),
    darkShoe(55, 50, 55), grey(150, 150, 160), sky(120, 190, 240);

// The pen has round caps and joins, so thick polylines end in rounded tips and bend smoothly. The
// limbs, hoses and handles drawn with it depend on this.
QPen inkPen(qreal w = Line) { return QPen(ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Draws an ink outline and a colour fill in one drawPath. The pen and brush stay set afterwards,
// so code that draws next without setting its own pen and brush inherits them.
void fill(QPainter &p, const QPainterPath &path, const QColor &c, qreal w = Line)
{
    p.setPen(inkPen(w));
    p.setBrush(c);
    p.drawPath(path);
}

// Draws an ellipse with radii rx and ry around c, outlined in ink at width w. Passing
// Qt::transparent gives a bare outline, as the bicycle wheels and the racket use.
void ellipse(QPainter &p, QPointF c, qreal rx, qreal ry, const QColor &col, qreal w = Line)
{
    p.setPen(inkPen(w));
    p.setBrush(col);
    p.drawEllipse(c, rx, ry);
}

// Draws a rounded rectangle when round is above zero and a square-cornered one otherwise. The bus
// and tractor windows use it with a transparent fill to redraw only a frame.
void box(QPainter &p, const QRectF &r, const QColor &col, qreal round = 0, qreal w = Line)
{
    p.setPen(inkPen(w));
    p.setBrush(col);
    if (round > 0)
        p.drawRoundedRect(r, round, round);
    else
        p.drawRect(r);
}

// Builds a polygon from a brace list of points. Nearly every outlined shape in the file is built
// this way.
QPolygonF pts(std::initializer_list<QPointF> list) { return QPolygonF(QVector<QPointF>(list)); }

// Draws a closed polygon filled with col and outlined in ink; the last point joins back to the
// first.
void polygon(QPainter &p, const QPolygonF &poly, const QColor &col, qreal w = Line)
{
    p.setPen(inkPen(w));
    p.setBrush(col);
    p.drawPolygon(poly);
}

// A thick stroke with an outline: arms, legs, sleeves, handles.
void strokeOutline(QPainter &p, const QPolygonF &line, qreal w)
{
    // The ink pen is 2·Line wider than w, so when strokeFill later draws the w-wide colour over
    // the same polyline, a Line-wide ink rim stays visible on each side. For example, with w = 4
    // the outline pen is 6.2 wide, leaving 1.1 on each side.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, w + 2 * Line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
}
void strokeFill(QPainter &p, const QPolygonF &line, qreal w, const QColor &c)
{
    p.setBrush(Qt::NoBrush);
    // Draws only the colour of a thick stroke, with no outline. It is used alone to fill strokes
    // whose outline was drawn earlier, so that joined shapes share a single outline.
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
}
// The outline must be drawn before the fill; in the other order the wide ink stroke would cover
// the colour.
void thick(QPainter &p, const QPolygonF &line, qreal w, const QColor &c)
{
    strokeOutline(p, line, w);
    strokeFill(p, line, w, c);
}

// Draws a flat translucent ellipse w wide and 0.14·w tall, centred where the feet meet the ground.
void groundShadow(QPainter &p, QPointF c, qreal w)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 32));
    p.drawEllipse(c, w / 2, w * 0.07);
}

// ---------------------------------------------------------------- the body

enum class Kind { Adult, Child, Baby };
// None draws no hair. Bald draws only a tuft over each ear, which the clown and grandpa pictures
// build on.
enum class Hair { None, Boy, Man, Bald, Bun, Long, Bob, Pigtails, Ponytail, Curl };
// Hidden skips the legs, shoes and ground shadow, and also the lowering that puts the feet on the
// ground. This lets a person whose ground lies below the picture show only from the waist up, as
// in the bus and tractor windows.
enum class Legs { Trousers, Shorts, Skirt, Dress, Onesie, Hidden };
// The face picks the eyes and the mouth. Asleep and Yawn share closed eyes, and Crying has its own
// eyes, mouth and tears.
enum class Face { Smile, Grin, Asleep, Crying, Open, Yawn };

// A limb's two parts as angles in degrees: 0 hangs straight down, 90 points
// sideways away from the body, 180 straight up; below 0 crosses in front.
struct Limb
{
    // Each angle is measured from straight down on its own and is not relative to the other part.
    // So {150, 175} raises the upper arm high and points the forearm almost straight up.
    qreal upper, lower;
};

// This forward declaration lets Layer name Body before Body is defined.
struct Body;
using Layer = std::function<void(QPainter &, const Body &)>;

// Describes one person in picture units, where y grows downward and the usual ground is y = 96. x
// is the body's centre line, and height runs from the ground to the top of the head.
struct Person
{
    Kind kind = Kind::Adult;
    qreal x = 31, ground = 96, height = 86;
    bool broad = false; // a man's wider shoulders
    QColor skin = skinLight, hair = hairBrown, top = sky, bottom = denim, shoes = darkShoe;
    QColor sleeves;     // invalid: the colour of the top
    QColor hands;       // invalid: bare hands (gloves otherwise)
    Hair hairStyle = Hair::Man;
    Legs legs = Legs::Trousers;
    Face face = Face::Smile;
    bool shortSleeves = false, sleeveless = false;
    bool beard = false, moustache = false, glasses = false, lashes = false;
    // By default both arms hang 12° and 6° out from the body, and both legs stand 2° apart.
    Limb armL{12, 6}, armR{12, 6}, legL{2, 2}, legR{2, 2};
    qreal reach = 1; // arm length factor: a child's hand held high must clear the big head
    Layer onClothes; // an apron, buttons, a badge: over the clothes, under the arms
};

// Holds where each part of a person goes, in absolute picture coordinates, all computed by layout
// from a Person. R is the head's radius. at(dx, dy) measures offsets in head radii from the head's
// centre, so features drawn with it scale with the person.
struct Body
{
    qreal H, cx, top, R;
    QPointF head;
    qreal shoulderY, hipY, shoulderHalf, waistHalf, armW, legW, hemY;
    QPointF shoulderL, shoulderR, elbowL, elbowR, handL, handR;
    QPointF hipL, hipR, kneeL, kneeR, footL, footR;
    // For example, with R = 10 and the head at (31, 25), at(0.5, -1) is (36, 15).
    QPointF at(qreal dx, qreal dy) const { return head + QPointF(dx * R, dy * R); }
};

// Returns a unit direction for a limb. Side -1 mirrors it for the left limb. Because y grows
// downward, 0° gives (0, 1), pointing down; 90° gives (side, 0), pointing out to the side; and
// 180° gives (0, -1), pointing up.
QPointF dir(int side, qreal deg)
{
    const qreal a = deg * M_PI / 180;
    return {side * std::sin(a), std::cos(a)};
}

// Places every part of a person from the proportions of their kind, each a fraction of the height.
// Babies get the biggest head, 0.2·H, and adults the smallest, 0.115·H. If bent legs leave the
// lower foot above the ground, the whole figure is then moved down.
Body layout(const Person &P)
{
    struct Build
    {
        qreal headR, shoulderY, hipY, shoulderHalf, waistHalf, upperArm, foreArm, armW, legW;
    };
    Build k{};
    switch (P.kind) {
    case Kind::Adult:
        // A broad adult, the men, gets shoulders of 0.128·H instead of 0.108·H and a waist of
        // 0.092·H instead of 0.086·H. Everything else matches the other adults.
        k = {0.115, 0.265, 0.56, P.broad ? 0.128 : 0.108, P.broad ? 0.092 : 0.086, 0.16, 0.145, 0.06, 0.074};
        break;
    case Kind::Child:
        k = {0.16, 0.35, 0.63, 0.125, 0.1, 0.135, 0.125, 0.074, 0.09};
        break;
    case Kind::Baby:
        k = {0.2, 0.43, 0.73, 0.15, 0.135, 0.12, 0.1, 0.095, 0.12};
        break;
    }
    const qreal H = P.height;
    Body b;
    b.H = H;
    b.cx = P.x;
    // The top of the head is the ground minus the height.
    b.top = P.ground - H;
    b.R = k.headR * H;
    // The head's centre sits 1.05·R below the top because drawHead draws the head 1.05·R tall
    // vertically, so the head's crown meets the top exactly.
    b.head = {P.x, b.top + b.R * 1.05};
    b.shoulderY = b.top + k.shoulderY * H;
    b.hipY = b.top + k.hipY * H;
    b.shoulderHalf = k.shoulderHalf * H;
    b.waistHalf = k.waistHalf * H;
    b.armW = k.armW * H;
    b.legW = k.legW * H;
    // Each shoulder point is moved 0.55·armW in toward the centre and half an arm's width down.
    // This keeps the arm's round end inside the torso's outline.
    b.shoulderL = {P.x - b.shoulderHalf + b.armW * 0.55, b.shoulderY + b.armW * 0.5};
    b.shoulderR = {P.x + b.shoulderHalf - b.armW * 0.55, b.shoulderY + b.armW * 0.5};
    // The elbow is the shoulder plus the upper-arm direction times its length; reach lengthens the
    // arm. For example, for an adult of height 86 with the right arm at 12°, the upper arm is
    // 13.76 long, so the elbow sits 2.86 to the right of the shoulder and 13.46 below it.
    b.elbowL = b.shoulderL + dir(-1, P.armL.upper) * k.upperArm * H * P.reach;
    b.elbowR = b.shoulderR + dir(1, P.armR.upper) * k.upperArm * H * P.reach;
    b.handL = b.elbowL + dir(-1, P.armL.lower) * k.foreArm * H * P.reach;
    b.handR = b.elbowR + dir(1, P.armR.lower) * k.foreArm * H * P.reach;
    // The leg runs from the hip down to 0.35·legW above the ground, where the foot's centre sits
    // so the shoe's bottom touches the ground, and is split into equal thigh and shin. For
    // example, an adult of height 86 on ground 96 has the hip at 58.16 and legW 6.36, which gives
    // a leg part of 17.8.
    const qreal leg = (P.ground - b.legW * 0.35 - b.hipY) / 2;
    b.hipL = {P.x - b.waistHalf * 0.5, b.hipY};
    b.hipR = {P.x + b.waistHalf * 0.5, b.hipY};
    b.kneeL = b.hipL + dir(-1, P.legL.upper) * leg;
    b.kneeR = b.hipR + dir(1, P.legR.upper) * leg;
    b.footL = b.kneeL + dir(-1, P.legL.lower) * leg;
    b.footR = b.kneeR + dir(1, P.legR.lower) * leg;
    // The hem of a skirt or dress falls 0.9 of a leg part below the hip, just above the knee when
    // the leg is straight.
    b.hemY = b.hipY + leg * 0.9;
    // Bent legs (sitting, running) would leave the body floating: lower it
    // until the lower foot stands on the ground.
    const qreal drop = P.legs == Legs::Hidden ? 0 : P.ground - b.legW * 0.35 - std::max(b.footL.y(), b.footR.y());
    if (drop > 0.01) {
        // Only the y values move. The centre line and all sizes stay the same, so the figure
        // shifts straight down.
        for (QPointF *pt : {&b.head, &b.shoulderL, &b.shoulderR, &b.elbowL, &b.elbowR, &b.handL, &b.handR, &b.hipL,
                            &b.hipR, &b.kneeL, &b.kneeR, &b.footL, &b.footR})
            pt->ry() += drop;
        for (qreal *y : {&b.top, &b.shoulderY, &b.hipY, &b.hemY})
            *y += drop;
    }
    return b;
}

// ---------------------------------------------------------------- hair

QPainterPath circle(QPointF c, qreal rx, qreal ry)
{
    // Returns an ellipse as a path, so hair, hats and other shapes can be united, intersected or
    // subtracted.
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// The hair that lies behind the head (long hair, a bun, bunches).
void hairBehind(QPainter &p, const Person &P, const Body &b)
{
    const qreal R = b.R;
    switch (P.hairStyle) {
    case Hair::Long: {
        // The back of long hair is a circle a little larger than the head, united with a rounded
        // fall that reaches 2.05·R below the head's centre, past the shoulders.
        QPainterPath back = circle(b.at(0, -0.08), 1.2 * R, 1.18 * R);
        QPainterPath fall;
        fall.addRoundedRect(QRectF(b.at(-1.22, -0.2), b.at(1.22, 2.05)), 0.5 * R, 0.5 * R);
        fill(p, back.united(fall), P.hair);
        break;
    }
    case Hair::Bob: {
        QPainterPath back = circle(b.at(0, -0.08), 1.18 * R, 1.16 * R);
        QPainterPath fall;
        // A bob is the same shape as long hair but narrower, and its fall stops 0.95·R below the
        // head's centre, near the chin.
        fall.addRoundedRect(QRectF(b.at(-1.18, -0.2), b.at(1.18, 0.95)), 0.35 * R, 0.35 * R);
        fill(p, back.united(fall), P.hair);
        break;
    }
    case Hair::Bun:
        ellipse(p, b.at(0, -1.12), 0.45 * R, 0.38 * R, P.hair);
        break;
    case Hair::Pigtails:
        // The two bunches sit 1.22·R out on each side, a little below eye level. hairOnTop adds
        // the ribbons over them.
        for (int s : {-1, 1})
            ellipse(p, b.at(s * 1.22, 0.35), 0.36 * R, 0.52 * R, P.hair);
        break;
    case Hair::Ponytail: {
        // The ponytail is one closed shape of two curves, starting at the crown's right side and
        // swinging out and down to 1.35·R below the head's centre.
        QPainterPath tail;
        tail.moveTo(b.at(0.7, -0.75));
        tail.cubicTo(b.at(1.7, -0.6), b.at(1.6, 0.9), b.at(1.15, 1.35));
        tail.cubicTo(b.at(1.2, 0.7), b.at(1.1, -0.1), b.at(0.6, -0.3));
        tail.closeSubpath();
        fill(p, tail, P.hair);
        break;
    }
    default:
        break;
    }
}

// The hair on top of the head, over the forehead.
void hairOnTop(QPainter &p, const Person &P, const Body &b)
{
    const qreal R = b.R;
    // cap builds the hair from a circle of radius 1.1·R. The circle is clipped to everything above
    // lowest (in head radii), and an elliptical window where the face shows is cut out of it. A
    // larger window leaves a thinner band of hair, and a window moved to one side makes a side
    // parting.
    auto cap = [&](qreal lowest, QPointF windowCentre, qreal wx, qreal wy) {
        QPainterPath c = circle(b.at(0, -0.1), 1.1 * R, 1.1 * R);
        QPainterPath above;
        above.addRect(QRectF(b.at(-1.5, -1.6), b.at(1.5, lowest)));
        return c.intersected(above).subtracted(circle(b.at(windowCentre.x(), windowCentre.y()), wx * R, wy * R));
    };
    switch (P.hairStyle) {
    case Hair::Boy: {
        // A boy's cap stops 0.05·R below the head's centre, and its face window is centred 0.4·R
        // below, so the hair hugs the head low at the sides.
        QPainterPath hair = cap(0.05, {0, 0.4}, 0.94, 0.82);
        // A few tufts over the forehead.
        QPainterPath tufts;
        tufts.moveTo(b.at(-0.55, -0.5));
        tufts.lineTo(b.at(-0.35, -0.28));
        tufts.lineTo(b.at(-0.18, -0.52));
        tufts.lineTo(b.at(0.05, -0.3));
        tufts.lineTo(b.at(0.25, -0.52));
        tufts.lineTo(b.at(0.45, -0.32));
        tufts.lineTo(b.at(0.6, -0.5));
        tufts.closeSubpath();
        fill(p, hair.united(tufts), P.hair);
        break;
    }
    case Hair::Man: {
        // Short and neat with a side parting, the hairline higher than a boy's.
        QPainterPath hair = cap(-0.05, {0.18, 0.36}, 0.95, 0.86);
        fill(p, hair, P.hair);
        p.setPen(QPen(P.hair.darker(140), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(b.at(-0.4, -1.05), b.at(-0.55, -0.65));
        break;
    }
    case Hair::Bald:
        // The bald style is one small oval over each ear, and nothing on the crown.
        for (int s : {-1, 1}) {
            QPainterPath side = circle(b.at(s * 0.95, -0.05), 0.26 * R, 0.42 * R);
            fill(p, side, P.hair);
        }
        break;
    case Hair::Bun:
    case Hair::Long:
    case Hair::Bob:
    case Hair::Ponytail:
        // Long hair, bobs, buns and ponytails share this fringe, with the window moved slightly
        // right. Their back parts come from hairBehind.
        fill(p, cap(0.1, {0.22, 0.42}, 0.92, 0.84), P.hair);
        break;
    case Hair::Pigtails: {
        fill(p, cap(0.1, {0, 0.42}, 0.93, 0.84), P.hair);
        p.setPen(QPen(P.hair.darker(140), 0.8, Qt::SolidLine, Qt::RoundCap));
        // A centre parting runs from the crown down to the fringe.
        p.drawLine(b.at(0, -1.18), b.at(0, -0.48));
        // Ribbons on the bunches.
        for (int s : {-1, 1}) {
            const QPointF k = b.at(s * 1.05, -0.1);
            // Each ribbon is two triangles that meet at the bunch's knot k, forming a bow.
            polygon(p, pts({k, k + QPointF(-0.35 * R, -0.25 * R), k + QPointF(-0.35 * R, 0.25 * R)}), red, 0.8);
            polygon(p, pts({k, k + QPointF(0.35 * R, -0.25 * R), k + QPointF(0.35 * R, 0.25 * R)}), red, 0.8);
        }
        break;
    }
    case Hair::Curl: {
        // The curl is one stroke with no fill, 0.22·R wide, rising above the crown.
        p.setPen(QPen(P.hair.darker(120), 0.22 * R, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath curl;
        curl.moveTo(b.at(0, -1.0));
        curl.cubicTo(b.at(-0.05, -1.45), b.at(0.45, -1.4), b.at(0.3, -1.15));
        p.drawPath(curl);
        break;
    }
    case Hair::None:
        break;
    }
}

// ---------------------------------------------------------------- the face

void drawFace(QPainter &p, const Person &P, const Body &b)
{
    const qreal R = b.R;
    const QColor eyeInk(50, 40, 38);
    // The eyes sit 0.1·R below the head's centre and 0.36·R to each side. The crying eyes and the
    // glasses are placed from the same two values.
    const qreal ey = 0.1, ex = 0.36;
    p.setBrush(Qt::NoBrush);
    if (P.face == Face::Asleep || P.face == Face::Yawn) {
        // Closed eyes: lids curved down.
        p.setPen(QPen(eyeInk, std::max<qreal>(0.7, 0.08 * R), Qt::SolidLine, Qt::RoundCap));
        for (int s : {-1, 1})
            p.drawArc(QRectF(b.at(s * ex - 0.17, ey - 0.12), b.at(s * ex + 0.17, ey + 0.14)), 200 * 16, 140 * 16);
    } else if (P.face == Face::Crying) {
        // Squeezed eyes and worried brows.
        p.setPen(QPen(eyeInk, std::max<qreal>(0.7, 0.08 * R), Qt::SolidLine, Qt::RoundCap));
        for (int s : {-1, 1}) {
            // Each squeezed eye is a chevron of two strokes pointing toward the nose. The third
            // stroke is a brow whose inner end is higher, which looks worried.
            p.drawLine(b.at(s * (ex + 0.15), ey - 0.08), b.at(s * (ex - 0.12), ey + 0.02));
            p.drawLine(b.at(s * (ex - 0.12), ey + 0.02), b.at(s * (ex + 0.15), ey + 0.1));
            p.drawLine(b.at(s * (ex + 0.18), ey - 0.32), b.at(s * (ex - 0.12), ey - 0.42));
        }
    } else {
        p.setPen(Qt::NoPen);
        for (int s : {-1, 1}) {
            p.setBrush(eyeInk);
            // The pupil is a dark oval. Its highlight is offset by the same +x amount on both eyes
            // rather than mirrored, so the light seems to come from one side.
            p.drawEllipse(b.at(s * ex, ey), 0.11 * R, 0.14 * R);
            p.setBrush(Qt::white);
            p.drawEllipse(b.at(s * ex + 0.04, ey - 0.05), 0.04 * R, 0.045 * R);
        }
        if (P.lashes) {
            p.setPen(QPen(eyeInk, std::max<qreal>(0.5, 0.05 * R), Qt::SolidLine, Qt::RoundCap));
            // The lashes are one short stroke out and up from each eye's outer corner.
            for (int s : {-1, 1})
                p.drawLine(b.at(s * (ex + 0.1), ey - 0.1), b.at(s * (ex + 0.2), ey - 0.18));
        }
    }
    // Cheeks.
    p.setPen(Qt::NoPen);
    // The cheeks are translucent pink ovals, so the skin shows through them.
    p.setBrush(QColor(255, 130, 130, 90));
    for (int s : {-1, 1})
        p.drawEllipse(b.at(s * 0.58, 0.4), 0.17 * R, 0.1 * R);
    // Nose for the grown-ups.
    if (P.kind == Kind::Adult) {
        p.setPen(QPen(P.skin.darker(135), std::max<qreal>(0.5, 0.06 * R), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The nose is a small downward arc, drawn a little darker than the skin.
        p.drawArc(QRectF(b.at(-0.1, 0.2), b.at(0.1, 0.38)), 200 * 16, 140 * 16);
    }
    // Mouth.
    const QColor lip(190, 70, 70), inside(120, 30, 40);
    switch (P.face) {
    case Face::Smile:
    case Face::Asleep:
        p.setPen(QPen(lip, std::max<qreal>(0.6, 0.075 * R), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // A sleeping mouth is a small arc lower on the face; a smile is a wide arc.
        if (P.face == Face::Asleep)
            p.drawArc(QRectF(b.at(-0.14, 0.46), b.at(0.14, 0.62)), 200 * 16, 140 * 16);
        else
            p.drawArc(QRectF(b.at(-0.3, 0.3), b.at(0.3, 0.66)), 200 * 16, 140 * 16);
        break;
    case Face::Grin: {
        // The grin is a closed D shape: a nearly flat top edge and a round bottom reaching 0.82·R.
        // It is filled dark, and a pink tongue oval is added near its bottom.
        QPainterPath m;
        m.moveTo(b.at(-0.32, 0.46));
        m.quadTo(b.at(0, 0.5), b.at(0.32, 0.46));
        m.quadTo(b.at(0.28, 0.82), b.at(0, 0.82));
        m.quadTo(b.at(-0.28, 0.82), b.at(-0.32, 0.46));
        fill(p, m, inside, 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 120, 130));
        p.drawEllipse(b.at(0, 0.74), 0.15 * R, 0.07 * R);
        break;
    }
    case Face::Open:
    case Face::Yawn:
        // Open and Yawn share the oval mouth, and the yawn is slightly larger: 0.15 by 0.2 of R
        // against 0.13 by 0.15.
        ellipse(p, b.at(0, 0.58), (P.face == Face::Yawn ? 0.15 : 0.13) * R, (P.face == Face::Yawn ? 0.2 : 0.15) * R,
                inside, 0.6);
        break;
    case Face::Crying: {
        // Wide open, wailing, with tears running down both cheeks.
        ellipse(p, b.at(0, 0.6), 0.28 * R, 0.24 * R, inside, 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 120, 130));
        p.drawEllipse(b.at(0, 0.74), 0.17 * R, 0.08 * R);
        for (int s : {-1, 1}) {
            // Each tear is a curved blue stroke from under the eye down the cheek. A droplet shape
            // falls below it at 0.95·R out and 1.25·R down, just past the face's edge.
            QPainterPath tear;
            tear.moveTo(b.at(s * 0.42, 0.2));
            tear.cubicTo(b.at(s * 0.6, 0.5), b.at(s * 0.55, 0.8), b.at(s * 0.75, 1.05));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(90, 170, 240), 0.16 * R, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(tear);
            p.setPen(QPen(QColor(40, 120, 210), 0.04 * R));
            p.setBrush(QColor(120, 195, 250));
            QPainterPath drop;
            const QPointF d = b.at(s * 0.95, 1.25);
            drop.moveTo(d + QPointF(0, -0.22 * R));
            drop.cubicTo(d + QPointF(0.14 * R, 0), d + QPointF(0.1 * R, 0.12 * R), d + QPointF(0, 0.12 * R));
            drop.cubicTo(d + QPointF(-0.1 * R, 0.12 * R), d + QPointF(-0.14 * R, 0), d + QPointF(0, -0.22 * R));
            p.drawPath(drop);
        }
        break;
    }
    }
    // A beard always gets the moustache too, drawn over the mouth in the hair colour.
    if (P.moustache || P.beard) {
        QPainterPath m;
        m.moveTo(b.at(-0.36, 0.5));
        m.quadTo(b.at(-0.2, 0.3), b.at(0, 0.4));
        m.quadTo(b.at(0.2, 0.3), b.at(0.36, 0.5));
        m.quadTo(b.at(0, 0.46), b.at(-0.36, 0.5));
        fill(p, m, P.hair, 0.6);
    }
    if (P.glasses) {
        // The lenses are ovals 0.24·R by 0.2·R around each eye, with a faint white tint. The
        // bridge joins the lenses' inner edges, from -0.12·R to +0.12·R.
        p.setPen(QPen(QColor(70, 60, 60), std::max<qreal>(0.6, 0.07 * R)));
        p.setBrush(QColor(255, 255, 255, 60));
        for (int s : {-1, 1})
            p.drawEllipse(b.at(s * ex, ey), 0.24 * R, 0.2 * R);
        p.drawLine(b.at(-ex + 0.24, ey), b.at(ex - 0.24, ey));
    }
}

void drawHead(QPainter &p, const Person &P, const Body &b)
{
    const qreal R = b.R;
    // Neck, ears, face.
    box(p, QRectF(b.at(-0.25, 0.6), QPointF(b.cx + 0.25 * R, b.shoulderY + 1.5)), P.skin);
    // The ears are drawn before the head's ellipse, so the head covers their inner halves.
    for (int s : {-1, 1})
        ellipse(p, b.at(s * 0.98, 0.12), 0.2 * R, 0.26 * R, P.skin);
    if (P.beard) {
        // A trimmed beard round the jaw, drawn under the face's edge.
        QPainterPath beard = circle(b.at(0, 0.25), 1.0 * R, 0.95 * R);
        QPainterPath upper;
        upper.addRect(QRectF(b.at(-1.2, -1.2), b.at(1.2, 0.2)));
        fill(p, beard.subtracted(upper), P.hair);
    }
    ellipse(p, b.head, R, 1.05 * R, P.skin);
    if (P.beard) {
        // The beard over the jaw keeps only the part below 0.35·R and has the mouth area cut out,
        // so the mouth drawn by drawFace still shows.
        QPainterPath jaw = circle(b.at(0, 0.3), 0.98 * R, 0.82 * R);
        QPainterPath upper;
        upper.addRect(QRectF(b.at(-1.2, -1.2), b.at(1.2, 0.35)));
        QPainterPath mouthArea = circle(b.at(0, 0.6), 0.42 * R, 0.28 * R);
        fill(p, jaw.subtracted(upper).subtracted(mouthArea), P.hair, 0.7);
    }
    hairOnTop(p, P, b);
    drawFace(p, P, b);
}

// ---------------------------------------------------------------- clothes and limbs

void drawLegs(QPainter &p, const Person &P, const Body &b)
{
    if (P.legs == Legs::Hidden)
        return;
    const QPolygonF left = pts({b.hipL, b.kneeL, b.footL}), right = pts({b.hipR, b.kneeR, b.footR});
    // Trousers and onesies cover the whole leg. A onesie takes the top's colour, because it is one
    // garment with the top.
    const bool clothed = P.legs == Legs::Trousers || P.legs == Legs::Onesie;
    const QColor legColour = P.legs == Legs::Onesie ? P.top : P.bottom;
    // Bare legs under shorts, skirts and dresses.
    if (!clothed) {
        // Shorts, skirts and dresses show bare skin legs, 0.78 of the leg's width.
        thick(p, left, b.legW * 0.78, P.skin);
        thick(p, right, b.legW * 0.78, P.skin);
    }
    // Shoes (or bare feet for the baby).
    for (int s : {-1, 1}) {
        const QPointF f = s < 0 ? b.footL : b.footR;
        // An invalid shoe colour gives bare feet in the skin colour, narrower than shoes (1.3·legW
        // against 1.75·legW). Each shoe or foot is pushed outward by 0.3·legW on its side.
        const QColor c = P.shoes.isValid() ? P.shoes : P.skin;
        const qreal w = b.legW * (P.shoes.isValid() ? 1.75 : 1.3), h = b.legW * 0.85;
        box(p, QRectF(f.x() - w / 2 + s * b.legW * 0.3, f.y() - h * 0.45, w, h), c, h * 0.45);
    }
    if (clothed || P.legs == Legs::Shorts) {
        // Trouser legs and the seat joined in one outline.
        QPainterPath seat;
        // The seat is a rounded bar the full width of the waist, from 5% of the height above the
        // hip to 0.7·legW below it. It joins the two legs into one garment.
        seat.addRoundedRect(QRectF(b.cx - b.waistHalf, b.hipY - b.H * 0.05, 2 * b.waistHalf, b.H * 0.05 + b.legW * 0.7),
                            b.legW * 0.3, b.legW * 0.3);
        const qreal shortLen = 0.45;
        // Shorts cover only the top 45% of the thigh, and their legs are 1.15 times as wide as a
        // trouser leg.
        const QPolygonF l = P.legs == Legs::Shorts ? pts({b.hipL, b.hipL + (b.kneeL - b.hipL) * shortLen}) : left;
        const QPolygonF r = P.legs == Legs::Shorts ? pts({b.hipR, b.hipR + (b.kneeR - b.hipR) * shortLen}) : right;
        const qreal w = P.legs == Legs::Shorts ? b.legW * 1.15 : b.legW;
        // All outlines come first (the seat with a 2·Line pen, the leg strokes with their rims),
        // then all the fills with no pen. Where the legs meet the seat, the fills erase the inner
        // outlines, leaving one outline around the whole garment.
        p.setPen(inkPen(2 * Line));
        p.setBrush(Qt::NoBrush);
        p.drawPath(seat);
        strokeOutline(p, l, w);
        strokeOutline(p, r, w);
        p.setPen(Qt::NoPen);
        p.setBrush(legColour);
        p.drawPath(seat);
        strokeFill(p, l, w, legColour);
        strokeFill(p, r, w, legColour);
    }
}

// The shoulders are rounded with curves of radius 0.9·armW. Below them the torso ends either in a
// dress or in a straight shape reaching just under the hip.
void drawTorso(QPainter &p, const Person &P, const Body &b)
{
    const qreal sh = b.shoulderHalf, wh = b.waistHalf, y0 = b.shoulderY, y1 = b.hipY;
    const qreal round = b.armW * 0.9;
    QPainterPath torso;
    torso.moveTo(b.cx - sh, y0 + round);
    torso.quadTo(b.cx - sh, y0, b.cx - sh + round, y0);
    torso.lineTo(b.cx + sh - round, y0);
    torso.quadTo(b.cx + sh, y0, b.cx + sh, y0 + round);
    if (P.legs == Legs::Dress) {
        // Fitted to the waist, then a wide flared skirt to the knee.
        const qreal waist = y0 + (y1 - y0) * 0.62;
        torso.lineTo(b.cx + wh * 0.95, waist);
        torso.lineTo(b.cx + wh * 2.1, b.hemY);
        torso.quadTo(b.cx, b.hemY + b.H * 0.03, b.cx - wh * 2.1, b.hemY);
        torso.lineTo(b.cx - wh * 0.95, waist);
    } else {
        // The straight torso reaches 0.2·legW below the hip, so it overlaps the top of the trouser
        // seat with no gap.
        torso.lineTo(b.cx + wh, y1 + b.legW * 0.2);
        torso.lineTo(b.cx - wh, y1 + b.legW * 0.2);
    }
    torso.closeSubpath();
    fill(p, torso, P.top);
    // The skirt is drawn over the torso. It starts 3% of the height above the hip and flares to
    // 1.75 waist half-widths at the hem.
    if (P.legs == Legs::Skirt) {
        QPainterPath skirt;
        skirt.moveTo(b.cx - wh * 1.02, y1 - b.H * 0.03);
        skirt.lineTo(b.cx + wh * 1.02, y1 - b.H * 0.03);
        skirt.lineTo(b.cx + wh * 1.75, b.hemY);
        skirt.quadTo(b.cx, b.hemY + b.H * 0.02, b.cx - wh * 1.75, b.hemY);
        skirt.closeSubpath();
        fill(p, skirt, P.bottom);
    }
    // A little V of the neck showing at the collar.
    p.setPen(inkPen(0.8));
    p.setBrush(P.skin);
    // A small skin-coloured triangle at the collar shows the neck in front of the top.
    p.drawPolygon(pts({{b.cx - b.R * 0.28, y0 - 0.2}, {b.cx + b.R * 0.28, y0 - 0.2}, {b.cx, y0 + b.R * 0.35}}));
}

// With no sleeve options and no gloves, a sleeve runs from the shoulder to 72% of the forearm, and
// the hand disc covers the rest. Otherwise a full bare skin arm is drawn first. Gloves with long
// sleeves lay the same sleeve over it; short sleeves cover only 55% of the upper arm, 1.15 times
// wider.
void drawArms(QPainter &p, const Person &P, const Body &b)
{
    const QColor sleeve = P.sleeves.isValid() ? P.sleeves : P.top;
    for (int s : {-1, 1}) {
        const QPointF sh = s < 0 ? b.shoulderL : b.shoulderR, el = s < 0 ? b.elbowL : b.elbowR,
                      hd = s < 0 ? b.handL : b.handR;
        if (!P.sleeveless && !P.shortSleeves && !P.hands.isValid()) {
            thick(p, pts({sh, el, el + (hd - el) * 0.72}), b.armW, sleeve);
        } else {
            thick(p, pts({sh, el, hd}), b.armW * 0.8, P.skin);
            if (P.hands.isValid() && !P.shortSleeves) {
                thick(p, pts({sh, el, el + (hd - el) * 0.72}), b.armW, sleeve);
            } else if (P.shortSleeves) {
                thick(p, pts({sh, sh + (el - sh) * 0.55}), b.armW * 1.15, sleeve);
            }
        }
        // The hand is a disc of radius 0.62·armW in the glove colour when there is one. Pictures
        // that draw a prop over the hand repeat this disc afterwards, so the hand shows on top of
        // the prop.
        ellipse(p, hd, b.armW * 0.62, b.armW * 0.62, P.hands.isValid() ? P.hands : P.skin);
    }
}

// Draws the layers back to front: ground shadow, back hair, legs, torso, the onClothes layer, head
// and arms. The arms come last so they lie over clothes decorations. It returns the Body so
// callers can place props at the hands, head or hips.
Body drawPerson(QPainter &p, const Person &P)
{
    const Body b = layout(P);
    if (P.legs != Legs::Hidden)
        groundShadow(p, {P.x, P.ground}, b.H * 0.34);
    hairBehind(p, P, b);
    drawLegs(p, P, b);
    drawTorso(p, P, b);
    if (P.onClothes)
        P.onClothes(p, b);
    drawHead(p, P, b);
    drawArms(p, P, b);
    return b;
}

// ---------------------------------------------------------------- the family

Person mama()
{
    // Mamá is 84 tall with long hair and a skirt; the other fields keep Person's defaults.
    Person P;
    P.hair = hairBrown;
    P.hairStyle = Hair::Long;
    P.top = QColor(236, 90, 110);
    P.bottom = QColor(70, 90, 160);
    P.legs = Legs::Skirt;
    P.shoes = QColor(170, 50, 70);
    P.lashes = true;
    P.height = 84;
    return P;
}

Person papa()
{
    // Papá is the tallest of the family at 88. He is broad and has a beard.
    Person P;
    P.broad = true;
    P.hair = hairDark;
    P.hairStyle = Hair::Man;
    P.beard = true;
    P.top = QColor(70, 150, 120);
    P.bottom = QColor(90, 80, 75);
    P.shoes = brownShoe;
    P.height = 88;
    // The white collar is two triangles meeting below the neck, with three buttons 0.8·R apart
    // down the front.
    P.onClothes = [](QPainter &p, const Body &b) {
        // A shirt collar: grown-up clothes.
        p.setPen(inkPen(0.8));
        p.setBrush(white);
        for (int s : {-1, 1})
            p.drawPolygon(pts({{b.cx, b.shoulderY + b.R * 0.35},
                               {b.cx + s * b.R * 0.55, b.shoulderY - 0.4},
                               {b.cx + s * b.R * 0.6, b.shoulderY + b.R * 0.35}}));
        for (int i = 0; i < 3; ++i)
            ellipse(p, {b.cx, b.shoulderY + b.R * (0.8 + i * 0.8)}, 0.6, 0.6, white, 0.5);
    };
    return P;
}

Person boy()
{
    // The boy is a child of height 58, two units taller than the girl. His short sleeves and
    // shorts show bare arms and legs.
    Person P;
    P.kind = Kind::Child;
    P.height = 58;
    P.hair = hairBrown.darker(110);
    P.hairStyle = Hair::Boy;
    P.top = QColor(66, 133, 244);
    P.bottom = QColor(120, 110, 100);
    P.legs = Legs::Shorts;
    P.shortSleeves = true;
    P.shoes = red;
    P.onClothes = [](QPainter &p, const Body &b) {
        // A star on the T-shirt.
        QPolygonF star;
        // The star is centred halfway between shoulders and hips. Its ten points alternate between
        // an outer radius of 0.45·R and an inner one 0.4 of that, starting from -π/2 so one point
        // faces straight up.
        const QPointF c(b.cx, (b.shoulderY + b.hipY) / 2 + 0.5);
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5, r = (i % 2 ? 0.4 : 1.0) * b.R * 0.45;
            star << c + QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        polygon(p, star, yellow, 0.6);
    };
    return P;
}

Person girl()
{
    // The girl is 56 tall and wears a dress, which drawTorso flares from the waist.
    Person P;
    P.kind = Kind::Child;
    P.height = 56;
    P.hair = hairBlond.darker(115);
    P.hairStyle = Hair::Pigtails;
    P.top = QColor(255, 170, 60);
    P.legs = Legs::Dress;
    P.shortSleeves = true;
    P.shoes = QColor(230, 60, 120);
    P.lashes = true;
    return P;
}

Person baby()
{
    // The baby is 40 tall. An invalid shoe colour leaves bare feet. The sitting legs set here make
    // layout lower the body onto the ground.
    Person P;
    P.kind = Kind::Baby;
    P.height = 40;
    P.hair = hairBrown;
    P.hairStyle = Hair::Curl;
    P.top = QColor(255, 236, 150);
    P.legs = Legs::Onesie;
    P.shoes = QColor();
    // Sitting, legs out and arms up.
    P.armL = P.armR = {60, 120};
    P.legL = P.legR = {75, 30};
    P.onClothes = [](QPainter &p, const Body &b) {
        // A bib.
        ellipse(p, {b.cx, b.shoulderY + b.R * 0.45}, b.R * 0.55, b.R * 0.42, white, 0.8);
    };
    return P;
}

Person grandpa()
{
    // Grandpa is 82 tall and bald, with a moustache and glasses. The onClothes layer draws the
    // cardigan's front opening and four buttons.
    Person P;
    P.broad = true;
    P.height = 82;
    P.hair = hairGrey;
    P.hairStyle = Hair::Bald;
    P.moustache = true;
    P.glasses = true;
    P.skin = skinWarm;
    P.top = QColor(160, 120, 80); // a cardigan
    P.bottom = QColor(110, 110, 120);
    P.shoes = brownShoe;
    P.onClothes = [](QPainter &p, const Body &b) {
        p.setPen(inkPen(0.8));
        p.drawLine(QPointF(b.cx, b.shoulderY + b.R * 0.3), QPointF(b.cx, b.hipY));
        for (int i = 0; i < 4; ++i)
            ellipse(p, {b.cx + 1.1, b.shoulderY + b.R * (0.7 + i * 0.75)}, 0.6, 0.6, QColor(230, 200, 150), 0.5);
    };
    return P;
}

// The grandfather's walking stick, in his right hand.
void walkingStick(QPainter &p, const Body &b, const Person &P)
{
    // The stick runs from just right of the hand straight down to the ground, and a short crook
    // sits above the hand. The hand disc is then drawn again over the stick. Callers pose the
    // right arm close to the body, at {14, -8}, so the stick stays near him.
    thick(p, pts({b.handR + QPointF(0.5, 0), {b.handR.x() + 1.5, P.ground}}), 1.4, QColor(140, 90, 50));
    thick(p, pts({b.handR + QPointF(-2.5, -1), b.handR + QPointF(0.5, -1.5)}), 1.6, QColor(140, 90, 50));
    ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
}

Person grandma()
{
    // Grandma is the shortest adult at 78, with a bun and a skirt.
    Person P;
    P.height = 78;
    P.hair = hairGrey;
    P.hairStyle = Hair::Bun;
    P.glasses = true;
    P.skin = skinWarm;
    P.top = QColor(150, 110, 200);
    P.bottom = QColor(120, 80, 150);
    P.legs = Legs::Skirt;
    P.shoes = QColor(90, 70, 90);
    P.lashes = true;
    P.onClothes = [](QPainter &p, const Body &b) {
        // A necklace of beads.
        for (int i = -2; i <= 2; ++i)
            ellipse(p, {b.cx + i * b.R * 0.22, b.shoulderY + b.R * (0.35 - std::abs(i) * 0.07) + 1.5}, 0.7, 0.7,
                    white, 0.4);
    };
    return P;
}

Person teacher()
{
    // The teacher's ponytail, glasses and colours tell her apart from mamá, who has the same
    // height.
    Person P;
    P.height = 84;
    P.skin = skinTan;
    P.hair = hairDark;
    P.hairStyle = Hair::Ponytail;
    P.glasses = true;
    P.lashes = true;
    P.top = QColor(255, 200, 80);
    P.bottom = QColor(60, 110, 170);
    P.shoes = QColor(60, 80, 130);
    return P;
}

// ---------------------------------------------------------------- props

void book(QPainter &p, QPointF c, qreal w, const QColor &cover)
{
    // An open book seen from the front, its pages fanned.
    const qreal h = w * 0.62;
    // The cover is a hexagon one unit wider than the pages on each side, dipping 2.5 at the spine.
    // Two white pages sit on it, each with three grey lines of text.
    polygon(p, pts({c + QPointF(-w / 2 - 1, -h / 2 + 1), c + QPointF(0, -h / 2 + 2.5), c + QPointF(w / 2 + 1, -h / 2 + 1),
                    c + QPointF(w / 2 + 1, h / 2 + 1), c + QPointF(0, h / 2 + 2.5), c + QPointF(-w / 2 - 1, h / 2 + 1)}),
            cover);
    for (int s : {-1, 1})
        polygon(p, pts({c + QPointF(0, -h / 2 + 1.5), c + QPointF(s * w / 2, -h / 2), c + QPointF(s * w / 2, h / 2),
                        c + QPointF(0, h / 2 + 1.5)}),
                white, 0.8);
    p.setPen(QPen(QColor(150, 150, 160), 0.5));
    for (int i = 1; i < 4; ++i)
        for (int s : {-1, 1})
            p.drawLine(c + QPointF(s * w * 0.1, -h / 2 + i * h / 4), c + QPointF(s * w * 0.42, -h / 2 + i * h / 4));
}

void zzz(QPainter &p, QPointF at, qreal size)
{
    // Draws three z's, each 25% larger than the one before and stepping right and up, in the comic
    // font.
    for (int i = 0; i < 3; ++i) {
        const qreal s = size * (0.6 + i * 0.25);
        drawFittedText(p, QStringLiteral("z"), QRectF(at.x() + i * size * 0.7, at.y() - i * size * 0.8, s, s),
                       comicFont(40), QColor(90, 110, 200), Qt::white, 0.8);
    }
}

// ---------------------------------------------------------------- pictures

using Draw = std::function<void(QPainter &)>;

// ---------------------------------------------------------------- hats

void peakedCap(QPainter &p, const Body &b, const QColor &crown, const QColor &band, const QColor &badge)
{
    // The crown is a trapezium above the brow, with a band across its bottom and a dark visor
    // curving down over the forehead. An invalid badge colour, as the postman passes, skips the
    // badge.
    QPainterPath c;
    c.moveTo(b.at(-0.98, -0.5));
    c.lineTo(b.at(-1.2, -1.12));
    c.quadTo(b.at(0, -1.6), b.at(1.2, -1.12));
    c.lineTo(b.at(0.98, -0.5));
    c.closeSubpath();
    fill(p, c, crown);
    box(p, QRectF(b.at(-1.0, -0.78), b.at(1.0, -0.5)), band, 0, 0.9);
    QPainterPath visor;
    visor.moveTo(b.at(-0.95, -0.52));
    visor.quadTo(b.at(0, -0.12), b.at(0.95, -0.52));
    visor.closeSubpath();
    fill(p, visor, QColor(35, 35, 40), 0.9);
    if (badge.isValid())
        ellipse(p, b.at(0, -1.0), 0.2 * b.R, 0.2 * b.R, badge, 0.7);
}

void helmet(QPainter &p, const Body &b, const QColor &c, qreal brim)
{
    // The dome is an ellipse cut off below -0.45·R, with a brim ellipse brim·R wide across its
    // bottom and a ridge line down the middle.
    QPainterPath dome = circle(b.at(0, -0.5), 1.12 * b.R, 0.95 * b.R);
    QPainterPath below;
    below.addRect(QRectF(b.at(-2, -0.45), b.at(2, 1)));
    fill(p, dome.subtracted(below), c);
    ellipse(p, b.at(0, -0.45), brim * b.R, 0.2 * b.R, c.darker(112));
    p.setPen(QPen(c.darker(140), 0.7));
    p.drawLine(b.at(0, -1.42), b.at(0, -0.62));
}

void toque(QPainter &p, const Body &b, qreal tall)
{
    // Three puffs and a rectangle are united into the chef's hat. tall raises the puffs; for
    // example, tall = 0.25 lifts the side puffs by 0.075·R and the middle puff by about 0.14·R.
    QPainterPath puff = circle(b.at(-0.55, -1.3 - tall * 0.3), 0.6 * b.R, 0.55 * b.R);
    puff = puff.united(circle(b.at(0.55, -1.3 - tall * 0.3), 0.6 * b.R, 0.55 * b.R));
    puff = puff.united(circle(b.at(0, -1.55 - tall * 0.55), 0.65 * b.R, 0.6 * b.R));
    QPainterPath body;
    body.addRect(QRectF(b.at(-0.9, -1.35 - tall * 0.3), b.at(0.9, -0.55)));
    fill(p, puff.united(body), white);
    box(p, QRectF(b.at(-0.92, -0.9), b.at(0.92, -0.52)), white, 0.3 * b.R);
    p.setPen(QPen(QColor(200, 200, 205), 0.6));
    for (qreal x : {-0.45, 0.0, 0.45})
        p.drawLine(b.at(x, -1.3 - tall * 0.2), b.at(x, -0.95));
}

void strawHat(QPainter &p, const Body &b)
{
    // The brim is 1.75·R wide each way, much wider than the head, and the crown and red band are
    // drawn over it.
    const QColor straw(240, 210, 120);
    ellipse(p, b.at(0, -0.62), 1.75 * b.R, 0.34 * b.R, straw);
    QPainterPath crown;
    crown.moveTo(b.at(-0.85, -0.62));
    crown.lineTo(b.at(-0.75, -1.3));
    crown.quadTo(b.at(0, -1.55), b.at(0.75, -1.3));
    crown.lineTo(b.at(0.85, -0.62));
    crown.quadTo(b.at(0, -0.5), b.at(-0.85, -0.62));
    fill(p, crown, straw);
    QPainterPath band;
    band.moveTo(b.at(-0.84, -0.72));
    band.quadTo(b.at(0, -0.6), b.at(0.84, -0.72));
    band.lineTo(b.at(0.82, -0.88));
    band.quadTo(b.at(0, -0.76), b.at(-0.82, -0.88));
    band.closeSubpath();
    fill(p, band, red, 0.7);
}

// ---------------------------------------------------------------- clothes pieces

// An apron from the chest to the knees, tied at the neck.
void apron(QPainter &p, const Body &b, const QColor &c)
{
    // The apron starts 0.45·R below the shoulders, 0.85 of the waist wide. It narrows a little
    // toward the waist, then flares to the hem. Two straps run up to the neck, and a pocket sits
    // at the hip.
    QPainterPath a;
    const qreal top = b.shoulderY + b.R * 0.45, w = b.waistHalf * 0.85;
    a.moveTo(b.cx - w * 0.8, top);
    a.lineTo(b.cx + w * 0.8, top);
    a.lineTo(b.cx + w, b.hipY - b.H * 0.08);
    a.lineTo(b.cx + w * 1.3, b.hemY);
    a.lineTo(b.cx - w * 1.3, b.hemY);
    a.lineTo(b.cx - w, b.hipY - b.H * 0.08);
    a.closeSubpath();
    fill(p, a, c);
    p.setPen(inkPen(0.8));
    p.drawLine(QPointF(b.cx - w * 0.8, top), QPointF(b.cx - b.R * 0.3, b.shoulderY - 0.5));
    p.drawLine(QPointF(b.cx + w * 0.8, top), QPointF(b.cx + b.R * 0.3, b.shoulderY - 0.5));
    box(p, QRectF(b.cx - w * 0.5, b.hipY - b.H * 0.01, w, b.H * 0.05), c.darker(106), 0.8, 0.7);
}

// A long open coat (doctor, vet) down to the knees, with the shirt showing.
void longCoat(QPainter &p, const Body &b, const QColor &coat, const QColor &shirt)
{
    // The tails run from just above the hip to the hem. A shirt strip down the chest and a front
    // line make the coat look open. Callers use it as onClothes, so it lies over the torso but
    // under the arms.
    QPainterPath tails;
    tails.moveTo(b.cx - b.waistHalf * 1.05, b.hipY - b.H * 0.05);
    tails.lineTo(b.cx + b.waistHalf * 1.05, b.hipY - b.H * 0.05);
    tails.lineTo(b.cx + b.waistHalf * 1.35, b.hemY);
    tails.lineTo(b.cx - b.waistHalf * 1.35, b.hemY);
    tails.closeSubpath();
    fill(p, tails, coat);
    polygon(p, pts({{b.cx - b.R * 0.35, b.shoulderY - 0.3}, {b.cx + b.R * 0.35, b.shoulderY - 0.3},
                    {b.cx + b.R * 0.12, b.hipY - b.H * 0.05}, {b.cx - b.R * 0.12, b.hipY - b.H * 0.05}}),
            shirt, 0.8);
    p.setPen(inkPen(0.8));
    p.drawLine(QPointF(b.cx, b.hipY - b.H * 0.05), QPointF(b.cx, b.hemY));
    // Pockets.
    for (int s : {-1, 1})
        box(p, QRectF(b.cx + s * b.waistHalf * 0.75 - b.H * 0.03, b.hipY, b.H * 0.06, b.H * 0.05), coat, 0, 0.7);
}

void stethoscope(QPainter &p, const Body &b)
{
    // The tube hangs from both sides of the neck and meets at a round chest piece 1.45·R below the
    // shoulders.
    p.setBrush(Qt::NoBrush);
    QPainterPath tube;
    tube.moveTo(b.cx - b.R * 0.45, b.shoulderY);
    tube.cubicTo(QPointF(b.cx - b.R * 0.7, b.shoulderY + b.R * 1.6), QPointF(b.cx + b.R * 0.1, b.shoulderY + b.R * 1.9),
                 QPointF(b.cx + b.R * 0.35, b.shoulderY + b.R * 1.3));
    tube.moveTo(b.cx + b.R * 0.45, b.shoulderY);
    tube.lineTo(b.cx + b.R * 0.35, b.shoulderY + b.R * 1.3);
    p.setPen(QPen(QColor(40, 40, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tube);
    ellipse(p, {b.cx + b.R * 0.35, b.shoulderY + b.R * 1.45}, b.R * 0.22, b.R * 0.22, QColor(200, 205, 215), 0.8);
}

// The cross is two bars of length s and thickness s/3, crossed at c.
void redCross(QPainter &p, QPointF c, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 40, 40));
    p.drawRect(QRectF(c.x() - s / 2, c.y() - s / 6, s, s / 3));
    p.drawRect(QRectF(c.x() - s / 6, c.y() - s / 2, s / 3, s));
}

// The two bands sit at 45% and 80% of the way from shoulders to hips, each 2.5% of the height
// thick.
void stripes(QPainter &p, const Body &b, const QColor &c)
{
    // Reflective bands across the jacket.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (qreal f : {0.45, 0.8})
        p.drawRect(QRectF(b.cx - b.shoulderHalf * 0.98, b.shoulderY + (b.hipY - b.shoulderY) * f, b.shoulderHalf * 1.96,
                          b.H * 0.025));
}

// ---------------------------------------------------------------- props

void baguette(QPainter &p, QPointF a, QPointF z, qreal w)
{
    // The loaf is a thick stroke from a to z. Four slashes cross it at its fifths, using n, a
    // perpendicular 0.3 of a fifth long.
    thick(p, pts({a, z}), w, QColor(214, 150, 70));
    const QPointF d = (z - a) / 5, n(-d.y() * 0.3, d.x() * 0.3);
    p.setPen(QPen(QColor(150, 90, 40), 0.7, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i < 5; ++i)
        p.drawLine(a + d * i - n - d * 0.2, a + d * i + n + d * 0.2);
}

void loaf(QPainter &p, QPointF c, qreal w)
{
    // The loaf is a dome on a flat base, with three light score marks across its top.
    QPainterPath l;
    l.moveTo(c + QPointF(-w / 2, w * 0.2));
    l.cubicTo(c + QPointF(-w / 2, -w * 0.45), c + QPointF(w / 2, -w * 0.45), c + QPointF(w / 2, w * 0.2));
    l.closeSubpath();
    fill(p, l, QColor(200, 130, 60));
    p.setPen(QPen(QColor(240, 200, 140), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i)
        p.drawLine(c + QPointF(i * w * 0.2 - w * 0.06, -w * 0.12), c + QPointF(i * w * 0.2 + w * 0.06, 0));
}

void fryingPan(QPainter &p, QPointF hand, qreal w, bool egg)
{
    // The handle runs from the hand toward +x, and the pan is centred 1.2·w to the right of the
    // hand. The egg sits slightly above the pan's centre.
    thick(p, pts({hand, hand + QPointF(w * 0.7, -w * 0.05)}), w * 0.12, QColor(60, 60, 65));
    ellipse(p, hand + QPointF(w * 1.2, -w * 0.1), w * 0.55, w * 0.22, QColor(70, 70, 75));
    if (egg) {
        ellipse(p, hand + QPointF(w * 1.2, -w * 0.16), w * 0.3, w * 0.11, white, 0.6);
        ellipse(p, hand + QPointF(w * 1.22, -w * 0.17), w * 0.1, w * 0.06, yellow, 0.5);
    }
}

void envelope(QPainter &p, QPointF c, qreal w)
{
    // The envelope is a white rectangle with a V-shaped flap drawn from its top corners and a red
    // stamp at its top right.
    const QRectF r(c.x() - w / 2, c.y() - w * 0.33, w, w * 0.66);
    box(p, r, white, 0, 0.8);
    p.setPen(inkPen(0.7));
    p.drawPolyline(pts({r.topLeft(), {r.center().x(), r.center().y() + w * 0.05}, r.topRight()}));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRect(QRectF(r.right() - w * 0.24, r.top() + w * 0.08, w * 0.15, w * 0.15));
}

void tooth(QPainter &p, QPointF c, qreal w)
{
    // A big shiny molar with a smile: the dentist's tooth.
    QPainterPath t;
    // The outline is mirror-symmetric about c: two rounded cusps at the top and two short roots at
    // the bottom. The highlight, eyes and smile are then drawn on it.
    t.moveTo(c + QPointF(-w * 0.5, -w * 0.3));
    t.cubicTo(c + QPointF(-w * 0.55, -w * 0.7), c + QPointF(-w * 0.1, -w * 0.65), c + QPointF(0, -w * 0.5));
    t.cubicTo(c + QPointF(w * 0.1, -w * 0.65), c + QPointF(w * 0.55, -w * 0.7), c + QPointF(w * 0.5, -w * 0.3));
    t.cubicTo(c + QPointF(w * 0.45, w * 0.1), c + QPointF(w * 0.35, w * 0.2), c + QPointF(w * 0.3, w * 0.6));
    t.quadTo(c + QPointF(w * 0.15, w * 0.7), c + QPointF(w * 0.08, w * 0.3));
    t.quadTo(c + QPointF(0, w * 0.2), c + QPointF(-w * 0.08, w * 0.3));
    t.quadTo(c + QPointF(-w * 0.15, w * 0.7), c + QPointF(-w * 0.3, w * 0.6));
    t.cubicTo(c + QPointF(-w * 0.35, w * 0.2), c + QPointF(-w * 0.45, w * 0.1), c + QPointF(-w * 0.5, -w * 0.3));
    fill(p, t, white, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(c + QPointF(-w * 0.28, -w * 0.35), w * 0.08, w * 0.14);
    p.setBrush(QColor(50, 40, 38));
    p.drawEllipse(c + QPointF(-w * 0.15, -w * 0.18), w * 0.04, w * 0.055);
    p.drawEllipse(c + QPointF(w * 0.15, -w * 0.18), w * 0.04, w * 0.055);
    p.setPen(QPen(QColor(190, 70, 70), w * 0.04, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c + QPointF(-w * 0.14, -w * 0.2), c + QPointF(w * 0.14, w * 0.02)), 200 * 16, 140 * 16);
}

void fish(QPainter &p, QPointF c, qreal w, qreal angle)
{
    // The fish is drawn with its head toward -x and its tail toward +x, then turned angle degrees
    // clockwise. At 90°, as the fishing pictures use, the head points up toward the line.
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath f;
    f.moveTo(-w / 2, 0);
    f.cubicTo(-w * 0.2, -w * 0.35, w * 0.25, -w * 0.3, w * 0.35, 0);
    f.lineTo(w * 0.55, -w * 0.2);
    f.lineTo(w * 0.55, w * 0.2);
    f.lineTo(w * 0.35, 0);
    f.cubicTo(w * 0.25, w * 0.3, -w * 0.2, w * 0.35, -w / 2, 0);
    fill(p, f, QColor(255, 150, 60));
    ellipse(p, {-w * 0.28, -w * 0.04}, w * 0.05, w * 0.05, white, 0.5);
    p.restore();
}

void wrench(QPainter &p, QPointF hand, qreal len, qreal angle)
{
    // Before turning, the handle runs from the hand up to -len. The head is a circle with a
    // rectangular mouth cut out; the whole tool is turned angle degrees about the hand.
    p.save();
    p.translate(hand);
    p.rotate(angle);
    thick(p, pts({{0, 0}, {0, -len}}), len * 0.14, QColor(175, 180, 190));
    QPainterPath head = circle({0, -len}, len * 0.2, len * 0.2);
    QPainterPath mouth;
    mouth.addRect(QRectF(-len * 0.07, -len * 1.25, len * 0.14, len * 0.22));
    fill(p, head.subtracted(mouth), QColor(175, 180, 190));
    p.restore();
}

// Something small drawn with the emoji font (an animal in the vet's arms).
void emojiAt(QPainter &p, const char *utf8, QPointF c, qreal size)
{
    // The emoji fills a size×size square centred at c.
    drawEmoji(p, QString::fromUtf8(utf8), QRectF(c.x() - size / 2, c.y() - size / 2, size, size));
}

// ---------------------------------------------------------------- workers

Person worker(bool man)
{
    // Each job starts from papá or mamá to share their height and build. The beard and clothes
    // layer are removed, the person moves to x 40 and gets trousers, so each job adds its own
    // clothes. Mamá's long hair and lashes and papá's broad build carry over.
    Person P = man ? papa() : mama();
    P.onClothes = {};
    P.beard = false;
    P.height = man ? 86 : 84;
    P.x = 40;
    P.legs = Legs::Trousers;
    return P;
}

Draw doctor()
{
    return [](QPainter &p) {
        Person P = worker(true);
        P.hair = hairBlack;
        P.skin = skinWarm;
        P.top = white;
        P.bottom = navy;
        P.glasses = true;
        // A right forearm hanging straight down puts the hand right above the bag drawn below it.
        P.armR = {14, 0};
        P.onClothes = [](QPainter &q, const Body &b) {
            longCoat(q, b, white, QColor(140, 190, 240));
            stethoscope(q, b);
        };
        const Body b = drawPerson(p, P);
        // A doctor's bag in his hand.
        const QPointF h = b.handR;
        p.setPen(inkPen(1.0));
        p.setBrush(Qt::NoBrush);
        // The bag's handle is a half arc above the hand, and the bag is a trapezium hanging below
        // it with a red cross.
        p.drawArc(QRectF(h + QPointF(-3, -1.5), QSizeF(6, 5)), 0, 180 * 16);
        QPainterPath bag;
        bag.moveTo(h + QPointF(-8, 2));
        bag.lineTo(h + QPointF(8, 2));
        bag.lineTo(h + QPointF(9, 13));
        bag.lineTo(h + QPointF(-9, 13));
        bag.closeSubpath();
        fill(p, bag, QColor(60, 45, 40));
        redCross(p, h + QPointF(0, 7.5), 5);
    };
}

Person firefighterLook()
{
    Person P = worker(true);
    // Setting glove colours makes drawArms draw full sleeves over bare arms, so the gloves show at
    // the wrists.
    P.top = P.bottom = QColor(50, 55, 80);
    P.hands = QColor(40, 40, 40);
    P.shoes = QColor(30, 30, 30);
    P.onClothes = [](QPainter &p, const Body &b) { stripes(p, b, QColor(255, 225, 60)); };
    return P;
}

// A firefighter pointing the hose up and to the right, water flying.
Draw firefighter()
{
    // The hose runs from the ground on the left through both hands to a nozzle past the right
    // hand. Both hand discs are then drawn again in the glove colour, so the hands grip the hose.
    return [](QPainter &p) {
        Person P = firefighterLook();
        P.x = 30;
        P.armR = {55, 80};
        P.armL = {30, -40};
        const Body b = drawPerson(p, P);
        helmet(p, b, QColor(226, 40, 40), 1.45);
        ellipse(p, b.at(0, -0.85), 0.22 * b.R, 0.26 * b.R, yellow, 0.7);
        thick(p, pts({{b.cx - 14, 96}, b.handL, b.handR, b.handR + QPointF(5, -1.5)}), 2.4, QColor(200, 60, 50));
        // The spray.
        p.setPen(QPen(QColor(80, 170, 250, 220), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Three jets fan out from the nozzle, spread by i = -1, 0, 1.
        for (int i = -1; i <= 1; ++i) {
            QPainterPath jet;
            jet.moveTo(b.handR + QPointF(6, -2));
            jet.quadTo(b.handR + QPointF(10, -10 + i * 3), b.handR + QPointF(16, -3 + i * 4));
            p.drawPath(jet);
        }
        for (int s : {-1, 1})
            ellipse(p, s < 0 ? b.handL : b.handR, b.armW * 0.62, b.armW * 0.62, P.hands);
    };
}

Person policeLook()
{
    Person P = worker(true);
    P.top = QColor(40, 60, 120);
    P.bottom = QColor(30, 40, 80);
    P.skin = skinTan;
    P.hair = hairBlack;
    P.shoes = QColor(25, 25, 30);
    // The belt runs across the waist, and a five-pointed star badge sits on the left of the chest,
    // made the same way as the boy's star.
    P.onClothes = [](QPainter &p, const Body &b) {
        // A belt and a star badge.
        box(p, QRectF(b.cx - b.waistHalf, b.hipY - b.H * 0.03, 2 * b.waistHalf, b.H * 0.03), QColor(30, 30, 30), 0, 0.7);
        QPolygonF star;
        const QPointF c(b.cx - b.shoulderHalf * 0.45, b.shoulderY + b.R * 0.9);
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5, r = (i % 2 ? 0.45 : 1.0) * b.R * 0.35;
            star << c + QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        polygon(p, star, yellow, 0.6);
    };
    return P;
}

// A police officer with one hand up: stop!
Draw police()
{
    return [](QPainter &p) {
        Person P = policeLook();
        // Raising the forearm to 175°, almost straight up, gives the hand held up to say stop.
        P.armR = {150, 175};
        const Body b = drawPerson(p, P);
        peakedCap(p, b, QColor(40, 60, 120), QColor(230, 230, 235), yellow);
        // A whistle on a cord.
        p.setPen(QPen(QColor(230, 230, 235), 0.6));
        p.drawLine(QPointF(b.cx + b.R * 0.3, b.shoulderY), QPointF(b.cx + b.shoulderHalf * 0.5, b.shoulderY + b.R));
        box(p, QRectF(QPointF(b.cx + b.shoulderHalf * 0.4, b.shoulderY + b.R * 0.95), QSizeF(3, 1.8)),
            QColor(200, 200, 210), 0.6, 0.6);
    };
}

Draw cook(bool pizza)
{
    // The lambda keeps its own copy of pizza, so both cook pictures can be built from the same
    // function.
    return [pizza](QPainter &p) {
        Person P = worker(true);
        P.x = 30;
        P.skin = skinWarm;
        P.height = 82;
        P.moustache = true;
        P.top = white;
        P.bottom = QColor(70, 70, 75);
        P.armR = {40, 80};
        P.onClothes = [](QPainter &q, const Body &b) {
            // A double row of buttons and a red scarf at the neck: the chef's jacket.
            for (int i = 0; i < 3; ++i)
                for (int s : {-1, 1})
                    ellipse(q, {b.cx + s * b.R * 0.4, b.shoulderY + b.R * (1.0 + i * 0.75)}, 0.7, 0.7,
                            QColor(200, 200, 205), 0.5);
            polygon(q, pts({{b.cx - b.R * 0.6, b.shoulderY - 0.5}, {b.cx + b.R * 0.6, b.shoulderY - 0.5},
                            {b.cx, b.shoulderY + b.R * 0.7}}),
                    red, 0.8);
        };
        const Body b = drawPerson(p, P);
        toque(p, b, 0.25);
        // The pizza is a flattened ellipse so it looks flat on the hand seen from the side, with
        // cheese and topping ellipses on it. The hand disc is drawn again after the pizza or the
        // pan.
        if (pizza) {
            // A pizza held up on the flat of his hand.
            const QPointF c = b.handR + QPointF(4, -3);
            ellipse(p, c, 10, 3.2, QColor(235, 180, 100));
            ellipse(p, c + QPointF(0, -0.4), 8.2, 2.4, QColor(220, 60, 40), 0.6);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 230, 130));
            p.drawEllipse(c + QPointF(-2, -0.8), 3, 1);
            p.drawEllipse(c + QPointF(3, -0.2), 2.6, 0.9);
            p.setBrush(QColor(170, 30, 30));
            for (QPointF d : {QPointF(-4.5, -0.2), QPointF(0.5, -1.2), QPointF(5, -0.8), QPointF(1, 0.8)})
                p.drawEllipse(c + d, 1.1, 0.5);
        } else {
            fryingPan(p, b.handR, 12, true);
        }
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Person farmerLook()
{
    // This farmer look is shared by the farmer standing and the farmer on the tractor.
    Person P = worker(true);
    P.top = QColor(214, 70, 60);
    P.bottom = denim;
    P.skin = skinTan;
    P.hair = hairGinger.darker(120);
    P.shoes = QColor(70, 120, 60);
    P.onClothes = [](QPainter &p, const Body &b) {
        // Dungarees: a bib with straps.
        box(p, QRectF(b.cx - b.waistHalf * 0.8, b.shoulderY + b.R * 0.7, b.waistHalf * 1.6, b.hipY - b.shoulderY - b.R * 0.5),
            denim, 1);
        p.setPen(QPen(denim.darker(130), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(b.cx - b.waistHalf * 0.65, b.shoulderY + b.R * 0.8), QPointF(b.cx - b.shoulderHalf * 0.6, b.shoulderY + 0.5));
        p.drawLine(QPointF(b.cx + b.waistHalf * 0.65, b.shoulderY + b.R * 0.8), QPointF(b.cx + b.shoulderHalf * 0.6, b.shoulderY + 0.5));
        ellipse(p, {b.cx, b.shoulderY + b.R * 1.2}, b.R * 0.25, b.R * 0.2, QColor(60, 90, 150), 0.6);
    };
    return P;
}

Draw farmer()
{
    return [](QPainter &p) {
        Person P = farmerLook();
        P.armR = {20, -10};
        const Body b = drawPerson(p, P);
        strawHat(p, b);
        // A pitchfork.
        const QPointF base(b.handR.x() + 2, 95), tip(b.handR.x() + 6, 24);
        thick(p, pts({base, tip}), 1.5, QColor(160, 110, 60));
        p.setPen(QPen(QColor(120, 120, 130), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int i = -1; i <= 1; ++i)
            p.drawLine(tip + QPointF(i * 2.6, 0), tip + QPointF(i * 2.6, -9));
        p.drawLine(tip + QPointF(-2.6, 0), tip + QPointF(2.6, 0));
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

// The teacher at the blackboard, pointing at it.
Draw teacherAtBoard()
{
    return [](QPainter &p) {
        // The blackboard fills the left of the picture. The teacher stands to its right at x 72
        // and points at it with a stick from her left hand, holding a book in her right.
        drawDrawing(p, QStringLiteral("blackboard"), QRectF(2, 14, 60, 45));
        Person P = teacher();
        P.x = 72;
        P.armL = {80, 120};
        P.armR = {20, -100};
        const Body b = drawPerson(p, P);
        thick(p, pts({b.handL, b.handL + QPointF(-14, -6)}), 0.9, QColor(150, 100, 50));
        ellipse(p, b.handL, b.armW * 0.62, b.armW * 0.62, P.skin);
        book(p, b.handR + QPointF(-1, -2), 9, QColor(46, 160, 67));
    };
}

Draw mechanic()
{
    return [](QPainter &p) {
        Person P = worker(true);
        P.top = P.bottom = QColor(50, 100, 170);
        P.skin = skinBrown;
        P.hair = hairBlack;
        P.hairStyle = Hair::Boy;
        P.armR = {45, 150};
        P.onClothes = [](QPainter &q, const Body &b) {
            // Overalls with a pocket and a rag hanging out of it.
            box(q, QRectF(b.cx + b.waistHalf * 0.2, b.shoulderY + b.R * 0.8, b.R * 0.7, b.R * 0.6), QColor(50, 100, 170), 0, 0.7);
            polygon(q, pts({{b.cx - b.waistHalf, b.hipY - 1}, {b.cx - b.waistHalf - 2, b.hipY + 5}, {b.cx - b.waistHalf + 2, b.hipY + 6}}),
                    QColor(230, 60, 50), 0.6);
            q.setPen(QPen(QColor(30, 60, 110), 0.8));
            q.drawLine(QPointF(b.cx, b.shoulderY + 1), QPointF(b.cx, b.hipY));
        };
        const Body b = drawPerson(p, P);
        // A cap worn with its peak to the side, a smudge of oil and a spanner.
        QPainterPath dome = circle(b.at(0, -0.55), 1.08 * b.R, 0.75 * b.R);
        QPainterPath below;
        below.addRect(QRectF(b.at(-2, -0.5), b.at(2, 1)));
        fill(p, dome.subtracted(below), red);
        ellipse(p, b.at(0.95, -0.5), 0.7 * b.R, 0.18 * b.R, red.darker(120));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60, 120));
        p.drawEllipse(b.at(-0.55, 0.5), 0.15 * b.R, 0.09 * b.R);
        wrench(p, b.handR, 12, 10);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
        // A tyre leaning at his feet.
        ellipse(p, {b.cx - 22, 84}, 9, 11.5, QColor(50, 50, 55));
        // The hub of the leaning tyre.
        ellipse(p, {b.cx - 22, 84}, 4.5, 5.8, QColor(180, 185, 195));
    };
}

Draw pilot()
{
    return [](QPainter &p) {
        Person P = worker(true);
        P.top = P.bottom = QColor(30, 40, 80);
        P.hair = hairBlond.darker(140);
        P.armR = {150, 165};
        P.onClothes = [](QPainter &q, const Body &b) {
            // Gold wings on the chest and a white shirt with a tie at the collar.
            polygon(q, pts({{b.cx - b.R * 0.35, b.shoulderY - 0.3}, {b.cx + b.R * 0.35, b.shoulderY - 0.3}, {b.cx, b.shoulderY + b.R * 1.2}}),
                    white, 0.7);
            polygon(q, pts({{b.cx - 0.7, b.shoulderY + 1}, {b.cx + 0.7, b.shoulderY + 1}, {b.cx + 1, b.shoulderY + b.R * 1.0}, {b.cx, b.shoulderY + b.R * 1.2}, {b.cx - 1, b.shoulderY + b.R * 1.0}}),
                    QColor(30, 40, 80), 0.5);
            const QPointF w(b.cx + b.shoulderHalf * 0.5, b.shoulderY + b.R * 0.9);
            polygon(q, pts({w + QPointF(-3.5, -0.8), w + QPointF(3.5, -0.8), w + QPointF(1, 0.8), w + QPointF(-1, 0.8)}),
                    QColor(240, 190, 60), 0.5);
        };
        const Body b = drawPerson(p, P);
        // The pilot's cap is white with a dark band and a gold badge.
        peakedCap(p, b, white, QColor(30, 40, 80), QColor(240, 190, 60));
        // Gold stripes on the cuffs.
        p.setPen(QPen(QColor(240, 190, 60), 1.1));
        for (QPointF e : {b.elbowL + (b.handL - b.elbowL) * 0.6})
            p.drawLine(e + QPointF(-2, 0), e + QPointF(2, 0));
        emojiAt(p, "✈", {b.cx + 25, 12}, 16);
    };
}

Draw astronaut()
{
    return [](QPainter &p) {
        Person P = worker(true);
        P.top = P.bottom = QColor(240, 242, 245);
        P.hands = P.shoes = QColor(170, 175, 185);
        P.hair = hairDark;
        P.armR = {100, 150};
        P.onClothes = [](QPainter &q, const Body &b) {
            box(q, QRectF(b.cx - b.R * 0.6, b.shoulderY + b.R * 0.9, b.R * 1.2, b.R * 0.8), QColor(90, 110, 150), 0.8, 0.8);
            for (int i = 0; i < 3; ++i)
                ellipse(q, {b.cx - b.R * 0.35 + i * b.R * 0.35, b.shoulderY + b.R * 1.3}, 0.6, 0.6,
                        i == 0 ? red : i == 1 ? yellow : green, 0.4);
            box(q, QRectF(b.cx - b.shoulderHalf * 0.9, b.shoulderY + b.R * 0.3, b.R * 0.5, b.R * 0.35), QColor(200, 60, 60), 0, 0.5);
        };
        // The backpack is drawn from layout(P) before drawPerson, so it lies behind the whole
        // body. The helmet bubble is drawn after everything else, translucent, so the face shows
        // through it.
        const Layer pack = [](QPainter &q, const Body &b) {
            box(q, QRectF(b.cx - b.shoulderHalf * 1.2, b.shoulderY - 1, b.shoulderHalf * 2.4, b.hipY - b.shoulderY), QColor(200, 205, 215), 2);
        };
        pack(p, layout(P));
        const Body b = drawPerson(p, P);
        // The glass bubble of the helmet with a shine.
        p.setPen(QPen(QColor(160, 165, 175), 1.8));
        p.setBrush(QColor(190, 225, 255, 70));
        // The bubble is 1.55·R wide and 1.5·R tall around the head. A white arc near its top edge
        // gives the shine.
        p.drawEllipse(b.at(0, -0.05), 1.55 * b.R, 1.5 * b.R);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(b.at(-1.25, -1.2), b.at(1.25, 1.2)), 100 * 16, 50 * 16);
        emojiAt(p, "🚀", {b.cx + 27, 22}, 16);
    };
}

Draw painter()
{
    return [](QPainter &p) {
        Person P = worker(true);
        P.top = QColor(150, 200, 235); // a smock
        P.bottom = QColor(80, 80, 90);
        P.hair = hairBrown;
        P.moustache = true;
        P.armL = {20, -80};
        P.armR = {60, 140};
        P.onClothes = [](QPainter &q, const Body &b) {
            longCoat(q, b, QColor(150, 200, 235), QColor(150, 200, 235));
            q.setPen(Qt::NoPen);
            const QColor dabs[] = {red, yellow, green, purple};
            for (int i = 0; i < 4; ++i) {
                q.setBrush(dabs[i]);
                q.drawEllipse(QPointF(b.cx + (i % 2 ? 3 : -4), b.hipY + 3 + i * 3), 1.1, 0.9);
            }
        };
        const Body b = drawPerson(p, P);
        // A floppy red beret.
        QPainterPath beret = circle(b.at(0.15, -0.85), 1.15 * b.R, 0.45 * b.R);
        fill(p, beret, red);
        thick(p, pts({b.at(0.1, -1.28), b.at(0.2, -1.5)}), 0.8, red.darker(120));
        // Palette and brush.
        QPainterPath pal = circle(b.handL + QPointF(-3, -1), 8, 5.5);
        // A small circle is cut out of the palette for the thumb hole, then five paint blobs are
        // placed on it.
        pal = pal.subtracted(circle(b.handL + QPointF(-7, 1), 1.5, 1.5));
        fill(p, pal, QColor(222, 180, 120));
        const QColor blobs[] = {red, yellow, QColor(40, 110, 230), green, white};
        for (int i = 0; i < 5; ++i)
            ellipse(p, b.handL + QPointF(-8 + i * 2.8, -3.5 + (i % 2) * 1.3), 1.1, 1.0, blobs[i], 0.4);
        ellipse(p, b.handL, b.armW * 0.62, b.armW * 0.62, P.skin);
        thick(p, pts({b.handR + QPointF(-2, 3), b.handR + QPointF(3, -9)}), 1.0, QColor(180, 120, 60));
        ellipse(p, b.handR + QPointF(3.3, -10), 0.9, 1.6, QColor(40, 110, 230), 0.5);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

void musicNote(QPainter &p, QPointF c, qreal s, const QColor &col)
{
    // The stem rises from the right of the note head, with a flag slanting down from its top; the
    // head is a filled oval.
    p.setPen(QPen(col.darker(130), s * 0.18, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(s * 0.35, 0), c + QPointF(s * 0.35, -s * 1.4));
    p.drawLine(c + QPointF(s * 0.35, -s * 1.4), c + QPointF(s * 0.9, -s * 1.0));
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c, s * 0.45, s * 0.33);
}

Draw singer()
{
    return [](QPainter &p) {
        Person P = worker(false);
        P.skin = skinBrown;
        P.hair = hairBlack;
        P.hairStyle = Hair::Long;
        P.top = QColor(170, 60, 190);
        P.legs = Legs::Dress;
        P.sleeveless = true;
        P.shoes = QColor(240, 190, 60);
        P.face = Face::Open;
        P.armR = {25, -150};
        P.armL = {70, 120};
        P.onClothes = [](QPainter &q, const Body &b) {
            q.setPen(Qt::NoPen);
            q.setBrush(QColor(255, 230, 120));
            // The sequins are scattered with fixed modular steps, so every render places them the
            // same way. For example, i = 1 gives an x offset of 37 mod 13 = 11 and a y offset of
            // 23 mod 17 = 6.
            for (int i = 0; i < 9; ++i)
                q.drawEllipse(QPointF(b.cx - 6 + (i * 37 % 13), b.hipY - 4 + (i * 23 % 17)), 0.6, 0.6);
        };
        const Body b = drawPerson(p, P);
        // A microphone at her mouth.
        thick(p, pts({b.handR + QPointF(0, 2), b.handR + QPointF(-2, -5)}), 1.6, QColor(40, 40, 45));
        ellipse(p, b.handR + QPointF(-2.4, -6.5), 2.2, 2.4, QColor(160, 165, 175), 0.8);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
        musicNote(p, {b.cx + 20, 22}, 4, QColor(240, 80, 150));
        musicNote(p, {b.cx + 27, 38}, 3.2, QColor(80, 120, 240));
    };
}

void brick(QPainter &p, QRectF r) { box(p, r, QColor(200, 90, 60), 0.4, 0.7); }

Draw builder()
{
    // The wall is drawn before the builder so he stands in front of it. Each odd course is moved 4
    // to the left, half a brick, so the joints alternate.
    return [](QPainter &p) {
        // A low brick wall he is building.
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 3; ++k)
                brick(p, QRectF(52 + k * 8 - (row % 2) * 4, 88 - row * 5, 8, 5));
        Person P = worker(true);
        P.x = 32;
        P.skin = skinWarm;
        P.hair = hairBrown;
        P.top = QColor(120, 120, 130);
        P.bottom = denim;
        P.shoes = QColor(140, 90, 50);
        P.armR = {45, 60};
        P.onClothes = [](QPainter &q, const Body &b) {
            // A bright safety vest.
            const QColor vest(255, 140, 30);
            for (int s : {-1, 1})
                polygon(q, pts({{b.cx + s * b.R * 0.4, b.shoulderY}, {b.cx + s * b.shoulderHalf * 0.95, b.shoulderY + 0.5},
                                {b.cx + s * b.waistHalf, b.hipY}, {b.cx + s * b.R * 0.2, b.hipY}}),
                        vest, 0.8);
            stripes(q, b, QColor(255, 240, 120));
        };
        const Body b = drawPerson(p, P);
        helmet(p, b, QColor(255, 205, 40), 1.3);
        // A trowel.
        thick(p, pts({b.handR, b.handR + QPointF(4, -1)}), 1.4, QColor(150, 100, 50));
        polygon(p, pts({b.handR + QPointF(4, -3), b.handR + QPointF(12, -1), b.handR + QPointF(4, 2)}), QColor(190, 195, 205), 0.7);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw nurse()
{
    return [](QPainter &p) {
        Person P = worker(false);
        P.top = P.bottom = QColor(110, 200, 200);
        P.skin = skinLight;
        P.hair = hairGinger;
        P.hairStyle = Hair::Bun;
        P.shortSleeves = true;
        P.shoes = white;
        P.armR = {25, -30};
        // The nurse's cap, the first-aid box held by a handle in her right hand and the hand disc
        // redrawn over the handle follow the body.
        const Body b = drawPerson(p, P);
        // A white cap with a red cross.
        QPainterPath cap;
        cap.moveTo(b.at(-0.8, -0.75));
        cap.lineTo(b.at(-0.65, -1.35));
        cap.lineTo(b.at(0.65, -1.35));
        cap.lineTo(b.at(0.8, -0.75));
        cap.quadTo(b.at(0, -0.9), b.at(-0.8, -0.75));
        fill(p, cap, white);
        redCross(p, b.at(0, -1.07), 0.45 * b.R);
        // A first-aid box.
        const QRectF kit(b.handR + QPointF(-3, 0), QSizeF(13, 10));
        // The box's handle is drawn before the box, so the box covers the handle's ends.
        thick(p, pts({b.handR + QPointF(-1, 0.5), b.handR + QPointF(-1, -1.5), b.handR + QPointF(5, -1.5), b.handR + QPointF(5, 0.5)}), 0.9, QColor(200, 40, 40));
        box(p, kit, white, 1.2);
        redCross(p, kit.center(), 6);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw hairdresser()
{
    return [](QPainter &p) {
        Person P = worker(false);
        P.hair = QColor(150, 70, 160);
        P.hairStyle = Hair::Bob;
        P.top = QColor(250, 160, 190);
        P.bottom = QColor(50, 50, 60);
        P.shortSleeves = true;
        P.armR = {60, 125};
        P.armL = {40, 110};
        P.onClothes = [](QPainter &q, const Body &b) { apron(q, b, QColor(50, 50, 60)); };
        const Body b = drawPerson(p, P);
        // Big scissors up in one hand, a comb in the other: the tools say the job.
        p.save();
        p.translate(b.handR + QPointF(1, -3));
        p.rotate(20);
        p.scale(1.6, 1.6);
        for (int s : {-1, 1}) {
            polygon(p, pts({{0, 0}, {s * 1.2, -9}, {s * 0.2, -9.5}}), QColor(200, 205, 215), 0.6);
            p.setPen(QPen(QColor(230, 60, 60), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(s * 1.8, 2.2), 1.6, 1.6);
        }
        p.restore();
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
        // The comb is a blue bar in the left hand with eight teeth lines, and the hand disc goes
        // over it.
        box(p, QRectF(b.handL + QPointF(-8, -5), QSizeF(13, 3.6)), QColor(60, 150, 230), 0.8, 0.7);
        p.setPen(QPen(QColor(30, 90, 160), 0.7));
        for (int i = 0; i < 8; ++i)
            p.drawLine(b.handL + QPointF(-7 + i * 1.5, -1.6), b.handL + QPointF(-7 + i * 1.5, 1.2));
        ellipse(p, b.handL, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

// The bus driver at the wheel, seen through the bus's big front window.
Draw busDriver()
{
    // The driver is clipped to the window. His legs are hidden and his ground is at 112, below the
    // picture, so only his upper body shows in the window. After restore the window's frame is
    // drawn again with a transparent fill, over the clipped edge.
    return [](QPainter &p) {
        const QColor bus(250, 190, 40);
        groundShadow(p, {75, 94}, 130);
        box(p, QRectF(8, 22, 134, 66), bus, 8, 1.4);
        box(p, QRectF(8, 70, 134, 6), QColor(230, 80, 50), 0, 1.0);
        // Passenger windows and the door.
        for (int i = 0; i < 3; ++i)
            box(p, QRectF(14 + i * 24, 30, 20, 24), QColor(190, 225, 250), 2);
        box(p, QRectF(88, 30, 14, 46), QColor(190, 225, 250), 1.5);
        p.setPen(inkPen(0.8));
        p.drawLine(QPointF(95, 30), QPointF(95, 76));
        // The driver's window, and the driver in it.
        const QRectF win(106, 28, 32, 34);
        box(p, win, QColor(200, 232, 252), 3);
        p.save();
        p.setClipRect(win.adjusted(0.6, 0.6, -0.6, -0.6));
        Person P = worker(true);
        P.x = 120;
        P.ground = 112;
        P.height = 70;
        P.top = QColor(70, 110, 170);
        P.moustache = true;
        P.hair = hairBlack;
        P.skin = skinTan;
        P.armL = {40, 95};
        P.armR = {-10, -70};
        P.legs = Legs::Hidden;
        const Body b = drawPerson(p, P);
        peakedCap(p, b, QColor(70, 110, 170), QColor(40, 60, 100), yellow);
        // The steering wheel in his hands.
        p.setPen(QPen(QColor(40, 40, 45), 2.2));
        p.setBrush(Qt::NoBrush);
        // The steering wheel is a flat ellipse, so it looks seen from the side. Both hand discs
        // are drawn again over it.
        p.drawEllipse(QPointF(124, 57), 8, 3.5);
        for (int s : {-1, 1})
            ellipse(p, s < 0 ? b.handL : b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
        p.restore();
        box(p, win, Qt::transparent, 3);
        // A number sign, headlight and wheels.
        box(p, QRectF(40, 14, 44, 10), QColor(40, 40, 45), 2);
        drawFittedText(p, QStringLiteral("12"), QRectF(44, 15, 36, 8), comicFont(20), QColor(255, 200, 60));
        ellipse(p, {138, 80}, 3, 3, QColor(255, 250, 200));
        for (qreal x : {34.0, 118.0}) {
            ellipse(p, {x, 88}, 10, 10, QColor(45, 45, 50));
            ellipse(p, {x, 88}, 4.5, 4.5, QColor(190, 195, 205));
        }
    };
}

Draw waiter()
{
    return [](QPainter &p) {
        Person P = worker(true);
        P.hair = hairBlack;
        P.top = white;
        P.bottom = QColor(35, 35, 40);
        P.armR = {95, 170};
        P.armL = {20, -80};
        P.onClothes = [](QPainter &q, const Body &b) {
            // A black waistcoat and a bow tie.
            for (int s : {-1, 1})
                polygon(q, pts({{b.cx + s * b.R * 0.3, b.shoulderY}, {b.cx + s * b.shoulderHalf * 0.9, b.shoulderY + 0.5},
                                {b.cx + s * b.waistHalf, b.hipY + 1}, {b.cx + s * 0.4, b.hipY + 2.5}, {b.cx + s * 0.4, b.shoulderY + b.R * 1.3}}),
                        QColor(40, 40, 45), 0.8);
            polygon(q, pts({{b.cx, b.shoulderY + 0.8}, {b.cx - 3, b.shoulderY - 0.8}, {b.cx - 3, b.shoulderY + 2.4}}), red, 0.6);
            polygon(q, pts({{b.cx, b.shoulderY + 0.8}, {b.cx + 3, b.shoulderY - 0.8}, {b.cx + 3, b.shoulderY + 2.4}}), red, 0.6);
        };
        const Body b = drawPerson(p, P);
        // A tray held high with two glasses and a bottle.
        const QPointF t = b.handR + QPointF(0, -2);
        // The tray is a flat ellipse on the raised hand, with two glasses and a taller bottle
        // standing on it.
        ellipse(p, t, 10, 1.8, QColor(200, 205, 215));
        box(p, QRectF(t + QPointF(-7, -7), QSizeF(3.5, 6)), QColor(255, 170, 60), 0.5, 0.6);
        box(p, QRectF(t + QPointF(-2, -7), QSizeF(3.5, 6)), QColor(190, 225, 250), 0.5, 0.6);
        box(p, QRectF(t + QPointF(3, -11), QSizeF(3.2, 10)), QColor(80, 160, 90), 1, 0.6);
        // A napkin over the other arm.
        polygon(p, pts({b.elbowL + QPointF(-1, -2), b.elbowL + QPointF(3, -2), b.elbowL + QPointF(2.5, 7), b.elbowL + QPointF(-1.5, 6)}), white, 0.7);
    };
}

Draw clown()
{
    return [](QPainter &p) {
        // The clown's sleeves differ in colour from the top. The bald style leaves only ear tufts,
        // and the puffs drawn after the body make them fluffy.
        Person P = worker(true);
        P.height = 82;
        P.hair = QColor(250, 110, 40);
        P.hairStyle = Hair::Bald;
        P.top = QColor(255, 220, 70);
        P.sleeves = QColor(80, 190, 110);
        P.bottom = QColor(60, 140, 230);
        P.shoes = red;
        P.face = Face::Grin;
        P.armL = {110, 150};
        P.armR = {110, 150};
        P.onClothes = [](QPainter &q, const Body &b) {
            const QColor dots[] = {red, QColor(60, 140, 230), green};
            for (int i = 0; i < 6; ++i)
                ellipse(q, {b.cx + (i % 2 ? 3.5 : -3.5), b.shoulderY + 5 + i * 3.2}, 1.5, 1.5, dots[i % 3], 0.5);
            // A big bow tie.
            polygon(q, pts({{b.cx, b.shoulderY + 1}, {b.cx - 6, b.shoulderY - 2}, {b.cx - 6, b.shoulderY + 4}}), QColor(200, 60, 200), 0.7);
            polygon(q, pts({{b.cx, b.shoulderY + 1}, {b.cx + 6, b.shoulderY - 2}, {b.cx + 6, b.shoulderY + 4}}), QColor(200, 60, 200), 0.7);
        };
        const Body b = drawPerson(p, P);
        // Fluffy orange hair, a red nose and a tiny hat.
        for (int s : {-1, 1})
            for (int k = 0; k < 3; ++k)
                ellipse(p, b.at(s * (1.05 + k * 0.12), -0.5 + k * 0.38), 0.36 * b.R, 0.3 * b.R, P.hair, 0.7);
        ellipse(p, b.at(0, 0.28), 0.22 * b.R, 0.2 * b.R, QColor(235, 40, 40), 0.7);
        polygon(p, pts({b.at(-0.5, -0.88), b.at(0.5, -0.88), b.at(0.1, -1.9)}), QColor(60, 140, 230));
        ellipse(p, b.at(0.1, -1.95), 0.2 * b.R, 0.2 * b.R, yellow, 0.7);
    };
}

Draw magician()
{
    return [](QPainter &p) {
        Person P = worker(true);
        P.height = 82;
        P.x = 36;
        P.moustache = true;
        P.hair = hairBlack;
        P.top = P.bottom = QColor(45, 40, 60);
        P.armR = {70, 140};
        P.armL = {35, 70};
        P.onClothes = [](QPainter &q, const Body &b) {
            polygon(q, pts({{b.cx - b.R * 0.3, b.shoulderY}, {b.cx + b.R * 0.3, b.shoulderY}, {b.cx, b.shoulderY + b.R * 1.3}}), white, 0.7);
            polygon(q, pts({{b.cx, b.shoulderY + 0.8}, {b.cx - 2.5, b.shoulderY - 0.5}, {b.cx - 2.5, b.shoulderY + 2.1}}), red, 0.5);
            polygon(q, pts({{b.cx, b.shoulderY + 0.8}, {b.cx + 2.5, b.shoulderY - 0.5}, {b.cx + 2.5, b.shoulderY + 2.1}}), red, 0.5);
        };
        // A cape, red inside, behind him.
        const Body pre = layout(P);
        QPainterPath cape;
        cape.moveTo(pre.cx - pre.shoulderHalf, pre.shoulderY);
        cape.lineTo(pre.cx + pre.shoulderHalf, pre.shoulderY);
        cape.lineTo(pre.cx + pre.shoulderHalf * 1.9, 90);
        cape.quadTo(pre.cx, 93, pre.cx - pre.shoulderHalf * 1.9, 90);
        cape.closeSubpath();
        fill(p, cape, QColor(200, 40, 60));
        const Body b = drawPerson(p, P);
        // A top hat and a wand with sparkles.
        ellipse(p, b.at(0, -0.72), 1.35 * b.R, 0.22 * b.R, QColor(35, 30, 40));
        // The top hat is a brim ellipse, a tall crown box and a red band; the wand has a white
        // tip, and small gold crosses sparkle around it.
        box(p, QRectF(b.at(-0.8, -2.1), b.at(0.8, -0.72)), QColor(35, 30, 40), 0.3);
        box(p, QRectF(b.at(-0.8, -1.1), b.at(0.8, -0.8)), red, 0, 0.6);
        thick(p, pts({b.handR + QPointF(-1.5, 2), b.handR + QPointF(4, -9)}), 1.2, QColor(30, 30, 30));
        thick(p, pts({b.handR + QPointF(3.3, -7.5), b.handR + QPointF(4, -9)}), 1.2, white);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
        p.setPen(QPen(QColor(255, 200, 40), 0.9, Qt::SolidLine, Qt::RoundCap));
        for (QPointF s : {QPointF(8, -14), QPointF(0, -15), QPointF(11, -7)}) {
            const QPointF c = b.handR + s;
            p.drawLine(c + QPointF(-1.8, 0), c + QPointF(1.8, 0));
            p.drawLine(c + QPointF(0, -1.8), c + QPointF(0, 1.8));
        }
    };
}

Draw ballerina()
{
    return [](QPainter &p) {
        Person P = worker(false);
        P.height = 82;
        P.hair = hairBrown;
        P.hairStyle = Hair::Bun;
        P.top = QColor(250, 150, 190);
        P.sleeveless = true;
        P.legs = Legs::Shorts;
        P.bottom = QColor(250, 150, 190);
        P.shoes = QColor(250, 170, 200);
        // Both arms go up with the forearms crossing at -170°, and the right leg is lifted, for a
        // dance pose.
        P.armL = {140, -170};
        P.armR = {140, -170};
        P.legR = {35, -25};
        P.onClothes = [](QPainter &q, const Body &b) {
            // The tutu: two frilled layers.
            for (int k = 0; k < 2; ++k) {
                QPainterPath t;
                // Two tutu layers are drawn, the second a little lower and narrower. Each flares
                // from the waist to w on both sides.
                const qreal y = b.hipY - 1 + k * 1.5, w = b.waistHalf * (2.6 - k * 0.4);
                t.moveTo(b.cx - b.waistHalf, y - 3);
                t.lineTo(b.cx + b.waistHalf, y - 3);
                t.lineTo(b.cx + w, y + 2);
                // The hem zigzags across nine points stepping w/4 from +w to -w, alternating
                // between 2 and 4 units below y.
                for (int i = 0; i <= 8; ++i)
                    t.lineTo(b.cx + w - i * w / 4, y + (i % 2 ? 4 : 2));
                t.closeSubpath();
                fill(q, t, k ? QColor(255, 190, 215) : QColor(250, 150, 190), 0.8);
            }
        };
        drawPerson(p, P);
    };
}

Draw vet()
{
    return [](QPainter &p) {
        // A vet listening to a dog's heart.
        Person P = worker(true);
        P.x = 26;
        P.skin = skinWarm;
        P.hair = hairBlack;
        P.top = P.bottom = QColor(90, 170, 110);
        P.shortSleeves = true;
        P.armR = {50, 40};
        P.onClothes = [](QPainter &q, const Body &b) {
            // The stethoscope hangs round his neck, its tube running to his hand.
            q.setPen(QPen(QColor(40, 40, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
            q.setBrush(Qt::NoBrush);
            q.drawLine(QPointF(b.cx - b.R * 0.45, b.shoulderY), QPointF(b.cx - b.R * 0.3, b.shoulderY + b.R * 1.1));
            q.drawLine(QPointF(b.cx + b.R * 0.45, b.shoulderY), QPointF(b.cx + b.R * 0.3, b.shoulderY + b.R * 1.1));
        };
        const Layer dog = [](QPainter &q, const Body &b) { emojiAt(q, "🐕", QPointF(b.cx + 30, 80), 32); };
        const Body pre = layout(P);
        // The dog is drawn from layout(P) before the vet, so the vet stands in front where they
        // overlap. The stethoscope tube to his hand is drawn after him.
        dog(p, pre);
        const Body b = drawPerson(p, P);
        p.setPen(QPen(QColor(40, 40, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath tube;
        tube.moveTo(b.cx, b.shoulderY + b.R * 1.2);
        tube.quadTo(b.handR + QPointF(-6, 8), b.handR + QPointF(2, 1));
        p.drawPath(tube);
        ellipse(p, b.handR + QPointF(3, 1.5), 2.2, 2.2, QColor(200, 205, 215), 0.8);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw dentist()
{
    return [](QPainter &p) {
        Person P = worker(true);
        P.x = 30;
        P.hair = hairBrown;
        P.top = white;
        P.bottom = QColor(120, 170, 230);
        P.shortSleeves = true;
        P.armR = {70, 150};
        P.armL = {30, 160};
        const Body b = drawPerson(p, P);
        // A mask pulled down under the chin.
        box(p, QRectF(b.at(-0.7, 0.85), b.at(0.7, 1.25)), QColor(150, 210, 240), 0.8, 0.7);
        tooth(p, b.handR + QPointF(8, -8), 20);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
        // A big toothbrush.
        thick(p, pts({b.handL + QPointF(0, 3), b.handL + QPointF(-2, -13)}), 1.8, QColor(60, 150, 230));
        box(p, QRectF(b.handL + QPointF(-5.5, -17), QSizeF(4, 5)), white, 0.8, 0.7);
        ellipse(p, b.handL, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw baker()
{
    return [](QPainter &p) {
        Person P = worker(true);
        P.skin = skinTan;
        P.hair = hairBrown;
        P.moustache = true;
        P.top = QColor(245, 230, 200);
        P.bottom = QColor(170, 130, 90);
        P.shortSleeves = true;
        P.height = 80;
        P.armL = {10, 4};
        P.armR = {30, -20};
        P.onClothes = [](QPainter &q, const Body &b) {
            apron(q, b, white);
            q.setPen(Qt::NoPen);
            q.setBrush(QColor(255, 255, 255, 200));
            q.drawEllipse(QPointF(b.cx + 3, b.hipY + 4), 2.5, 1.5); // flour
        };
        const Body pre = layout(P);
        // Two long loaves tucked under his arm.
        baguette(p, pre.handL + QPointF(-4, 6), pre.handL + QPointF(-1, -30), 4.6);
        baguette(p, pre.handL + QPointF(-1, 7), pre.handL + QPointF(3, -28), 4.6);
        const Body b = drawPerson(p, P);
        // A baker's flat white cap: the cook of the other jobs wears the tall hat.
        QPainterPath dome = circle(b.at(0, -0.55), 1.1 * b.R, 0.72 * b.R);
        QPainterPath below;
        below.addRect(QRectF(b.at(-2, -0.5), b.at(2, 1)));
        fill(p, dome.subtracted(below), white);
        box(p, QRectF(b.at(-1.12, -0.62), b.at(1.12, -0.38)), QColor(235, 225, 205), 0.15 * b.R, 0.9);
        // A basket of bread in the other hand.
        loaf(p, b.handR + QPointF(0, 3), 10);
        QPainterPath basket;
        basket.moveTo(b.handR + QPointF(-8, 2));
        basket.lineTo(b.handR + QPointF(8, 2));
        basket.lineTo(b.handR + QPointF(6, 9));
        basket.lineTo(b.handR + QPointF(-6, 9));
        basket.closeSubpath();
        fill(p, basket, QColor(190, 140, 80));
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw fisherman()
{
    return [](QPainter &p) {
        Person P = worker(true);
        P.x = 28;
        P.hair = hairGrey;
        P.beard = true;
        P.skin = skinWarm;
        P.top = QColor(255, 210, 40);
        P.bottom = QColor(60, 90, 150);
        P.shoes = QColor(60, 140, 70);
        P.armR = {40, 100};
        P.onClothes = [](QPainter &q, const Body &b) {
            for (int i = 0; i < 3; ++i)
                ellipse(q, {b.cx, b.shoulderY + b.R * (1.0 + i * 0.8)}, 0.8, 0.8, QColor(60, 60, 60), 0.4);
        };
        const Body b = drawPerson(p, P);
        // Tall green boots.
        for (QPointF f : {b.footL, b.footR})
            box(p, QRectF(f.x() - b.legW * 0.75, f.y() - 14, b.legW * 1.5, 14.5), QColor(60, 140, 70), 1.2);
        // A yellow rain hat with a wide brim.
        QPainterPath hat = circle(b.at(0, -0.55), 1.05 * b.R, 0.8 * b.R);
        QPainterPath below;
        below.addRect(QRectF(b.at(-2, -0.5), b.at(2, 1)));
        fill(p, hat.subtracted(below), QColor(255, 210, 40));
        QPainterPath brim;
        brim.moveTo(b.at(-1.5, -0.25));
        brim.quadTo(b.at(0, -0.8), b.at(1.5, -0.25));
        brim.quadTo(b.at(0, -0.5), b.at(-1.5, -0.25));
        fill(p, brim, QColor(240, 190, 30));
        // The rod, its line and a fish on the hook.
        const QPointF tip = b.handR + QPointF(18, -40);
        thick(p, pts({b.handR + QPointF(-4, 5), tip}), 1.2, QColor(120, 80, 50));
        p.setPen(QPen(QColor(90, 90, 90), 0.5));
        p.drawLine(tip, tip + QPointF(0, 32));
        fish(p, tip + QPointF(0, 38), 14, 90);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw postman()
{
    return [](QPainter &p) {
        Person P = worker(true);
        P.skin = skinLight;
        P.hair = hairGinger;
        P.top = QColor(255, 200, 40);
        P.bottom = navy;
        P.armR = {50, 150};
        P.onClothes = [](QPainter &q, const Body &b) {
            // The strap of his bag across the chest.
            q.setPen(QPen(QColor(110, 70, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
            q.drawLine(QPointF(b.cx + b.shoulderHalf * 0.7, b.shoulderY + 0.5), QPointF(b.cx - b.waistHalf * 1.2, b.hipY));
        };
        const Body b = drawPerson(p, P);
        peakedCap(p, b, navy, QColor(255, 200, 40), QColor());
        // The bag at his hip with letters in it.
        envelope(p, {b.cx - b.waistHalf * 1.4, b.hipY - 2}, 8);
        box(p, QRectF(b.cx - b.waistHalf * 1.4 - 7, b.hipY - 1, 14, 11), QColor(150, 95, 50), 1.5);
        polygon(p, pts({{b.cx - b.waistHalf * 1.4 - 7, b.hipY - 1}, {b.cx - b.waistHalf * 1.4 + 7, b.hipY - 1},
                        {b.cx - b.waistHalf * 1.4 + 5, b.hipY + 4}, {b.cx - b.waistHalf * 1.4 - 5, b.hipY + 4}}),
                QColor(130, 80, 40), 0.8);
        // A letter held up.
        envelope(p, b.handR + QPointF(2, -4), 10);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}


// ---------------------------------------------------------------- family and children in action

// The child who says "yo": ginger curls and a green T-shirt, unlike the
// boy and the girl of the family.
Person me()
{
    // Me is the boy's build with ginger hair, a green top, trousers and a grin. The star is
    // removed.
    Person P = boy();
    P.hair = hairGinger;
    P.skin = skinLight;
    P.top = QColor(90, 190, 110);
    P.bottom = QColor(70, 90, 160);
    P.legs = Legs::Trousers;
    P.shoes = QColor(60, 120, 220);
    P.face = Face::Grin;
    P.onClothes = {};
    return P;
}

void cake(QPainter &p, QPointF c, qreal w)
{
    // Two layers with cream between, icing on top and a cherry.
    const qreal h = w * 0.34;
    // The cake is two sponge layers with a cream stripe between them, a dripping pink icing edge,
    // a cherry on top and a white plate below.
    box(p, QRectF(c.x() - w / 2, c.y() - h, w, h), QColor(200, 140, 90), 1.5);
    box(p, QRectF(c.x() - w / 2, c.y() - h * 0.58, w, h * 0.16), QColor(255, 245, 235), 0, 0.6);
    QPainterPath icing;
    icing.moveTo(c.x() - w / 2 - 0.5, c.y() - h - 0.5);
    icing.lineTo(c.x() + w / 2 + 0.5, c.y() - h - 0.5);
    for (int i = 0; i <= 6; ++i)
        icing.lineTo(c.x() + w / 2 - i * w / 6, c.y() - h + (i % 2 ? 3.2 : 1.5));
    icing.closeSubpath();
    fill(p, icing, QColor(255, 190, 215), 0.8);
    ellipse(p, {c.x(), c.y() - h - 2.2}, 2, 2, red, 0.7);
    ellipse(p, {c.x(), c.y() + 0.6}, w * 0.62, 1.4, white, 0.8);
}

void stove(QPainter &p, QRectF r)
{
    // The stove's oven door sits in its middle and three knobs run across the top. Little blue
    // flames rise just above the top edge, where a pan would be.
    box(p, r, QColor(235, 235, 240), 1.5);
    box(p, QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.35, r.width() * 0.7, r.height() * 0.5),
        QColor(70, 70, 80), 1);
    for (int i = 0; i < 3; ++i)
        ellipse(p, {r.left() + r.width() * (0.25 + i * 0.25), r.top() + r.height() * 0.16}, 1.2, 1.2, QColor(90, 90, 95),
                0.5);
    // Little blue flames under the pan.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 250));
    for (int i = -2; i <= 2; ++i)
        p.drawEllipse(QPointF(r.center().x() + i * 2.2, r.top() - 1.2), 0.9, 1.8);
}

// A bed seen from the side with someone asleep in it: only the head shows
// above the blanket.
void bedWithSleeper(QPainter &p, QRectF bed, Person who, const QColor &blanket)
{
    // who is taken by value, so making the face asleep does not change the caller's person. Only
    // the back hair and head are drawn from the Person; the blanket stands in for the body.
    const QColor wood(176, 120, 72);
    box(p, QRectF(bed.left(), bed.top() - bed.height() * 0.9, bed.width() * 0.06, bed.height() * 1.9), wood, 1.5);
    box(p, QRectF(bed.right() - bed.width() * 0.05, bed.top() - bed.height() * 0.25, bed.width() * 0.05,
                  bed.height() * 1.25),
        wood, 1.5);
    box(p, QRectF(bed.left() + bed.width() * 0.04, bed.top() + bed.height() * 0.35, bed.width() * 0.92,
                  bed.height() * 0.35),
        wood.lighter(115), 1);
    box(p, QRectF(bed.left() + bed.width() * 0.05, bed.top(), bed.width() * 0.9, bed.height() * 0.4), white, 2);
    // Pillow and head.
    const QPointF pillow(bed.left() + bed.width() * 0.2, bed.top() - bed.height() * 0.12);
    ellipse(p, pillow, bed.width() * 0.13, bed.height() * 0.22, QColor(240, 244, 255));
    who.face = Face::Asleep;
    const Body lay = layout(who);
    // shift moves the layout's head onto the pillow, 0.02 of the bed's width to the right and
    // 0.5·R up.
    const QPointF shift = pillow + QPointF(bed.width() * 0.02, -lay.R * 0.5) - lay.head;
    p.save();
    // The translate, rotate and translate back turn the head 12° anticlockwise about its own
    // centre, after moving it onto the pillow.
    p.translate(lay.head + shift);
    p.rotate(-12);
    p.translate(-lay.head);
    hairBehind(p, who, lay);
    drawHead(p, who, lay);
    p.restore();
    // The blanket over the body, up to the chin.
    QPainterPath cover;
    // The blanket starts under the chin and rises in a curve over the hidden body to the bed's
    // foot. Vertical fold lines are then drawn across it.
    cover.moveTo(pillow.x() + lay.R * 0.6, bed.top() + lay.R * 0.1 - bed.height() * 0.05);
    cover.cubicTo(QPointF(bed.left() + bed.width() * 0.45, bed.top() - bed.height() * 0.55),
                  QPointF(bed.left() + bed.width() * 0.8, bed.top() - bed.height() * 0.35),
                  QPointF(bed.right() - bed.width() * 0.05, bed.top() - bed.height() * 0.1));
    cover.lineTo(bed.right() - bed.width() * 0.04, bed.top() + bed.height() * 0.55);
    cover.lineTo(pillow.x() + lay.R * 0.3, bed.top() + bed.height() * 0.55);
    cover.closeSubpath();
    fill(p, cover, blanket, 1.2);
    p.setPen(QPen(blanket.darker(120), 0.8));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(pillow.x() + lay.R + i * bed.width() * 0.17, bed.top() - bed.height() * 0.22),
                   QPointF(pillow.x() + lay.R + i * bed.width() * 0.17, bed.top() + bed.height() * 0.5));
}

void windowWith(QPainter &p, QRectF r, bool night)
{
    // The window is a frame, then a sky gradient, night or day. Inside, clipped to the glass, a
    // crescent moon (made by cutting an offset circle out of another) with stars, or a low sun.
    box(p, r.adjusted(-1.5, -1.5, 1.5, 1.5), QColor(240, 240, 235), 0.8);
    QLinearGradient air(r.topLeft(), r.bottomLeft());
    air.setColorAt(0, night ? QColor(20, 30, 80) : QColor(120, 195, 250));
    air.setColorAt(1, night ? QColor(60, 70, 140) : QColor(255, 230, 160));
    p.setPen(inkPen());
    p.setBrush(air);
    p.drawRect(r);
    p.save();
    p.setClipRect(r);
    if (night) {
        QPainterPath moon = circle(r.center() + QPointF(r.width() * 0.1, -r.height() * 0.12), r.width() * 0.2, r.width() * 0.2);
        moon = moon.subtracted(circle(r.center() + QPointF(r.width() * 0.2, -r.height() * 0.18), r.width() * 0.18, r.width() * 0.18));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 150));
        p.drawPath(moon);
        for (QPointF s : {QPointF(0.2, 0.2), QPointF(0.75, 0.7), QPointF(0.3, 0.75), QPointF(0.8, 0.2)})
            p.drawEllipse(QPointF(r.left() + r.width() * s.x(), r.top() + r.height() * s.y()), 0.8, 0.8);
    } else {
        ellipse(p, QPointF(r.center().x(), r.bottom() - r.height() * 0.15), r.width() * 0.26, r.width() * 0.26,
                QColor(255, 200, 40), 0.8);
    }
    p.restore();
    // The crossbars are drawn after restore, so they are not clipped and cover the glass edge to
    // edge.
    p.setPen(inkPen(1.2));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

void floorAndWall(QPainter &p, qreal width, const QColor &wall)
{
    // The wall fills down to y 82 and the floor from there to 100, across the given width.
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(QRectF(0, 0, width, 82));
    p.setBrush(QColor(205, 160, 110));
    p.drawRect(QRectF(0, 82, width, 18));
}

Draw childAsleep()
{
    return [](QPainter &p) {
        // The room fills the picture; the top left of the wall stays bare for a clock.
        floorAndWall(p, 140, QColor(90, 100, 170));
        windowWith(p, QRectF(100, 10, 30, 26), true);
        bedWithSleeper(p, QRectF(42, 64, 92, 20), me(), QColor(120, 170, 240));
        zzz(p, {76, 40}, 8);
    };
}

Draw childGettingUp()
{
    // The getting-up room keeps the same layout as the sleeping one, in day colours, with sunlight
    // from the window.
    return [](QPainter &p) {
        // The room fills the picture; the top left of the wall stays bare for a clock.
        floorAndWall(p, 140, QColor(255, 236, 190));
        windowWith(p, QRectF(48, 10, 30, 26), false);
        // Sunlight falling from the window into the room.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 150, 120));
        // The sunlight is a translucent trapezium from the window's bottom edge down to the floor.
        p.drawPolygon(pts({{48, 36}, {78, 36}, {112, 96}, {34, 96}}));
        // The empty bed, its blanket thrown back.
        const QRectF bed(82, 66, 54, 16);
        const QColor wood(176, 120, 72);
        box(p, QRectF(bed.right() - 4, bed.top() - 16, 4, 34), wood, 1.5);
        box(p, QRectF(bed.left(), bed.top() + 6, bed.width() - 3, 8), wood.lighter(115), 1);
        box(p, QRectF(bed.left(), bed.top(), bed.width() - 3, 7), white, 2);
        ellipse(p, {bed.right() - 12, bed.top() - 2}, 8, 3.5, QColor(240, 244, 255));
        QPainterPath blanket;
        blanket.moveTo(bed.left() - 2, bed.top() + 12);
        blanket.cubicTo(QPointF(bed.left() - 4, bed.top() - 4), QPointF(bed.left() + 20, bed.top() - 6), QPointF(bed.left() + 26, bed.top() + 1));
        blanket.lineTo(bed.left() + 22, bed.top() + 8);
        blanket.closeSubpath();
        fill(p, blanket, QColor(120, 170, 240));
        // The child stretches, arms high, still yawning.
        Person P = me();
        P.x = 62;
        P.ground = 97;
        P.face = Face::Yawn;
        P.armL = {165, 170};
        P.armR = {165, 170};
        drawPerson(p, P);
    };
}

// The baby in a pram: tiny beside the grown-ups, and the pram says "baby"
// at a glance.
Draw babyInPram()
{
    // The hood comes first, then the baby on ground 80 so it sits up inside the pram, then the
    // pram's body. The body covers the baby's lower half.
    return [](QPainter &p) {
        const QColor pram(90, 150, 230);
        groundShadow(p, {32, 96}, 50);
        // The hood behind, then the baby sitting up in the pram, then its front.
        QPainterPath hood;
        hood.moveTo(10, 64);
        hood.cubicTo(8, 40, 26, 34, 34, 36);
        hood.lineTo(30, 64);
        hood.closeSubpath();
        fill(p, hood, pram.darker(120), 1.3);
        Person P = baby();
        P.ground = 80;
        P.armL = {110, 150};
        P.armR = {110, 150};
        const Body b = drawPerson(p, P);
        // The rattle's handle runs up from the right hand to a yellow ball, and the hand disc is
        // drawn again over the handle.
        thick(p, pts({b.handR, b.handR + QPointF(2, -5)}), 1.0, QColor(240, 120, 160));
        ellipse(p, b.handR + QPointF(2.6, -7), 2.6, 2.6, yellow);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
        QPainterPath bowl;
        bowl.moveTo(6, 63);
        bowl.lineTo(56, 63);
        bowl.cubicTo(56, 78, 46, 84, 31, 84);
        bowl.cubicTo(16, 84, 6, 78, 6, 63);
        fill(p, bowl, pram, 1.3);
        box(p, QRectF(5, 61, 52, 4), white, 2, 1.0);
        // Handle, frame and wheels.
        thick(p, pts({{54, 64}, {57, 46}}), 1.6, QColor(70, 70, 80));
        thick(p, pts({{54.5, 46}, {58.5, 46}}), 2.4, QColor(70, 70, 80));
        p.setPen(inkPen(1.4));
        p.drawLine(QPointF(20, 82), QPointF(16, 89));
        p.drawLine(QPointF(42, 82), QPointF(46, 89));
        for (qreal x : {16.0, 46.0}) {
            ellipse(p, {x, 89}, 6.5, 6.5, QColor(60, 60, 65), 1.2);
            ellipse(p, {x, 89}, 2.2, 2.2, QColor(200, 205, 215), 0.8);
        }
    };
}

Draw babyAsleep()
{
    return [](QPainter &p) {
        // A cot with bars, the baby asleep under a blanket.
        Person P = baby();
        P.height = 44;
        const QColor cot(130, 190, 230);
        // The baby in the cot is 44 tall, slightly bigger than the standing baby, and sleeps in
        // pink under the bars.
        bedWithSleeper(p, QRectF(12, 58, 100, 22), P, QColor(255, 200, 220));
        // Each bar is drawn twice, first thick in ink and then thinner in the cot's colour, so the
        // bars have outlines, as thick() does.
        p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i)
            p.drawLine(QPointF(19 + i * 8, 66), QPointF(19 + i * 8, 84));
        p.setPen(QPen(cot, 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i)
            p.drawLine(QPointF(19 + i * 8, 66), QPointF(19 + i * 8, 84));
        box(p, QRectF(12, 63, 100, 4), cot, 1.5);
        box(p, QRectF(12, 84, 100, 4), cot, 1.5);
        zzz(p, {52, 32}, 9);
    };
}

Draw babyCrying()
{
    return [](QPainter &p) {
        // The crying baby is 48 tall, with both arms thrown up.
        Person P = baby();
        P.height = 48;
        P.face = Face::Crying;
        P.armL = P.armR = {120, 160};
        drawPerson(p, P);
    };
}

Draw mamaDancing()
{
    return [](QPainter &p) {
        // Mamá dances in a dress, with arms spread and the right leg kicked out. White dots on the
        // dress are placed with fixed modular steps.
        Person P = mama();
        P.x = 36;
        P.legs = Legs::Dress;
        P.top = QColor(230, 50, 70);
        P.face = Face::Grin;
        P.armL = {95, 60};
        P.armR = {95, 120};
        P.legR = {30, -10};
        P.onClothes = [](QPainter &q, const Body &b) {
            q.setPen(Qt::NoPen);
            q.setBrush(white);
            for (int i = 0; i < 12; ++i)
                q.drawEllipse(QPointF(b.cx - 9 + (i * 7 % 19), b.hipY - 6 + (i * 11 % 17)), 1.1, 1.1);
        };
        drawPerson(p, P);
        musicNote(p, {62, 20}, 4, QColor(240, 80, 150));
        musicNote(p, {10, 30}, 3.4, QColor(80, 120, 240));
        musicNote(p, {66, 46}, 3, QColor(250, 160, 40));
    };
}

// A market stallholder: a headscarf, a striped apron, a hand up to call out.
Draw stallholder()
{
    return [](QPainter &p) {
        Person P = worker(false);
        P.x = 31;
        P.skin = skinTan;
        P.hair = hairDark;
        P.hairStyle = Hair::Bob;
        P.top = QColor(120, 180, 220);
        P.shortSleeves = true;
        P.armR = {120, 160};
        P.onClothes = [](QPainter &q, const Body &b) {
            apron(q, b, QColor(250, 240, 220));
            q.setPen(QPen(QColor(230, 120, 60), 1.2));
            for (int i = 0; i < 3; ++i)
                q.drawLine(QPointF(b.cx - b.waistHalf, b.hipY + i * 4), QPointF(b.cx + b.waistHalf, b.hipY + i * 4));
        };
        const Body b = drawPerson(p, P);
        QPainterPath scarf = circle(b.at(0, -0.35), 1.18 * b.R, 0.95 * b.R);
        QPainterPath below;
        below.addRect(QRectF(b.at(-2, -0.3), b.at(2, 1)));
        fill(p, scarf.subtracted(below), QColor(230, 60, 80));
        polygon(p, pts({b.at(0.9, -0.45), b.at(1.5, 0.1), b.at(1.1, 0.2)}), QColor(230, 60, 80));
    };
}

Draw papaDancing()
{
    return [](QPainter &p) {
        // Papá dances with one arm up high, one arm out and the right leg raised.
        Person P = papa();
        P.x = 38;
        P.face = Face::Grin;
        P.armL = {150, 120};
        P.armR = {60, 150};
        P.legR = {45, 5};
        drawPerson(p, P);
    };
}

Draw childDancing()
{
    return [](QPainter &p) {
        // Me dances with the left knee lifted out to the side, and music notes float round.
        Person P = me();
        P.x = 36;
        P.armL = {120, 60};
        P.armR = {100, 150};
        P.legL = {70, 0};
        drawPerson(p, P);
        musicNote(p, {62, 48}, 3.6, QColor(240, 80, 150));
        musicNote(p, {10, 52}, 3.2, QColor(80, 120, 240));
        musicNote(p, {66, 66}, 2.8, QColor(250, 160, 40));
    };
}

Draw boyRunning()
{
    return [](QPainter &p) {
        Person P = boy();
        P.x = 40;
        P.face = Face::Grin;
        P.armL = {60, 150};
        P.armR = {-30, -100};
        P.legL = {40, 100};
        P.legR = {-25, -5};
        // The whole boy leans forward 8° by turning the painter about the point where his feet
        // meet the ground, (40, 96).
        p.save();
        p.translate(40, 96);
        p.rotate(8);
        p.translate(-40, -96);
        drawPerson(p, P);
        p.restore();
        // Speed lines and puffs of dust behind him.
        p.setPen(QPen(QColor(150, 150, 160), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(4 + i * 3, 58 + i * 9), QPointF(20 + i * 2, 58 + i * 9));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 190, 160, 200));
        for (QPointF d : {QPointF(14, 93), QPointF(20, 95), QPointF(9, 95)})
            p.drawEllipse(d, 3.4, 2.2);
    };
}

Draw papaReading()
{
    return [](QPainter &p) {
        Person P = papa();
        // Forearms at -120° cross in front of the body and bring the hands together above the
        // chest. The book is centred 4 above the left hand.
        P.armL = {20, -120};
        P.armR = {20, -120};
        const Body b = drawPerson(p, P);
        book(p, {b.cx, b.handL.y() - 4}, 24, QColor(40, 110, 200));
        for (int s : {-1, 1})
            ellipse(p, s < 0 ? b.handL : b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw mamaReading()
{
    return [](QPainter &p) {
        // Mamá holds up a picture book, open towards us.
        Person P = mama();
        P.armL = {25, -130};
        P.armR = {25, -130};
        const Body b = drawPerson(p, P);
        const QPointF c(b.cx, b.handL.y() - 5);
        book(p, c, 28, QColor(230, 120, 40));
        ellipse(p, c + QPointF(-7, -1), 3.6, 3.6, yellow, 0.6);
        polygon(p, pts({c + QPointF(3, 4), c + QPointF(7.5, -4), c + QPointF(12, 4)}), green, 0.6);
        for (int s : {-1, 1})
            ellipse(p, s < 0 ? b.handL : b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw papaCooking()
{
    return [](QPainter &p) {
        // The stove stands to the right of papá. The pan he holds from the right hand sits over
        // it, and two wisps of steam rise from the pan.
        stove(p, QRectF(46, 62, 26, 34));
        Person P = papa();
        P.x = 24;
        P.armR = {40, 80};
        P.onClothes = [](QPainter &q, const Body &b) { apron(q, b, QColor(250, 250, 245)); };
        const Body b = drawPerson(p, P);
        fryingPan(p, b.handR, 11, true);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
        // Steam.
        p.setPen(QPen(QColor(255, 255, 255, 220), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 2; ++i) {
            QPainterPath s;
            const QPointF a = b.handR + QPointF(13 + i * 5, -5);
            s.moveTo(a);
            s.cubicTo(a + QPointF(-3, -4), a + QPointF(3, -7), a + QPointF(0, -11));
            p.drawPath(s);
        }
    };
}

Draw grandpaBall()
{
    return [](QPainter &p) {
        Person P = grandpa();
        P.x = 26;
        P.face = Face::Grin;
        P.armR = {100, 145};
        const Body b = drawPerson(p, P);
        // The ball sits just above the raised right hand, with a white seam arc on it.
        ellipse(p, b.handR + QPointF(1, -3.5), 3.6, 3.6, red);
        p.setPen(QPen(white, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(b.handR + QPointF(-2.6, -7), QSizeF(7, 7)), 30 * 16, 120 * 16);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw grandmaCake()
{
    return [](QPainter &p) {
        Person P = grandma();
        P.armL = {18, -95};
        P.armR = {18, -95};
        P.onClothes = [](QPainter &q, const Body &b) { apron(q, b, QColor(255, 240, 200)); };
        const Body b = drawPerson(p, P);
        // The cake rests on both hands held together in front, 2 below the left hand.
        cake(p, {b.cx, b.handL.y() + 2}, 30);
        for (int s : {-1, 1})
            ellipse(p, s < 0 ? b.handL : b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw girlIceCream()
{
    return [](QPainter &p) {
        Person P = girl();
        P.face = Face::Open;
        P.armR = {35, 160};
        const Body b = drawPerson(p, P);
        // A cone with two scoops, held to her mouth.
        const QPointF c = b.handR + QPointF(1, -3);
        polygon(p, pts({c + QPointF(-4.5, -4), c + QPointF(4.5, -4), c + QPointF(0, 8)}), QColor(230, 180, 100), 0.8);
        ellipse(p, c + QPointF(0, -6.5), 5, 4, QColor(255, 180, 200), 0.8);
        ellipse(p, c + QPointF(0.5, -12), 4.4, 3.8, QColor(140, 90, 60), 0.8);
        ellipse(p, b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw meHandUp()
{
    return [](QPainter &p) {
        Person P = me();
        P.armR = {150, 176};
        // reach 1.4 makes both arms 40% longer, so the raised hand clears the child's big head.
        P.reach = 1.4;
        const Body b = drawPerson(p, P);
        // An open hand, fingers spread.
        const QPointF h = b.handR;
        // The four fingers fan from -40° to +26° in 22° steps, and a thumb sticks out to the left.
        // The palm disc is drawn slightly larger than a normal hand over their roots.
        for (int i = 0; i < 4; ++i) {
            const qreal a = (-40 + i * 22) * M_PI / 180;
            thick(p, pts({h, h + QPointF(std::sin(a) * 3.6, -std::cos(a) * 3.6)}), 1.1, P.skin);
        }
        thick(p, pts({h, h + QPointF(-3.2, 0.8)}), 1.1, P.skin);
        ellipse(p, h, b.armW * 0.72, b.armW * 0.72, P.skin);
    };
}

Draw girlInDress()
{
    return [](QPainter &p) {
        // Her best dress: bright pink with white dots, twirling out.
        Person P = girl();
        P.top = QColor(236, 64, 140);
        P.face = Face::Grin;
        P.armL = {60, 40};
        P.armR = {60, 40};
        // The dress is dotted with fourteen white spots placed with fixed modular steps.
        P.onClothes = [](QPainter &q, const Body &b) {
            q.setPen(Qt::NoPen);
            q.setBrush(white);
            for (int i = 0; i < 14; ++i)
                q.drawEllipse(QPointF(b.cx - 10 + (i * 7 % 21), b.hipY - 6 + (i * 5 % 14)), 0.9, 0.9);
        };
        drawPerson(p, P);
    };
}

Draw boyInCap()
{
    return [](QPainter &p) {
        Person P = boy();
        P.face = Face::Grin;
        const Body b = drawPerson(p, P);
        // The boy's cap is a dome cut at the brow, with a visor curving down in front and a button
        // on top.
        QPainterPath dome = circle(b.at(0, -0.55), 1.08 * b.R, 0.75 * b.R);
        QPainterPath below;
        below.addRect(QRectF(b.at(-2, -0.5), b.at(2, 1)));
        fill(p, dome.subtracted(below), QColor(230, 50, 50));
        QPainterPath visor;
        visor.moveTo(b.at(-1.0, -0.52));
        visor.quadTo(b.at(0, -0.05), b.at(1.0, -0.52));
        visor.closeSubpath();
        fill(p, visor, QColor(200, 40, 40), 0.9);
        ellipse(p, b.at(0, -1.28), 0.15 * b.R, 0.1 * b.R, QColor(200, 40, 40), 0.6);
    };
}

void rainCloud(QPainter &p, QPointF c, qreal w)
{
    // The cloud is three united ellipses, so one outline goes round them all.
    QPainterPath cloud = circle(c, w * 0.3, w * 0.22);
    cloud = cloud.united(circle(c + QPointF(-w * 0.28, w * 0.06), w * 0.22, w * 0.17));
    cloud = cloud.united(circle(c + QPointF(w * 0.28, w * 0.07), w * 0.22, w * 0.16));
    fill(p, cloud, QColor(170, 180, 195));
}

Draw childRainBoots()
{
    return [](QPainter &p) {
        rainCloud(p, {30, 14}, 40);
        p.setPen(QPen(QColor(80, 150, 230), 1.0, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 14; ++i) {
            // The raindrops are spread with fixed modular steps, so every render places them the
            // same way.
            const QPointF a(10 + (i * 37 % 44), 26 + (i * 13 % 14));
            p.drawLine(a, a + QPointF(-1.5, 5));
        }
        // A puddle, and the child standing in it in yellow rain boots.
        ellipse(p, {31, 95}, 24, 3.6, QColor(140, 190, 240), 0.8);
        Person P = me();
        P.shoes = QColor(255, 205, 40);
        P.face = Face::Grin;
        const Body b = drawPerson(p, P);
        // The boots are drawn over the shoes after the body, each with a darker rim at its top.
        for (QPointF f : {b.footL, b.footR}) {
            const qreal w = b.legW * 1.35;
            box(p, QRectF(f.x() - w / 2, f.y() - 11, w, 11.5), QColor(255, 205, 40), 1.2);
            box(p, QRectF(f.x() - w / 2 - 0.5, f.y() - 11.5, w + 1, 2), QColor(245, 180, 20), 0.6, 0.7);
        }
        // Splashes.
        p.setPen(QPen(QColor(80, 150, 230), 1.0, Qt::SolidLine, Qt::RoundCap));
        for (int s : {-1, 1}) {
            p.drawLine(QPointF(31 + s * 12, 92), QPointF(31 + s * 16, 88));
            p.drawLine(QPointF(31 + s * 14, 93), QPointF(31 + s * 19, 91));
        }
    };
}

Draw snowmanScarf()
{
    // The snowman is drawn from fixed coordinates alone, with no Person: three white balls of
    // radius 22, 16 and 12 stacked from the ground up.
    return [](QPainter &p) {
        groundShadow(p, {40, 94}, 50);
        ellipse(p, {40, 76}, 22, 19, white, 1.4);
        ellipse(p, {40, 46}, 16, 14, white, 1.4);
        ellipse(p, {40, 22}, 12, 11, white, 1.4);
        // A hat, coal eyes, a carrot nose and a smile of pebbles.
        box(p, QRectF(31, 2, 18, 10), QColor(60, 60, 70), 1);
        box(p, QRectF(27, 11, 26, 3), QColor(60, 60, 70), 1);
        for (int s : {-1, 1})
            ellipse(p, {40 + s * 4.5, 20}, 1.3, 1.5, QColor(40, 40, 40), 0.3);
        polygon(p, pts({{39.5, 23}, {50, 25.5}, {39.5, 26.5}}), orange, 0.7);
        for (int i = -2; i <= 2; ++i)
            ellipse(p, {40 + i * 2.4, 29.5 + std::abs(i) * -0.5}, 0.6, 0.6, QColor(40, 40, 40), 0.2);
        for (int i = 0; i < 3; ++i)
            ellipse(p, {40, 42 + i * 6.5}, 1.4, 1.4, QColor(40, 40, 40), 0.3);
        // Stick arms.
        thick(p, pts({{26, 46}, {10, 36}, {6, 32}}), 1.2, QColor(120, 80, 50));
        thick(p, pts({{54, 46}, {70, 38}, {74, 32}}), 1.2, QColor(120, 80, 50));
        // The red striped scarf, wound round the neck with one end hanging.
        const QColor scarf(226, 50, 50);
        // The scarf is a band round the neck plus a hanging end, with white stripes across both.
        QPainterPath wrap;
        wrap.addRoundedRect(QRectF(27, 30.5, 26, 6.5), 3, 3);
        fill(p, wrap, scarf);
        QPainterPath end;
        end.moveTo(44, 34);
        end.lineTo(51, 34);
        end.lineTo(54, 54);
        end.lineTo(47, 55);
        end.closeSubpath();
        fill(p, end, scarf);
        p.setPen(QPen(white, 1.3));
        for (qreal y : {42.0, 48.0})
            p.drawLine(QPointF(45.5 + (y - 34) * 0.15, y), QPointF(52 + (y - 34) * 0.15, y - 0.3));
        for (qreal x : {33.0, 41.0})
            p.drawLine(QPointF(x, 31), QPointF(x, 36.5));
    };
}

Draw farmerOnTractor()
{
    return [](QPainter &p) {
        groundShadow(p, {58, 94}, 100);
        // Green with orange wheel hubs, like the tractor of the farm's words.
        const QColor body(70, 165, 75);
        // Cab first, with the farmer at the wheel inside it.
        const QRectF cab(62, 18, 36, 40);
        box(p, cab, body.darker(110), 2, 1.4);
        const QRectF win(66, 22, 28, 28);
        box(p, win, QColor(200, 232, 252), 1.5);
        p.save();
        p.setClipRect(win.adjusted(0.6, 0.6, -0.6, -0.6));
        Person P = farmerLook();
        P.x = 78;
        P.ground = 100;
        P.height = 64;
        P.legs = Legs::Hidden;
        // Upper arms at -10° and forearms at -70° bring both hands forward onto the wheel; both
        // hand discs are drawn again over it.
        P.armL = {-10, -70};
        P.armR = {-10, -70};
        const Body b = drawPerson(p, P);
        strawHat(p, b);
        p.setPen(QPen(QColor(40, 40, 45), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(74, 48), 6, 2.6);
        for (int s : {-1, 1})
            ellipse(p, s < 0 ? b.handL : b.handR, b.armW * 0.62, b.armW * 0.62, P.skin);
        p.restore();
        box(p, win, Qt::transparent, 1.5);
        // Bonnet, exhaust, and the big and small wheels.
        box(p, QRectF(14, 44, 50, 22), body, 4, 1.4);
        box(p, QRectF(6, 50, 10, 14), QColor(90, 90, 95), 1.5);
        thick(p, pts({{30, 44}, {30, 30}}), 2.6, QColor(80, 80, 85));
        box(p, QRectF(14, 62, 86, 8), body.darker(120), 1.5);
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(body.darker(140), 0.8));
            p.drawLine(QPointF(20 + i * 5, 48), QPointF(20 + i * 5, 60));
        }
        ellipse(p, {82, 72}, 20, 20, QColor(45, 45, 50), 1.4);
        ellipse(p, {82, 72}, 9, 9, QColor(255, 150, 30), 1);
        ellipse(p, {26, 80}, 12, 12, QColor(45, 45, 50), 1.4);
        ellipse(p, {26, 80}, 5.5, 5.5, QColor(255, 150, 30), 1);
    };
}

Draw duckSwimming()
{
    return [](QPainter &p) {
        // Water with ripples, and a mallard floating on it.
        QLinearGradient water(0, 58, 0, 100);
        water.setColorAt(0, QColor(110, 190, 245));
        water.setColorAt(1, QColor(40, 120, 210));
        p.setPen(Qt::NoPen);
        p.setBrush(water);
        p.drawRoundedRect(QRectF(2, 60, 136, 38), 6, 6);
        // The duck is drawn with fixed coordinates, its head to the left: body, wing and a blue
        // wing patch, then chest, neck with a white collar, head and bill.
        QPainterPath duckBody;
        duckBody.moveTo(30, 64);
        duckBody.cubicTo(28, 44, 60, 40, 92, 52);
        duckBody.lineTo(108, 44);
        duckBody.cubicTo(112, 56, 104, 72, 80, 74);
        duckBody.cubicTo(60, 76, 36, 76, 30, 64);
        fill(p, duckBody, QColor(150, 130, 110), 1.4);
        QPainterPath wing;
        wing.moveTo(54, 56);
        wing.cubicTo(62, 46, 86, 48, 96, 56);
        wing.cubicTo(84, 64, 66, 66, 54, 56);
        fill(p, wing, QColor(120, 100, 85));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 90, 200));
        p.drawEllipse(QPointF(80, 56), 5, 2);
        // Chest, white collar, green head and yellow bill.
        ellipse(p, {36, 58}, 10, 9, QColor(140, 80, 60), 1.2);
        thick(p, pts({{32, 50}, {34, 38}}), 9, QColor(40, 130, 70));
        p.setPen(QPen(white, 1.8));
        p.drawArc(QRectF(28, 44, 11, 6), 200 * 16, 140 * 16);
        ellipse(p, {34, 32}, 10, 9, QColor(40, 130, 70), 1.2);
        QPainterPath bill;
        bill.moveTo(26, 31);
        bill.cubicTo(20, 30, 14, 32, 13, 35);
        bill.cubicTo(16, 37, 22, 37, 27, 35);
        bill.closeSubpath();
        fill(p, bill, QColor(250, 200, 40));
        ellipse(p, {32, 29}, 1.6, 1.8, QColor(30, 30, 30), 0.4);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(32.5, 28.4), 0.5, 0.5);
        // Ripples round the duck, at the waterline.
        p.setPen(QPen(QColor(230, 245, 255), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Three widening arcs under the body make ripples, and three small waves sit further out
        // on the water.
        for (int i = 0; i < 3; ++i)
            p.drawArc(QRectF(18 - i * 6, 66 + i * 4, 100 + i * 12, 10), 190 * 16, 160 * 16);
        for (QPointF w : {QPointF(10, 88), QPointF(70, 92), QPointF(115, 84)}) {
            QPainterPath wave;
            wave.moveTo(w);
            wave.quadTo(w + QPointF(4, -3), w + QPointF(8, 0));
            wave.quadTo(w + QPointF(12, 3), w + QPointF(16, 0));
            p.drawPath(wave);
        }
    };
}

Draw doctorWithPatient()
{
    return [](QPainter &p) {
        // A child in bed with a thermometer; the doctor listens with the stethoscope.
        Person child = boy();
        child.x = 30;
        bedWithSleeper(p, QRectF(4, 66, 70, 16), child, QColor(120, 200, 160));
        Person P = worker(true);
        P.x = 92;
        P.hair = hairBlack;
        P.skin = skinWarm;
        P.top = white;
        P.bottom = navy;
        P.glasses = true;
        P.armL = {50, 80};
        P.onClothes = [](QPainter &q, const Body &b) {
            longCoat(q, b, white, QColor(140, 190, 240));
            stethoscope(q, b);
        };
        const Body b = drawPerson(p, P);
        p.setPen(QPen(QColor(40, 40, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(b.handL, b.handL + QPointF(-6, 2));
        ellipse(p, b.handL + QPointF(-7, 2.3), 2, 2, QColor(200, 205, 215), 0.8);
        ellipse(p, b.handL, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

// The pilot waving from the cockpit of his aeroplane.
Draw pilotInPlane()
{
    // The clouds and the tail fin come first, then the pilot with hidden legs and ground 104 so he
    // sits low, then the fuselage over his lower body. The translucent canopy is drawn last, over
    // his head and shoulders.
    return [](QPainter &p) {
        // A small propeller plane; the pilot sits under the clear canopy on top, waving.
        const QColor hull(235, 70, 60), wing(250, 200, 50);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        for (QPointF c : {QPointF(20, 20), QPointF(28, 17), QPointF(36, 21), QPointF(112, 88), QPointF(121, 86)})
            p.drawEllipse(c, 7, 4.5);
        polygon(p, pts({{14, 54}, {6, 26}, {20, 26}, {36, 52}}), hull.darker(115), 1.3);
        // The pilot first, so the body of the plane hides his legs.
        Person P = worker(true);
        P.x = 74;
        P.ground = 104;
        P.height = 66;
        P.hair = hairBlond.darker(140);
        P.top = QColor(30, 40, 80);
        P.legs = Legs::Hidden;
        P.armR = {140, 165};
        const Body b = drawPerson(p, P);
        peakedCap(p, b, white, QColor(30, 40, 80), QColor(240, 190, 60));
        QPainterPath body;
        body.moveTo(10, 52);
        body.lineTo(112, 50);
        body.cubicTo(130, 50, 132, 72, 114, 74);
        body.lineTo(22, 70);
        body.quadTo(8, 64, 10, 52);
        fill(p, body, hull, 1.4);
        box(p, QRectF(20, 58, 96, 3.5), white, 0, 0.7);
        // The clear canopy over the pilot.
        p.setPen(QPen(QColor(90, 110, 130), 1.4));
        p.setBrush(QColor(200, 235, 255, 80));
        // drawChord fills the upper half of the ellipse, from 0° to 180°, as a dome above the
        // fuselage.
        p.drawChord(QRectF(56, 26, 40, 52), 0, 180 * 16);
        // Wing, propeller and wheels.
        polygon(p, pts({{58, 64}, {94, 64}, {76, 90}, {60, 90}}), wing, 1.3);
        box(p, QRectF(128, 56, 4, 10), QColor(90, 90, 95), 1, 0.8);
        ellipse(p, {133, 61}, 2, 14, QColor(160, 160, 170, 200), 0.8);
        for (qreal x : {40.0, 104.0}) {
            thick(p, pts({{x, 70}, {x, 80}}), 1.2, QColor(90, 90, 95));
            ellipse(p, {x, 82}, 4, 4, QColor(45, 45, 50));
        }
    };
}

Draw hairdresserCutting()
{
    return [](QPainter &p) {
        // A child in the chair under a cape; the hairdresser cuts with her scissors.
        box(p, QRectF(16, 70, 30, 6), QColor(60, 60, 70), 1.5);
        thick(p, pts({{31, 76}, {31, 92}}), 3, QColor(150, 150, 160));
        box(p, QRectF(22, 91, 18, 3), QColor(150, 150, 160), 1);
        Person c = girl();
        c.hairStyle = Hair::Bob;
        c.x = 31;
        c.ground = 78;
        c.height = 52;
        c.legs = Legs::Hidden;
        // The child in the chair is built from parts, without drawPerson: the chair back, back
        // hair, a cape instead of a body, then the head. No arms or torso are drawn.
        const Body cb = layout(c);
        box(p, QRectF(c.x - 11, cb.shoulderY - 4, 22, 22), QColor(170, 50, 70), 3);
        for (int s : {-1, 1})
            box(p, QRectF(c.x + s * 13 - 3, 66, 6, 4), QColor(170, 50, 70), 1.5);
        hairBehind(p, c, cb);
        QPainterPath cape;
        cape.moveTo(c.x - 4, cb.shoulderY - 1);
        cape.lineTo(c.x + 4, cb.shoulderY - 1);
        cape.lineTo(c.x + 14, 80);
        cape.lineTo(c.x - 14, 80);
        cape.closeSubpath();
        fill(p, cape, QColor(120, 200, 230));
        drawHead(p, c, cb);
        // Cut hair falling.
        p.setPen(QPen(c.hair.darker(110), 0.9, Qt::SolidLine, Qt::RoundCap));
        for (QPointF h : {QPointF(20, 62), QPointF(42, 66), QPointF(24, 84), QPointF(40, 88), QPointF(46, 95)})
            p.drawLine(h, h + QPointF(1.5, 1.2));
        Person P = worker(false);
        P.x = 64;
        P.hair = QColor(150, 70, 160);
        P.hairStyle = Hair::Bob;
        P.top = QColor(250, 160, 190);
        P.bottom = QColor(50, 50, 60);
        P.shortSleeves = true;
        P.armL = {80, 125};
        P.onClothes = [](QPainter &q, const Body &b) { apron(q, b, QColor(50, 50, 60)); };
        const Body b = drawPerson(p, P);
        p.save();
        // The scissors use the same shape as the hairdresser picture, turned -60° so they point at
        // the child's hair.
        p.translate(b.handL + QPointF(-1, -2));
        p.rotate(-60);
        p.scale(1.6, 1.6);
        for (int s : {-1, 1}) {
            polygon(p, pts({{0, 0}, {s * 1.2, -9}, {s * 0.2, -9.5}}), QColor(200, 205, 215), 0.6);
            p.setPen(QPen(QColor(230, 60, 60), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(s * 1.8, 2.2), 1.6, 1.6);
        }
        p.restore();
        ellipse(p, b.handL, b.armW * 0.62, b.armW * 0.62, P.skin);
    };
}

Draw childrenLaughing()
{
    return [](QPainter &p) {
        // Two children stand side by side and grin: the boy with arms out low, the girl with arms
        // thrown up.
        Person a = boy();
        a.x = 18;
        a.face = Face::Grin;
        a.armL = a.armR = {40, 20};
        drawPerson(p, a);
        Person c = girl();
        c.x = 47;
        c.face = Face::Grin;
        c.armL = c.armR = {120, 150};
        drawPerson(p, c);
    };
}

// ---------------------------------------------------------------- everyday actions

// A thing held in the hand: the emoji of the thing, turned by angle degrees,
// then the hand drawn over it so it is gripped.
void held(QPainter &p, const char *utf8, QPointF c, qreal size, qreal angle = 0)
{
    // With no turn, the emoji is drawn upright with emojiAt.
    if (angle == 0) {
        emojiAt(p, utf8, c, size);
        return;
    }
    // The glyph itself turned (emojiAt draws it upright, whatever the painter's turn).
    const QImage &glyph = emojiGlyph(QString::fromUtf8(utf8));
    // scale fits the glyph's larger side to size. For example, a 72×64 glyph with size 15 gives
    // 15/72 ≈ 0.21. The image is centred on c after turning.
    const qreal scale = size / std::max(glyph.width(), glyph.height());
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(c);
    p.rotate(angle);
    p.scale(scale, scale);
    p.drawImage(QPointF(-glyph.width() / 2.0, -glyph.height() / 2.0), glyph);
    p.restore();
}
void hand(QPainter &p, const Body &b, const Person &P, bool right)
{
    // The hand disc is the same one drawArms draws, so calling this again puts a hand over a prop.
    ellipse(p, right ? b.handR : b.handL, b.armW * 0.62, b.armW * 0.62, P.hands.isValid() ? P.hands : P.skin);
}

// The right hand brought to the mouth, as for a bite or a sip; the thing in
// it is drawn at the mouth, under the hand.
Draw toMouth(std::function<Person()> who, const char *thing, qreal size, qreal angle, QPointF nudge = {})
{
    // The lambda keeps copies of everything it needs, so the Draw can be stored and run later.
    // Children and adults get slightly different right-arm poses to reach their own mouths. The
    // thing is drawn just right of the mouth, at at(0.55, 0.5), shifted right by 0.32 of its size
    // plus any nudge.
    return [who, thing, size, angle, nudge](QPainter &p) {
        Person P = who();
        P.face = Face::Open;
        const bool child = P.kind != Kind::Adult;
        P.armR = child ? Limb{35, 160} : Limb{25, 165};
        P.armL = {10, 5};
        const Body b = drawPerson(p, P);
        const QPointF mouth = b.at(0.55, 0.5);
        held(p, thing, mouth + QPointF(size * 0.32, size * 0.02) + nudge, size, angle);
        // The arm drawn again over the thing, so the hand holds it.
        thick(p, pts({b.elbowR, b.handR}), b.armW * 0.8, P.skin);
        hand(p, b, P, true);
    };
}

// A table top seen from the front, for a meal or a job at the table.
void table(QPainter &p, qreal x0, qreal x1, qreal top)
{
    const QColor wood(190, 130, 80);
    // Both legs run from just under the table top down to the ground at 96, inset 3 from each end.
    box(p, QRectF(x0 + 3, top + 3, 3, 96 - top - 3), wood.darker(115), 0, 1);
    box(p, QRectF(x1 - 6, top + 3, 3, 96 - top - 3), wood.darker(115), 0, 1);
    box(p, QRectF(x0, top, x1 - x0, 4), wood, 1, 1.1);
}

Draw girlSpaghetti()
{
    return [](QPainter &p) {
        Person P = girl();
        P.x = 30;
        P.face = Face::Open;
        P.armR = {35, 160};
        P.armL = {30, -60};
        const Body b = drawPerson(p, P);
        // The table is drawn after the girl, so it hides her lower body, and the plate then sits
        // on it.
        table(p, 6, 84, 72);
        held(p, "🍝", {58, 66}, 22);
        // A fork with spaghetti hanging from it, at her mouth.
        const QPointF mouth = b.at(0.55, 0.5);
        p.setPen(QPen(QColor(150, 155, 165), 1.1, Qt::SolidLine, Qt::RoundCap));
        // The fork is a grey line from the hand to the mouth, with three strands of spaghetti
        // curling down from the mouth.
        p.drawLine(b.handR, mouth + QPointF(1, -0.5));
        p.setPen(QPen(QColor(240, 200, 90), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            QPainterPath s;
            s.moveTo(mouth + QPointF(1.5 + i, 0));
            s.cubicTo(mouth + QPointF(4 + i, 4), mouth + QPointF(0 + i, 6), mouth + QPointF(3 + i, 9));
            p.drawPath(s);
        }
        hand(p, b, P, true);
    };
}

Draw mamaCuttingBread()
{
    return [](QPainter &p) {
        Person P = mama();
        P.x = 30;
        P.armL = {40, 70};
        P.armR = {30, 70};
        P.onClothes = [](QPainter &q, const Body &b) { apron(q, b, QColor(250, 250, 240)); };
        const Body b = drawPerson(p, P);
        // The table, a board and a long loaf come after mamá, so she seems to stand behind them.
        table(p, 10, 96, 62);
        box(p, QRectF(30, 57, 50, 5), QColor(220, 170, 110), 1, 1);
        baguette(p, {34, 55}, {78, 53}, 7);
        // A knife halfway through the loaf; a slice fallen beside it.
        p.save();
        p.translate(b.handR);
        p.rotate(70);
        box(p, QRectF(-1.5, -2, 3, 7), QColor(60, 50, 45), 0.8, 0.8);
        polygon(p, pts({{-1.2, 5}, {1.5, 5}, {2, 17}, {-1.2, 14}}), QColor(210, 215, 225), 0.8);
        p.restore();
        ellipse(p, {86, 56}, 3, 2.2, QColor(245, 225, 170), 0.8);
        hand(p, b, P, true);
        hand(p, b, P, false);
    };
}

Draw grandpaFishing()
{
    return [](QPainter &p) {
        // A pond to the right; the grandfather sits on a stool holding his rod over it.
        QPainterPath pond;
        pond.addEllipse(QPointF(88, 88), 34, 8);
        fill(p, pond, QColor(90, 170, 230), 1.1);
        box(p, QRectF(14, 76, 22, 4), QColor(150, 100, 60), 1, 1);
        for (int s : {-1, 1})
            thick(p, pts({{25.0 + s * 3, 79}, {25.0 + s * 8, 96}}), 1.4, QColor(150, 100, 60));
        Person P = grandpa();
        P.x = 26;
        P.ground = 96;
        P.face = Face::Grin;
        // Thighs at 85° are nearly level. layout then lowers him until his feet touch the ground,
        // so he sits on the stool drawn earlier.
        P.legL = {85, -10};
        P.legR = {85, -10};
        P.armR = {40, 110};
        P.armL = {-30, -95};
        const Body b = drawPerson(p, P);
        const QPointF tip(100, 24);
        // The rod starts 15% of its length behind the left hand, so the hand grips it partway
        // along rather than at the end.
        thick(p, pts({b.handL + (b.handL - tip) * 0.15, tip}), 1.1, QColor(120, 80, 50));
        p.setPen(QPen(QColor(90, 90, 90), 0.5));
        p.drawLine(tip, tip + QPointF(0, 52));
        fish(p, tip + QPointF(0, 58), 12, 90);
        hand(p, b, P, true);
        hand(p, b, P, false);
    };
}

Draw boyVideogames()
{
    return [](QPainter &p) {
        // The screen with a game on it, and the boy with the controller in both hands.
        box(p, QRectF(58, 20, 40, 28), QColor(40, 40, 50), 2, 1.4);
        box(p, QRectF(61, 23, 34, 22), QColor(120, 200, 250), 0, 0.6);
        box(p, QRectF(61, 38, 34, 7), QColor(110, 200, 90), 0, 0.4);
        box(p, QRectF(68, 32, 5, 6), QColor(230, 60, 60), 0.5, 0.5);
        ellipse(p, {86, 28}, 2.4, 2.4, QColor(255, 210, 50), 0.5);
        box(p, QRectF(75, 48, 6, 6), QColor(60, 60, 70), 0, 1);
        box(p, QRectF(66, 54, 24, 3), QColor(60, 60, 70), 1, 1);
        Person P = boy();
        P.x = 30;
        P.face = Face::Grin;
        P.armL = {25, -95};
        P.armR = {25, -95};
        const Body b = drawPerson(p, P);
        // The controller is centred between the two hands, which meet in front.
        const QPointF c = (b.handL + b.handR) / 2;
        box(p, QRectF(c.x() - 8, c.y() - 3, 16, 6), QColor(70, 70, 80), 3, 1);
        ellipse(p, c + QPointF(3, -0.5), 0.9, 0.9, red, 0.3);
        ellipse(p, c + QPointF(5, 0.8), 0.9, 0.9, QColor(60, 140, 240), 0.3);
        hand(p, b, P, true);
        hand(p, b, P, false);
    };
}

Draw girlGuitar()
{
    return [](QPainter &p) {
        Person P = girl();
        P.x = 32;
        P.face = Face::Grin;
        P.armL = {60, 150};
        P.armR = {20, -70};
        const Body b = drawPerson(p, P);
        // The guitar is drawn at the hips after the body. The right forearm is then drawn again
        // over it, so the strumming hand lies over the strings.
        held(p, "🎸", {b.cx + 2, b.hipY - 6}, 34, 0);
        thick(p, pts({b.elbowR, b.handR}), b.armW * 0.8, P.skin);
        hand(p, b, P, true);
        hand(p, b, P, false);
        musicNote(p, {60, 22}, 3.6, QColor(240, 80, 150));
        musicNote(p, {8, 26}, 3.2, QColor(80, 120, 240));
    };
}

Draw papaCamera()
{
    return [](QPainter &p) {
        Person P = papa();
        P.x = 30;
        P.face = Face::Grin;
        P.armL = {20, -150};
        P.armR = {40, 170};
        const Body b = drawPerson(p, P);
        // The camera held up to one eye, the face still seen, a flash going off.
        const QPointF c = b.at(0.95, -0.05);
        box(p, QRectF(c.x() - 7, c.y() - 4.5, 14, 9), QColor(50, 50, 60), 2, 1.1);
        box(p, QRectF(c.x() - 5, c.y() - 6.5, 4, 2.5), QColor(50, 50, 60), 0.5, 0.8);
        ellipse(p, c + QPointF(1, 0.5), 3.4, 3.4, QColor(90, 140, 200), 0.9);
        ellipse(p, c + QPointF(1, 0.5), 1.6, 1.6, QColor(30, 40, 60), 0.5);
        // The forearm is redrawn in the top's colour (his sleeve) over the camera, before the
        // hands.
        thick(p, pts({b.elbowR, b.handR}), b.armW * 0.8, P.top);
        hand(p, b, P, true);
        hand(p, b, P, false);
        p.setPen(QPen(QColor(255, 200, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 6; ++i) {
            // The flash rays fan from -75° to +75° in 30° steps, around a point up and to the
            // right of the camera.
            const qreal a = (i * 30 - 75) * M_PI / 180;
            const QPointF o = c + QPointF(13, -8);
            p.drawLine(o + QPointF(std::cos(a), std::sin(a)) * 3, o + QPointF(std::cos(a), std::sin(a)) * 8);
        }
    };
}

void flower(QPainter &p, QPointF base, qreal h, const QColor &petals)
{
    // The flower is a stem with one leaf and six petals round a yellow centre.
    thick(p, pts({base, base + QPointF(0, -h)}), 1.2, QColor(70, 150, 70));
    polygon(p, pts({base + QPointF(0, -h * 0.4), base + QPointF(5, -h * 0.55), base + QPointF(0, -h * 0.5)}),
            QColor(90, 170, 80), 0.6);
    const QPointF c = base + QPointF(0, -h);
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * M_PI / 3;
        ellipse(p, c + QPointF(std::cos(a), std::sin(a)) * 3, 2.4, 2.4, petals, 0.6);
    }
    ellipse(p, c, 1.8, 1.8, yellow, 0.6);
}

Draw grandmaWatering()
{
    return [](QPainter &p) {
        Person P = grandma();
        P.x = 26;
        P.face = Face::Grin;
        P.armR = {70, 60};
        const Body b = drawPerson(p, P);
        // The green watering can tipped over the flowers, water falling.
        const QPointF h = b.handR;
        // The watering can is drawn in a frame turned 25° at the right hand, with its spout tipped
        // toward the flowers. Five streaks of water fall from the spout's end toward three
        // flowers.
        p.save();
        p.translate(h + QPointF(6, 3));
        p.rotate(25);
        box(p, QRectF(-5, -4, 14, 12), QColor(70, 170, 110), 2, 1.1);
        thick(p, pts({{8, 2}, {18, -6}}), 1.6, QColor(70, 170, 110));
        p.setPen(inkPen(1.1));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-7, -9, 12, 10), 30 * 16, 150 * 16);
        p.restore();
        hand(p, b, P, true);
        p.setPen(QPen(QColor(80, 160, 240), 0.9, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(h.x() + 22 + i * 1.6, h.y() + 2 + i * 2), QPointF(h.x() + 22 + i * 1.6, h.y() + 8 + i * 2));
        for (int i = 0; i < 3; ++i)
            flower(p, {58.0 + i * 7, 96}, 20 + (i % 2) * 5, i == 1 ? QColor(250, 200, 60) : QColor(240, 90, 120));
    };
}

// A football with its black patches.
void football(QPainter &p, QPointF c, qreal r)
{
    // The ball has a black pentagon in the middle and five round patches at 0.85·r around it.
    ellipse(p, c, r, r, white, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 45));
    QPolygonF pent;
    for (int i = 0; i < 5; ++i) {
        const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
        pent << c + QPointF(std::cos(a), std::sin(a)) * r * 0.35;
    }
    p.drawPolygon(pent);
    for (int i = 0; i < 5; ++i) {
        const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.85, r * 0.18, r * 0.18);
    }
}

Draw childrenFootball()
{
    return [](QPainter &p) {
        // "I" kick the ball to a friend, who waits for it with arms out.
        Person me_ = me();
        me_.x = 24;
        me_.armL = {60, 40};
        me_.armR = {50, 20};
        me_.legR = {50, 60};
        const Body a = drawPerson(p, me_);
        football(p, a.footR + QPointF(9, -3), 4.5);
        Person f = boy();
        f.x = 82;
        f.face = Face::Grin;
        f.armL = {60, 80};
        f.armR = {60, 80};
        drawPerson(p, f);
        p.setPen(QPen(QColor(150, 150, 160), 1, Qt::DashLine, Qt::RoundCap));
        p.drawLine(a.footR + QPointF(16, -5), QPointF(66, 84));
    };
}

void bicycle(QPainter &p, QPointF back, QPointF front, qreal r, const QColor &frame, QPointF bars)
{
    // Both wheels are bare outlines. The frame is a triangle from back axle to crank to seat, a
    // second triangle from crank up to the bars and back to the seat, and a fork from the bars to
    // the front wheel.
    for (QPointF w : {back, front}) {
        ellipse(p, w, r, r, Qt::transparent, 2);
        ellipse(p, w, r * 0.15, r * 0.15, QColor(90, 90, 95), 0.6);
    }
    const QPointF crank = back + QPointF((front.x() - back.x()) * 0.42, 0);
    const QPointF seat = back + QPointF((front.x() - back.x()) * 0.3, -r * 1.45);
    thick(p, pts({back, crank, seat, back}), 1.3, frame);
    thick(p, pts({crank, bars + QPointF(0, r * 0.35), seat}), 1.3, frame);
    thick(p, pts({bars, front}), 1.3, frame);
    thick(p, pts({bars + QPointF(-3, -1), bars + QPointF(2, 0)}), 1.4, QColor(50, 50, 55));
    thick(p, pts({seat + QPointF(-3, -1), seat + QPointF(3, -1)}), 1.8, QColor(50, 50, 55));
}

Draw papaCycling()
{
    return [](QPainter &p) {
        const QPointF back(22, 80), front(78, 80);
        const qreal r = 15;
        Person P = papa();
        P.x = 40;
        P.ground = 92;
        P.face = Face::Grin;
        P.legL = {80, -20};
        P.legR = {60, 10};
        P.armL = {-50, -80};
        P.armR = {50, 80};
        // The bicycle is placed from layout(P) before papá is drawn: the handlebars go where his
        // hands will be, and he sits over the frame.
        const Body at = layout(P);
        bicycle(p, back, front, r, red, (at.handL + at.handR) / 2 + QPointF(0, 1));
        const Body b = drawPerson(p, P);
        hand(p, b, P, true);
        hand(p, b, P, false);
        p.setPen(QPen(QColor(150, 150, 160), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(0, 60 + i * 8), QPointF(7, 60 + i * 8));
    };
}

Draw girlTennis()
{
    return [](QPainter &p) {
        Person P = girl();
        P.x = 30;
        P.face = Face::Grin;
        P.armR = {110, 150};
        P.armL = {50, 30};
        P.legL = {20, 0};
        const Body b = drawPerson(p, P);
        // The racket swung up, the ball flying at it.
        p.save();
        // The racket is drawn in a frame turned 30° at the raised hand, with strings crossing its
        // head. The ball and a dashed trail fly toward it.
        p.translate(b.handR);
        p.rotate(30);
        thick(p, pts({{0, 2}, {0, -10}}), 1.8, QColor(40, 40, 50));
        ellipse(p, {0, -17}, 6, 8, Qt::transparent, 1.6);
        p.setPen(QPen(QColor(150, 150, 160), 0.4));
        for (int i = -2; i <= 2; ++i) {
            p.drawLine(QPointF(i * 2.2, -24), QPointF(i * 2.2, -10));
            p.drawLine(QPointF(-5.5, -17 + i * 2.8), QPointF(5.5, -17 + i * 2.8));
        }
        p.restore();
        hand(p, b, P, true);
        ellipse(p, {64, 18}, 3.4, 3.4, QColor(210, 240, 60), 0.9);
        p.setPen(QPen(QColor(150, 150, 160), 0.9, Qt::DashLine));
        p.drawLine(QPointF(68, 17), QPointF(74, 16));
    };
}

Draw boyScissors()
{
    return [](QPainter &p) {
        Person P = boy();
        P.x = 34;
        P.armL = {40, -80};
        P.armR = {40, -100};
        const Body b = drawPerson(p, P);
        // A sheet of paper in one hand, the scissors cutting it, a strip falling.
        const QPointF c = b.handL + QPointF(-3, -8);
        polygon(p, pts({c + QPointF(-10, -6), c + QPointF(6, -8), c + QPointF(8, 10), c + QPointF(-8, 12)}), white, 0.9);
        polygon(p, pts({{8, 86}, {18, 84}, {19, 88}, {9, 90}}), white, 0.8);
        // The scissors biting into the sheet's edge.
        held(p, "✂", c + QPointF(9, 0), 17, 180);
        hand(p, b, P, true);
        hand(p, b, P, false);
    };
}

Draw girlPainting()
{
    return [](QPainter &p) {
        // An easel with a picture of a sun and a house; she paints with a brush.
        const QColor wood(176, 120, 72);
        thick(p, pts({{64, 20}, {54, 96}}), 1.6, wood);
        thick(p, pts({{72, 20}, {84, 96}}), 1.6, wood);
        thick(p, pts({{68, 30}, {70, 96}}), 1.4, wood);
        box(p, QRectF(50, 24, 38, 32), white, 0.5, 1.1);
        ellipse(p, {58, 32}, 4, 4, QColor(255, 200, 40), 0.6);
        polygon(p, pts({{66, 42}, {74, 34}, {82, 42}}), red, 0.6);
        box(p, QRectF(68, 42, 12, 10), QColor(80, 150, 240), 0, 0.6);
        box(p, QRectF(46, 56, 46, 2.5), wood, 0.5, 1);
        Person P = girl();
        P.x = 26;
        P.face = Face::Grin;
        P.armR = {100, 120};
        P.armL = {20, -30};
        const Body b = drawPerson(p, P);
        thick(p, pts({b.handR + QPointF(-2, 1), b.handR + QPointF(10, -5)}), 1.2, QColor(200, 150, 90));
        ellipse(p, b.handR + QPointF(11.5, -5.8), 1.6, 1.2, QColor(80, 150, 240), 0.5);
        ellipse(p, b.handL + QPointF(-2, 2), 6, 4, QColor(240, 225, 200), 0.8);
        for (int i = 0; i < 3; ++i)
            ellipse(p, b.handL + QPointF(-5 + i * 3, 1.5), 1, 1, i == 0 ? red : i == 1 ? yellow : QColor(80, 150, 240), 0.3);
        hand(p, b, P, true);
        hand(p, b, P, false);
    };
}

Draw boyBrushingTeeth()
{
    return [](QPainter &p) {
        // At the basin, in front of the mirror, the brush at his teeth and foam on his lips.
        box(p, QRectF(56, 10, 30, 36), QColor(200, 235, 250), 2, 1.2);
        p.setPen(QPen(white, 1.5));
        p.drawLine(QPointF(62, 16), QPointF(70, 24));
        box(p, QRectF(52, 60, 40, 8), white, 3, 1.2);
        box(p, QRectF(66, 68, 12, 28), white, 1, 1.1);
        thick(p, pts({{78, 60}, {78, 54}, {74, 54}}), 1.4, QColor(170, 175, 185));
        held(p, "🥛", {60, 54}, 10);
        Person P = boy();
        P.x = 30;
        P.face = Face::Grin;
        P.armR = {30, 165};
        const Body b = drawPerson(p, P);
        // The brush runs from the hand to the mouth, with white foam dots on the lips.
        const QPointF mouth = b.at(0.1, 0.45);
        thick(p, pts({b.handR + QPointF(1, 2), mouth + QPointF(2, 0)}), 1.6, QColor(60, 170, 230));
        box(p, QRectF(mouth.x() - 3, mouth.y() - 2, 5, 3), white, 1, 0.6);
        for (QPointF f : {QPointF(-3, 2), QPointF(2, 3), QPointF(-5, -1)})
            ellipse(p, mouth + f, 1.2, 1.2, white, 0.4);
        hand(p, b, P, true);
    };
}

// An open umbrella over the hand that holds it.
void umbrella(QPainter &p, QPointF hand, qreal w, const QColor &c)
{
    // The canopy's top is a dome. Its lower edge is four scallops, made by quad curves from right
    // to left with controls above the edge, so each scallop curves upward. The handle runs down to
    // the hand and hooks out at the bottom.
    const QPointF top = hand + QPointF(0, -w * 0.85);
    QPainterPath canopy;
    canopy.moveTo(top + QPointF(-w / 2, w * 0.25));
    canopy.cubicTo(top + QPointF(-w / 2, -w * 0.25), top + QPointF(w / 2, -w * 0.25), top + QPointF(w / 2, w * 0.25));
    for (int i = 3; i >= 0; --i)
        canopy.quadTo(top + QPointF(-w / 2 + (i + 0.5) * w / 4, w * 0.12), top + QPointF(-w / 2 + i * w / 4, w * 0.25));
    fill(p, canopy, c, 1.2);
    thick(p, pts({top + QPointF(0, -w * 0.08), top + QPointF(0, -w * 0.16)}), 1, QColor(60, 60, 65));
    thick(p, pts({top + QPointF(0, w * 0.2), hand + QPointF(0, 3), hand + QPointF(2.5, 5)}), 1, QColor(60, 60, 65));
}

void rain(QPainter &p, QRectF area, int drops)
{
    p.setPen(QPen(QColor(80, 150, 230), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < drops; ++i) {
        // Each drop is placed at i·37 mod 97 over 97 of the width and i·53 mod 89 over 89 of the
        // height. For example, i = 1 lands at 0.38 of the width and 0.60 of the height. Every
        // render draws the same pattern.
        const QPointF a(area.left() + (i * 37 % 97) / 97.0 * area.width(), area.top() + (i * 53 % 89) / 89.0 * area.height());
        p.drawLine(a, a + QPointF(-1.5, 5));
    }
}

Draw meUmbrella()
{
    return [](QPainter &p) {
        rainCloud(p, {20, 12}, 34);
        rainCloud(p, {74, 10}, 30);
        // Rain falls in a band under the clouds and down both sides. The middle stays dry under
        // the umbrella.
        rain(p, QRectF(2, 20, 86, 14), 14);
        rain(p, QRectF(2, 36, 14, 50), 6);
        rain(p, QRectF(72, 36, 16, 50), 6);
        ellipse(p, {44, 95}, 22, 3, QColor(140, 190, 240), 0.8);
        Person P = me();
        P.x = 44;
        P.armR = {30, 150};
        const Body b = drawPerson(p, P);
        umbrella(p, b.handR, 50, red);
        hand(p, b, P, true);
    };
}

Draw meKite()
{
    return [](QPainter &p) {
        // A kite high up, pulled by the wind; the child holds its string.
        Person P = me();
        P.x = 24;
        P.armR = {100, 145};
        const Body b = drawPerson(p, P);
        const QPointF kite(76, 22);
        p.setPen(QPen(QColor(90, 90, 90), 0.6));
        QPainterPath string;
        // The string curves from the hand up to the kite's bottom corner; a tail of three small
        // bows hangs below the kite.
        string.moveTo(b.handR);
        string.quadTo(QPointF(60, 50), kite + QPointF(0, 10));
        p.setBrush(Qt::NoBrush);
        p.drawPath(string);
        polygon(p, pts({kite + QPointF(0, -12), kite + QPointF(9, 0), kite + QPointF(0, 10), kite + QPointF(-9, 0)}),
                QColor(250, 90, 90), 1.1);
        polygon(p, pts({kite + QPointF(0, -12), kite + QPointF(9, 0), kite + QPointF(0, 0)}), yellow, 0.8);
        polygon(p, pts({kite + QPointF(0, 10), kite + QPointF(-9, 0), kite + QPointF(0, 0)}), QColor(80, 150, 240), 0.8);
        p.setPen(QPen(QColor(90, 90, 90), 0.6));
        QPainterPath tail;
        tail.moveTo(kite + QPointF(0, 10));
        tail.cubicTo(kite + QPointF(6, 18), kite + QPointF(-4, 24), kite + QPointF(4, 32));
        p.drawPath(tail);
        for (int i = 0; i < 3; ++i)
            polygon(p, pts({kite + QPointF(-1.5 + (i % 2) * 2, 16 + i * 6), kite + QPointF(2 + (i % 2) * 2, 14 + i * 6),
                            kite + QPointF(1.5 + (i % 2) * 2, 18 + i * 6)}),
                    i % 2 ? yellow : red, 0.4);
        hand(p, b, P, true);
        // Gusts of wind.
        p.setPen(QPen(QColor(120, 160, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            QPainterPath w;
            const QPointF a(40 + i * 4, 14 + i * 12);
            w.moveTo(a);
            w.cubicTo(a + QPointF(8, -3), a + QPointF(14, 3), a + QPointF(22, 0));
            p.drawPath(w);
        }
    };
}

Draw meScarf()
{
    return [](QPainter &p) {
        // Snow falling; the child in a woolly hat and a thick striped scarf.
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        for (int i = 0; i < 18; ++i)
            p.drawEllipse(QPointF(3 + (i * 29 % 57), 4 + (i * 41 % 70)), 1.3, 1.3);
        Person P = me();
        P.top = QColor(60, 110, 200);
        P.armL = {20, 10};
        P.armR = {20, 10};
        // Red gloves make the arms draw as long sleeves over bare arms. The scarf, its hanging end
        // and the woolly hat all share that red.
        P.hands = QColor(230, 60, 60);
        const Body b = drawPerson(p, P);
        const QColor scarf(230, 60, 60);
        box(p, QRectF(b.cx - b.R * 0.95, b.shoulderY - b.R * 0.35, b.R * 1.9, b.R * 0.6), scarf, 2, 1.1);
        box(p, QRectF(b.cx + b.R * 0.2, b.shoulderY, b.R * 0.5, b.R * 1.6), scarf, 1, 1.1);
        p.setPen(QPen(white, 1.2));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(b.cx + b.R * 0.2, b.shoulderY + b.R * (0.5 + i * 0.4)),
                       QPointF(b.cx + b.R * 0.7, b.shoulderY + b.R * (0.5 + i * 0.4)));
        QPainterPath hat = circle(b.at(0, -0.45), 1.05 * b.R, 0.85 * b.R);
        QPainterPath below;
        below.addRect(QRectF(b.at(-2, -0.45), b.at(2, 1)));
        fill(p, hat.subtracted(below), scarf);
        box(p, QRectF(b.at(-1.1, -0.6), b.at(1.1, -0.3)), white, 1, 0.9);
        ellipse(p, b.at(0, -1.35), 0.28 * b.R, 0.28 * b.R, white, 0.8);
    };
}

Draw childrenReading()
{
    return [](QPainter &p) {
        // The loop walks over the two functions themselves, and comparing each with boy picks that
        // child's x and book colour.
        for (auto who : {boy, girl}) {
            Person P = who();
            P.x = who == boy ? 16 : 44;
            P.armL = {25, -130};
            P.armR = {25, -130};
            const Body b = drawPerson(p, P);
            book(p, {b.cx, b.handL.y() - 3}, 18, who == boy ? QColor(40, 110, 200) : QColor(230, 120, 40));
            hand(p, b, P, true);
            hand(p, b, P, false);
        }
    };
}

Draw teacherSinging()
{
    return [](QPainter &p) {
        Person T = teacher();
        T.x = 32;
        T.face = Face::Open;
        T.armL = {110, 150};
        T.armR = {110, 150};
        drawPerson(p, T);
        int i = 0;
        for (auto who : {boy, girl}) {
            Person P = who();
            // i++ places the boy at x 70 and the girl at 95, to the right of the teacher.
            P.x = 70 + 25 * i++;
            P.face = Face::Open;
            P.armL = P.armR = {30, 20};
            drawPerson(p, P);
        }
        musicNote(p, {48, 14}, 4, QColor(240, 80, 150));
        musicNote(p, {68, 26}, 3.6, QColor(80, 120, 240));
        musicNote(p, {92, 22}, 3.6, QColor(250, 160, 40));
    };
}

Draw babyBottle()
{
    return [](QPainter &p) {
        Person P = baby();
        P.x = 32;
        P.armL = {50, 140};
        P.armR = {50, 140};
        const Body b = drawPerson(p, P);
        // The bottle tipped up, its teat at the baby's mouth.
        held(p, "🍼", b.at(0.3, 0.5) + QPointF(8, -3), 15, -150);
        hand(p, b, P, true);
        hand(p, b, P, false);
    };
}

// ---------------------------------------------------------------- places and things of school and play

void bookRow(QPainter &p, QRectF shelf, int seed)
{
    // Books are 3 to 5 wide and 70% to 94% of the shelf tall. seed shifts the widths, heights and
    // colours, so no two shelves look alike. The loop stops once fewer than 3 units of the shelf
    // remain.
    const QColor colours[] = {red, QColor(60, 120, 220), green, yellow, orange, purple, QColor(40, 170, 170)};
    qreal x = shelf.left() + 1;
    for (int i = 0; x < shelf.right() - 3; ++i) {
        const qreal w = 3 + (i * 7 + seed) % 3;
        const qreal h = shelf.height() * (0.7 + ((i * 5 + seed) % 4) * 0.08);
        box(p, QRectF(x, shelf.bottom() - h, w, h), colours[(i + seed) % 7], 0.3, 0.7);
        x += w + 0.4;
    }
}

// Shelves full of books, a rug and a beanbag: a place to read.
Draw library()
{
    return [](QPainter &p) {
        floorAndWall(p, 133, QColor(250, 240, 215));
        const QColor wood(176, 120, 72);
        // Two bookcases of four shelves each stand 72 apart, each shelf with its own seed. A rug,
        // a beanbag and a book lie in the middle.
        for (int s = 0; s < 2; ++s) {
            const qreal x0 = 6 + s * 72;
            box(p, QRectF(x0, 10, 50, 72), wood, 1, 1.3);
            for (int row = 0; row < 4; ++row) {
                const QRectF shelf(x0 + 3, 13 + row * 17, 44, 14);
                box(p, shelf, wood.darker(130), 0, 0.6);
                bookRow(p, shelf, row * 3 + s);
            }
        }
        ellipse(p, {66, 92}, 34, 5, QColor(120, 180, 230), 1);
        ellipse(p, {66, 86}, 12, 8, QColor(250, 150, 60), 1.2);
        book(p, {66, 78}, 12, red);
    };
}

// Children eating at a long table with trays: the school's dining hall.
Draw diningHall()
{
    return [](QPainter &p) {
        floorAndWall(p, 133, QColor(255, 245, 225));
        windowWith(p, QRectF(12, 10, 22, 20), false);
        windowWith(p, QRectF(98, 10, 22, 20), false);
        // Four children sit on ground 84 with hidden legs, so only their upper bodies show. The
        // table top at y 64 is drawn after them and hides their waists. Every second child grins
        // and lifts a spoon to the mouth.
        int i = 0;
        for (auto who : {boy, girl, boy, girl}) {
            Person P = who();
            P.x = 22 + i * 30;
            P.ground = 84;
            P.legs = Legs::Hidden;
            P.face = i % 2 ? Face::Grin : Face::Open;
            P.armL = {20, -60};
            P.armR = i % 2 ? Limb{35, 160} : Limb{20, -60};
            if (i == 1)
                P.top = QColor(200, 80, 160);
            if (i == 2)
                P.top = QColor(90, 190, 110), P.hair = hairBlack;
            const Body b = drawPerson(p, P);
            if (i % 2)
                thick(p, pts({b.handR, b.at(0.5, 0.45)}), 0.8, QColor(170, 175, 185));
            ++i;
        }
        box(p, QRectF(4, 64, 125, 6), QColor(190, 130, 80), 1, 1.2);
        box(p, QRectF(10, 70, 4, 26), QColor(160, 110, 70), 0, 1);
        box(p, QRectF(119, 70, 4, 26), QColor(160, 110, 70), 0, 1);
        // Each child's tray is placed at the same x as the child, with a plate, a food emoji and a
        // glass.
        for (int k = 0; k < 4; ++k) {
            const qreal x = 22 + k * 30;
            box(p, QRectF(x - 11, 60, 22, 5), QColor(120, 190, 230), 1, 0.8);
            ellipse(p, {x - 3, 61}, 5, 1.8, white, 0.6);
            held(p, k % 2 ? "🍝" : "🥗", {x - 3, 58.5}, 7);
            box(p, QRectF(x + 4, 55, 4, 6), QColor(220, 240, 255), 0.5, 0.6);
        }
    };
}

// A child's drawing on a sheet taped to the wall: a house, the sun, a tree,
// and the crayons that made it.
Draw childsDrawing()
{
    return [](QPainter &p) {
        // The sheet and everything on it are drawn in a frame at (66, 46) turned -4°, so the whole
        // drawing hangs slightly askew. Tape covers its top corners. The crayons are drawn after
        // restore, level with the floor.
        p.save();
        p.translate(66, 46);
        p.rotate(-4);
        box(p, QRectF(-50, -40, 100, 76), white, 1, 1.3);
        for (QPointF t : {QPointF(-46, -40), QPointF(46, -40)}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 240, 150, 220));
            p.drawRect(QRectF(t.x() - 5, t.y() - 3, 10, 6));
        }
        // The crayon pen has round caps and joins, so the lines look drawn by a child.
        auto crayon = [&](const QColor &c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };
        p.setBrush(Qt::NoBrush);
        p.setPen(crayon(QColor(90, 170, 60), 3));
        p.drawLine(QPointF(-46, 26), QPointF(46, 26));
        p.setPen(crayon(QColor(250, 190, 30), 2.5));
        p.drawEllipse(QPointF(-32, -22), 9, 9);
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4;
            p.drawLine(QPointF(-32, -22) + QPointF(std::cos(a), std::sin(a)) * 12,
                       QPointF(-32, -22) + QPointF(std::cos(a), std::sin(a)) * 16);
        }
        p.setPen(crayon(red, 2.5));
        p.drawPolyline(pts({{-6, 0}, {10, -16}, {26, 0}}));
        p.setPen(crayon(QColor(60, 120, 220), 2.5));
        p.drawRect(QRectF(-3, 0, 26, 25));
        p.drawRect(QRectF(6, 12, 7, 13));
        p.setPen(crayon(QColor(140, 90, 50), 3));
        p.drawLine(QPointF(38, 25), QPointF(38, 4));
        p.setPen(crayon(QColor(60, 160, 60), 2.5));
        p.drawEllipse(QPointF(38, -4), 8, 9);
        p.restore();
        for (int i = 0; i < 3; ++i) {
            const QColor c = i == 0 ? red : i == 1 ? QColor(60, 120, 220) : yellow;
            p.save();
            p.translate(34 + i * 22, 92);
            p.rotate(-8 + i * 6);
            box(p, QRectF(-9, -2.2, 16, 4.4), c, 1, 0.9);
            polygon(p, pts({{7, -2.2}, {11, 0}, {7, 2.2}}), c.darker(120), 0.8);
            p.restore();
        }
    };
}

// The school's music corner: a drum, a xylophone, a tambourine and maracas.
Draw instruments()
{
    return [](QPainter &p) {
        // Xylophone: bars of the rainbow on a frame, two beaters.
        const QColor bars[] = {red, orange, yellow, green, QColor(60, 150, 230), purple};
        // The xylophone's bars get shorter from left to right: each is 2.4 shorter than the last
        // and its top 1.5 higher.
        box(p, QRectF(6, 70, 70, 5), QColor(150, 100, 60), 1, 1);
        for (int i = 0; i < 6; ++i)
            box(p, QRectF(9 + i * 11, 56 - i * 1.5 + 3, 9, 20 - i * 2.4), bars[i], 1, 0.9);
        for (int s = 0; s < 2; ++s) {
            thick(p, pts({{30.0 + s * 24, 46}, {22.0 + s * 26, 30}}), 1.1, QColor(200, 160, 100));
            ellipse(p, {30.0 + s * 24, 46}, 2.4, 2.4, red, 0.8);
        }
        // A drum.
        box(p, QRectF(84, 52, 40, 36), QColor(230, 60, 60), 2, 1.2);
        p.setPen(QPen(white, 1.4));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(84 + i * 10, 54), QPointF(89 + i * 10, 86));
        ellipse(p, {104, 52}, 20, 6, QColor(250, 245, 230), 1.2);
        ellipse(p, {104, 88}, 20, 5, QColor(230, 60, 60), 1.1);
        // A tambourine and two maracas.
        ellipse(p, {34, 22}, 15, 15, QColor(250, 235, 200), 1.2);
        // A second, transparent ellipse with a 4-wide pen draws the tambourine's thick rim over
        // its face.
        ellipse(p, {34, 22}, 15, 15, Qt::transparent, 4);
        for (int i = 0; i < 6; ++i) {
            const qreal a = i * M_PI / 3;
            ellipse(p, QPointF(34, 22) + QPointF(std::cos(a), std::sin(a)) * 15, 2.2, 2.2, QColor(220, 200, 80), 0.6);
        }
        for (int s = 0; s < 2; ++s) {
            const QPointF c(96 + s * 18, 20 + s * 4);
            thick(p, pts({c + QPointF(0, 8), c + QPointF(0, 20)}), 2, QColor(150, 100, 60));
            ellipse(p, c, 7, 9, s ? yellow : QColor(60, 180, 120), 1.1);
            p.setPen(QPen(red, 1.2));
            p.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
        }
    };
}

// A chess board seen from in front, the pieces set out on it.
Draw chessBoard()
{
    return [](QPainter &p) {
        shadow(p, {66, 92}, 120, 8);
        // The board in perspective: 8 x 8 squares narrowing towards the back.
        auto at = [](qreal u, qreal v) {
            const qreal y = 42 + v * 46, half = 38 + v * 22;
            return QPointF(66 + (u - 0.5) * 2 * half, y);
        };
        polygon(p, pts({at(0, 0) + QPointF(-3, -2), at(1, 0) + QPointF(3, -2), at(1, 1) + QPointF(4, 3), at(0, 1) + QPointF(-4, 3)}),
                QColor(140, 90, 50), 1.3);
        p.setPen(Qt::NoPen);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                p.setBrush((r + c) % 2 ? QColor(120, 80, 50) : QColor(245, 225, 190));
                p.drawPolygon(pts({at(c / 8.0, r / 8.0), at((c + 1) / 8.0, r / 8.0), at((c + 1) / 8.0, (r + 1) / 8.0),
                                   at(c / 8.0, (r + 1) / 8.0)}));
            }
        // Pieces: a king, a queen and rooks of each side, pawns in front.
        auto piece = [&](QPointF base, qreal h, const QColor &c, int kind) {
            const qreal w = h * 0.42;
            polygon(p, pts({base + QPointF(-w, 0), base + QPointF(w, 0), base + QPointF(w * 0.55, -h * 0.2),
                            base + QPointF(w * 0.35, -h * 0.7), base + QPointF(-w * 0.35, -h * 0.7),
                            base + QPointF(-w * 0.55, -h * 0.2)}),
                    c, 0.9);
            if (kind == 0)
                ellipse(p, base + QPointF(0, -h * 0.8), w * 0.55, w * 0.55, c, 0.9);
            else if (kind == 1)
                box(p, QRectF(base + QPointF(-w * 0.6, -h), base + QPointF(w * 0.6, -h * 0.68)), c, 0.3, 0.9);
            else {
                ellipse(p, base + QPointF(0, -h * 0.82), w * 0.6, w * 0.4, c, 0.9);
                thick(p, pts({base + QPointF(0, -h * 0.95), base + QPointF(0, -h * 1.22)}), 0.7, c);
                thick(p, pts({base + QPointF(-w * 0.22, -h * 1.1), base + QPointF(w * 0.22, -h * 1.1)}), 0.7, c);
            }
        };
        const QColor dark(50, 45, 50), light(252, 250, 240);
        for (int c = 0; c < 8; c += 2)
            piece(at((c + 0.5) / 8, 1.5 / 8), 10, dark, 0);
        piece(at(0.5 / 8, 0.6 / 8), 12, dark, 1);
        piece(at(7.5 / 8, 0.6 / 8), 12, dark, 1);
        piece(at(4.5 / 8, 0.6 / 8), 15, dark, 2);
        for (int c = 1; c < 8; c += 2)
            piece(at((c + 0.5) / 8, 6.5 / 8), 13, light, 0);
        piece(at(0.5 / 8, 7.6 / 8), 16, light, 1);
        piece(at(7.5 / 8, 7.6 / 8), 16, light, 1);
        piece(at(4.5 / 8, 7.6 / 8), 20, light, 2);
    };
}

// The wind: a tree bent over, leaves blown off it, a windsock stretched out.
Draw windyDay()
{
    return [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 190, 80));
        p.drawRect(QRectF(0, 88, 133, 12));
        // The trunk bending with the wind, the crown pushed to the right.
        QPainterPath trunk;
        trunk.moveTo(30, 90);
        trunk.cubicTo(30, 70, 34, 56, 48, 42);
        trunk.lineTo(52, 46);
        trunk.cubicTo(42, 58, 38, 72, 40, 90);
        trunk.closeSubpath();
        fill(p, trunk, QColor(140, 90, 50), 1.2);
        QPainterPath crown = circle({56, 32}, 20, 14);
        crown = crown.united(circle({70, 38}, 14, 10)).united(circle({44, 28}, 12, 10));
        fill(p, crown, QColor(70, 160, 70), 1.2);
        // Leaves flying away.
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(84 + i * 7, 20 + (i * 17 % 40));
            p.rotate(i * 50);
            ellipse(p, {0, 0}, 3, 1.6, i % 2 ? QColor(90, 170, 70) : QColor(240, 160, 50), 0.7);
            p.restore();
        }
        // A windsock on its pole, blown out flat.
        thick(p, pts({{112, 90}, {112, 48}}), 1.4, QColor(120, 120, 130));
        // The windsock is four bands, alternating white and orange, each narrowing by 0.6 at top
        // and bottom, so it tapers as it streams out.
        for (int i = 0; i < 4; ++i) {
            const qreal x = 112 + i * 5;
            polygon(p, pts({{x, 48.0 + i * 0.6}, {x + 5, 48.6 + i * 0.6}, {x + 5, 57.4 - i * 0.6}, {x, 58.0 - i * 0.6}}),
                    i % 2 ? white : QColor(240, 90, 40), 0.8);
        }
        // Gusts.
        p.setPen(QPen(QColor(90, 140, 200), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            QPainterPath w;
            const QPointF a(2, 50 + i * 12);
            w.moveTo(a);
            w.cubicTo(a + QPointF(10, -4), a + QPointF(16, 4), a + QPointF(24 - i * 3, 0));
            // Each gust ends in a small curl: a half-turn arc from 270° through 180°.
            w.arcTo(QRectF(a.x() + 20 - i * 3, a.y() - 5, 6, 6), 270, 180);
            p.drawPath(w);
        }
    };
}

// A child doing karate: a white suit with a black belt, one fist punching,
// one knee raised, a shout.
Draw karateKid()
{
    return [](QPainter &p) {
        Person P = boy();
        P.x = 40;
        P.top = white;
        P.bottom = white;
        P.legs = Legs::Trousers;
        P.shortSleeves = false;
        P.face = Face::Open;
        // An invalid shoe colour leaves bare feet, drawn again as skin ovals after the body. Both
        // sleeves and trousers are white, for the suit.
        P.shoes = QColor();
        P.skin = skinTan;
        P.armR = {95, 90};
        P.armL = {30, -120};
        P.legL = {60, -10};
        P.onClothes = [](QPainter &q, const Body &b) {
            // The suit's crossed front and the black belt.
            q.setPen(inkPen(0.8));
            q.drawLine(QPointF(b.cx - b.R * 0.6, b.shoulderY), QPointF(b.cx + b.R * 0.3, b.hipY - b.R * 0.5));
            q.drawLine(QPointF(b.cx + b.R * 0.6, b.shoulderY), QPointF(b.cx - b.R * 0.1, b.hipY - b.R * 0.9));
            box(q, QRectF(b.cx - b.waistHalf - 0.5, b.hipY - b.R * 0.45, 2 * b.waistHalf + 1, b.R * 0.35),
                QColor(30, 30, 35), 0.5, 0.8);
            thick(q, pts({{b.cx + 1, b.hipY - b.R * 0.3}, {b.cx + 3, b.hipY + b.R * 0.6}}), 1.4, QColor(30, 30, 35));
        };
        const Body b = drawPerson(p, P);
        // Bare feet, and lines where the punch goes.
        for (QPointF f : {b.footL, b.footR})
            ellipse(p, f + QPointF(0, -0.5), b.legW * 0.6, b.legW * 0.4, P.skin, 0.8);
        p.setPen(QPen(QColor(150, 150, 160), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = -1; i <= 1; ++i)
            p.drawLine(b.handR + QPointF(5, i * 3), b.handR + QPointF(12, i * 4));
    };
}

// A beach ball of six coloured panels: a toy ball, unlike the football of the sports.
Draw beachBall()
{
    return [](QPainter &p) {
        shadow(p, {50, 94}, 70, 8);
        const QPointF c(50, 50);
        const qreal r = 42;
        const QColor panels[] = {red, yellow, QColor(60, 130, 230), white, green, orange};
        for (int i = 0; i < 6; ++i) {
            QPainterPath slice;
            slice.moveTo(c + QPointF(0, -r));
            // The six panels run left to right, with a0 from -0.9 to 0.6 in steps of 0.3 and a1 =
            // a0 + 0.3. Each panel is bounded by two curves through the top and bottom poles,
            // bulging by 1.6·r·a. For example, the first panel's left curve bulges to -57.6, past
            // the ball. Intersecting with the circle trims each panel to the ball.
            const qreal a0 = -0.9 + i * 0.3, a1 = a0 + 0.3;
            slice.cubicTo(c + QPointF(r * a0 * 1.6, -r * 0.5), c + QPointF(r * a0 * 1.6, r * 0.5), c + QPointF(0, r));
            slice.cubicTo(c + QPointF(r * a1 * 1.6, r * 0.5), c + QPointF(r * a1 * 1.6, -r * 0.5), c + QPointF(0, -r));
            QPainterPath ball = circle(c, r, r);
            fill(p, slice.intersected(ball), panels[i], 0.8);
        }
        ellipse(p, c, r, r, Qt::transparent, 1.6);
        ellipse(p, c + QPointF(0, -r + 4), 5, 3, white, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(c + QPointF(-16, -18), 9, 6);
    };
}

// "Yo": the child points at their own chest and says so in a big bubble,
// the word a child can match to "me", unlike any other child of the pack.
Draw meSayingYo()
{
    return [](QPainter &p) {
        Person P = me();
        P.x = 26;
        // Me points the right hand at the chest. The stroke from the hand to the chest fills in
        // the pointing finger.
        P.armR = {30, -75};
        P.armL = {20, -60};
        const Body b = drawPerson(p, P);
        const QPointF chest(b.cx - 1.2, b.shoulderY + b.R * 0.75);
        thick(p, pts({b.handR, chest}), 1.5, P.skin);
        hand(p, b, P, true);
        hand(p, b, P, false);
        // The speech bubble, its tail at the child's mouth.
        QPainterPath bubble;
        // The speech bubble's tail runs from the ellipse down toward the child's mouth, and the
        // two are united so one outline goes round both.
        bubble.addEllipse(QRectF(34, 2, 40, 26));
        QPainterPath tail;
        tail.moveTo(42, 22);
        tail.lineTo(b.at(0.9, 0.2));
        tail.lineTo(50, 26);
        tail.closeSubpath();
        fill(p, bubble.united(tail), white, 1.3);
        drawFittedText(p, QString::fromUtf8("¡yo!"), QRectF(38, 5, 32, 20), comicFont(40), QColor(230, 60, 60));
    };
}

Draw group(std::vector<std::function<Person()>> who, std::vector<qreal> xs, bool stick = false)
{
    // who and xs are copied into the lambda and read in step, so xs must have at least as many
    // entries as who. With stick set, only the first person gets the stick-holding arm and the
    // walking stick.
    return [who, xs, stick](QPainter &p) {
        for (size_t i = 0; i < who.size(); ++i) {
            Person P = who[i]();
            P.x = xs[i];
            if (stick && i == 0)
                P.armR = {14, -8};
            const Body b = drawPerson(p, P);
            if (stick && i == 0)
                walkingStick(p, b, P);
        }
    };
}


Draw standing(std::function<Person()> who, std::function<void(QPainter &, const Body &, const Person &)> extra = {})
{
    // Draws one person, then calls the optional extra with the laid-out body and the person, for a
    // prop that needs the hand positions.
    return [who, extra](QPainter &p) {
        const Person P = who();
        const Body b = drawPerson(p, P);
        if (extra)
            extra(p, b, P);
    };
}

} // namespace

std::vector<NamedDrawing> castDrawings()
{
    std::vector<NamedDrawing> cast;
    // Each entry pairs a name, a number and a drawing, in the order added here. A single standing
    // figure uses 0.62 and a job picture 0.8; wider scenes use larger values.
    auto add = [&](const char *name, qreal aspect, Draw draw) {
        cast.push_back({QString::fromLatin1(name), aspect, std::move(draw)});
    };
    const qreal single = 0.62;

    add("person-mama", single, standing(mama));
    add("person-papa", single, standing(papa));
    add("person-boy", single, standing(boy));
    add("person-girl", single, standing(girl));
    add("person-baby", single, babyInPram());
    // Grandpa's right arm is brought close to the body, so the walking stick drawn in the extra
    // step hangs straight beside him.
    add("person-grandpa", single, standing([] {
            Person P = grandpa();
            P.armR = {14, -8};
            return P;
        }, [](QPainter &p, const Body &b, const Person &P) { walkingStick(p, b, P); }));
    add("person-grandma", single, standing(grandma));
    add("person-teacher", 1.0, teacherAtBoard());

    const qreal job = 0.8;
    add("person-doctor", job, doctor());
    add("person-firefighter", job, firefighter());
    add("person-police", job, police());
    add("person-cook", job, cook(false));
    add("person-cook-pizza", job, cook(true));
    add("person-farmer", job, farmer());
    add("person-mechanic", job, mechanic());
    add("person-pilot", job, pilot());
    add("person-astronaut", job, astronaut());
    add("person-painter", job, painter());
    add("person-singer", job, singer());
    add("person-builder", job, builder());
    add("person-nurse", job, nurse());
    add("person-hairdresser", job, hairdresser());
    add("person-bus-driver", 1.5, busDriver());
    add("person-waiter", job, waiter());
    add("person-clown", job, clown());
    add("person-magician", job, magician());
    add("person-ballerina", job, ballerina());
    add("person-vet", job, vet());
    add("person-dentist", job, dentist());
    add("person-baker", job, baker());
    add("person-fisherman", job, fisherman());
    add("person-postman", job, postman());

    add("person-grandparents", 0.75, group({grandpa, grandma}, {22, 52}, true));
    add("person-siblings", 0.62, group({boy, girl}, {18, 44}));
    add("person-family", 1.25, group({papa, mama, boy, girl, baby}, {16, 42, 66, 87, 108}));
    add("person-me", 0.78, meSayingYo());
    add("person-me-hand-up", single, meHandUp());
    add("person-me-dancing", 0.75, childDancing());
    add("person-me-asleep", 1.4, childAsleep());
    add("person-me-getting-up", 1.4, childGettingUp());
    add("person-me-rain-boots", single, childRainBoots());
    add("person-baby-asleep", 1.25, babyAsleep());
    add("person-baby-crying", single, babyCrying());
    add("person-mama-dancing", 0.75, mamaDancing());
    add("person-papa-dancing", 0.75, papaDancing());
    add("person-stallholder", single, stallholder());
    add("person-mama-reading", single, mamaReading());
    add("person-papa-reading", single, papaReading());
    add("person-papa-cooking", 0.75, papaCooking());
    add("person-boy-running", 0.75, boyRunning());
    add("person-boy-cap", single, boyInCap());
    add("person-girl-ice-cream", single, girlIceCream());
    add("person-girl-dress", single, girlInDress());
    add("person-grandpa-ball", single, grandpaBall());
    add("person-grandma-cake", single, grandmaCake());
    add("person-children-laughing", 0.68, childrenLaughing());
    add("person-doctor-patient", 1.3, doctorWithPatient());
    add("person-pilot-plane", 1.4, pilotInPlane());
    add("person-hairdresser-cutting", 0.85, hairdresserCutting());
    add("person-farmer-tractor", 1.05, farmerOnTractor());
    add("person-baby-bottle", single, babyBottle());
    add("person-papa-coffee", single, toMouth(papa, "☕", 15, -20));
    add("person-girl-juice", single, toMouth(girl, "🧃", 12, -15));
    add("person-boy-juice", single, toMouth(boy, "🧃", 12, -15));
    add("person-grandma-tea", single, toMouth(grandma, "🍵", 15, 0));
    add("person-boy-pizza", single, toMouth(boy, "🍕", 14, -30));
    add("person-girl-apple", single, toMouth(girl, "🍎", 11, 0));
    add("person-girl-spaghetti", 0.9, girlSpaghetti());
    add("person-mama-bread", 1.0, mamaCuttingBread());
    add("person-grandpa-fishing", 1.25, grandpaFishing());
    add("person-boy-videogames", 1.0, boyVideogames());
    add("person-girl-guitar", 0.7, girlGuitar());
    add("person-papa-camera", 0.7, papaCamera());
    add("person-grandma-watering", 0.9, grandmaWatering());
    add("person-children-football", 1.05, childrenFootball());
    add("person-papa-cycling", 1.0, papaCycling());
    add("person-girl-tennis", 0.8, girlTennis());
    add("person-boy-scissors", 0.7, boyScissors());
    add("person-girl-painting", 0.95, girlPainting());
    add("person-boy-brushing-teeth", 0.95, boyBrushingTeeth());
    add("person-me-umbrella", 0.9, meUmbrella());
    add("person-me-kite", 0.9, meKite());
    add("person-me-scarf", single, meScarf());
    add("person-children-reading", 0.62, childrenReading());
    add("person-teacher-singing", 1.16, teacherSinging());
    add("library", 1.33, library());
    add("dining-hall", 1.33, diningHall());
    add("childs-drawing", 1.33, childsDrawing());
    add("instruments", 1.33, instruments());
    add("chess", 1.33, chessBoard());
    add("windy-day", 1.33, windyDay());
    add("beach-ball", 1.0, beachBall());
    add("person-karate", 0.8, karateKid());
    add("snowman-scarf", 0.8, snowmanScarf());
    add("duck-swimming", 1.4, duckSwimming());
    return cast;
}

} // namespace pictures
