/*
 * Exercises the table view through the shared fixture. It covers cells made only for visible rows
 * and reused while scrolling, and row placement with custom heights, headers and a footer. It also
 * covers self-sizing rows measured from constraints and measured again on request, selection kept
 * across scrolls and reloads, weakly held sources, nib-made cells, death on unregistered
 * identifiers, and the driver's text screen tree. Most tests clear Rows' log before a step, so
 * each check sees only that step's calls.
 */
#include "platform/layout/Maker.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "tests/ui_lists/ListsFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace lists_test {
namespace {

class Tables : public ListsFixture {};

// Section numbers are dropped, so this only suits single-section tables.
std::vector<int> visibleRows(const ui::TableView& table) {
    std::vector<int> rows;
    for (auto& indexPath : table.indexPathsForVisibleRows()) rows.push_back(indexPath.row());
    return rows;
}

TEST_F(Tables, OnlyVisibleRowsAreCellsAndLeavingCellsAreReused) {
    auto rows = std::make_shared<Rows>(std::vector<int>{1000});
    auto table = makeTable(rows);

    // 440 points of 44-point rows: ten rows, each shown once.
    EXPECT_EQ(rows->made, 10);
    EXPECT_EQ(visibleRows(*table), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(rows->log.front(), "display 0.0");
    EXPECT_EQ(table->contentSize().height, 44000);
    EXPECT_EQ(table->cellForRow({3, 0})->frame(), (ui::Rect{0, 132, 375, 44}));
    auto firstCell = std::static_pointer_cast<CountingCell>(table->cellForRow({0, 0}));

    // Half a row down: row 10 comes in, row 0 stays (still partly in view).
    rows->log.clear();
    // The view now spans 22 to 462: row 10 starts at 440, and row 0 still covers 22 to 44.
    ASSERT_TRUE(ui::testing::scroll(*driver, table, {0, 22}));
    EXPECT_EQ(rows->log, (Log{"scroll 22", "display 0.10"}));
    EXPECT_EQ(visibleRows(*table).size(), 11u);

    // Another screen down: the rows that left gave their cells to the rows that came in.
    rows->log.clear();
    // The offset reaches 462, so rows 10 to 20 are in view, giving one scroll entry and ten
    // displays. Row 0's cell has been reused once and now shows the row the table maps it to; at
    // most 21 cells were made in all.
    ui::testing::scroll(*driver, table, {0, 440});
    EXPECT_EQ(visibleRows(*table).front(), 10);
    EXPECT_EQ(rows->log.size(), 1u + 10u);
    EXPECT_EQ(firstCell->reuses, 1);
    EXPECT_EQ(firstCell->row, table->indexPath(*firstCell)->row());
    EXPECT_LE(rows->made, 21);
    // Equal counts mean no cell that left the screen stays among the table's subviews.
    EXPECT_EQ(table->subviews().size(), table->visibleCells().size());

    // A reload asks for the rows in view again and displays them again.
    rows->log.clear();
    table->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(rows->log.size(), 11u);
    EXPECT_EQ(rows->log.front(), "display 0.10");

    // Scrolling is refused when switched off; the end is reached in one drag.
    table->setScrollEnabled(false);
    EXPECT_FALSE(ui::testing::scroll(*driver, table, {0, 100}));
    table->setScrollEnabled(true);
    ASSERT_TRUE(ui::testing::scrollToEnd(*driver, table));
    // The last offset is content height minus view height: 44000 − 440 = 43560, with row 999 at
    // the bottom.
    EXPECT_EQ(table->contentOffset().y, 44000 - 440);
    EXPECT_EQ(visibleRows(*table).back(), 999);
}

TEST_F(Tables, HeightsSectionsAndFooterGiveEachRowItsPlace) {
    auto rows = std::make_shared<Rows>(std::vector<int>{2, 3});
    rows->heights = [](const ui::IndexPath& indexPath) { return 30.0 + 10 * indexPath.row(); };
    rows->headerHeight = 20;
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 1});
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 375, 440});
    table->registerClass<CountingCell>("CountingCell");
    table->setTableFooterView(footer);
    table->setDataSource(rows);
    table->setDelegate(rows);
    window->addSubview(table);
    window->layoutIfNeeded();

    struct Case {
        ui::IndexPath indexPath;
        ui::Rect rect;
    };
    // Headers are 20 high and rows 30 + 10 per row. Section 0 runs header 0–20, then rows 20–50
    // and 50–90; section 1 runs header 90–110, then rows 110–140, 140–180 and 180–230. So the
    // 1-high footer starts at 230 at the table's width, and content ends at 231.
    const Case cases[] = {
        {{0, 0}, {0, 20, 375, 30}},
        {{1, 0}, {0, 50, 375, 40}},
        {{0, 1}, {0, 110, 375, 30}},
        {{2, 1}, {0, 180, 375, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.indexPath));
        EXPECT_EQ(table->rectForRow(c.indexPath), c.rect);
        EXPECT_EQ(table->cellForRow(c.indexPath)->frame(), c.rect);
    }
    EXPECT_EQ(footer->frame(), (ui::Rect{0, 230, 375, 1}));
    EXPECT_EQ(table->contentSize().height, 231);

    // A grouped table leaves a gap for sections without header views.
    rows->headerHeight.reset();
    auto grouped = makeTable(rows, ui::TableViewStyle::grouped);
    // The grouped table keeps 18 above section 0, whose rows take 30 + 40 = 70, then two gaps of
    // 18 before section 1's first row.
    EXPECT_EQ(grouped->rectForRow({0, 1}).minY(), 18 + 70 + 18 + 18);
}

