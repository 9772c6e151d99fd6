// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"

#include <QRegularExpression>

#include <cmath>

namespace pictures {

namespace {

// Parses a whole number after trimming spaces, so " 12 " gives 12. Text such as "1.5", "x" or an
// empty string throws a PictureError that quotes the full picture text, which tells the author
// which picture failed.
int toInt(const QString &text, const QString &pictureText)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw PictureError("not a number in picture \"" + pictureText.toStdString() + "\"");
    return v;
}

// Only the exact form # plus six hex digits passes. Names like "red", the short form #F00 and the
// eight-digit form all throw, even though QColor itself would accept them.
QColor toColour(const QString &text, const QString &pictureText)
{
    // Static, so the pattern is compiled once and shared by every call.
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!hex.match(text.trimmed()).hasMatch())
        throw PictureError("colour must be #RRGGBB in picture \"" + pictureText.toStdString() + "\"");
    return QColor(text.trimmed());
}

// Expects exactly one colon, as in "7:05", which gives {7, 5}. The minutes need not have two
// digits, so "7:5" also gives {7, 5}. The hour must lie in 0..maxHour and the minute in 0..59, so
// "24:00" with maxHour 23 throws.
QPair<int, int> toTime(const QString &text, const QString &pictureText, int maxHour)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2)
        throw PictureError("time must be H:MM in picture \"" + pictureText.toStdString() + "\"");
    const int h = toInt(parts[0], pictureText), m = toInt(parts[1], pictureText);
    if (h < 0 || h > maxHour || m < 0 || m > 59)
        throw PictureError("time out of range in picture \"" + pictureText.toStdString() + "\"");
    return {h, m};
}

// The usual weighted sum of red, green and blue, from 0 for black to 1 for white. Pure yellow
// comes out near 0.89 and pure red near 0.30.
qreal luminance(const QColor &c) { return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF(); }

