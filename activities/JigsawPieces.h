// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve jigsaw pieces that cut every Puzzle picture (3750 x 2700 twips,
// four columns, three rows, k = 4 * row + column). Each piece has its
// rectangle inside the picture box; the shapes interlock with tabs and tile
// the picture without gaps or overlaps. The shapes are made once and shared
// by every box.
#include <QPainterPath>
#include <QRect>
#include <QWidget>
#include <array>

namespace zarandel {

constexpr int JigsawPieceCount = 12;
constexpr int JigsawPictureWidth = 3750;
constexpr int JigsawPictureHeight = 2700;

// Rectangle of piece k inside its box, in twips (left, top, width, height).
QRect jigsawPieceRect(int k);

// Outline of piece k in twips, in the coordinates of the whole picture.
const QPainterPath &jigsawPieceShape(int k);

// One image of a box: the green cover of a piece, or its black outline.
// It lies over the box's picture, sized to the piece's rectangle, and lets
// clicks through to the box.
class JigsawImage : public QWidget
{
public:
    enum Kind { Cover, Outline };
    JigsawImage(Kind kind, int piece, QWidget *box);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    int m_piece;
};

} // namespace zarandel
