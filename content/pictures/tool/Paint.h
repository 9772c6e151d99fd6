// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared drawing helpers of the picture tool: fonts, emoji glyphs, a fixed
// random sequence (so every build draws the same pixels) and small shapes.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

namespace pictures {

// Any problem with a picture source stops the build with this message.
struct PictureError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Loads the shipped fonts (Comic Neue, DejaVu Sans) and the emoji font.
// Must run once, after the QGuiApplication exists.
void loadFonts(const QString &fontsDir);
QFont comicFont(qreal pixelSize, bool bold = true);
QFont dejaVuFont(qreal pixelSize, bool bold = true);

// Splits an emoji text into the emoji it shows (grapheme clusters), with the
// emoji style selector U+FE0F removed.
QStringList emojiClusters(const QString &text);

// One emoji drawn at the font's native size, cropped to what it covers.
// Throws when the font draws nothing for it.
const QImage &emojiGlyph(const QString &cluster);

// The average colour of an emoji (where it is drawn).
QColor emojiMeanColour(const QString &cluster);
// The ground a subject of the given colour stands out on: the topic's
// pastel, another pastel, or a mid blue for white and pale things.
QColor backgroundFor(const QColor &subject, const QColor &pastel);
// White and pale things (clouds, milk, teeth, a white rabbit) that would
// vanish on a pale ground: they keep the ground of their neighbours and are
// drawn outlined instead.
bool isPale(const QColor &subject);

// Draws one emoji scaled smoothly so that it fits box (keeping proportions),
// centred. With shadow, a soft ellipse lies under it.
void drawEmoji(QPainter &p, const QString &cluster, const QRectF &box, bool shadow = false, bool outlined = false);
// Several emoji side by side (in rows when many), each as large as fits.
void drawEmojiRow(QPainter &p, const QStringList &clusters, const QRectF &box, bool shadow = false,
                  bool outlined = false);

// Text fitted into a box (largest pixel size that fits), centred.
void drawFittedText(QPainter &p, const QString &text, const QRectF &box, const QFont &base,
                    const QColor &fill, const QColor &outline = QColor(), qreal outlineWidth = 0);

// A fixed pseudo-random sequence: the same seed gives the same pictures.
class Rng
{
public:
    explicit Rng(uint64_t seed) : m_state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    uint32_t next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return uint32_t(m_state >> 33);
    }
    double uniform() { return next() / 2147483648.0; } // 0 <= r < 1
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int below(int n) { return int(uniform() * n); }

private:
    uint64_t m_state;
};

// A stable hash of a text (the same on every run, unlike qHash).
uint64_t stableHash(const QString &text);

// Colour helpers.
QColor mix(const QColor &a, const QColor &b, qreal t);
QColor pastelFor(const QString &key); // a soft background hue for a name

// A soft picture background: nearly white in the middle, pastel at the edges.
void softBackground(QPainter &p, const QRectF &r, const QColor &pastel);

// Saves a picture; the format follows the name (.jpg quality 90, .bmp, .png).
void savePicture(const QImage &image, const QString &path);

// A new image of the given size, filled white, ready to paint on.
QImage newImage(int w, int h, QImage::Format format = QImage::Format_RGB32);

// Sets the usual hints for smooth shapes and scaled glyphs.
void smooth(QPainter &p);

} // namespace pictures
