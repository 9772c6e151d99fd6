// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Grid.h"

#include "platform/Random.h"

#include <algorithm>

namespace zarandel {

namespace {

// A cell's top-left corner in the page's design units. GridCell copies these into the grid state.
struct Cell
{
    int left, top;
};

// Row tops of the three-row grid, and of the two rows used for 4 to 6 items
// (the same 2820 apart, centred on the page's middle row).
constexpr int Top0 = 300, Top1 = 3120, Top2 = 5940;
// TwoRowTop0 is 1710 = 3120 - 1410 and TwoRowTop1 is 4530 = 3120 + 1410, so the pair is centred on
// the middle row.
constexpr int TwoRowTop0 = 1710, TwoRowTop1 = 4530;

// Column lefts: three wide columns, two wide ones centred between them, one
// in the middle; four narrow columns, and three narrow ones between them.
constexpr int W3a = 480, W3b = 5100, W3c = 9720;
constexpr int W2a = 2790, W2b = 7410;
constexpr int N4a = 285, N4b = 3795, N4c = 7300, N4d = 10840;
constexpr int N3a = 1995, N3b = 5520, N3c = 9340;

// One table for each item count, listed in reading order. For example, five items give three cells
// on the upper row and two centred cells below.
constexpr Cell Cells1[] = {{W3b, Top1}};
constexpr Cell Cells2[] = {{W2a, Top1}, {W2b, Top1}};
constexpr Cell Cells3[] = {{W3a, Top1}, {W3b, Top1}, {W3c, Top1}};
constexpr Cell Cells4[] = {{W2a, TwoRowTop0}, {W2b, TwoRowTop0}, {W2a, TwoRowTop1}, {W2b, TwoRowTop1}};
constexpr Cell Cells5[] = {{W3a, TwoRowTop0}, {W3b, TwoRowTop0}, {W3c, TwoRowTop0},
                           {W2a, TwoRowTop1}, {W2b, TwoRowTop1}};
constexpr Cell Cells6[] = {{W3a, TwoRowTop0}, {W3b, TwoRowTop0}, {W3c, TwoRowTop0},
                           {W3a, TwoRowTop1}, {W3b, TwoRowTop1}, {W3c, TwoRowTop1}};
// Seven items sit two, three, two. The outer rows use the two centred wide columns.
constexpr Cell Cells7[] = {{2790, Top0}, {7410, Top0},
                           {480, Top1}, {5100, Top1}, {9720, Top1},
                           {2790, Top2}, {7410, Top2}};
// The middle of the bottom row stays empty.
constexpr Cell Cells8[] = {{480, Top0}, {5100, Top0}, {9720, Top0},
                           {480, Top1}, {5100, Top1}, {9720, Top1},
                           {480, Top2}, {9720, Top2}};
constexpr Cell Cells9[] = {{480, Top0}, {5100, Top0}, {9720, Top0},
                           {480, Top1}, {5100, Top1}, {9720, Top1},
                           {480, Top2}, {5100, Top2}, {9720, Top2}};
// Ten items sit three, four, three in the narrow columns, and eleven sit four, three, four.
constexpr Cell Cells10[] = {{1995, Top0}, {5520, Top0}, {9340, Top0},
                            {285, Top1}, {3795, Top1}, {7300, Top1}, {10840, Top1},
                            {1995, Top2}, {5520, Top2}, {9340, Top2}};
constexpr Cell Cells11[] = {{N4a, Top0}, {N4b, Top0}, {N4c, Top0}, {N4d, Top0},
                            {N3a, Top1}, {N3b, Top1}, {N3c, Top1},
                            {N4a, Top2}, {N4b, Top2}, {N4c, Top2}, {N4d, Top2}};
constexpr Cell Cells12[] = {{285, Top0}, {3795, Top0}, {7300, Top0}, {10840, Top0},
                            {285, Top1}, {3795, Top1}, {7300, Top1}, {10840, Top1},
                            {285, Top2}, {3795, Top2}, {7300, Top2}, {10840, Top2}};

// Entry 0 is null. gridCellPosition turns down a count below 1 before indexing, so it is never
// read.
constexpr const Cell *CellsByCount[MaxItems + 1] = {
    nullptr, Cells1, Cells2, Cells3, Cells4, Cells5, Cells6,
    Cells7, Cells8, Cells9, Cells10, Cells11, Cells12,
};

// A count the grid has no cells for lays out nothing.
int usableCount(int itemCount) { return itemCount >= 0 && itemCount <= MaxItems ? itemCount : 0; }

} // namespace

std::optional<QPoint> gridCellPosition(int itemCount, int n)
{
    // An n outside 0..itemCount-1 would read past the table for that count.
    if (itemCount < 1 || itemCount > MaxItems || n < 0 || n >= itemCount)
        return std::nullopt;
    const Cell cell = CellsByCount[itemCount][n];
    return QPoint(cell.left, cell.top);
}

int gridPictureWidth(int itemCount)
{
    if (itemCount < 1 || itemCount > MaxItems)
        return 0;
    // Up to nine items fit three to a row in wide columns. From ten to twelve items, rows hold
    // four, so the narrow width is used.
    return itemCount <= 9 ? GridWideColumn : GridNarrowColumn;
}

// Nothing is written when the count or n is out of range.
void GridCell(GridState &grid, int itemCount, int n)
{
    if (const auto cell = gridCellPosition(itemCount, n)) {
        grid.CellLeft[std::size_t(n)] = cell->x();
        grid.CellTop[std::size_t(n)] = cell->y();
    }
}

void GridLayout(GridState &grid, int itemCount, bool shuffleOn, Random &random)
{
    // A count outside 0..MaxItems becomes 0, so nothing is laid out or written.
    const int count = usableCount(itemCount);
    if (shuffleOn) {
        drawOrder(random, count, grid.GridOrder.data());
    } else {
        for (int i = 0; i < count; ++i)
            grid.GridOrder[std::size_t(i)] = i;
    }
    // GridOrder is a permutation of 0..count-1, so every cell index up to count is filled in. Item
    // i then sits in cell GridOrder[i].
    for (int i = 0; i < count; ++i)
        GridCell(grid, count, grid.GridOrder[std::size_t(i)]);
}

QPoint gridItemPosition(const GridState &grid, int item)
{
    // The clamp keeps the index inside GridOrder. A negative item reads slot 0, and one past the
    // end reads the last slot.
    const auto cell = std::size_t(grid.GridOrder[std::size_t(std::clamp(item, 0, MaxItems - 1))]);
    return {grid.CellLeft[cell], grid.CellTop[cell]};
}

// Rejection sampling: a value already in out[0..i) is drawn again. The loop ends only if count is
// at most range.
void drawDistinct(Random &random, int count, int range, int *out)
{
    for (int i = 0; i < count; ++i) {
        int r = 0;
        do
            r = random.below(range);
        while (std::find(out, out + i, r) != out + i);
        out[i] = r;
    }
}

// With count equal to range, every value 0..count-1 is drawn once, which gives a shuffled order.
void drawOrder(Random &random, int count, int *order)
{
    drawDistinct(random, count, count, order);
}

} // namespace zarandel
