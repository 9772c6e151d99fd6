// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the picture tool needs of a topic source (content/topics/<Code>.topic)
// and the sizes of the pictures it draws for it.
#include "rules/TopicSource.h"

#include <QSize>
#include <QString>

namespace pictures {

using zarandel::TopicSource;

// Reads a topic source; a malformed one stops the tool with its file and line.
TopicSource readTopic(const QString &path);

// Picture sizes in pixels. Item pictures are shown at their natural size in
// boxes 3750 x 2655 twips for 7 to 9 items and 2820 x 2655 for 10 or 12
// (and for "Time2"); the other pictures fill their boxes.
QSize itemPictureSize(const QString &code, int itemCount);
inline QSize faceSize() { return {185, 139}; }     // Memory box 2775 x 2085 twips
inline QSize sentenceSize() { return {274, 198}; } // sentence box 4110 x 2970 twips
inline QSize menuSize() { return {166, 120}; }     // chooser box 2490 x 1800 twips

} // namespace pictures
