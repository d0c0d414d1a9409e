/*
 * Checks the flow layout and cell handling of the collection view. Chip cells take their width
 * from their item and count reuses. Items answers counts, optional sizes and headers as both data
 * source and flow delegate, and logs displays, selections and scroll offsets. The Collections
 * fixture builds a collection view in the key window and lays it out. Table cases compare item
 * frames and content size in both scroll directions; the other tests cover cells winning over
 * estimated sizes, reuse while scrolling, selection kept across a reload, and the process stopping
 * on unregistered identifiers.
 */
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/Label.hpp"
#include "tests/ui_lists/ListsFixture.hpp"

#include <gtest/gtest.h>

namespace lists_test {
namespace {

class Chip : public ui::CollectionViewCell {
public:
    using ui::CollectionViewCell::CollectionViewCell;
    // Counted so a test can tell that a cell left the screen and was handed on to another item.
    void prepareForReuse() override { ++reuses; }
    // A chip as wide as its text says, as high as it was given.
    ui::CollectionViewLayoutAttributes preferredLayoutAttributesFitting(
        const ui::CollectionViewLayoutAttributes& attributes) override {
        // Starts from the layout's proposal so origin and height stay as given; only the width is
        // replaced by what cellForItemAt set, e.g. 40 for item 0.
        auto fitted = attributes;
        fitted.frame.size.width = width;
        return fitted;
    }
    double width = 0;
    int reuses = 0;
};

class Header : public ui::CollectionReusableView {
public:
    using ui::CollectionReusableView::CollectionReusableView;
};

// A source and flow delegate over per-section item counts, with optional per-item sizes.
class Items : public ui::CollectionViewDataSource, public ui::CollectionViewDelegateFlowLayout {
public:
    explicit Items(std::vector<int> counts) : counts(std::move(counts)) {}

    int numberOfSections(ui::CollectionView&) override { return int(counts.size()); }
    int numberOfItemsInSection(ui::CollectionView&, int section) override { return counts[section]; }
    std::shared_ptr<ui::CollectionViewCell> cellForItemAt(ui::CollectionView& view, const ui::IndexPath& indexPath) override {
        // The cast holds only because makeCollection registers "Chip" with Chip; the width grows
        // by 10 per item, so items 0, 1 and 2 ask for 40, 50 and 60 points.
        auto cell = std::static_pointer_cast<Chip>(view.dequeueReusableCell("Chip", indexPath));
        cell->width = 40 + 10 * indexPath.item();
        ++made;
        return cell;
    }
    std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(ui::CollectionView& view,
                                                                                 const std::string& kind,
                                                                                 const ui::IndexPath& indexPath) override {
        return view.dequeueReusableSupplementaryView(kind, "Header", indexPath);
    }
    std::optional<ui::Size> sizeForItemAt(ui::CollectionView&, ui::CollectionViewLayout&,
                                          const ui::IndexPath& indexPath) override {
        // Without a sizes function the delegate gives no answer, so the layout keeps its own item
        // or estimated size.
        return sizes ? std::optional<ui::Size>(sizes(indexPath)) : std::nullopt;
    }
    void willDisplay(ui::CollectionView&, ui::CollectionViewCell&, const ui::IndexPath& indexPath) override {
        log.push_back("display " + name(indexPath));
    }
    void didSelectItemAt(ui::CollectionView&, const ui::IndexPath& indexPath) override {
        log.push_back("select " + name(indexPath));
    }
    void scrollViewDidScroll(ui::ScrollView& view) override {
        // Only the horizontal offset is logged, cut to whole points.
        log.push_back("scroll " + std::to_string(int(view.contentOffset().x)));
    }

