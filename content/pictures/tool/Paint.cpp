// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paint.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageWriter>
#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>
#include <map>

namespace pictures {

namespace {
// Family names of the loaded fonts, filled by loadFonts; the font helpers and emoji drawing read
// them, so loadFonts must run before any of them.
QString g_comic, g_comicBold, g_dejavu, g_dejavuBold, g_emoji;

// Noto Color Emoji carries bitmaps made for this pixel size; other sizes are
// scaled by us, smoothly, from this one.
constexpr int EmojiNativePx = 109;

// Registers one font file with Qt and returns the first family name it declares; any failure
// throws PictureError, so a missing or broken font stops the build instead of falling back to
// another face.
QString addFont(const QString &path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        throw PictureError("cannot load font " + path.toStdString());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw PictureError("font without family " + path.toStdString());
    return families.first();
}
} // namespace

void loadFonts(const QString &fontsDir)
{
    const QDir dir(fontsDir);
    g_comic = addFont(dir.filePath(QStringLiteral("ComicNeue-Regular.otf")));
    g_comicBold = addFont(dir.filePath(QStringLiteral("ComicNeue-Bold.otf")));
    g_dejavu = addFont(dir.filePath(QStringLiteral("DejaVuSans.ttf")));
    g_dejavuBold = addFont(dir.filePath(QStringLiteral("DejaVuSans-Bold.ttf")));
    // The emoji font comes from the system (Debian's fonts-noto-color-emoji).
    const QString emojiPath = QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    // Prefer the system file; if it is absent but the family is already known to Qt, use that
    // name; otherwise throw, since every emoji picture depends on this font.
    if (QFileInfo::exists(emojiPath))
        g_emoji = addFont(emojiPath);
    else if (QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
        g_emoji = QStringLiteral("Noto Color Emoji");
    else
        throw PictureError("Noto Color Emoji is not installed (Debian package fonts-noto-color-emoji)");
}

QFont comicFont(qreal pixelSize, bool bold)
{
    QFont f(bold ? g_comicBold : g_comic);
    // Qt pixel sizes are whole numbers: the size is rounded and kept at least 1, so 0.3 becomes 1
    // rather than an invalid size of 0.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    // NoFontMerging stops Qt from taking missing glyphs from other fonts, so text is drawn in this
    // face only.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QFont dejaVuFont(qreal pixelSize, bool bold)
{
    QFont f(bold ? g_dejavuBold : g_dejavu);
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

namespace {
// The font draws family emoji as grey silhouettes that a child does not
// read as people; show the family's members side by side instead.
QStringList familyMembers(const QString &cluster)
{
    // Only these person code points may be split out of a joined sequence; a sequence with
    // anything else stays one cluster.
    static const QList<uint> people = {0x1F468, 0x1F469, 0x1F467, 0x1F466, 0x1F476};
    const QList<uint> codes = cluster.toUcs4();
    // The single-code-point family is shown as four members: man, woman, girl and boy.
    if (codes == QList<uint>{0x1F46A})
        return {QString::fromUtf8("👨"), QString::fromUtf8("👩"), QString::fromUtf8("👧"), QString::fromUtf8("👦")};
    if (!codes.contains(0x200D))
        return {cluster};
    QStringList members;
    for (const uint c : codes) {
        if (c == 0x200D)
            continue;
        if (!people.contains(c))
            return {cluster}; // some other sequence: leave it whole
        members << QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    }
    // A lone person left after removing the joiners is not a family, so the original cluster is
    // kept.
    return members.size() >= 2 ? members : QStringList{cluster};
}
} // namespace

QStringList emojiClusters(const QString &text)
{
    QString clean = text;
    // The style selector is removed before boundaries are found, so an emoji with and without it
    // yields the same cluster and the same cache entry in emojiGlyph.
    clean.remove(QChar(0xFE0F));
    clean = clean.trimmed();
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, clean);
    int start = 0;
    while (finder.toNextBoundary() != -1) {
        const int end = finder.position();
        // Clusters made only of whitespace trim to empty and are skipped, so spaces between emoji
        // add nothing.
        const QString cluster = clean.mid(start, end - start).trimmed();
        if (!cluster.isEmpty())
            out << familyMembers(cluster);
        start = end;
    }
    return out;
}

const QImage &emojiGlyph(const QString &cluster)
{
    // Results live for the whole run; std::map nodes never move, so the returned reference stays
    // valid as more glyphs are added.
    static std::map<QString, QImage> cache;
    auto found = cache.find(cluster);
    if (found != cache.end())
        return found->second;

    // The canvas is larger than one glyph at the native size, so the glyph is drawn centred and
    // then cropped to its ink.
    QImage canvas(360, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        QFont f(g_emoji);
        f.setPixelSize(EmojiNativePx);
        f.setStyleStrategy(QFont::NoFontMerging);
        p.setFont(f);
        p.drawText(canvas.rect(), Qt::AlignCenter, cluster);
    }
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Pixels with alpha of 8 or less count as empty, so faint antialiasing fringes do not
            // widen the crop box.
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // No pixel passed the threshold: the message lists the cluster's code points in hex, for
    // example " U+1F600".
    if (right < 0) {
        QString codes;
        for (const uint c : cluster.toUcs4())
            codes += QStringLiteral(" U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
        throw PictureError("the emoji font draws nothing for \"" + cluster.toStdString() + "\"" +
                           codes.toStdString());
    }
    // A sequence the font cannot join comes out as several glyphs in a row.
    {
        QFont font(g_emoji);
        font.setPixelSize(EmojiNativePx);
        font.setStyleStrategy(QFont::NoFontMerging);
        // Laying the cluster out counts the glyphs the font shapes it into; more than one means
        // the font did not join it, and the build is stopped.
        QTextLayout layout(cluster, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun &run : layout.glyphRuns())
            glyphs += int(run.glyphIndexes().size());
        if (glyphs > 1)
            throw PictureError("the emoji font shows \"" + cluster.toStdString() +
                               "\" as several glyphs; choose a single emoji");
    }
    // Only clusters that pass both checks are cached; a failing cluster throws again on every
    // call.
    return cache.emplace(cluster, canvas.copy(left, top, right - left + 1, bottom - top + 1)).first->second;
}

QColor emojiMeanColour(const QString &cluster)
{
    // Converted to non-premultiplied ARGB so each channel holds the true colour; the alpha
    // weighting below then makes faint edge pixels count less.
    const QImage img = emojiGlyph(cluster).convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0, w = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double a = qAlpha(line[x]) / 255.0;
            r += qRed(line[x]) * a;
            g += qGreen(line[x]) * a;
            b += qBlue(line[x]) * a;
            w += a;
        }
    }
    // Weighted mean of the colour channels; a glyph with no coverage at all gives black.
    return w > 0 ? QColor(int(r / w), int(g / w), int(b / w)) : QColor(Qt::black);
}

bool isPale(const QColor &subject)
{
    // Luma from the usual 0.299/0.587/0.114 weights: white gives 1.0 with saturation 0, so it is
    // pale; a saturated yellow fails on saturation.
    const double lum = 0.299 * subject.redF() + 0.587 * subject.greenF() + 0.114 * subject.blueF();
    return lum > 0.70 && subject.hsvSaturationF() < 0.4;
}

QColor backgroundFor(const QColor &subject, const QColor &pastel)
{
    const auto dist = [](const QColor &a, const QColor &b) {
        return std::hypot(a.redF() - b.redF(), a.greenF() - b.greenF(), a.blueF() - b.blueF());
    };
    // A pale subject on a ground of its own would look picked out beside
    // its neighbours; it keeps theirs and gets an outline.
    if (isPale(subject) || dist(subject, pastel) > 0.32)
        return pastel;
    // Too like the topic's ground: take the pastel that differs most.
    static const QColor pastels[] = {QColor(255, 228, 196), QColor(204, 236, 255), QColor(220, 245, 208),
                                     QColor(255, 224, 236), QColor(232, 222, 255), QColor(255, 246, 200)};
    // Picks the listed pastel farthest from the subject in RGB distance; the first one wins ties,
    // because only a strictly larger distance replaces it.
    QColor best = pastel;
    double far = -1;
    for (const QColor &c : pastels)
        if (dist(subject, c) > far) {
            far = dist(subject, c);
            best = c;
        }
    return best;
}

void drawEmoji(QPainter &p, const QString &cluster, const QRectF &box, bool shadow, bool outlined)
{
    const QImage &glyph = emojiGlyph(cluster);
    // The smaller ratio fits the whole glyph in the box; the leftover space is shared equally on
    // both sides by centring.
    const qreal scale = std::min(box.width() / glyph.width(), box.height() / glyph.height());
    const QSizeF size(glyph.width() * scale, glyph.height() * scale);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                        size.height());
    if (shadow) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        const qreal sw = size.width() * 0.8, sh = std::max<qreal>(3, size.height() * 0.09);
        // The shadow lies at the glyph's foot, 80% of its width, and reaches a little below its
        // bottom edge.
        p.drawEllipse(QRectF(target.center().x() - sw / 2, target.bottom() - sh * 0.55, sw, sh));
        p.restore();
    }
    // Transform the device rectangle exactly: scale the glyph once to the
    // whole-pixel size it takes on the device, with a proper averaging filter.
    const QTransform t = p.worldTransform();
    // The target is mapped to device pixels so the glyph is resampled once, at its final size,
    // with a smooth filter, rather than scaled again by the painter.
    const QRectF dev = t.mapRect(target);
    const int w = std::max(1, int(std::lround(dev.width())));
    const int h = std::max(1, int(std::lround(dev.height())));
    const QImage scaled = glyph.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.save();
    // With the transform reset, drawImage places the prescaled image one-to-one at a whole-pixel
    // position, so it is not resampled a second time.
    p.resetTransform();
    const QPointF at(std::round(dev.left()), std::round(dev.top()));
    if (outlined) {
        // The glyph's silhouette in slate, laid round it: a soft dark rim.
        QImage rim = scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter r(&rim);
        r.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // SourceIn keeps the glyph's alpha and replaces its colours, giving a one-colour
        // silhouette.
        r.fillRect(rim.rect(), QColor(84, 96, 118));
        r.end();
        // The rim offset grows with the glyph: 2.2% of the smaller side, at least 1.5 px; a 200 px
        // glyph gets 4.4 px.
        const qreal d = std::max(1.5, std::min(w, h) * 0.022);
        // Sixteen copies at steps of pi/8 round the glyph give an even rim; they are drawn first
        // so the glyph covers their middle.
        for (int i = 0; i < 16; ++i) {
            const qreal a = i * M_PI / 8;
            p.drawImage(at + QPointF(std::cos(a) * d, std::sin(a) * d), rim);
        }
    }
    p.drawImage(at, scaled);
    p.restore();
}

