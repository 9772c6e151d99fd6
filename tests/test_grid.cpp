// SPDX-License-Identifier: GPL-3.0-or-later
// The picture grid: the cells for every item count, orders in and out of
// shuffle, and the exact draws a shuffle makes.
#include "mainwindow/Grid.h"
#include "tests/doubles/ScriptedRandom.h"

#include <QRect>
#include <QtTest>

#include <algorithm>

using namespace zarandel;

namespace {

using Cells = QList<QPoint>;

// A random source whose next value shows whether the code under test drew
// exactly as many numbers as it should.
constexpr double Sentinel = 0.123456;

bool isPermutation(const GridState &grid, int count)
{
    QList<int> order(grid.GridOrder.begin(), grid.GridOrder.begin() + count);
    std::sort(order.begin(), order.end());
    for (int i = 0; i < count; ++i)
        if (order[i] != i)
            return false;
    return true;
}

// Every picture on the page and none on another, with the boxes at the size
// the loader gives them for this count (the taller Puzzle box counts).
void verifyPlacement(const GridState &grid, int count)
{
    const QRect page(0, 0, GridPageWidth, GridPageHeight);
    QList<QRect> boxes;
    for (int i = 0; i < count; ++i) {
        const QPoint at = gridItemPosition(grid, i);
        boxes << QRect(at, QSize(gridPictureWidth(count), GridBoxHeight));
        QVERIFY2(page.contains(boxes.last()), qPrintable(QStringLiteral("item %1").arg(i)));
    }
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(QStringLiteral("items %1 and %2").arg(i).arg(j)));
}

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void scriptedShuffle_data();
    void scriptedShuffle();
    void gridCellChangesOnlyWhatExists();
    void twelveAfterNine();
};

void TestGrid::layout_data()
{
    QTest::addColumn<int>("count");
    // The cells in order; empty where only the placement rules are checked.
    QTest::addColumn<Cells>("cells");

    QTest::newRow("7") << 7 << Cells{{2790, 300}, {7410, 300},
                                     {480, 3120}, {5100, 3120}, {9720, 3120},
                                     {2790, 5940}, {7410, 5940}};
    QTest::newRow("8") << 8 << Cells{{480, 300}, {5100, 300}, {9720, 300},
                                     {480, 3120}, {5100, 3120}, {9720, 3120},
                                     {480, 5940}, {9720, 5940}};
    QTest::newRow("9") << 9 << Cells{{480, 300}, {5100, 300}, {9720, 300},
                                     {480, 3120}, {5100, 3120}, {9720, 3120},
                                     {480, 5940}, {5100, 5940}, {9720, 5940}};
    QTest::newRow("10") << 10 << Cells{{1995, 300}, {5520, 300}, {9340, 300},
                                       {285, 3120}, {3795, 3120}, {7300, 3120}, {10840, 3120},
                                       {1995, 5940}, {5520, 5940}, {9340, 5940}};
    QTest::newRow("12") << 12 << Cells{{285, 300}, {3795, 300}, {7300, 300}, {10840, 300},
                                       {285, 3120}, {3795, 3120}, {7300, 3120}, {10840, 3120},
                                       {285, 5940}, {3795, 5940}, {7300, 5940}, {10840, 5940}};
    for (const int count : {1, 2, 3, 4, 5, 6, 11})
        QTest::addRow("%d, no topic has it", count) << count << Cells{};
}

