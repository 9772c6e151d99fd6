// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout numbers are kept in twips, as our layouts are written, and
// turned into Qt's device-independent pixels here only. Qt's high-DPI scaling
// then maps those to the screen, so the layouts keep their proportions anywhere.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zarandel {

constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPixel = 15;  // at the 96 dpi our layouts are drawn for

// Nearest pixel, halves away from zero.
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int twipsOf(int pixels) { return pixels * TwipsPerPixel; }

inline QSize pxSize(int wTwips, int hTwips) { return {px(wTwips), px(hTwips)}; }
inline QRect pxRect(int x, int y, int w, int h) { return {px(x), px(y), px(w), px(h)}; }

} // namespace zarandel