void drawEmojiRow(QPainter &p, const QStringList &clusters, const QRectF &box, bool shadow, bool outlined)
{
    const int n = int(clusters.size());
    if (n == 0)
        return;
    // Choose rows x columns that give each emoji the largest square.
    int bestCols = n;
    qreal bestSide = 0;
    // Every row count is tried, for example 5 emoji in 300x200: 1 row gives 60, 2 rows of 3 give
    // 100, 3 rows of 2 give about 66.7, so 2 rows of 3 are used.
    for (int rows = 1; rows <= n; ++rows) {
        const int cols = (n + rows - 1) / rows;
        const qreal side = std::min(box.width() / cols, box.height() / rows);
        // A layout must be more than half a pixel larger to win, so near ties keep the earlier,
        // fewer-row layout.
        if (side > bestSide + 0.5) {
            bestSide = side;
            bestCols = cols;
        }
    }
    const int cols = bestCols;
    const int rows = (n + cols - 1) / cols;
    const qreal side = bestSide;
    const qreal gap = n > 1 ? side * 0.06 : 0;
    const qreal top = box.center().y() - rows * side / 2;
    for (int i = 0; i < n; ++i) {
        const int r = i / cols;
        // The last row may be short; it is centred on its own, so 5 in rows of 3 puts 2 emoji in
        // the middle of the second row.
        const int inRow = std::min(cols, n - r * cols);
        const qreal left = box.center().x() - inRow * side / 2;
        const int c = i % cols;
        drawEmoji(p, clusters[i], QRectF(left + c * side + gap / 2, top + r * side + gap / 2, side - gap, side - gap),
                  shadow, outlined);
    }
}

