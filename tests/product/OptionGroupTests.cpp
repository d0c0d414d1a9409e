/*
 * Tests the product option row and the option picker. The row shows one chip per option group with
 * the chosen value if the group holds it, otherwise the group's first value. Every chip is sized
 * to the first group's first value, a tapped chip reports its group to didTap, and the band
 * scrolls only sideways. The picker lists a group's values in a table under its header, reports
 * each selected value and stays on screen.
 */
#include "ProductFixture.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/String+Utilities.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Home/SelectOptionGroupViewController.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductTypeCell.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductTypeView.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/Coder.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TableViewCell.hpp"

#include <gtest/gtest.h>

namespace product_test {
namespace {

using quelvo::Details;
using quelvo::OptionGroups;

// Builds a group whose details carry the same value in both fields. An empty list still gives a
// present but empty detail list.
OptionGroups group(int64_t id, std::vector<std::optional<std::string>> values) {
    OptionGroups g;
    g.ID = id;
    g.OptionDetails.emplace();
    for (auto& value : values) g.OptionDetails->push_back(Details{value, value});
    return g;
}

class OptionRow : public RowFixture {
protected:
    void SetUp() override {
        RowFixture::SetUp();
        row = show<quelvo::ProductTypeView>();
    }
    std::vector<std::string> chips() {
        settle();
        std::vector<std::string> texts;
        auto& collection = *row->collectionView();
        for (int item = 0; item < collection.numberOfItems(0); ++item) {
            auto cell = std::dynamic_pointer_cast<quelvo::ProductTypeCell>(collection.cellForItem(ui::IndexPath(item, 0)));
            texts.push_back(cell ? cell->labelType()->text().value_or("") : "<none>");
        }
        return texts;
    }

    std::shared_ptr<quelvo::ProductTypeView> row;
};

TEST_F(OptionRow, EachChipShowsItsGroupsShareOfTheChosenValueAtTheFirstValuesWidth) {
    OptionGroups withoutValues;
    withoutValues.ID = 4;
    row->setup({group(1, {"S", "M", "L"}), group(2, {"Đỏ", "Xanh dương"}), group(3, {}), withoutValues,
                group(5, {std::nullopt})});
    // Groups with an empty, absent or null-only value list each show an empty chip.
    EXPECT_EQ(chips(), (std::vector<std::string>{"S", "Đỏ", "", "", ""})) << "first values before a choice";

    // The expected width is the text width of S at 15 points plus the 30-point width ratio, and
    // the height is the 30-point height ratio.
    const double width = quelvo::textWidth("S", ui::Font::systemFont(15)) + quelvo::widthRatio(30);
    for (auto& cell : row->collectionView()->visibleCells())
        EXPECT_EQ(cell->frame().size, (ui::Size{width, quelvo::heightRatio(30)})) << "all as wide as S";

    // This value is only in the second group, so only that chip changes.
    row->reloadOptionValue("Xanh dương");
    EXPECT_EQ(chips(), (std::vector<std::string>{"S", "Xanh dương", "", "", ""}));
    // One value for the product: a group without it shows its first value, never an older text.
    row->reloadOptionValue("L");
    EXPECT_EQ(chips(), (std::vector<std::string>{"L", "Đỏ", "", "", ""}));
    row->setup({group(1, {"S", "M", "L"})});
    EXPECT_EQ(chips(), (std::vector<std::string>{"L"})) << "new groups keep the chosen value";
}

TEST_F(OptionRow, ATapReportsItsGroupAndTheBandDoesNotScrollVertically) {
    row->setup({group(1, {"S", "M"}), group(2, {"Đỏ"})});
    settle();
    ASSERT_TRUE(ui::testing::selectItem(driver, row->collectionView(), ui::IndexPath(1, 0))) << "no listener: nothing";
    std::vector<std::optional<OptionGroups>> tapped;
    row->didTap = [&](std::optional<OptionGroups> g) { tapped.push_back(g); };
    ASSERT_NE(driver.tap("Đỏ"), nullptr);
    ASSERT_EQ(tapped.size(), 1u);
    // The tap on the second group's only value reports that whole group, with ID 2.
    EXPECT_EQ(tapped[0]->ID, 2);

    ui::testing::scroll(driver, row->collectionView(), {0, 40});
    // A vertical drag of 40 points leaves the y offset at zero.
    EXPECT_EQ(row->collectionView()->contentOffset().y, 0);
}

TEST_F(OptionRow, ThePickerListsTheGroupsValuesAndReportsEachTap) {
    auto picker = std::make_shared<quelvo::SelectOptionGroupViewController>(group(1, {"S", "M", std::nullopt}));
    std::vector<std::optional<std::string>> chosen;
    picker->didSelect = [&](std::optional<std::string> value) { chosen.push_back(value); };
    push(picker);
    auto table = picker->tableView();
    // The table starts right below the header, with no gap.
    EXPECT_EQ(table->frame().origin.y, picker->headerView()->frame().maxY());
    ASSERT_EQ(table->numberOfRows(0), 3);
    EXPECT_EQ(table->cellForRow({0, 0})->textLabel()->text(), "S");
    EXPECT_EQ(table->cellForRow({0, 0})->textLabel()->font().weight(), ui::Font::Weight::bold);
    // Selecting the same value twice reports it both times, and the null value is reported as an
    // empty optional.
    for (int row : {1, 2, 1}) ASSERT_TRUE(ui::testing::selectRow(driver, table, {row, 0}));
    EXPECT_EQ(chosen, (std::vector<std::optional<std::string>>{"M", std::nullopt, "M"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), ui::IndexPath(1, 0)) << "the row stays selected";
    EXPECT_EQ(top<quelvo::SelectOptionGroupViewController>(), picker);

    // A missing group and a group without details both give an empty table, where selecting the
    // first row fails.
    for (auto empty : {std::make_shared<quelvo::SelectOptionGroupViewController>(std::nullopt),
                       std::make_shared<quelvo::SelectOptionGroupViewController>(OptionGroups{})}) {
        push(empty);
        EXPECT_EQ(empty->tableView()->numberOfRows(0), 0);
        EXPECT_TRUE(ui::testing::selectRow(driver, empty->tableView(), {0, 0}) == false);
    }
}

}  // namespace
}  // namespace product_test