    std::vector<int> counts;
    std::function<ui::Size(const ui::IndexPath&)> sizes;
    Log log;
    int made = 0;
};

class Collections : public ListsFixture {
protected:
    std::shared_ptr<ui::CollectionView> makeCollection(const std::shared_ptr<Items>& items,
                                                       const std::shared_ptr<ui::CollectionViewFlowLayout>& layout,
                                                       ui::Rect frame = {0, 0, 320, 400}) {
        auto view = std::make_shared<ui::CollectionView>(frame, layout);
        view->registerClass<Chip>("Chip");
        // Header and footer share one class but are registered per kind; the death test shows that
        // a kind never registered stops the process.
        view->registerClass<Header>(ui::CollectionView::elementKindSectionHeader, "Header");
        view->registerClass<Header>(ui::CollectionView::elementKindSectionFooter, "Header");
        view->setDataSource(items);
        view->setDelegate(items);
        // Laying out before returning means cells, visible paths and frames are ready for the
        // first check.
        window->addSubview(view);
        window->layoutIfNeeded();
        return view;
    }
};

TEST_F(Collections, FlowLayoutPlacesItemsInLines) {
    using Direction = ui::CollectionViewScrollDirection;
    struct Case {
        const char* name;
        Direction direction;
        ui::EdgeInsets inset;
        ui::Size header;
        std::vector<int> counts;
        // Per-item size; none keeps the layout's 100 × 50.
        std::function<ui::Size(const ui::IndexPath&)> sizes;
        std::vector<std::pair<ui::IndexPath, ui::Rect>> expected;
        ui::Size content;
    };
    // Index paths are written item first, section second. Second case: 20- and 40-high items on a
    // 40-high line, so the shorter one sits at y 10. Third: insets run top, left, bottom, right;
    // section 0's item ends at 80, and its 5-point bottom inset puts section 1's 30-high header at
    // 85 and its item at 115, giving 115 + 50 + 5 = 170. Fourth: 60 × 150 items on a 400-high
    // column, two spread to 0 and 250, the third centred at 125 in the next column.
    const Case cases[] = {
        // 300 points of line: three 100-wide items need 320 with the default spacing of 10, so two
        // fit, spread to the line's ends; a lone item on the last line is centred.
        {"vertical wraps, spreads and centres a lone item",
         Direction::vertical, {10, 10, 10, 10}, {}, {3}, {},
         {{{0, 0}, {10, 10, 100, 50}}, {{1, 0}, {210, 10, 100, 50}}, {{2, 0}, {110, 70, 100, 50}}},
         {320, 130}},
        {"items of a line are centred across it",
         Direction::vertical, {}, {}, {2},
         [](const ui::IndexPath& p) { return ui::Size{100, p.item() == 0 ? 20.0 : 40.0}; },
         {{{0, 0}, {0, 10, 100, 20}}, {{1, 0}, {220, 0, 100, 40}}},
         {320, 40}},
        {"sections stack with their headers",
         Direction::vertical, {0, 0, 5, 0}, {0, 30}, {1, 1}, {},
         {{{0, 0}, {110, 30, 100, 50}}, {{0, 1}, {110, 115, 100, 50}}},
         {320, 170}},
        {"horizontal fills columns and goes right",
         Direction::horizontal, {0, 10, 0, 10}, {}, {3},
         [](const ui::IndexPath& p) { return ui::Size{60, 150}; },
         {{{0, 0}, {10, 0, 60, 150}}, {{1, 0}, {10, 250, 60, 150}}, {{2, 0}, {80, 125, 60, 150}}},
         {150, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto items = std::make_shared<Items>(c.counts);
        items->sizes = c.sizes;
        auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
        layout->setScrollDirection(c.direction);
        layout->setItemSize({100, 50});
        layout->setSectionInset(c.inset);
        layout->setHeaderReferenceSize(c.header);
        auto view = makeCollection(items, layout);
        for (auto& [indexPath, rect] : c.expected) {
            // name prints section before item, so {2, 0} traces as 0.2.
            SCOPED_TRACE(name(indexPath));
            EXPECT_EQ(view->layoutAttributesForItem(indexPath)->frame, rect);
        }
        EXPECT_EQ(view->contentSize(), c.content);
        // Only the stacked-sections case has a header height; section 1's header spans the full
        // 320 points at y 85.
        if (c.header.height > 0) {
            EXPECT_EQ(view->supplementaryView(ui::CollectionView::elementKindSectionHeader, {0, 1})->frame(),
                      (ui::Rect{0, 85, 320, 30}));
        }
        view->removeFromSuperview();
    }
}

TEST_F(Collections, EstimatedSizesGiveWayToWhatCellsPrefer) {
    auto items = std::make_shared<Items>(std::vector<int>{3});
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewScrollDirection::horizontal);
    layout->setEstimatedItemSize({100, 30});
    // The 30-high frame matches the estimate, so all three cells share one row, keep the estimated
    // height of 30 and take Chip's widths: x 0, 50 and 110 with spacing 10, and a content width of
    // 110 + 60 = 170.
    auto view = makeCollection(items, layout, {0, 0, 320, 30});

    EXPECT_EQ(view->cellForItem({0, 0})->frame(), (ui::Rect{0, 0, 40, 30}));
    EXPECT_EQ(view->cellForItem({1, 0})->frame(), (ui::Rect{50, 0, 50, 30}));
    EXPECT_EQ(view->cellForItem({2, 0})->frame(), (ui::Rect{110, 0, 60, 30}));
    EXPECT_EQ(view->contentSize().width, 170);
}

TEST_F(Collections, ItemsComeIntoViewAreReusedAndSelected) {
    auto items = std::make_shared<Items>(std::vector<int>{50});
    items->sizes = [](const ui::IndexPath&) { return ui::Size{90, 100}; };
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewScrollDirection::horizontal);
    auto view = makeCollection(items, layout, {0, 0, 320, 100});

    // 90-wide items 10 apart: items 0 to 3 meet the first 320 points.
    EXPECT_EQ(view->indexPathsForVisibleItems().size(), 4u);
    EXPECT_EQ(items->log, (Log{"display 0.0", "display 0.1", "display 0.2", "display 0.3"}));

    items->log.clear();
    // The view now covers 100 to 420. Item 4 at 400 comes in, and item 0, ending at 90, leaves, so
    // item 4 gets item 0's cell after one prepareForReuse; the scroll is logged before the
    // display.
    ui::testing::scroll(*driver, view, {100, 0});
    EXPECT_EQ(items->log, (Log{"scroll 100", "display 0.4"}));
    auto reused = std::static_pointer_cast<Chip>(view->cellForItem({4, 0}));
    EXPECT_EQ(reused->reuses, 1);

    items->log.clear();
    ASSERT_TRUE(ui::testing::selectItem(*driver, view, {20, 0}));
    EXPECT_EQ(items->log.back(), "select 0.20");
    EXPECT_TRUE(view->cellForItem({20, 0})->isSelected());
    EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<ui::IndexPath>{{20, 0}}));

    items->log.clear();
    // A reload displays each visible item once more and keeps item 20 selected. The cap of 16
    // cells over the whole test means scrolling and reloading must reuse cells rather than make
    // one per item shown.
    view->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(items->log.size(), view->indexPathsForVisibleItems().size());
    EXPECT_TRUE(view->cellForItem({20, 0})->isSelected());
    EXPECT_LE(items->made, 16);
}

using CollectionsDeathTest = Collections;

TEST_F(CollectionsDeathTest, UnregisteredIdentifiersStopTheProcess) {
    auto view = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 320, 400},
                                                     std::make_shared<ui::CollectionViewFlowLayout>());
    view->registerClass<Header>(ui::CollectionView::elementKindSectionHeader, "Header");
    // No cell class is registered, and Header only under the header kind, so both dequeues must
    // stop the process with the identifier in the message; a registration does not carry over to
    // another kind.
    EXPECT_DEATH(view->dequeueReusableCell("ProductCell", {0, 0}), "identifier ProductCell");
    EXPECT_DEATH(view->dequeueReusableSupplementaryView(ui::CollectionView::elementKindSectionFooter, "Header", {0, 0}),
                 "identifier Header");
}

}  // namespace
}  // namespace lists_test
