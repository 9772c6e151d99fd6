// SPDX-License-Identifier: GPL-3.0-or-later
// zarandel_pictures: draws the content pack's pictures and makes its sounds.
//
//   zarandel_pictures topic  --fonts DIR --out PICTURES [--stamp FILE] TOPIC.topic
//   zarandel_pictures fixed  --fonts DIR --out PICTURES --buttons BUTTONS.list [--drawings DRAWINGS.md] [--stamp FILE]
//   zarandel_pictures sounds --out SOUNDS [--stamp FILE]
//   zarandel_pictures icons  --fonts DIR --out THEME --name NAME [--stamp FILE]
//   zarandel_pictures sheet  --fonts DIR --pictures PICTURES --buttons BUTTONS.list --out DIR TOPIC.topic...
//
// Runs on Qt's offscreen platform; needs no display.
#include "Buttons.h"
#include "Fixed.h"
#include "Forms.h"
#include "Topic.h"

#include "rules/TopicNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>
#include <unistd.h>

using namespace pictures;
using zarandel::itemPictureName;
using zarandel::jpgPictureName;
using zarandel::memoryPictureName;
using zarandel::menuPictureName;
using zarandel::sentencePictureName;

namespace {

// Option values from the command line, left empty when not given. Every argument that is not one
// of the known options lands in files in the order given, including one that only looks like an
// option.
struct Args
{
    QString mode, fonts, out, pictures, stamp, drawings, buttons, name;
    QStringList files;
};

// argv[0] is the program and argv[1] the mode, so fewer than two entries is a usage error. Each
// known option consumes the next argument as its value, and a repeated option keeps its last
// value. Only --out is checked here; the other options each mode needs are checked in main.
Args parseArgs(const QStringList &argv)
{
    Args a;
    if (argv.size() < 2)
        throw PictureError("usage: zarandel_pictures topic|fixed|sounds|icons|sheet [options] [files]");
    a.mode = argv[1];
    for (int i = 2; i < argv.size(); ++i) {
        const QString &s = argv[i];
        // Moves the shared index past the value it returns, so the loop's own increment then lands
        // on the argument after the value. An option given as the last argument throws instead of
        // reading past the end.
        auto value = [&]() {
            if (i + 1 >= argv.size())
                throw PictureError("missing value after " + s.toStdString());
            return argv[++i];
        };
        if (s == QLatin1String("--fonts"))
            a.fonts = value();
        else if (s == QLatin1String("--out"))
            a.out = value();
        else if (s == QLatin1String("--pictures"))
            a.pictures = value();
        else if (s == QLatin1String("--stamp"))
            a.stamp = value();
        else if (s == QLatin1String("--drawings"))
            a.drawings = value();
        else if (s == QLatin1String("--buttons"))
            a.buttons = value();
        else if (s == QLatin1String("--name"))
            a.name = value();
        else
            a.files << s;
    }
    if (a.out.isEmpty())
        throw PictureError("--out is required");
    return a;
}

// Returns its argument unchanged so it can be passed straight into a call; an empty buttons path
// throws.
const QString &requiredList(const QString &buttons)
{
    if (buttons.isEmpty())
        throw PictureError("--buttons is required");
    return buttons;
}

// An empty path means no stamp was asked for. The stamp's folder is created first, and the file is
// overwritten with the text.
void writeStamp(const QString &path, const QString &text)
{
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw PictureError("cannot write " + path.toStdString());
    f.write(text.toUtf8());
}

// Gives an error prefix of the topic file and a source line, so a drawing error points at the item
// or sentence whose picture text caused it.
QString where(const TopicSource &t, int line)
{
    return QStringLiteral("%1:%2: ").arg(t.path).arg(line);
}

// Only the pastel depends on the topic, chosen from its code; the other FormStyle fields keep
// their defaults.
FormStyle styleFor(const TopicSource &t)
{
    FormStyle s;
    s.pastel = pastelFor(t.code);
    return s;
}

// "Pets/Pets1.bmp" -> "Pets/Pets1@2x.bmp": the name Qt looks for at twice the size.
QString twiceSizeName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name + QStringLiteral("@2x") : name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

// The form name is the text before the first colon, trimmed: "clock: 3:00" gives "clock".
// Elsewhere, section(':', 1) reads the form's argument, which runs to the end and keeps any later
// colons.
QString formOf(const QString &pictureText) { return pictureText.section(QLatin1Char(':'), 0, 0).trimmed(); }

// The topic's picture in the chooser: what the topic is about at a glance.
QImage menuPicture(const TopicSource &t, int scale = 1)
{
    const QSize size = menuSize();
    FormStyle style = styleFor(t);
    // Only the first item's form decides the layout. front() is valid because renderTopic rejects
    // a topic with no items before drawing this.
    const QString first = formOf(t.items.front().picture);
    // For these series forms the middle item is drawn alone: with 12 items that is index 6, with 7
    // items index 3.
    if (first == QLatin1String("clock") || first == QLatin1String("clock24") || first == QLatin1String("day") ||
        first == QLatin1String("month")) {
        // One picture of the series says it best.
        return renderForm(t.items[t.items.size() / 2].picture, size, style, scale);
    }
    // The image is made scale times larger and the painter scaled by the same factor, so all
    // drawing below uses menu-size coordinates and the twice-size picture comes out sharp rather
    // than enlarged.
    QImage img = newImage(size.width() * scale, size.height() * scale);
    QPainter p(&img);
    smooth(p);
    p.scale(scale, scale);
    const QRectF r(0, 0, size.width(), size.height());
    if (first == QLatin1String("number")) {
        // The range of numbers the topic counts, in big numerals.
        softBackground(p, r, style.pastel);
        // Only the first and last items are read, so the range shown is their two arguments as
        // written: items running "number: 1" to "number: 20" show "1–20".
        const QString from = t.items.front().picture.section(QLatin1Char(':'), 1).trimmed();
        const QString to = t.items.back().picture.section(QLatin1Char(':'), 1).trimmed();
        // The text box stops 40 pixels above the bottom, leaving that strip for the row of dots.
        drawFittedText(p, from + QString::fromUtf8("–") + to, r.adjusted(14, 14, -14, -40), comicFont(80),
                       QColor(30, 60, 150), Qt::white, 2);
        static const QColor dots[] = {QColor(226, 59, 59), QColor(40, 110, 220), QColor(255, 152, 0)};
        // Ten dots 14 pixels apart, centred: k - 4.5 runs from -4.5 to 4.5. k / 5 is 0 for the
        // first five dots and 1 for the last five, so they take the first and second colours; % 3
        // keeps the index inside the table.
        for (int k = 0; k < 10; ++k) {
            p.setPen(QPen(dots[k / 5 % 3].darker(140), 1));
            p.setBrush(dots[k / 5 % 3]);
            p.drawEllipse(QPointF(r.center().x() + (k - 4.5) * 14, r.bottom() - 20), 5.5, 5.5);
        }
        return img;
    }
    // Both spellings of the colour form are accepted.
    if (first == QLatin1String("colour") || first == QLatin1String("color")) {
        p.fillRect(r, QColor(247, 243, 233));
        // Up to four items fill a two-by-two grid row by row: k % 2 picks the column and k / 2 the
        // row. With fewer items the remaining cells show only the plain fill.
        for (int k = 0; k < 4 && k < int(t.items.size()); ++k) {
            const QRectF cell(r.left() + (k % 2) * r.width() / 2, r.top() + (k / 2) * r.height() / 2, r.width() / 2,
                              r.height() / 2);
            const QString arg = t.items[k].picture.section(QLatin1Char(':'), 1).trimmed();
            // The item's argument is parsed by QColor, as a colour name or a hex code. The
            // splash's seed is hashed from the upper-cased argument, so "red" and "RED" get the
            // same seed.
            drawPaintSplash(p, cell.adjusted(2, 2, -2, -2), QColor(arg), stableHash(arg.toUpper()));
        }
        return img;
    }
    // A collage of the topic's first four pictures.
    softBackground(p, r, style.pastel);
    // Cells draw no background of their own, so all four share the soft background painted just
    // above.
    FormStyle inner = style;
    inner.background = false;
    // The collage uses the first four items at most; with fewer items the later cells stay empty.
    const int n = std::min<int>(4, int(t.items.size()));
    for (int k = 0; k < n; ++k) {
        const QRectF cell(r.left() + (k % 2) * r.width() / 2, r.top() + (k / 2) * r.height() / 2, r.width() / 2,
                          r.height() / 2);
        drawForm(p, t.items[k].picture, cell.adjusted(4, 3, -4, -3), inner);
    }
    return img;
}

// The topic is read and checked before anything is written, and the topic's folder under the
// output is created before any picture is saved into it.
void renderTopic(const QString &path, const QString &outDir, const QString &stamp)
{
    const TopicSource t = readTopic(path);
    if (t.items.empty())
        throw PictureError(path.toStdString() + ": no items");
    const QDir pictures(outDir);
    const QString topicDir = pictures.filePath(t.code);
    QDir().mkpath(topicDir);
    // File names, without folder, of every item, memory and sentence picture saved in this run;
    // the cleanup below deletes only matching files missing from this list.
    QStringList written;
    const FormStyle style = styleFor(t);
    FormStyle itemStyle = style;
    // Item pictures leave room for their caption; memory faces and sentence pictures cap emoji at
    // 118 and 150 pixels to suit their boxes.
    itemStyle.captionRoom = zarandel::ItemPictureCaptionRoomPx;
    FormStyle faceStyle = style;
    faceStyle.maxEmojiPx = 118;
    FormStyle sentenceStyle = style;
    sentenceStyle.maxEmojiPx = 150;
    const QSize itemSize = itemPictureSize(t.code, int(t.items.size()));
    // The pack ships JPEG under the names the program falls back to.
    auto save = [&](const QImage &img, const QString &bmpName) {
        const QString name = jpgPictureName(bmpName);
        savePicture(img, pictures.filePath(name));
        written << QFileInfo(name).fileName();
    };
    // Each picture also drawn at twice the size, for pages shown larger
    // than drawn: "Pets1@2x.jpg" beside "Pets1.jpg", as Qt names them.
    auto saveBoth = [&](const QString &picture, QSize size, const FormStyle &st, const QString &bmpName) {
        save(renderForm(picture, size, st), bmpName);
        save(renderForm(picture, size, st, 2), twiceSizeName(bmpName));
    };
    for (int i = 0; i < int(t.items.size()); ++i) {
        const zarandel::SourceItem &e = t.items[i];
        // A drawing error is rethrown with the topic file and the item's source line in front. It
        // ends the run before the cleanup and the stamp, so pictures saved so far stay and no
        // stamp is written.
        try {
            saveBoth(e.picture, itemSize, itemStyle, itemPictureName(t.code, i));
            saveBoth(e.picture, faceSize(), faceStyle, memoryPictureName(t.code, i));
        } catch (const PictureError &err) {
            throw PictureError(where(t, e.line).toStdString() + err.what());
        }
    }
    for (int j = 0; j < int(t.sentences.size()); ++j) {
        const zarandel::SourceSentence &e = t.sentences[j];
        try {
            saveBoth(e.picture, sentenceSize(), sentenceStyle, sentencePictureName(t.code, j));
        } catch (const PictureError &err) {
            throw PictureError(where(t, e.line).toStdString() + err.what());
        }
    }
    // The chooser picture is drawn once at each size; menuPicture's own scaling makes the second
    // twice as large. Neither name goes into written.
    savePicture(menuPicture(t), pictures.filePath(jpgPictureName(menuPictureName(t.code))));
    savePicture(menuPicture(t, 2), pictures.filePath(jpgPictureName(twiceSizeName(menuPictureName(t.code)))));
    // Pictures of items or sentences the topic no longer has would linger.
    const QRegularExpression ours(QStringLiteral("^%1\\d+a?(@2x)?\\.jpg$").arg(QRegularExpression::escape(t.code)));
    for (const QString &name : QDir(topicDir).entryList(QDir::Files))
        if (ours.match(name).hasMatch() && !written.contains(name))
            QFile::remove(QDir(topicDir).filePath(name));
    // For example "Pets: 9 items, 4 sentences", followed by a newline.
    writeStamp(stamp, QStringLiteral("%1: %2 items, %3 sentences\n").arg(t.code).arg(t.items.size()).arg(t.sentences.size()));
}

// Every drawing the list names must exist in code.
void checkDrawingList(const QString &path)
{
    // Without --drawings the whole check is skipped, the frame check below included.
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw PictureError("cannot read " + path.toStdString());
    QStringList missing;
    // A markdown table row whose first cell is a name, optionally in backticks: "| `cat-asleep` |
    // ..." gives cat-asleep. The separator row "|---|" fails because a name must start with a
    // letter, and the header's "name" is skipped below.
    static const QRegularExpression row(QStringLiteral("^\\|\\s*`?([A-Za-z][A-Za-z0-9_-]*)`?\\s*\\|"));
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const auto m = row.match(line.trimmed());
        if (!m.hasMatch())
            continue;
        const QString name = m.captured(1);
        if (name == QLatin1String("name"))
            continue;
        if (!hasDrawing(name))
            missing << name;
    }
    // Missing names are gathered first, so one run reports all of them together.
    if (!missing.isEmpty())
        throw PictureError(path.toStdString() + ": drawings listed but not drawn by the picture tool: " +
                           missing.join(QStringLiteral(", ")).toStdString());
    // The people share one frame and scale: a hat or a prop rising out of it
    // would be cut off in every picture that shows them. So would a part of
    // the places and activities that fill an item picture whole.
    static const QRegularExpression cast(
        QStringLiteral("^(person-.*|library|dining-hall|childs-drawing|instruments|chess|windy-day|beach-ball)$"));
    // Only the drawings whose names match the anchored pattern are measured, whether or not the
    // list names them: every person- drawing and the six places and activities.
    const QStringList spilling = drawingsOutOfFrame(drawingNames().filter(cast));
    if (!spilling.isEmpty())
        throw PictureError("drawings that reach outside their frame and would be cut off: " +
                           spilling.join(QStringLiteral(", ")).toStdString());
}