// A cell whose height comes from a label of a given number of lines.
class GrowingCell : public CountingCell {
public:
    using CountingCell::CountingCell;
    std::shared_ptr<ui::Label> body;
    // The guard keeps a reused cell from gaining a second label. The label wraps without limit and
    // sits 10 inside each edge, so the cell measures its text height plus 20.
    void build() {
        if (body) return;
        body = std::make_shared<ui::Label>();
        body->setNumberOfLines(0);
        contentView()->addSubview(body);
        layout::make(*body, [](layout::Maker& m) { m.edges.equalToSuperview().inset(10); });
    }
};

TEST_F(Tables, SelfSizingRowsTakeTheHeightOfTheirConstraints) {
    auto rows = std::make_shared<Rows>(std::vector<int>{3});
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 375, 440});
    table->registerClass<GrowingCell>("CountingCell");
    table->setRowHeight(ui::TableView::automaticDimension);
    table->setEstimatedRowHeight(50);
    // Row n gets n + 1 lines, so rows 0, 1 and 2 should be one, two and three line heights,
    // rounded up, plus 20.
    rows->configure = [](CountingCell& cell, const ui::IndexPath& indexPath) {
        auto& growing = static_cast<GrowingCell&>(cell);
        growing.build();
        std::string text = "dòng";
        for (int line = 0; line < indexPath.row(); ++line) text += "\ndòng";
        growing.body->setText(text);
    };
    table->setDataSource(rows);
    window->addSubview(table);
    window->layoutIfNeeded();

    double line = ui::Font::systemFont(17).lineHeight();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_NEAR(table->rectForRow({row, 0}).height(), std::ceil(line * (row + 1)) + 20, 0.5);
    }
    // Row 2 starts where row 1's measured height ends, so measured heights, not the estimate of
    // 50, place later rows.
    EXPECT_EQ(table->cellForRow({2, 0})->frame().minY(), table->rectForRow({1, 0}).maxY());
}

TEST_F(Tables, ASelfSizingRowWhoseCellChangedIsMeasuredAgainWhenTheCellAsks) {
    auto rows = std::make_shared<Rows>(std::vector<int>{2});
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 375, 440});
    table->registerClass<GrowingCell>("CountingCell");
    table->setRowHeight(ui::TableView::automaticDimension);
    rows->configure = [](CountingCell& cell, const ui::IndexPath&) {
        auto& growing = static_cast<GrowingCell&>(cell);
        growing.build();
        growing.body->setText("dòng");
    };
    table->setDataSource(rows);
    window->addSubview(table);
    window->layoutIfNeeded();
    const double oneLine = table->rectForRow({0, 0}).height();

    // Filled later, as a cell that binds on a later turn is: nothing moves until the cell asks.
    auto& first = static_cast<GrowingCell&>(*table->cellForRow({0, 0}));
    // New text alone leaves the row at one line, because nothing asks the table to measure again.
    first.body->setText("dòng\ndòng\ndòng");
    window->layoutIfNeeded();
    EXPECT_EQ(table->rectForRow({0, 0}).height(), oneLine);
    const int made = rows->made;
    // Invalidating the cell's intrinsic size is the request. After the next layout the row grows
    // to three lines and row 1 moves down with it, while the same cell stays and cellForRowAt is
    // not called again.
    first.invalidateIntrinsicContentSize();
    window->layoutIfNeeded();
    const double line = ui::Font::systemFont(17).lineHeight();
    EXPECT_NEAR(table->rectForRow({0, 0}).height(), std::ceil(line * 3) + 20, 0.5);
    EXPECT_EQ(table->cellForRow({1, 0})->frame().minY(), table->rectForRow({0, 0}).maxY());
    EXPECT_EQ(table->cellForRow({0, 0}).get(), &first) << "the row keeps its cell";
    EXPECT_EQ(rows->made, made) << "nothing is asked of the data source again";
}

