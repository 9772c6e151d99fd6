// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/JigsawPieces.h"

#include "platform/Twips.h"

#include <QPainter>
#include <algorithm>

namespace zarandel {

namespace {

constexpr std::array<QRect, JigsawPieceCount> PieceRects{{
    {0, 0, 1020, 885},     {720, 0, 1410, 885},    {1845, 0, 960, 1140},   {2490, 0, 1260, 900},
    {0, 675, 1020, 1305},  {645, 645, 1200, 1155}, {1545, 900, 1260, 1125}, {2595, 675, 1155, 1125},
    {0, 1800, 1170, 900},  {930, 1590, 930, 1110}, {1620, 1680, 1305, 1020}, {2505, 1515, 1245, 1185},
}};

// The straight cuts the tabs sit on. Between the rows the cut runs the whole
// width at a level that steps where a piece above or below ends, so that no
// piece reaches past its rectangle; between the columns each row has its own
// cut.
struct Step
{
    int fromX;
    int level;
};
constexpr std::array<Step, 3> CutBelowRow0{{{0, 675}, {1020, 885}, {1845, 900}}};
constexpr std::array<Step, 3> CutBelowRow1{{{0, 1800}, {1845, 1680}, {2595, 1800}}};
constexpr std::array<std::array<int, 3>, 3> ColumnCuts{{{720, 1845, 2805}, {1020, 1845, 2595}, {930, 1860, 2505}}};

// A tab of piece `owner` pushed into piece `into` from a point on their
// common cut, in direction (dx, dy), `depth` twips deep.
struct Tab
{
    int owner;
    int into;
    int x;
    int y;
    int dx;
    int dy;
    int depth;
};
constexpr std::array<Tab, 17> Tabs{{
    // across the cuts between rows
    {0, 4, 360, 675, 0, 1, 210},
    {5, 1, 1432, 885, 0, -1, 240},
    {2, 6, 2220, 900, 0, 1, 240},
    {7, 3, 3277, 900, 0, -1, 225},
    {4, 8, 465, 1800, 0, 1, 180},
    {9, 5, 1432, 1800, 0, -1, 210},
    {6, 10, 2182, 1680, 0, 1, 345},
    {11, 7, 3172, 1800, 0, -1, 285},
    // across the cuts between columns
    {0, 1, 720, 337, 1, 0, 300},
    {1, 2, 1845, 442, 1, 0, 285},
    {3, 2, 2805, 450, -1, 0, 315},
    {5, 4, 1020, 1342, -1, 0, 375},
    {6, 5, 1845, 1290, -1, 0, 300},
    {6, 7, 2595, 1290, 1, 0, 210},
    {8, 9, 930, 2250, 1, 0, 240},
    {10, 9, 1860, 2190, -1, 0, 240},
    {10, 11, 2505, 2190, 1, 0, 420},
}};

template <std::size_t N>
void walkCut(QPolygonF &poly, const std::array<Step, N> &cut, bool leftToRight)
{
    // The step function as a polyline from x = 0 to the right edge (or back).
    QPolygonF line;
    for (std::size_t i = 0; i < N; ++i) {
        const qreal x0 = cut[i].fromX;
        const qreal x1 = i + 1 < N ? cut[i + 1].fromX : JigsawPictureWidth;
        line << QPointF(x0, cut[i].level) << QPointF(x1, cut[i].level);
    }
    if (!leftToRight)
        std::reverse(line.begin(), line.end());
    poly << line;
}

QPainterPath rowStrip(int row)
{
    QPolygonF poly;
    if (row == 0) {
        poly << QPointF(0, 0) << QPointF(JigsawPictureWidth, 0);
    } else {
        walkCut(poly, row == 1 ? CutBelowRow0 : CutBelowRow1, true);
    }
    if (row == 2) {
        poly << QPointF(JigsawPictureWidth, JigsawPictureHeight) << QPointF(0, JigsawPictureHeight);
    } else {
        walkCut(poly, row == 0 ? CutBelowRow0 : CutBelowRow1, false);
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath tabShape(const Tab &t)
{
    // A round head on a narrower neck, the classic jigsaw knob.
    const qreal radius = t.depth * 0.42;
    const QPointF base(t.x, t.y);
    const QPointF dir(t.dx, t.dy);
    const QPointF centre = base + dir * (t.depth - radius);
    const QPointF across(-t.dy, t.dx);
    const qreal neck = radius * 0.55;
    // The neck starts a little behind the cut so the union has no sliver.
    const QPointF start = base - dir * 2.0;
    QPolygonF neckPoly;
    neckPoly << start + across * neck << centre + across * neck << centre - across * neck << start - across * neck;
    QPainterPath path;
    path.addPolygon(neckPoly);
    path.closeSubpath();
    QPainterPath head;
    head.addEllipse(centre, radius, radius);
    return path.united(head);
}

std::array<QPainterPath, JigsawPieceCount> makeShapes()
{
    std::array<QPainterPath, JigsawPieceCount> shapes;
    for (int k = 0; k < JigsawPieceCount; ++k) {
        const int row = k / 4;
        const int column = k % 4;
        const int left = column == 0 ? 0 : ColumnCuts[std::size_t(row)][std::size_t(column - 1)];
        const int right = column == 3 ? JigsawPictureWidth : ColumnCuts[std::size_t(row)][std::size_t(column)];
        QPainterPath band;
        band.addRect(QRectF(left, 0, right - left, JigsawPictureHeight));
        shapes[std::size_t(k)] = rowStrip(row).intersected(band);
    }
    for (const Tab &t : Tabs) {
        const QPainterPath tab = tabShape(t);
        shapes[std::size_t(t.owner)] = shapes[std::size_t(t.owner)].united(tab);
        shapes[std::size_t(t.into)] = shapes[std::size_t(t.into)].subtracted(tab);
    }
    for (QPainterPath &s : shapes)
        s = s.simplified();
    return shapes;
}

} // namespace

QRect jigsawPieceRect(int k)
{
    return PieceRects[std::size_t(std::clamp(k, 0, JigsawPieceCount - 1))];
}

const QPainterPath &jigsawPieceShape(int k)
{
    static const std::array<QPainterPath, JigsawPieceCount> shapes = makeShapes();
    return shapes[std::size_t(std::clamp(k, 0, JigsawPieceCount - 1))];
}

JigsawImage::JigsawImage(Kind kind, int piece, QWidget *box) : QWidget(box), m_kind(kind), m_piece(piece)
{
    const QRect r = jigsawPieceRect(piece);
    setGeometry(pxRect(r.x(), r.y(), r.width(), r.height()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void JigsawImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Box coordinates in twips, so that neighbouring pieces meet exactly
    // whatever the rounding of each image's own place.
    p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    p.translate(-twipsOf(x()), -twipsOf(y()));
    const QPainterPath &shape = jigsawPieceShape(m_piece);
    if (m_kind == Cover) {
        // A slightly darker edge lets the child see the covered pieces' shapes.
        QPen edge(QColor(0, 150, 0), 1);
        edge.setCosmetic(true);
        p.setPen(edge);
        p.setBrush(QColor(0, 192, 0));
    } else {
        QPen line(Qt::black, 1);
        line.setCosmetic(true);
        p.setPen(line);
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(shape);
}

} // namespace zarandel