void TestGrid::layout()
{
    QFETCH(int, count);
    QFETCH(Cells, cells);

    // In order: item i in cell i, and no number is drawn.
    GridState grid;
    ScriptedRandom random{Sentinel};
    GridLayout(grid, count, false, random);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(grid.GridOrder[i], i);
        if (!cells.isEmpty())
            QCOMPARE(gridItemPosition(grid, i), cells[i]);
    }
    QCOMPARE(random.next(), Sentinel);
    verifyPlacement(grid, count);

    // Shuffled: a permutation each time, taking exactly the same cells, and
    // not always the same one.
    const QList<QPoint> ordered = [&] {
        QList<QPoint> list;
        for (int i = 0; i < count; ++i)
            list << gridItemPosition(grid, i);
        std::sort(list.begin(), list.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        return list;
    }();
    SystemRandom seeded(20240501);
    QSet<QList<int>> orders;
    for (int run = 0; run < 50; ++run) {
        GridLayout(grid, count, true, seeded);
        QVERIFY(isPermutation(grid, count));
        orders.insert(QList<int>(grid.GridOrder.begin(), grid.GridOrder.begin() + count));
        QList<QPoint> taken;
        for (int i = 0; i < count; ++i)
            taken << gridItemPosition(grid, i);
        std::sort(taken.begin(), taken.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        QCOMPARE(taken, ordered);
        verifyPlacement(grid, count);
    }
    if (count >= 6)
        QVERIFY(orders.size() > 40);
    else if (count >= 2)
        QVERIFY(orders.size() > 1);
}

void TestGrid::scriptedShuffle_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("order");

    // 0.5 * 7 = 3.5 gives 3; the second 3 is taken and drawn again.
    QTest::newRow("7, one value drawn again")
        << 7 << QList<double>{0.5, 0.5, 0.0, 0.99, 0.2, 0.3, 0.6, 0.75}
        << QList<int>{3, 0, 6, 1, 2, 4, 5};
    // The last position keeps drawing until the one free cell comes up.
    QTest::newRow("9, the last cell found after three misses")
        << 9 << QList<double>{0.0, 0.12, 0.23, 0.34, 0.45, 0.56, 0.67, 0.78, 0.1, 0.5, 0.0, 0.9}
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("12, in reverse")
        << 12 << QList<double>{11.5 / 12, 10.5 / 12, 9.5 / 12, 8.5 / 12, 7.5 / 12, 6.5 / 12,
                               5.5 / 12, 4.5 / 12, 3.5 / 12, 2.5 / 12, 1.5 / 12, 0.5 / 12}
        << QList<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
}

void TestGrid::scriptedShuffle()
{
    QFETCH(int, count);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, order);

    ScriptedRandom random;
    for (const double d : draws)
        random.push(d);
    random.push(Sentinel);
    GridState grid;
    GridLayout(grid, count, true, random);
    QCOMPARE(QList<int>(grid.GridOrder.begin(), grid.GridOrder.begin() + count), order);
    QCOMPARE(random.next(), Sentinel);
    for (int i = 0; i < count; ++i)
        QCOMPARE(gridItemPosition(grid, i), *gridCellPosition(count, order[i]));
}

void TestGrid::gridCellChangesOnlyWhatExists()
{
    GridState grid;
    grid.CellLeft.fill(-7);
    grid.CellTop.fill(-7);
    GridCell(grid, 8, 7);
    QCOMPARE(grid.CellLeft[7], 9720);
    QCOMPARE(grid.CellTop[7], 5940);
    const GridState before = grid;
    for (const auto &[count, n] : {std::pair{8, 8}, {0, 0}, {13, 0}, {-1, 0}, {9, -1}, {12, 12}})
        GridCell(grid, count, n);
    QCOMPARE(grid.CellLeft, before.CellLeft);
    QCOMPARE(grid.CellTop, before.CellTop);

    // A count out of range lays out nothing and reads nothing outside the grid.
    ScriptedRandom random{Sentinel};
    GridLayout(grid, 40, false, random);
    GridLayout(grid, -3, true, random);
    QCOMPARE(random.next(), Sentinel);
}

void TestGrid::twelveAfterNine()
{
    GridState grid;
    SystemRandom random(7);
    GridLayout(grid, 9, true, random);
    GridLayout(grid, 12, true, random);
    QSet<QPoint> taken;
    for (int i = 0; i < 12; ++i)
        taken.insert(gridItemPosition(grid, i));
    QCOMPARE(taken.size(), 12);
    for (const QPoint &at : taken)
        QVERIFY(QList<int>({285, 3795, 7300, 10840}).contains(at.x()));
}

QTEST_GUILESS_MAIN(TestGrid)
#include "test_grid.moc"
