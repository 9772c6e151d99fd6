// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid the topic's pictures are laid out in, on every page that shows
// them in a grid: which cell each item takes, and where the cells
// lie. Positions are in twips on a page of 13935 x 9999; the window code
// turns them into pixels.
//
// Three rows with tops at 300, 3120 and 5940. Seven to nine items use
// pictures 3750 wide in up to three columns, ten and twelve items pictures
// 2820 wide in up to four. No topic has 11 items or fewer than 7; should one
// appear, 11 items take the four-column cells (four, three, four), and 1 to 6
// items the three-column cells, centred, in one row (1 to 3 items) or two (4
// to 6), so no picture ever lies off the page or on another.
#include "core/SharedState.h"

#include <QPoint>
#include <array>
#include <optional>

namespace zarandel {

class Random;

constexpr int GridPageWidth = 13935;
constexpr int GridPageHeight = 9999;
constexpr int GridPictureHeight = 2655;     // the pictures to click
constexpr int GridBoxHeight = 2730;         // the cut-up pictures' boxes
constexpr int GridWideColumn = 3750;        // picture width for up to 9 items
constexpr int GridNarrowColumn = 2820;      // picture width for 10 to 12 items

// The main window's grid variables; entries 0..ItemCount-1 are in use.
struct GridState
{
    std::array<int, MaxItems> GridOrder{};  // item i sits in cell GridOrder[i]
    std::array<int, MaxItems> CellLeft{};   // cell n's left edge, as last set
    std::array<int, MaxItems> CellTop{};    // cell n's top edge, as last set
};

// Where cell n lies for itemCount items; nothing for a count of 0 or above 12
// or a cell the count does not have.
std::optional<QPoint> gridCellPosition(int itemCount, int n);

// The width of the pictures placed in the cells for itemCount items (3750 or
// 2820), 0 when there are no cells.
int gridPictureWidth(int itemCount);

// Sets CellLeft[n] and CellTop[n] for itemCount items; changes nothing when
// the count has no cell n.
void GridCell(GridState &grid, int itemCount, int n);

// Fills GridOrder: a fresh random order when shuffleOn, item order otherwise;
// then sets the cells of items 0..itemCount-1. The caller moves picture i
// to gridItemPosition(grid, i) and shows it.
void GridLayout(GridState &grid, int itemCount, bool shuffleOn, Random &random);

// Where item i sits after GridLayout, in twips.
QPoint gridItemPosition(const GridState &grid, int item);

// A random order of 0..count-1, drawn position by position: each position
// draws a whole number below count and draws again while that number is
// already taken. Writes order[0..count-1].
void drawOrder(Random &random, int count, int *order);

// count different whole numbers below range (count <= range), drawn the same
// way: out[i] draws again while it equals one of out[0..i-1].
void drawDistinct(Random &random, int count, int range, int *out);

} // namespace zarandel