TEST_F(Tables, SelectionStaysAcrossScrollingAndReloads) {
    auto rows = std::make_shared<Rows>(std::vector<int>{100});
    auto table = makeTable(rows);
    rows->log.clear();

    // One tap through the driver must log exactly one selection and mark both the table and the
    // cell.
    ASSERT_TRUE(ui::testing::selectRow(*driver, table, {2, 0}));
    EXPECT_EQ(rows->log, (Log{"select 0.2"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), ui::IndexPath(2, 0));
    EXPECT_TRUE(table->cellForRow({2, 0})->isSelected());

    // A row out of view is scrolled to, then tapped; the first row is deselected.
    rows->log.clear();
    ASSERT_TRUE(ui::testing::selectRow(*driver, table, {40, 0}));
    EXPECT_EQ(rows->log.back(), "select 0.40");
    // Row 40 is brought in from below, so its bottom, 41 × 44 = 1804, lands on the bottom edge of
    // the 440-high view.
    EXPECT_EQ(table->rectForRow({40, 0}).maxY(), table->contentOffset().y + 440);
    EXPECT_EQ(table->indexPathForSelectedRow(), ui::IndexPath(40, 0));

    // The selection comes back with the row, whichever cell shows it.
    ui::testing::scroll(*driver, table, {0, -2000});
    for (auto& cell : table->visibleCells()) EXPECT_FALSE(cell->isSelected());
    table->reloadData();
    ui::testing::scroll(*driver, table, {0, 40 * 44});
    EXPECT_TRUE(table->cellForRow({40, 0})->isSelected());

    // A control inside a row takes its own tap.
    int buttonTaps = 0;
    // Gives each new cell a full-row button; the subview count check skips reused cells that
    // already have one. The reload sends every visible row through configure again.
    rows->configure = [&](CountingCell& cell, const ui::IndexPath&) {
        if (cell.contentView()->subviews().size() > 1) return;
        auto button = std::make_shared<ui::Button>(ui::Rect{0, 0, 375, 44});
        button->addTarget(ui::ControlEvent::touchUpInside, [&] { ++buttonTaps; });
        cell.contentView()->addSubview(button);
    };
    table->reloadData();
    rows->log.clear();
    // The tap on row 41 lands on its button, so the table logs no selection and row 40 stays
    // selected.
    ui::testing::selectRow(*driver, table, {41, 0});
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(std::count(rows->log.begin(), rows->log.end(), "select 0.41"), 0);
    EXPECT_EQ(table->indexPathForSelectedRow(), ui::IndexPath(40, 0));
}

TEST_F(Tables, DataSourceAndDelegateAreHeldWeakly) {
    auto rows = std::make_shared<Rows>(std::vector<int>{5});
    auto table = makeTable(rows);
    // Only the test held Rows, so after the reset a reload finds no source and shows nothing; this
    // holds only if the table did not keep it alive.
    rows.reset();
    table->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(table->numberOfSections(), 0);
    EXPECT_TRUE(table->visibleCells().empty());
}

// A cell kept in a nib: made through the archive, awoken, then reused like any other.
class NibCell : public CountingCell {
public:
    using CountingCell::CountingCell;
    void awakeFromNib() override { ++awoken; }
    int awoken = 0;
};

TEST_F(Tables, NibCellsAreAwokenAndReused) {
    // The nib name maps to a factory that decodes one NibCell. The dequeued cell must come from
    // it, be awoken once and carry the identifier it was dequeued under.
    ui::Nib::registerNib("NibCell", [](const ui::Coder& coder) {
        return std::vector<std::shared_ptr<ui::View>>{coder.decode<NibCell>()};
    });
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 375, 440});
    table->registerNib(ui::Nib("NibCell"), "CountingCell");
    auto made = table->dequeueReusableCell("CountingCell", {0, 0});
    auto cell = std::dynamic_pointer_cast<NibCell>(made);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->awoken, 1);
    EXPECT_EQ(cell->reuseIdentifier(), "CountingCell");
    // Unregistered again so later tests don't find the name registered.
    ui::Nib::unregisterNib("NibCell");
}

using TablesDeathTest = Tables;

TEST_F(TablesDeathTest, AnUnregisteredIdentifierStopsTheProcess) {
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 375, 440});
    // Nothing is registered, so the dequeue must stop the process with the identifier in the
    // message.
    EXPECT_DEATH(table->dequeueReusableCell("AddressCell", {0, 0}), "identifier AddressCell");
}

// The screen tree is read as the screen is: a row at a time, top to bottom, one line a view.
TEST_F(Tables, TheScreenTreeListsRowsTopToBottomEachViewOnItsLine) {
    auto rows = std::make_shared<Rows>(std::vector<int>{3});
    // Only row 1 gets text with line breaks; rows 0 and 2 keep their "Row" text.
    rows->configure = [](CountingCell& cell, const ui::IndexPath& indexPath) {
        if (indexPath.row() == 1) cell.textLabel()->setText("Áo thun\nmàu đỏ\r\n");
    };
    makeTable(rows);
    std::vector<std::string> cells;
    std::string tree = driver->screenTree();
    // Only lines that end in a newline are read; for each line naming a Label, the text from its
    // first to its last quote is kept.
    for (size_t start = 0, end; (end = tree.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = tree.substr(start, end - start);
        if (line.find("Label") != std::string::npos)
            cells.push_back(line.substr(line.find('"'), line.rfind('"') - line.find('"') + 1));
    }
    // Row 1's breaks must appear as escapes so its label stays on one line, and the rows must come
    // in top-to-bottom order.
    EXPECT_EQ(cells, (std::vector<std::string>{R"("Row 0.0")", R"("Áo thun\nmàu đỏ\r\n")", R"("Row 0.2")"}))
        << tree;
}

}  // namespace
}  // namespace lists_test
