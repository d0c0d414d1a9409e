/*
 * Tests HeaderProductTypeView, a bar of CategoryCell chips fed from the shared CommonService
 * category cache. It also tests the same chip used as an order status tab, and checks that both
 * bar and strip refuse a Coder. SetUp empties the shared cache before placing the bar, so every
 * test starts with only the "Phổ biến" chip. The didChangeCategory handler records each reported
 * ID, along with whether the cache then holds exactly one selected entry with that ID. The chip
 * and underlines helpers read cells back after layout.
 */
#include "HomeFixture.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/OrderHeaderData.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/ViewControllers/Home/Views/CategoryCell.hpp"
#include "Quelvo/ViewControllers/Home/Views/HeaderProductTypeView.hpp"
#include "Quelvo/ViewControllers/Home/Views/TopSaleView.hpp"
#include "platform/ui/Coder.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextMetrics.hpp"

#include <gtest/gtest.h>

namespace home_test {
namespace {

using quelvo::CategoryCell;
using quelvo::CommonService;
using quelvo::HeaderProductTypeView;
using quelvo::ProductCategory;

// ID and Name are optional, so rows can lack either one.
ProductCategory category(std::optional<int64_t> id, std::optional<std::string> name) {
    ProductCategory made;
    made.ID = id;
    made.Name = std::move(name);
    return made;
}

class CategoryBar : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The cache is a shared singleton, so it is cleared before the bar reads it at placement.
        CommonService::shared().setArrayProductCategories({});
        bar = place(std::make_shared<HeaderProductTypeView>(), {0, 100, 375, 50});
        bar->didChangeCategory = [this](std::optional<int64_t> id) {
            // The cache has the tapped category selected by the time the bar reports it.
            auto cached = CommonService::shared().getProductCategories();
            size_t selected = 0;
            // Only entries that are both selected and carry this ID count, so selected == 1 means
            // exactly one. A nullopt ID matches entries that have no ID.
            for (const auto& entry : cached) selected += entry.isSelected.value_or(false) && entry.ID == id;
            reported.push_back({id, selected == 1});
        };
    }
    std::shared_ptr<CategoryCell> chip(int item) {
        return std::dynamic_pointer_cast<CategoryCell>(bar->collectionView()->cellForItem({item, 0}));
    }
    std::vector<bool> underlines() {
        // Layout comes first so that cells exist for the items currently on screen.
        window->layoutIfNeeded();
        std::vector<bool> shown;
        // A chip without a name takes no room and is never on screen.
        for (int i = 0; i < items(*bar->collectionView()); ++i)
            if (auto shownChip = chip(i)) shown.push_back(!shownChip->bottomLineView()->isHidden());
        return shown;
    }

    std::shared_ptr<HeaderProductTypeView> bar;
    std::vector<std::pair<std::optional<int64_t>, bool>> reported;
};