// ---------------------------------------------------------------- contact sheets

// As the program loads a picture: its .bmp name, else the same name in .jpg.
QImage loadPicture(const QString &bmpPath)
{
    // QImage gives a null image when the file is missing or unreadable, which triggers the JPEG
    // fallback. If that also fails, the null image is returned for the caller to replace.
    QImage img(bmpPath);
    if (img.isNull())
        img.load(jpgPictureName(bmpPath));
    return img;
}

// Dark grey text, centred and word-wrapped from the top of r; px is the font size passed to
// dejaVuFont.
void label(QPainter &p, const QRectF &r, const QString &text, int px = 13)
{
    p.setPen(QColor(40, 40, 40));
    p.setFont(dejaVuFont(px, false));
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

// A magenta placeholder of the size the picture should have, so the sheet keeps its layout and the
// gap stands out.
QImage missingPicture(QSize size)
{
    QImage img = newImage(size.width(), size.height());
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(255, 0, 255));
    p.setPen(Qt::white);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("MISSING"));
    return img;
}

// Lays out one topic for review: a header line, the chooser picture, then each item's picture
// above its memory face, six to a row, then the sentence pictures four to a row with their
// statements.
void topicSheet(const TopicSource &t, const QString &picturesDir, const QString &outPath)
{
    const QDir pictures(picturesDir);
    const QSize itemSize = itemPictureSize(t.code, int(t.items.size()));
    const int gap = 12, cols = 6, sentCols = 4;
    // Item cells are sized for the wide 250-pixel picture plus 40 pixels of label, so the narrow
    // 188-pixel ones fit too; each face starts itemCellH below its item's top.
    const int itemCellW = 250 + gap, itemCellH = 177 + 40;
    const int faceCellH = 139 + 8;
    const int sentCellW = 274 + gap, sentCellH = 198 + 64;
    // Rows round up: 9 items at 6 per row make 2 rows, 4 sentences at 4 per row make 1.
    const int itemRows = int((t.items.size() + cols - 1) / cols);
    const int sentRows = int((t.sentences.size() + sentCols - 1) / sentCols);
    // The item grid is the wider one: 6 x 262 = 1572 against 4 x 286 = 1144, giving 1572 + 24 =
    // 1596 pixels.
    const int width = std::max(cols * itemCellW, sentCols * sentCellW) + 2 * gap;
    // 60 pixels for the header, two cell heights per item row, 30 between the sections, the
    // sentence rows, and 20 at the foot.
    const int height = 60 + itemRows * (itemCellH + faceCellH) + 30 + sentRows * sentCellH + 20;
    QImage sheet = newImage(width, height);
    sheet.fill(QColor(235, 235, 235));
    QPainter p(&sheet);
    smooth(p);
    p.setPen(Qt::black);
    p.setFont(dejaVuFont(20));
    // For example "Pets  —  My pets   (9 items 250x177, 4 sentences)".
    p.drawText(QRect(gap, 8, width, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1  —  %2   (%3 items %4x%5, %6 sentences)")
                   .arg(t.code, t.title)
                   .arg(t.items.size())
                   .arg(itemSize.width())
                   .arg(itemSize.height())
                   .arg(t.sentences.size()));
    QImage menu = loadPicture(pictures.filePath(menuPictureName(t.code)));
    if (menu.isNull())
        menu = missingPicture(menuSize());
    p.drawImage(QPoint(width - menu.width() - gap, 4), menu.scaledToHeight(50, Qt::SmoothTransformation));
    int y = 60;
    for (int i = 0; i < int(t.items.size()); ++i) {
        const int col = i % cols, row = i / cols;
        const int x = gap + col * itemCellW;
        const int yy = y + row * (itemCellH + faceCellH);
        // Looked up by the .bmp name and found as the shipped .jpg, the same way the program loads
        // it.
        QImage img = loadPicture(pictures.filePath(itemPictureName(t.code, i)));
        if (img.isNull())
            img = missingPicture(itemSize);
        p.drawImage(QPoint(x, yy), img);
        // The label gives the item's index and word caption, such as "3  cat", under the picture's
        // actual height.
        label(p, QRectF(x, yy + img.height() + 2, 250, 36), QStringLiteral("%1  %2").arg(i).arg(t.items[i].wordCaption));
        QImage face = loadPicture(pictures.filePath(memoryPictureName(t.code, i)));
        if (face.isNull())
            face = missingPicture(faceSize());
        p.drawImage(QPoint(x, yy + itemCellH), face);
    }
    // The sentence section starts 20 pixels below the last row of item and face cells.
    y += itemRows * (itemCellH + faceCellH) + 20;
    for (int j = 0; j < int(t.sentences.size()); ++j) {
        const int x = gap + (j % sentCols) * sentCellW;
        const int yy = y + (j / sentCols) * sentCellH;
        QImage img = loadPicture(pictures.filePath(sentencePictureName(t.code, j)));
        if (img.isNull())
            img = missingPicture(sentenceSize());
        p.drawImage(QPoint(x, yy), img);
        label(p, QRectF(x, yy + img.height() + 2, 274, 60), t.sentences[j].statement, 12);
    }
    p.end();
    savePicture(sheet, outPath);
}

// Shows the pictures that belong to no topic: the six scenes at half size in two rows of three,
// the named interface pictures flowing left to right, and every menu button from the list.
void fixedSheet(const QString &picturesDir, const QString &buttonsList, const QString &outPath)
{
    const QDir dir(picturesDir);
    const std::vector<MenuButton> buttons = readMenuButtons(buttonsList);
    // Tall enough for anything; cut to what was drawn at the end.
    QImage sheet = newImage(1420, 1700 + int(buttons.size()) * 200);
    sheet.fill(QColor(235, 235, 235));
    QPainter p(&sheet);
    smooth(p);
    for (int i = 0; i < 6; ++i) {
        const QImage scene(dir.filePath(QStringLiteral("Scene%1.bmp").arg(i + 1)));
        // A missing scene gets a placeholder of the shrunk size, so the three-column grid stays
        // aligned.
        const QImage half = scene.isNull() ? missingPicture({464, 333}) : scene.scaledToWidth(464, Qt::SmoothTransformation);
        p.drawImage(QPoint(8 + (i % 3) * 472, 8 + (i / 3) * 345), half);
    }
    int x = 8, y = 710, rowH = 0;
    const char *names[] = {"splash.jpg",           "santa fe stucco.bmp",  "blue.jpg",           "start.jpg",
                           "pause.jpg",            "sentence-back.png",    "sentence-next.png",  "recorder-button.png",
                           "recorder-record.png",  "recorder-stop.png",    "recorder-play.png",  "icon.png"};
    for (const char *name : names) {
        QImage img(dir.filePath(QString::fromUtf8(name)));
        if (img.isNull())
            img = missingPicture({60, 60});
        // Each cell is at least 110 wide so the file name fits under small pictures. A cell that
        // would pass x = 1410 starts a new row, 40 pixels below the tallest picture of the row to
        // leave room for its label.
        const int cellW = std::max(img.width(), 110) + 12;
        if (x + cellW > 1410) {
            x = 8;
            y += rowH + 40;
            rowH = 0;
        }
        p.drawImage(QPoint(x, y), img);
        label(p, QRectF(x, y + img.height() + 2, cellW - 12, 30), QString::fromUtf8(name), 11);
        x += cellW;
        rowH = std::max(rowH, img.height());
    }
    // The picture menu's buttons, as many as the list has, in rows: each
    // at its own size above the same twice as large.
    const int bigW = 2 * MenuButtonWidth, bigH = 2 * MenuButtonHeight, perRow = 1410 / (bigW + 8);
    const int rowPitch = MenuButtonHeight + 8 + bigH + 32;
    int bottom = y;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QImage img(dir.filePath(menuButtonFile(buttons[i].name)));
        // Buttons start 40 pixels below the tallest picture of the last interface-picture row,
        // each row rowPitch below the one before.
        const int bx = 8 + int(i % perRow) * (bigW + 8), by = y + rowH + 40 + int(i / perRow) * rowPitch;
        p.drawImage(QPoint(bx, by), img.isNull() ? missingPicture({MenuButtonWidth, MenuButtonHeight}) : img);
        p.drawImage(QPoint(bx, by + MenuButtonHeight + 8),
                    img.isNull() ? missingPicture({bigW, bigH})
                                 : img.scaled(bigW, bigH, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        label(p, QRectF(bx, by + MenuButtonHeight + 8 + bigH + 2, bigW, 24), menuButtonFile(buttons[i].name), 11);
        // bottom follows the last button's row down to the end of its label; the tall sheet is cut
        // there.
        bottom = by + rowPitch;
    }
    p.end();
    savePicture(sheet.copy(0, 0, sheet.width(), bottom), outPath);
}

// Writes fixed.png, one <code>.png per topic and an index.html showing them in that order. Topic
// files are sorted by path, so the index order does not depend on the order of the arguments.
void writeSheets(const Args &a)
{
    QDir().mkpath(a.out);
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Zarandel pictures"
                                  "</title></head><body style=\"font-family:sans-serif\">\n<h1>Zarandel pictures</h1>\n"
                                  "<h2>Fixed pictures</h2><img src=\"fixed.png\">\n");
    fixedSheet(a.pictures, a.buttons, QDir(a.out).filePath(QStringLiteral("fixed.png")));
    QStringList files = a.files;
    files.sort();
    for (const QString &file : files) {
        const TopicSource t = readTopic(file);
        topicSheet(t, a.pictures, QDir(a.out).filePath(t.code + QStringLiteral(".png")));
        html += QStringLiteral("<h2>%1 — %2</h2><img src=\"%1.png\">\n").arg(t.code, t.title.toHtmlEscaped());
    }
    html += QStringLiteral("</body></html>\n");
    QFile f(QDir(a.out).filePath(QStringLiteral("index.html")));
    if (!f.open(QIODevice::WriteOnly))
        throw PictureError("cannot write the sheet index");
    f.write(html.toUtf8());
}

} // namespace