// Finds the largest box of the given width/height aspect that fits within the fraction fill of r,
// centred on r. For r = 200x100, aspect 1 and fill 0.9: the width first gives 180x180, which is
// too tall, so the box becomes 90x90 at (55, 5).
QRectF centredBox(const QRectF &r, qreal aspect, qreal fill)
{
    qreal w = r.width() * fill, h = w / aspect;
    if (h > r.height() * fill) {
        h = r.height() * fill;
        w = h * aspect;
    }
    return QRectF(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
}

// A person's picture of their own (an item, a Memory face) leaves out the
// frame's empty room, so the figure fills the picture and its face is large
// enough to read. A grown-up fills the height; a child (from 38 units down
// to the ground at 96, a grown-up from about 10) is drawn as if the picture
// reached up to 30 units, so a child still stands a head shorter than a
// grown-up in the next picture.
void drawPersonFilling(QPainter &p, const QString &name, const QRectF &r)
{
    // The ink and the limits below are in the drawing's own units, where the drawing is 100 units
    // tall and 100*aspect wide.
    const QRectF ink = drawingInk(name);
    // Clamping the top to at most 30 and the bottom to at least 97 gives every person the same
    // span of at least 67 units. A child whose ink starts at 38 is therefore scaled like a
    // grown-up, not enlarged to fill the height.
    const qreal top = std::min<qreal>(ink.top(), 30), bottom = std::max<qreal>(ink.bottom(), 97);
    const qreal room = r.height() * 0.96;
    qreal scale = room / (bottom - top);
    // The scale is also limited so the inked width takes at most 94% of r's width.
    scale = std::min(scale, r.width() * 0.94 / ink.width());
    const qreal aspect = drawingAspect(name);
    // The anchor is the middle of the ink at the clamped bottom. It maps to r's horizontal centre,
    // 2% of the height above r's bottom. For r 200 high: room is 192, and with top 30 and bottom
    // 97 the scale is about 2.87.
    const QPointF inkMiddle((ink.left() + ink.right()) / 2, bottom);
    const QPointF at(r.center().x(), r.bottom() - (r.height() - room) / 2);
    // The drawing's rectangle is shifted so that the anchor point, multiplied by the scale, lands
    // exactly on the target point.
    drawDrawing(p, name, QRectF(at.x() - inkMiddle.x() * scale, at.y() - inkMiddle.y() * scale, 100 * aspect * scale,
                                100 * scale));
}

// ---------------------------------------------------------------- numbers

// How many frames a card lays out room for: numbers of one range share one
// layout (31 to 50 that of 50, 51 to 100 that of 100), so a child comparing
// two cards finds each ten in the same place on both.
int frameSlots(int n)
{
    // The number of tens rounded up, at least 1, so 0 still gets one empty frame. Up to 3 groups
    // keep their own count, 4 or 5 groups get 5, and more get 10. For example, 37 gives 4 groups
    // and 5 places.
    const int groups = std::max(1, (n + 9) / 10);
    return groups <= 3 ? groups : groups <= 5 ? 5 : 10;
}

// Ten-frames: each group of ten is a frame of 2 rows x 5 dots; the last,
// partly filled frame shows its empty places faintly, so 7 reads as "3 short of 10".
void drawTenFrames(QPainter &p, int n, const QRectF &area)
{
    // The number of frames actually drawn. This can be fewer than the places laid out: 37 draws 4
    // frames in a layout sized for 5.
    const int groups = std::max(1, (n + 9) / 10);
    const int places = frameSlots(n);
    // Sizes are counted in dot cells. A frame is 5x2 cells, frames sit 0.55 cells apart, and 0.3
    // cells of margin leave room for the outline.
    const qreal gapCells = 0.55;
    int bestCols = 1;
    qreal bestPitch = 0;
    // Tries every column count and keeps the one with the largest dot pitch. Because the new pitch
    // must beat the old by more than 0.01, near ties keep the fewer columns. For 2 places in
    // 300x100: one column gives a pitch of about 20.6, two give about 27.6, so two columns win.
    for (int cols = 1; cols <= places; ++cols) {
        const int rows = (places + cols - 1) / cols;
        const qreal wCells = cols * 5 + (cols - 1) * gapCells + 0.3;
        const qreal hCells = rows * 2 + (rows - 1) * gapCells + 0.3;
        const qreal pitch = std::min(area.width() / wCells, area.height() / hCells);
        if (pitch > bestPitch + 0.01) {
            bestPitch = pitch;
            bestCols = cols;
        }
    }
    const int cols = bestCols, rows = (places + cols - 1) / cols;
    // Caps the pitch so that a single row of frames in a wide area leaves a little room above and
    // below.
    const qreal pitch = std::min(bestPitch, area.height() / 2.4);
    const qreal gap = gapCells * pitch;
    const qreal totalW = cols * 5 * pitch + (cols - 1) * gap;
    const qreal totalH = rows * 2 * pitch + (rows - 1) * gap;
    // Top-left corner of the whole block of frames, so the block is centred in the area.
    const qreal x0 = area.center().x() - totalW / 2, y0 = area.center().y() - totalH / 2;
    // Full tens alternate red and blue, so neighbouring tens stay apart. Only the last, partly
    // filled frame is orange.
    static const QColor tens[] = {QColor(226, 59, 59), QColor(40, 110, 220)};
    const QColor ones(255, 152, 0);
    for (int g = 0; g < groups; ++g) {
        const int row = g / cols, col = g % cols;
        // The number of frames in this row. It is smaller than cols only on a last row that is not
        // full, which rowShift then centres.
        const int inRow = std::min(cols, groups - row * cols);
        const qreal rowShift = (cols - inRow) * (5 * pitch + gap) / 2; // centre a short last row
        const QRectF frame(x0 + rowShift + col * (5 * pitch + gap), y0 + row * (2 * pitch + gap), 5 * pitch, 2 * pitch);
        // Dots filled in this frame. For 37, frames 0 to 2 get 10 each and frame 3 gets 7. For 0,
        // the single frame gets none.
        const int filled = std::min(10, n - g * 10);
        p.setPen(QPen(QColor(120, 120, 120), std::max<qreal>(0.8, pitch * 0.07)));
        p.setBrush(Qt::white);
        // The white frame is drawn slightly larger than its dot cells, so the outline does not
        // touch the dots.
        p.drawRoundedRect(frame.adjusted(-pitch * 0.06, -pitch * 0.06, pitch * 0.06, pitch * 0.06), pitch * 0.2,
                          pitch * 0.2);
        // A frame with fewer than 10 dots is orange; a full frame takes its colour from the
        // alternating tens.
        const QColor colour = filled < 10 ? ones : tens[g % 2];
        for (int k = 0; k < 10; ++k) {
            // Places fill the top row left to right, then the bottom row. So 7 shows a full row of
            // five plus two more.
            const QPointF c(frame.left() + (k % 5 + 0.5) * pitch, frame.top() + (k / 5 + 0.5) * pitch);
            const qreal rad = pitch * 0.40;
            if (k < filled) {
                p.setPen(QPen(colour.darker(140), std::max<qreal>(0.6, pitch * 0.05)));
                // The gradient's centre sits up and to the left of the dot's centre, which gives
                // each dot a lit, rounded look.
                QRadialGradient shade(c - QPointF(rad * 0.35, rad * 0.35), rad * 1.3);
                shade.setColorAt(0, colour.lighter(150));
                shade.setColorAt(1, colour);
                p.setBrush(shade);
                p.drawEllipse(c, rad, rad);
            } else {
                // Empty places are smaller grey circles, so they read as room left and not as
                // dots.
                p.setPen(QPen(QColor(205, 205, 205), std::max<qreal>(0.6, pitch * 0.05)));
                p.setBrush(QColor(246, 246, 246));
                p.drawEllipse(c, rad * 0.8, rad * 0.8);
            }
        }
    }
}

void drawNumberCard(QPainter &p, int n, const QRectF &r)
{
    const QString numeral = QString::number(n);
    const QFont font = comicFont(100);
    const QColor ink(30, 60, 150);
    // Two layouts: numeral above the dots, or beside them. Take the one that
    // gives the larger dots while the numeral stays big.
    const qreal m = std::min(r.width(), r.height()) * 0.05;
    const QRectF inner = r.adjusted(m, m, -m, -m);
    const int places = frameSlots(n);
    // Repeats the pitch search of drawTenFrames, with the same 0.55 gap and 0.3 margin. If the two
    // drift apart, the layout choice no longer matches the dots that are drawn.
    auto pitchFor = [&](const QRectF &area) {
        qreal best = 0;
        for (int cols = 1; cols <= places; ++cols) {
            const int rows = (places + cols - 1) / cols;
            best = std::max(best, std::min(area.width() / (cols * 5 + (cols - 1) * 0.55 + 0.3),
                                           area.height() / (rows * 2 + (rows - 1) * 0.55 + 0.3)));
        }
        return best;
    };
    // In the numeral-above layout, the numeral takes the top 40% and the dots take the rest, below
    // half a margin of gap.
    const qreal topBand = inner.height() * 0.40;
    const QRectF aboveNum(inner.left(), inner.top(), inner.width(), topBand);
    const QRectF aboveDots(inner.left(), inner.top() + topBand + m * 0.5, inner.width(),
                           inner.height() - topBand - m * 0.5);
    // In the beside layout the numeral's column widens with its digits: 26% of the width for one
    // digit, 34% for two, 40% for three or more.
    const qreal sideW = inner.width() * (numeral.size() >= 3 ? 0.40 : numeral.size() == 2 ? 0.34 : 0.26);
    const QRectF besideNum(inner.left(), inner.top() + inner.height() * 0.15, sideW, inner.height() * 0.7);
    const QRectF besideDots(inner.left() + sideW + m, inner.top(), inner.width() - sideW - m, inner.height());
    // The beside layout is used only when it makes the dots more than 1.5 times larger, so
    // numeral-above stays the default.
    const bool beside = pitchFor(besideDots) > pitchFor(aboveDots) * 1.5;
    const QRectF numBox = beside ? besideNum : aboveNum;
    // The numeral is inset 4% on each side and drawn in dark blue with a white outline at least
    // 1.5 wide.
    drawFittedText(p, numeral, numBox.adjusted(numBox.width() * 0.04, 0, -numBox.width() * 0.04, 0), font, ink,
                   Qt::white, std::max<qreal>(1.5, r.height() * 0.012));
    drawTenFrames(p, n, beside ? besideDots : aboveDots);
}

// ---------------------------------------------------------------- clocks

void drawHand(QPainter &p, QPointF c, qreal angleDeg, qreal length, qreal width, const QColor &colour)
{
    // After the translate and rotate, the hand is drawn pointing straight up. A positive angle
    // turns it clockwise, because y grows downward.
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    QPainterPath hand;
    // The hand runs from a short tail, 12% of its length past the centre, to a point that narrows
    // over its last 0.9 widths.
    hand.moveTo(-width / 2, length * 0.12);
    hand.lineTo(-width / 2, -length + width * 0.9);
    hand.lineTo(0, -length);
    hand.lineTo(width / 2, -length + width * 0.9);
    hand.lineTo(width / 2, length * 0.12);
    hand.closeSubpath();
    p.setPen(QPen(colour.darker(150), std::max<qreal>(0.8, width * 0.12), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(hand);
    p.restore();
}

// ---------------------------------------------------------------- days and months

struct DayLook
{
    // The day's colour, used at full strength for its big tile and its own week tile, and mixed
    // paler for the other days.
    QColor colour;
    const char *symbol; // UTF-8 emoji
    const char *letter; // the day's letter on Spanish calendars
};
// Monday to Sunday: a colour and a symbol each (Monday's moon for "lunes",
// Sunday's sun; lightning for Jupiter's Thursday, the evening star for Friday).
const DayLook dayLooks[7] = {
    {QColor(92, 107, 192), "🌙", "L"}, {QColor(229, 57, 53), "🔥", "M"}, {QColor(3, 155, 229), "💧", "X"},
    {QColor(251, 140, 0), "⚡", "J"},  {QColor(236, 64, 122), "⭐", "V"}, {QColor(67, 160, 71), "🎈", "S"},
    {QColor(253, 216, 53), "☀", "D"},
};

struct MonthLook
{
    int season; // 0 winter, 1 spring, 2 summer, 3 autumn (as in Spain)
    // UTF-8 emoji shown on the month's page.
    const char *symbol;
};
// Indexed by month minus 1. Each entry gives the season whose colour heads the page and tints that
// month's tile in the year strip.
const MonthLook monthLooks[12] = {
    {0, "⛄"}, {0, "🎭"}, {1, "🌱"}, {1, "☔"}, {1, "🌷"}, {2, "🍓"},
    {2, "🏖"}, {2, "🍉"}, {3, "🎒"}, {3, "🍂"}, {3, "🍄"}, {0, "🎄"},
};
// Indexed by MonthLook::season, in the same order as the seasons listed there.
const QColor seasonColours[4] = {QColor(100, 181, 246), QColor(102, 187, 106), QColor(255, 202, 40),
                                 QColor(255, 138, 80)};

// day must be 1..7, because it indexes dayLooks directly. drawForm checks this range before
// calling.
void drawDay(QPainter &p, int day, const QRectF &r)
{
    const DayLook &look = dayLooks[day - 1];
    const qreal W = r.width(), H = r.height();
    // The day itself: a big tile of its colour with its symbol.
    const qreal stripH = H * 0.22;
    // The tile's side is what remains of the height after the week strip and a 10% margin, but at
    // most 90% of the width. The tile is then drawn 1.24 times wider than it is tall.
    const qreal tileSide = std::min(H - stripH - H * 0.10, W * 0.9);
    const QRectF tile(r.center().x() - tileSide * 0.62, r.top() + H * 0.04, tileSide * 1.24, tileSide);
    p.setPen(QPen(look.colour.darker(135), std::max<qreal>(2, H * 0.02)));
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0, look.colour.lighter(135));
    g.setColorAt(1, look.colour);
    p.setBrush(g);
    p.drawRoundedRect(tile, tileSide * 0.14, tileSide * 0.14);
    const QRectF sym = tile.adjusted(tile.width() * 0.18, tileSide * 0.1, -tile.width() * 0.18, -tileSide * 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    // A translucent white disc behind the symbol keeps the emoji readable on any day colour.
    p.drawEllipse(sym.center(), sym.height() * 0.50, sym.height() * 0.50);
    drawEmoji(p, QString::fromUtf8(look.symbol), sym.adjusted(0, sym.height() * 0.08, 0, -sym.height() * 0.08));
    // Its letter in the corner, as Spanish calendars head their columns.
    drawFittedText(p, QString::fromLatin1(look.letter),
                   QRectF(tile.left() + tileSide * 0.05, tile.top() + tileSide * 0.05, tileSide * 0.22,
                          tileSide * 0.22),
                   comicFont(50), Qt::white, look.colour.darker(160), std::max<qreal>(1, H * 0.01));
    // The week: seven small tiles, this day raised and marked.
    const qreal cell = std::min(W * 0.92 / 7, stripH);
    // Seven cells centred on r: the row starts 3.5 cells left of centre.
    const qreal x0 = r.center().x() - cell * 3.5;
    const qreal y0 = r.bottom() - stripH - H * 0.02;
    for (int d = 0; d < 7; ++d) {
        const bool me = d == day - 1;
        // Each small tile is inset 8% of a cell on every side.
        QRectF c(x0 + d * cell + cell * 0.08, y0 + (stripH - cell) / 2 + cell * 0.08, cell * 0.84, cell * 0.84);
        // This day's tile grows 8% sideways and 14% upward, so it stands above its neighbours with
        // a black outline.
        if (me)
            c.adjust(-cell * 0.08, -cell * 0.14, cell * 0.08, 0);
        p.setPen(me ? QPen(Qt::black, std::max<qreal>(1.5, cell * 0.1)) : QPen(dayLooks[d].colour.darker(130), 1));
        p.setBrush(me ? dayLooks[d].colour : mix(dayLooks[d].colour, Qt::white, 0.45));
        p.drawRoundedRect(c, cell * 0.15, cell * 0.15);
        // Below 14 pixels a cell gets no emoji, only its colour.
        if (cell >= 14)
            drawEmoji(p, QString::fromUtf8(dayLooks[d].symbol), c.adjusted(c.width() * 0.18, c.height() * 0.18,
                                                                          -c.width() * 0.18, -c.height() * 0.18));
    }
}

void drawMonth(QPainter &p, int month, const QRectF &r)
{
    // month must be 1..12, because it indexes monthLooks directly. drawForm checks this range.
    const MonthLook &look = monthLooks[month - 1];
    const QColor season = seasonColours[look.season];
    const qreal W = r.width(), H = r.height();
    const qreal stripH = H * 0.17;
    // The calendar page.
    const qreal pageH = H - stripH - H * 0.09;
    // The page is at most 1.15 times as wide as it is tall, and at most 80% of r's width.
    const qreal pageW = std::min(W * 0.8, pageH * 1.15);
    const QRectF page(r.center().x() - pageW / 2, r.top() + H * 0.05, pageW, pageH);
    p.setPen(QPen(QColor(120, 120, 120), std::max<qreal>(1, H * 0.008)));
    p.setBrush(Qt::white);
    // Drawing the page once offset down and right, then again in place, leaves the edge of a
    // second sheet showing behind it.
    p.drawRoundedRect(page.translated(H * 0.012, H * 0.012), H * 0.03, H * 0.03);
    p.drawRoundedRect(page, H * 0.03, H * 0.03);
    const QRectF header(page.left(), page.top(), page.width(), page.height() * 0.26);
    QPainterPath headerPath;
    headerPath.addRoundedRect(header, H * 0.03, H * 0.03);
    QPainterPath squareBottom;
    // The header is the union of a rounded rectangle and a plain rectangle over its lower half.
    // Its top corners follow the page's rounding, while its bottom edge meets the body square.
    squareBottom.addRect(header.adjusted(0, header.height() / 2, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(season);
    p.drawPath(headerPath.united(squareBottom));
    // Rings of the calendar.
    for (int i = 0; i < 2; ++i) {
        const QPointF c(page.left() + page.width() * (i ? 0.72 : 0.28), page.top());
        p.setPen(QPen(QColor(90, 90, 90), std::max<qreal>(1.5, H * 0.018), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(0, -H * 0.035), c + QPointF(0, H * 0.035));
    }
    drawFittedText(p, QString::number(month), header.adjusted(header.width() * 0.3, header.height() * 0.18,
                                                              -header.width() * 0.3, -header.height() * 0.12),
                   comicFont(60), Qt::white, season.darker(170), std::max<qreal>(1, H * 0.01));
    const QRectF body(page.left(), header.bottom(), page.width(), page.bottom() - header.bottom());
    // Faint day squares behind the symbol make it read as a calendar.
    p.setPen(Qt::NoPen);
    p.setBrush(mix(season, Qt::white, 0.8));
    // A 7 by 4 grid of faint squares, each filling 70% of its cell.
    const qreal gx = body.width() / 7, gy = body.height() / 4;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            p.drawRect(QRectF(body.left() + x * gx + gx * 0.15, body.top() + y * gy + gy * 0.15, gx * 0.7, gy * 0.7));
    drawEmoji(p, QString::fromUtf8(look.symbol), body.adjusted(body.width() * 0.1, body.height() * 0.06,
                                                               -body.width() * 0.1, -body.height() * 0.06),
              true);
    // The year: twelve small tiles in their seasons' colours, this month marked.
    const qreal cell = std::min(W * 0.94 / 12, stripH);
    // Twelve cells centred on r: the strip starts six cells left of centre.
    const qreal x0 = r.center().x() - cell * 6;
    const qreal y0 = r.bottom() - stripH + (stripH - cell) / 2 - H * 0.015;
    for (int mth = 0; mth < 12; ++mth) {
        const bool me = mth == month - 1;
        const QColor sc = seasonColours[monthLooks[mth].season];
        QRectF c(x0 + mth * cell + cell * 0.1, y0 + cell * 0.1, cell * 0.8, cell * 0.8);
        if (me)
            c.adjust(-cell * 0.1, -cell * 0.3, cell * 0.1, cell * 0.05);
        p.setPen(me ? QPen(Qt::black, std::max<qreal>(1.5, cell * 0.14)) : QPen(sc.darker(130), 1));
        p.setBrush(me ? sc : mix(sc, Qt::white, 0.35));
        p.drawRoundedRect(c, cell * 0.15, cell * 0.15);
    }
}

// ---------------------------------------------------------------- scenes

struct SceneElement
{
    // The element's picture text, either a form such as draw: or bare emoji.
    QString what;
    // x and y place the element's centre, and s gives its height, all as percentages of the
    // subject's area.
    qreal x, y, s;
};

struct Scene
{
    QColor bg;
    std::vector<SceneElement> elements;
};

// Reads text such as "bg=#88CCFF; 🌳@20,60,50". Parts are split on ';', so no element can contain
// one, and empty parts are skipped. The numbers follow the last '@'. A missing or empty name
// throws, as does a size of zero or less. x and y are not range-checked. A later bg= replaces an
// earlier one.
Scene parseScene(const QString &body, const QString &pictureText)
{
    Scene scene;
    scene.bg = QColor(200, 230, 255);
    bool haveBg = false;
    for (const QString &rawPart : body.split(QLatin1Char(';'))) {
        const QString part = rawPart.trimmed();
        if (part.isEmpty())
            continue;
        if (part.startsWith(QLatin1String("bg="))) {
            scene.bg = toColour(part.mid(3), pictureText);
            haveBg = true;
            continue;
        }
        const int at = part.lastIndexOf(QLatin1Char('@'));
        // The '@' must exist and must not be the first character, so every element has a name.
        if (at <= 0)
            throw PictureError("scene element without @x,y,s in picture \"" + pictureText.toStdString() + "\": \"" +
                               part.toStdString() + "\"");
        const QStringList nums = part.mid(at + 1).split(QLatin1Char(','));
        if (nums.size() != 3)
            throw PictureError("scene element needs @x,y,s in picture \"" + pictureText.toStdString() + "\"");
        bool ok1, ok2, ok3;
        SceneElement e{part.left(at).trimmed(), nums[0].trimmed().toDouble(&ok1), nums[1].trimmed().toDouble(&ok2),
                       nums[2].trimmed().toDouble(&ok3)};
        if (!ok1 || !ok2 || !ok3 || e.s <= 0)
            throw PictureError("bad numbers in scene element \"" + part.toStdString() + "\"");
        scene.elements.push_back(e);
    }
    if (!haveBg)
        throw PictureError("scene without bg=#RRGGBB in picture \"" + pictureText.toStdString() + "\"");
    return scene;
}

// Element texts starting with one of these are drawn as forms; anything else is taken as emoji.
// scene: is not in the list, so an element is never itself drawn as a scene.
bool hasFormPrefix(const QString &s)
{
    static const char *prefixes[] = {"emoji:", "colour:", "color:", "number:", "clock:", "clock24:",
                                     "day:",   "month:",  "draw:"};
    for (const char *pre : prefixes)
        if (s.startsWith(QLatin1String(pre)))
            return true;
    return false;
}

// The width-to-height ratio a scene element's box gets. Drawings keep their own aspect. Number,
// day, month and clock24 are 1.35 wide. An emoji row is one height wide per cluster, so three
// emoji make a box three times as wide as it is tall. Everything else is square.
qreal formAspect(const QString &pictureText)
{
    if (pictureText.startsWith(QLatin1String("draw:")))
        return drawingAspect(pictureText.mid(5).trimmed());
    if (pictureText.startsWith(QLatin1String("number:")) || pictureText.startsWith(QLatin1String("day:")) ||
        pictureText.startsWith(QLatin1String("month:")) || pictureText.startsWith(QLatin1String("clock24:")))
        return 1.35;
    if (pictureText.startsWith(QLatin1String("emoji:"))) {
        const int n = int(emojiClusters(pictureText.mid(6)).size());
        return std::max(1, n);
    }
    return 1.0;
}

// The background fills whole, the elements are placed in the subject's area.
void drawScene(QPainter &p, const Scene &scene, const QRectF &whole, const QRectF &r, const FormStyle &style)
{
    QLinearGradient sky(whole.topLeft(), whole.bottomLeft());
    sky.setColorAt(0, mix(scene.bg, Qt::white, 0.35));
    sky.setColorAt(1, scene.bg);
    p.fillRect(whole, sky);
    // Elements are drawn with background off, so they paint no ground of their own and reserve no
    // caption room.
    FormStyle inner = style;
    inner.background = false;
    for (const SceneElement &e : scene.elements) {
        const QString what = hasFormPrefix(e.what) ? e.what : QStringLiteral("emoji:") + e.what;
        // For s = 40 in an area 300 high, the box is 120 high. With x = 50 and y = 50 it is
        // centred in the area.
        const qreal h = e.s / 100.0 * r.height();
        const qreal w = h * formAspect(what);
        const QRectF box(r.left() + e.x / 100.0 * r.width() - w / 2, r.top() + e.y / 100.0 * r.height() - h / 2, w, h);
        // Emoji are drawn straight into their box, while other forms go through drawForm.
        if (what.startsWith(QLatin1String("emoji:")))
            drawEmojiRow(p, emojiClusters(what.mid(6)), box, false);
        else
            drawForm(p, what, box, inner);
    }
}

} // namespace

// ---------------------------------------------------------------- shared pieces

void drawClockFace(QPainter &p, QPointF c, qreal radius, int hour, int minute)
{
    // Paired with the restore at the end, so the pens, brushes and smoothing set here do not leak
    // to the caller.
    p.save();
    smooth(p);
    // Rim, face, hour marks and numerals.
    QRadialGradient rim(c, radius);
    // The gradient stops only between 85% and 100% of the radius. Inside that it is the first
    // colour, and the face drawn at 86% covers most of it.
    rim.setColorAt(0.85, QColor(66, 133, 244));
    rim.setColorAt(1.0, QColor(25, 90, 200));
    p.setPen(Qt::NoPen);
    // A faint shadow, offset down and right, under the rim.
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(c + QPointF(radius * 0.04, radius * 0.06), radius, radius);
    p.setBrush(rim);
    p.drawEllipse(c, radius, radius);
    p.setBrush(QColor(255, 253, 240));
    const qreal face = radius * 0.86;
    p.drawEllipse(c, face, face);
    // On a clock smaller than 40 pixels in radius, minute ticks and the numerals other than 3, 6,
    // 9 and 12 are left out.
    const bool bigEnough = radius >= 40;
    for (int i = 0; i < 60; ++i) {
        const bool hourMark = i % 5 == 0;
        if (!hourMark && !bigEnough)
            continue;
        // Six degrees per tick, measured clockwise from 12. That is why x uses sine and y uses
        // minus cosine.
        const qreal a = i * 6 * M_PI / 180;
        // Hour marks start further in than minute ticks, so they are longer. Both end at 97% of
        // the face.
        const qreal r1 = face * (hourMark ? 0.86 : 0.92), r2 = face * 0.97;
        p.setPen(QPen(QColor(60, 60, 60), hourMark ? std::max<qreal>(1.2, face * 0.035) : std::max<qreal>(0.6, face * 0.012),
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(std::sin(a) * r1, -std::cos(a) * r1), c + QPointF(std::sin(a) * r2, -std::cos(a) * r2));
    }
    for (int h = 1; h <= 12; ++h) {
        const bool quarter = h % 3 == 0;
        if (!bigEnough && !quarter)
            continue;
        const qreal a = h * 30 * M_PI / 180;
        // Numerals sit at 68% of the face. The quarter numerals are drawn larger.
        const qreal rr = face * 0.68;
        const qreal size = face * (quarter ? 0.27 : 0.20);
        const QPointF at = c + QPointF(std::sin(a) * rr, -std::cos(a) * rr);
        drawFittedText(p, QString::number(h), QRectF(at.x() - size, at.y() - size / 2, size * 2, size),
                       comicFont(40), QColor(40, 40, 40));
    }
    // Hands: the hour hand short, wide and red; the minute hand long, thin and
    // blue, laid over it so that where the two cross the minutes still show.
    const qreal hourAngle = (hour % 12) * 30 + minute * 0.5;
    // The hour hand moves 30 degrees per hour and 0.5 per minute. At 3:30 it points at 105
    // degrees, halfway from 3 to 4, and the minute hand at 180. hour % 12 makes both 0 and 12
    // point up, and 13 point like 1.
    const qreal minuteAngle = minute * 6;
    drawHand(p, c, hourAngle, face * 0.52, std::max<qreal>(3.5, face * 0.14), QColor(230, 50, 50));
    drawHand(p, c, minuteAngle, face * 0.84, std::max<qreal>(2.5, face * 0.085), QColor(30, 100, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 50));
    // A hub drawn last covers the hands' tails where they meet.
    p.drawEllipse(c, face * 0.08, face * 0.08);
    p.restore();
}

void drawPaintSplash(QPainter &p, const QRectF &r, const QColor &colour, uint64_t seed)
{
    // A splat of paint: a round body, arms thrown out with a drop at each
    // end, and a few loose drops around it.
    Rng rng(seed);
    // The same seed always gives the same splash, because every jitter below comes from rng.
    const QPointF c = r.center();
    // R, the radius of the body, is 29% of r's shorter side. Arms reach up to 1.45R and loose
    // drops up to about 1.87R.
    const qreal R = std::min(r.width(), r.height()) * 0.29;
    // Drawn part by part: first every part with a wide outline pen, then
    // every part filled on top, which leaves one clean outline round the whole.
    std::vector<QPainterPath> parts;
    QPainterPath body;
    body.addEllipse(c, R, R * 0.95);
    parts.push_back(body);
    const int arms = 7;
    for (int i = 0; i < arms; ++i) {
        // Seven arms evenly spaced, each turned by up to a fifth of the step between arms.
        const qreal a = 2 * M_PI * (i + rng.range(-0.2, 0.2)) / arms;
        const QPointF dir(std::cos(a), std::sin(a)), perp(-std::sin(a), std::cos(a));
        const qreal len = R * rng.range(1.2, 1.45);
        const qreal w1 = R * rng.range(0.26, 0.34), w2 = R * rng.range(0.08, 0.12);
        QPainterPath arm;
        // Each arm is a tapering quad. It starts inside the body at 0.6R, with half-width w1, and
        // ends at its length with half-width w2, where a drop is centred.
        arm.moveTo(c + dir * R * 0.6 + perp * w1);
        arm.lineTo(c + dir * len + perp * w2);
        arm.lineTo(c + dir * len - perp * w2);
        arm.lineTo(c + dir * R * 0.6 - perp * w1);
        arm.closeSubpath();
        parts.push_back(arm);
        QPainterPath drop;
        drop.addEllipse(c + dir * len, w2 * 1.8, w2 * 1.8);
        parts.push_back(drop);
        // Arms 0, 2, 4 and 6 each add a bump, so the rim gets four bumps.
        if (i % 2 == 0) {
            // A bump on the rim between two arms.
            const qreal b = a + M_PI / arms;
            QPainterPath bump;
            bump.addEllipse(c + QPointF(std::cos(b), std::sin(b)) * R * 0.92, R * 0.3, R * 0.3);
            parts.push_back(bump);
        }
    }
    for (int i = 0; i < 4; ++i) {
        // Four loose drops, one in each quarter turn, pushed 10% further out sideways than up or
        // down.
        const qreal a = 2 * M_PI * (i + rng.range(0.3, 0.7)) / 4;
        const qreal d = R * rng.range(1.55, 1.7);
        const qreal dr = R * rng.range(0.08, 0.12);
        QPainterPath drop;
        drop.addEllipse(c + QPointF(std::cos(a) * 1.1, std::sin(a)) * d, dr, dr);
        parts.push_back(drop);
    }
    p.save();
    smooth(p);
    // A light colour lies on the same pale ground as the others: a wider,
    // darker rim keeps its shape clear.
    const bool light = luminance(colour) > 0.8;
    // The pen is doubled because the fill pass covers its inner half. The visible rim is therefore
    // penW / 2.
    const qreal penW = std::max<qreal>(1.2, R * (light ? 0.065 : 0.035)) * 2;
    const QColor rim = light ? QColor(112, 122, 138) : colour.darker(150);
    p.setPen(QPen(rim, penW, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The brush is also the rim colour, so the outline pass leaves no gaps where parts overlap.
    p.setBrush(rim);
    for (const QPainterPath &part : parts)
        p.drawPath(part);
    QRadialGradient g(c - QPointF(R * 0.3, R * 0.35), R * 1.6);
    // A light colour keeps a flat centre and is not lightened further. Other colours are lightened
    // toward the highlight.
    g.setColorAt(0, light ? colour : colour.lighter(130));
    g.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    for (const QPainterPath &part : parts)
        p.drawPath(part);
    // A glossy highlight so it reads as wet paint.
    p.setPen(Qt::NoPen);
    // Light colours get an opaque grey-blue highlight, because a translucent white one would not
    // show on them.
    p.setBrush(light ? QColor(225, 232, 240) : QColor(255, 255, 255, 90));
    p.drawEllipse(QRectF(c.x() - R * 0.55, c.y() - R * 0.6, R * 0.5, R * 0.28));
    p.restore();
}

// ---------------------------------------------------------------- dispatch

void checkForm(const QString &pictureText)
{
    // Drawing into a small scratch image runs every check the real drawing does.
    renderForm(pictureText, QSize(60, 45), FormStyle());
}

QImage renderForm(const QString &pictureText, QSize size, const FormStyle &style, int scale)
{
    // The image has size times scale pixels, while the painter's scale lets every drawing step
    // work in the logical size. For example, 60x45 at scale 2 gives a 120x90 image.
    QImage img = newImage(size.width() * scale, size.height() * scale);
    QPainter p(&img);
    smooth(p);
    p.scale(scale, scale);
    drawForm(p, pictureText, QRectF(0, 0, size.width(), size.height()), style);
    // Painting must end before the image is returned, or the returned image may still be in use by
    // the painter.
    p.end();
    return img;
}

void drawForm(QPainter &p, const QString &rawPicture, const QRectF &whole, const FormStyle &style)
{
    // The background covers the whole picture; what identifies it stays
    // below the strip a caption may cover.
    const QRectF r = style.background ? whole.adjusted(0, style.captionRoom, 0, 0) : whole;
    const QString pictureText = rawPicture.trimmed();
    // The form is the text before the first colon only. So "clock: 3:15" gives the form "clock"
    // and the argument "3:15". No colon, or a colon at the start, throws.
    const int colon = pictureText.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        throw PictureError("picture without a form: \"" + pictureText.toStdString() + "\"");
    const QString form = pictureText.left(colon).trimmed();
    const QString arg = pictureText.mid(colon + 1).trimmed();
    // Every path that returns normally restores this save.
    p.save();
    smooth(p);

    if (form == QLatin1String("scene")) {
        // A scene paints its sky over the whole rectangle and places its elements in r.
        drawScene(p, parseScene(arg, pictureText), whole, r, style);
        p.restore();
        return;
    }
    if (form == QLatin1String("colour") || form == QLatin1String("color")) {
        const QColor c = toColour(arg, pictureText);
        if (style.background) {
            // One ground for every colour, so none looks picked out; a light
            // colour's splash carries a grey rim that shows it.
            p.fillRect(whole, QColor(247, 243, 233));
        }
        // The splash shape is seeded from the uppercased argument, so "#ff0000" and "#FF0000" give
        // the same splash.
        drawPaintSplash(p, r, c, stableHash(arg.toUpper()));
        p.restore();
        return;
    }

    if (form == QLatin1String("emoji")) {
        const QStringList clusters = emojiClusters(arg);
        if (clusters.isEmpty())
            throw PictureError("empty emoji picture");
        // The background tint follows the mean colour of the first emoji only.
        const QColor subject = emojiMeanColour(clusters.first());
        if (style.background)
            softBackground(p, whole, backgroundFor(subject, style.pastel));
        const qreal n = clusters.size();
        // The row is 80% of the subject's height, capped at maxEmojiPx. A single emoji's box is at
        // most 1.2 times as wide as it is tall, so it stays compact.
        qreal h = std::min(r.height() * 0.80, style.maxEmojiPx);
        qreal w = r.width() * 0.92;
        if (n == 1)
            w = std::min(w, h * 1.2);
        drawEmojiRow(p, clusters, QRectF(r.center().x() - w / 2, r.center().y() - h / 2, w, h), style.background,
                     style.background && isPale(subject));
        p.restore();
        return;
    }
    // Every form below shares the plain soft background.
    if (style.background)
        softBackground(p, whole, style.pastel);

    if (form == QLatin1String("number")) {
        const int n = toInt(arg, pictureText);
        // 0 to 1000 is accepted. 0 shows one empty ten-frame.
        if (n < 0 || n > 1000)
            throw PictureError("number out of range in picture \"" + pictureText.toStdString() + "\"");
        // With no background of its own, for example inside a scene, the number is drawn on a
        // white rounded card.
        if (!style.background) {
            p.setPen(QPen(QColor(150, 150, 150), 1));
            p.setBrush(QColor(255, 255, 255, 230));
            p.drawRoundedRect(r, r.height() * 0.08, r.height() * 0.08);
        }
        drawNumberCard(p, n, r);
    } else if (form == QLatin1String("clock")) {
        // Hours 0 to 12 are accepted here. 0 and 12 both point the hand at the top.
        const auto [h, m] = toTime(arg, pictureText, 12);
        const qreal radius = std::min(r.width(), r.height()) * 0.46;
        drawClockFace(p, r.center(), radius, h, m);
    } else if (form == QLatin1String("clock24")) {
        const auto [h, m] = toTime(arg, pictureText, 23);
        // Day runs from 7:00 to 19:59. Any other hour gets the night sky.
        const bool day = h >= 7 && h < 20;
        // In a scene the clock is a card of its own, rounded and framed,
        // not a square of sky cut out of the scene.
        const qreal corner = whole.height() * 0.1;
        // This save, which clips to the rounded card, is matched by the restore further down. The
        // restore happens before the rim is drawn, so the rim is not clipped.
        if (!style.background) {
            QPainterPath card;
            card.addRoundedRect(whole, corner, corner);
            p.save();
            p.setClipPath(card, Qt::IntersectClip);
        }
        // Day: blue sky and sun; night: dark sky, moon and stars.
        QLinearGradient sky(whole.topLeft(), whole.bottomLeft());
        sky.setColorAt(0, day ? QColor(120, 190, 250) : QColor(16, 24, 70));
        sky.setColorAt(1, day ? QColor(215, 238, 255) : QColor(55, 60, 125));
        p.fillRect(whole, sky);
        const qreal H = r.height(), W = r.width();
        if (!day) {
            // Seeded from the time, so one time always gets the same stars.
            Rng rng(uint64_t(h * 60 + m + 7));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 210));
            for (int i = 0; i < 22; ++i)
                p.drawEllipse(QPointF(r.left() + rng.uniform() * W, r.top() + rng.uniform() * H * 0.7),
                              H * 0.006 + rng.uniform() * H * 0.007, H * 0.006 + rng.uniform() * H * 0.007);
        }
        const qreal digitalH = H * 0.26;
        // The dial sits above the digital panel. Its radius is 47% of the height left over, but at
        // most 34% of the width.
        const qreal radius = std::min((H - digitalH) * 0.47, W * 0.34);
        const QPointF c(r.center().x(), r.top() + H * 0.03 + radius);
        const qreal iconSide = std::min(W * 0.26, H * 0.30);
        const QRectF icon(r.right() - iconSide - W * 0.02, r.top() + H * 0.02, iconSide, iconSide);
        drawEmoji(p, QString::fromUtf8(day ? "☀" : "🌙"), icon);
        drawClockFace(p, c, radius, h, m);
        // Both parts are zero-padded to two digits, so 7:05 reads "07:05".
        const QString digits = QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
        const QRectF panel(r.center().x() - W * 0.30, r.bottom() - digitalH - H * 0.01, W * 0.60, digitalH * 0.92);
        p.setPen(QPen(QColor(60, 60, 60), std::max<qreal>(1.5, H * 0.012)));
        p.setBrush(QColor(25, 30, 35));
        p.drawRoundedRect(panel, H * 0.04, H * 0.04);
        drawFittedText(p, digits, panel.adjusted(panel.width() * 0.08, panel.height() * 0.14, -panel.width() * 0.08,
                                                 -panel.height() * 0.14),
                       dejaVuFont(50), day ? QColor(255, 214, 64) : QColor(120, 230, 255));
        if (!style.background) {
            // Inset by half the rim width, so the stroke lies fully inside the rectangle.
            const qreal rim = std::max<qreal>(1.5, whole.height() * 0.025);
            p.restore();
            p.setPen(QPen(QColor(70, 80, 100), rim));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(whole.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), corner, corner);
        }
    } else if (form == QLatin1String("day")) {
        const int d = toInt(arg, pictureText);
        if (d < 1 || d > 7)
            throw PictureError("day must be 1..7 in picture \"" + pictureText.toStdString() + "\"");
        drawDay(p, d, r);
    } else if (form == QLatin1String("month")) {
        const int m = toInt(arg, pictureText);
        if (m < 1 || m > 12)
            throw PictureError("month must be 1..12 in picture \"" + pictureText.toStdString() + "\"");
        drawMonth(p, m, r);
    } else if (form == QLatin1String("draw")) {
        // The name is checked before drawing, so an unknown drawing throws with its name.
        if (!hasDrawing(arg))
            throw PictureError("unknown drawing \"" + arg.toStdString() + "\" (see DRAWINGS.md)");
        // With a background, a person gets the filling layout. Everything else, and a person
        // inside a scene, is centred at its own aspect: 90% of r with a background, all of r
        // without.
        if (style.background && arg.startsWith(QLatin1String("person-")))
            drawPersonFilling(p, arg, r);
        else
            drawDrawing(p, arg, centredBox(r, drawingAspect(arg), style.background ? 0.90 : 1.0));
    } else {
        // Any form not matched above throws, quoting both the form and the full picture text.
        throw PictureError("unknown picture form \"" + form.toStdString() + "\" in \"" + pictureText.toStdString() + "\"");
    }
    p.restore();
}

} // namespace pictures
