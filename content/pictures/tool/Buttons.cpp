// SPDX-License-Identifier: GPL-3.0-or-later
#include "Buttons.h"

#include "Paint.h"

#include <QDir>
#include <QFile>
#include <QPainterPath>
#include <QRegularExpression>

namespace pictures {

namespace {

// One parsed drawing instruction of a button. The box is in button pixels, and turn is in degrees;
// only cards may have a turn.
struct Stroke
{
    QString kind;   // card, back, emoji, bubble
    QString emoji;  // for card and emoji
    QRectF box;
    qreal turn = 0;
};

// Throws PictureError with the place, either a path or "path:line", in front of the reason. It
// never returns, so callers need no code after it.
[[noreturn]] void fail(const QString &where, const QString &why)
{
    throw PictureError((where + QStringLiteral(": ") + why).toStdString());
}

// Reads "kind[:emoji]@x,y,w,h[,turn]". For example, "bubble@40,4,38,38" gives the box (40,4,38,38)
// with turn 0. x, y and turn may be negative, while w and h may not. The emoji part cannot contain
// '@'.
Stroke parseStroke(const QString &text, const QString &where)
{
    static const QRegularExpression form(QStringLiteral(
        "^(card|back|emoji|bubble)(?::([^@]+))?@(-?\\d+),(-?\\d+),(\\d+),(\\d+)(?:,(-?\\d+))?$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        fail(where, QStringLiteral("cannot read the stroke \"%1\"").arg(text.trimmed()));
    Stroke s;
    s.kind = m.captured(1);
    s.emoji = m.captured(2).trimmed();
    s.box = QRectF(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // When the optional turn is absent, the captured text is empty and toInt returns 0.
    s.turn = m.captured(7).toInt();
    const bool showsEmoji = s.kind == QLatin1String("card") || s.kind == QLatin1String("emoji");
    // A card or an emoji stroke must name an emoji, and a back or a bubble must not, so either
    // mismatch fails here.
    if (showsEmoji == s.emoji.isEmpty())
        fail(where, showsEmoji ? QStringLiteral("\"%1\" needs an emoji").arg(s.kind)
                               : QStringLiteral("\"%1\" takes no emoji").arg(s.kind));
    // The emoji text must form exactly one cluster as emojiClusters counts them, so two emoji
    // written together are refused.
    if (showsEmoji && emojiClusters(s.emoji).size() != 1)
        fail(where, QStringLiteral("\"%1\" is not one emoji").arg(s.emoji));
    if (s.turn != 0 && s.kind != QLatin1String("card"))
        fail(where, QStringLiteral("only a card can be turned"));
    // The box must fit inside the 84×52 button grown by one pixel on every side, that is within
    // -1..85 across and -1..53 down.
    if (!QRectF(0, 0, MenuButtonWidth, MenuButtonHeight).adjusted(-1, -1, 1, 1).contains(s.box))
        fail(where, QStringLiteral("\"%1\" reaches outside the button").arg(text.trimmed()));
    return s;
}

// An empty face draws a card's back: a brown card with a cyan disc of radius 0.2 × its width. A
// face draws a white card with the emoji inset by 2 pixels on every side.
void drawCard(QPainter &p, const QRectF &r, const QString &face)
{
    p.setPen(QPen(QColor(90, 90, 90), 1));
    if (!face.isEmpty()) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 3, 3);
        drawEmoji(p, emojiClusters(face).constFirst(), r.adjusted(2, 2, -2, -2));
    } else {
        p.setBrush(QColor(214, 142, 100));
        p.drawRoundedRect(r, 3, 3);
        p.setBrush(QColor(0, 170, 170));
        p.drawEllipse(r.center(), r.width() * 0.2, r.width() * 0.2);
    }
}

// The bubble's body fills the top of the box; its tail runs down to the
// lower left corner; two lines of "text" stand in it.
void drawBubble(QPainter &p, const QRectF &b)
{
    // at turns fractions of the box into points; for example, at(0, 1) is the box's lower left
    // corner.
    auto at = [&b](qreal fx, qreal fy) { return QPointF(b.x() + fx * b.width(), b.y() + fy * b.height()); };
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(Qt::white);
    QPainterPath body;
    // The body takes the top 30/38 of the box's height, and its corner radius is a fifth of the
    // width.
    body.addRoundedRect(QRectF(b.x(), b.y(), b.width(), b.height() * 30 / 38), b.width() / 5, b.width() / 5);
    QPainterPath tail;
    tail.moveTo(at(0.16, 26.0 / 38));
    tail.lineTo(at(0, 1));
    tail.lineTo(at(0.36, 28.0 / 38));
    // The body and the tail are united before drawing, so one outline goes round both with no seam
    // where the tail joins.
    p.drawPath(body.united(tail));
    p.setPen(QPen(QColor(30, 90, 200), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(0.16, 10.0 / 38), at(0.84, 10.0 / 38));
    p.drawLine(at(0.16, 18.0 / 38), at(0.68, 18.0 / 38));
}

// A card turns about its own centre: the painter moves to the centre and rotates, and the card is
// drawn with its box shifted so that centre sits at the origin. save and restore keep the turn
// from reaching later strokes.
void drawStroke(QPainter &p, const Stroke &s)
{
    if (s.kind == QLatin1String("card")) {
        p.save();
        p.translate(s.box.center());
        p.rotate(s.turn);
        drawCard(p, s.box.translated(-s.box.center()), s.emoji);
        p.restore();
    } else if (s.kind == QLatin1String("back")) {
        drawCard(p, s.box, {});
    } else if (s.kind == QLatin1String("emoji")) {
        drawEmoji(p, emojiClusters(s.emoji).constFirst(), s.box);
    } else {
        drawBubble(p, s.box);
    }
}

} // namespace

// Each line is "name | #RRGGBB | stroke; stroke; …", and blank lines and lines starting with # are
// skipped. The line number counts every line, skipped ones included, so error places match the
// file.
std::vector<MenuButton> readMenuButtons(const QString &listPath)
{
    QFile f(listPath);
    if (!f.open(QIODevice::ReadOnly))
        fail(listPath, QStringLiteral("cannot read the buttons list"));
    static const QRegularExpression name(QStringLiteral("^[a-z][a-z0-9-]*$"));
    std::vector<MenuButton> buttons;
    QStringList seen;
    int lineNumber = 0;
    for (const QString &raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        ++lineNumber;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("%1:%2").arg(listPath).arg(lineNumber);
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 3)
            fail(where, QStringLiteral("a button is NAME | GROUND | STROKES"));
        MenuButton b;
        b.name = fields[0].trimmed();
        if (!name.match(b.name).hasMatch())
            fail(where, QStringLiteral("\"%1\" is not a button name (a-z, 0-9, -)").arg(b.name));
        if (seen.contains(b.name))
            fail(where, QStringLiteral("\"%1\" is listed twice").arg(b.name));
        seen << b.name;
        static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
        // The exact #RRGGBB pattern is checked before QColor reads the text, so named colours and
        // short forms are refused.
        if (!hex.match(fields[1].trimmed()).hasMatch())
            fail(where, QStringLiteral("the ground must be #RRGGBB"));
        b.ground = QColor(fields[1].trimmed());
        // SkipEmptyParts lets a trailing or doubled ';' pass without making an empty stroke.
        for (const QString &stroke : fields[2].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            parseStroke(stroke, where);  // every stroke is checked before anything is drawn
            b.strokes << stroke.trimmed();
        }
        if (b.strokes.isEmpty())
            fail(where, QStringLiteral("a button needs something drawn on it"));
        buttons.push_back(b);
    }
    if (buttons.empty())
        fail(listPath, QStringLiteral("no buttons listed"));
    return buttons;
}