int main(int argc, char **argv)
{
    // A QT_QPA_PLATFORM already set is kept, so another platform can still be chosen from the
    // environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder even offscreen; give it one quietly.
        const QString dir = QDir::tempPath() + QStringLiteral("/zarandel-pictures-%1").arg(getuid());
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    // Both variables must be set before QGuiApplication is built, since the platform is chosen
    // then.
    QGuiApplication app(argc, argv);
    try {
        const Args a = parseArgs(app.arguments());
        // Every mode but sounds draws text, so the fonts are loaded before any drawing starts.
        if (a.mode != QLatin1String("sounds")) {
            if (a.fonts.isEmpty())
                throw PictureError("--fonts is required");
            loadFonts(a.fonts);
        }
        if (a.mode == QLatin1String("topic")) {
            if (a.files.size() != 1)
                throw PictureError("topic mode takes one .topic file");
            renderTopic(a.files.first(), a.out, a.stamp);
        } else if (a.mode == QLatin1String("fixed")) {
            // The drawing list is checked before anything is drawn, so a missing or overflowing
            // drawing stops the run before any fixed picture is rewritten.
            checkDrawingList(a.drawings);
            renderFixedPictures(a.out);
            renderMenuButtons(requiredList(a.buttons), a.out);
            writeStamp(a.stamp, QStringLiteral("fixed pictures\n"));
        } else if (a.mode == QLatin1String("icons")) {
            if (a.name.isEmpty())
                throw PictureError("--name is required");
            renderIcons(a.out, a.name);
            writeStamp(a.stamp, QStringLiteral("icons\n"));
        } else if (a.mode == QLatin1String("sounds")) {
            writeSounds(a.out);
            writeStamp(a.stamp, QStringLiteral("sounds\n"));
        } else if (a.mode == QLatin1String("sheet")) {
            if (a.pictures.isEmpty())
                throw PictureError("--pictures is required");
            // Checked up front so a missing list fails before writeSheets creates the output
            // folder.
            requiredList(a.buttons);
            writeSheets(a);
        } else {
            throw PictureError("unknown mode " + a.mode.toStdString());
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "zarandel_pictures: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