TEST_F(CategoryBar, ShowsTheCacheOnALaterTurnAndMovesTheUnderlineOnATap) {
    EXPECT_EQ(items(*bar->collectionView()), 1) << "only \"Phổ biến\" while the cache is empty";
    CommonService::shared().setArrayProductCategories({category(1, "Điện thoại"), category(std::nullopt, "Quà tặng"),
                                                       category(9, std::nullopt)});
    bar->reloadData();
    // reloadData takes effect only on a later turn, like the banner strip.
    EXPECT_EQ(items(*bar->collectionView()), 1);
    settle();
    // Four items are expected: "Phổ biến" plus the three cached categories.
    ASSERT_EQ(items(*bar->collectionView()), 4);
    EXPECT_EQ(chip(0)->labelTitle()->text(), "Phổ biến");
    // Three values, not four: item 3 has no name and so has no cell.
    EXPECT_EQ(underlines(), (std::vector<bool>{true, false, false}));

    // Width of the name in the 14-point regular font, by 50 design points.
    const auto expected = ui::TextMetrics::shared().boundingRect("Điện thoại", {200, 1000}, ui::Font::systemFont(14));
    // The width comes from the text bounds within a 200-point limit, and the height is
    // heightRatio(50).
    EXPECT_EQ(chip(1)->frame().size, (ui::Size{expected.size.width, quelvo::heightRatio(50)}));
    EXPECT_EQ(bar->collectionView()->layoutAttributesForItem({3, 0})->frame.size.width, 0) << "no name, no width";
    // A 60-character name is capped at the 200-point bounding width.
    EXPECT_LE(bar->estimatedFrame(std::string(60, 'x'), ui::Font::systemFont(14)).size.width, 200);

    ASSERT_TRUE(ui::testing::selectItem(driver, bar->collectionView(), {1, 0}));
    EXPECT_EQ(underlines(), (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(ui::testing::selectItem(driver, bar->collectionView(), {1, 0}));
    ASSERT_TRUE(ui::testing::selectItem(driver, bar->collectionView(), {2, 0}));
    // The chip with no ID reports nullopt, and the cache still holds exactly one selected entry
    // with a nullopt ID.
    EXPECT_EQ(reported, (decltype(reported){{1, true}, {1, true}, {std::nullopt, true}}))
        << "every tap reports, the same chip again too; a category without an ID reports none";

    // With no handler, taps still move the underline.
    bar->didChangeCategory = nullptr;
    ASSERT_TRUE(ui::testing::selectItem(driver, bar->collectionView(), {0, 0}));
    EXPECT_EQ(underlines(), (std::vector<bool>{true, false, false}));

    ui::testing::scroll(driver, bar->collectionView(), {0, 40});
    // The bar ignores vertical scrolling.
    EXPECT_EQ(bar->collectionView()->contentOffset().y, 0);
}

TEST_F(CategoryBar, AnOrderStatusTabIsTheSameChip) {
    auto tab = place(std::make_shared<CategoryCell>(), {0, 200, 120, 50});
    // The second value true shows the underline; nullopt, as below, hides it.
    tab->bindDataOrderHeader(quelvo::OrderHeaderData("Đang giao", true, std::nullopt));
    window->layoutIfNeeded();
    EXPECT_EQ(tab->labelTitle()->text(), "Đang giao");
    EXPECT_TRUE(driver.isVisible(*tab->bottomLineView()));
    // The underline is as wide as the label and 2 points high.
    EXPECT_EQ(tab->bottomLineView()->frame().width(), tab->labelTitle()->frame().width());
    EXPECT_EQ(tab->bottomLineView()->frame().height(), 2);
    tab->bindDataOrderHeader(quelvo::OrderHeaderData(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(tab->labelTitle()->text(), std::nullopt);
    EXPECT_TRUE(tab->bottomLineView()->isHidden());

    tab->bindDataOrderHeader(quelvo::OrderHeaderData("Hoàn thành", false, std::nullopt));
    ui::CollectionViewLayoutAttributes given;
    given.frame = {0, 0, 10, 50};
    auto fitted = tab->preferredLayoutAttributesFitting(given);
    EXPECT_EQ(fitted.frame.size.height, 50);
    // Fitting keeps the given height of 50 but replaces the given width of 10 with the label's
    // width, rounded up.
    EXPECT_EQ(fitted.frame.size.width, std::ceil(tab->labelTitle()->intrinsicContentSize().width));
}

TEST(HomeViewsFromArchives, TheBarAndTheStripRefuseAnArchive) {
    // EXPECT_DEATH runs the construction in a child process and matches the abort message.
    EXPECT_DEATH(HeaderProductTypeView{ui::Coder()}, "init\\(coder:\\) has not been implemented");
    EXPECT_DEATH(quelvo::TopSaleView{ui::Coder()}, "init\\(coder:\\) has not been implemented");
}

}  // namespace
}  // namespace home_test