// The strokes are parsed again here from their text, with the button's name as the error place.
// They are drawn in list order, so later strokes cover earlier ones.
QImage drawMenuButton(const MenuButton &button)
{
    QImage img = newImage(MenuButtonWidth, MenuButtonHeight);
    img.fill(button.ground);
    QPainter p(&img);
    smooth(p);
    for (const QString &stroke : button.strokes)
        drawStroke(p, parseStroke(stroke, button.name));
    return img;
}

QString menuButtonFile(const QString &name)
{
    return QStringLiteral("button-%1.png").arg(name);
}

// Every listed button is written as button-NAME.png in picturesDir, and the written names are kept
// for the clean-up below.
void renderMenuButtons(const QString &listPath, const QString &picturesDir)
{
    const QDir dir(picturesDir);
    QStringList drawn;
    for (const MenuButton &b : readMenuButtons(listPath)) {
        savePicture(drawMenuButton(b), dir.filePath(menuButtonFile(b.name)));
        drawn << menuButtonFile(b.name);
    }
    // A button taken off the list goes from the pack too, so nothing still
    // shows it from an earlier build.
    for (const QString &old : dir.entryList({menuButtonFile(QStringLiteral("*"))}, QDir::Files))
        if (!drawn.contains(old))
            QFile::remove(dir.filePath(old));
}

} // namespace pictures