void drawFittedText(QPainter &p, const QString &text, const QRectF &box, const QFont &base, const QColor &fill,
                    const QColor &outline, qreal outlineWidth)
{
    QFont f = base;
    f.setPixelSize(100);
    QPainterPath path;
    // The text is laid out once at 100 px as an outline path, then scaled to fit, which fits both
    // width and height exactly instead of searching font sizes.
    path.addText(0, 0, f, text);
    const QRectF bounds = path.boundingRect();
    // Empty or all-space text has no outline and draws nothing.
    if (bounds.isEmpty())
        return;
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath placed = t.map(path);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (outline.isValid() && outlineWidth > 0) {
        // The stroke is twice the outline width because half of it lies inside the glyph and is
        // covered by the fill drawn afterwards.
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(outline);
        p.drawPath(placed);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(placed);
    p.restore();
}

uint64_t stableHash(const QString &text)
{
    // Each UTF-16 unit is XORed in and multiplied by a fixed odd constant, so the result depends
    // only on the text, unlike Qt's seeded hash.
    uint64_t h = 1469598103934665603ULL;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 1099511628211ULL;
    }
    return h;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // Linear interpolation of each RGB channel: t = 0 gives a, t = 1 gives b, 0.5 the midpoint.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor pastelFor(const QString &key)
{
    static const QColor pastels[] = {
        QColor(255, 228, 196), QColor(204, 236, 255), QColor(220, 245, 208), QColor(255, 224, 236),
        QColor(232, 222, 255), QColor(255, 246, 200), QColor(208, 244, 238), QColor(255, 232, 214),
    };
    // The same key always picks the same one of the eight pastels.
    return pastels[stableHash(key) % (sizeof pastels / sizeof pastels[0])];
}

void softBackground(QPainter &p, const QRectF &r, const QColor &pastel)
{
    // The radius is 0.55 of the diagonal, so the corners, half the diagonal away from the centre,
    // sit at about 0.91 of the gradient and are nearly the full pastel.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.55);
    g.setColorAt(0.0, mix(Qt::white, pastel, 0.15));
    g.setColorAt(0.55, mix(Qt::white, pastel, 0.55));
    g.setColorAt(1.0, pastel);
    p.fillRect(r, g);
}

void savePicture(const QImage &image, const QString &path)
{
    // The target folder is created first so that writing into a new directory works.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    QImage out = image;
    if (suffix == QLatin1String("jpg")) {
        writer.setFormat("jpeg");
        writer.setQuality(90);
        writer.setOptimizedWrite(true);
        // JPEG has no alpha, so the image is flattened to RGB32 first.
        out = image.convertToFormat(QImage::Format_RGB32);
    } else if (suffix == QLatin1String("bmp")) {
        writer.setFormat("bmp");
        // BMP is written as 24-bit RGB without alpha.
        out = image.convertToFormat(QImage::Format_RGB888);
    } else {
        writer.setFormat("png");
        // Qt 6 takes a PNG's compression as 0..100, not zlib's 0..9: a 9
        // writes the picture almost uncompressed.
        writer.setCompression(100);
    }
    // Any write failure throws with the writer's own error text.
    if (!writer.write(out))
        throw PictureError("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
}

QImage newImage(int w, int h, QImage::Format format)
{
    QImage img(w, h, format);
    // Transparent only for premultiplied ARGB; every other format starts white.
    img.fill(format == QImage::Format_ARGB32_Premultiplied ? QColor(Qt::transparent) : QColor(Qt::white));
    return img;
}

void smooth(QPainter &p)
{
    // All three hints are needed: shapes, scaled images and text each have their own antialiasing
    // switch.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

} // namespace pictures
