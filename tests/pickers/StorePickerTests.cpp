/*
 * Exercises the store picker popup over a cached store list that is set before each test. The
 * popup copies the cache when it opens and fills one row per store with name, address and
 * distance. A row tap hands the whole store to the callback while the popup is still shown, then
 * dismisses it. The close button closes without a callback, taps on the dimmed area are ignored,
 * and without a root screen nothing is presented.
 */
#include "PickersFixture.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/ViewControllers/Order/Views/PopupStore.hpp"
#include "Quelvo/ViewControllers/Order/Views/StoreCell.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

#include <optional>
#include <string>
#include <vector>

namespace pickers_test {
namespace {

using quelvo::CommonService;
using quelvo::PopupStore;
using quelvo::StoreCell;
using quelvo::StoreData;

// The third store has only a distance and the fourth only a name, to check that missing fields
// show as empty text.
const std::vector<StoreData> stores{
    {.ID = 1, .StoreName = "Kelvarn Hoàn Kiếm", .StoreAddress = "35 Phố Hàng Bài, Hà Nội", .km = 250},
    {.ID = 2, .StoreName = "Kelvarn Cầu Giấy", .StoreAddress = "241 Đường Xuân Thủy, Hà Nội", .km = 1500},
    {.ID = 3, .km = 999},
    {.ID = 4, .StoreName = "Kelvarn Nguyễn Huệ"},
};

class StorePicker : public PickersFixture {
protected:
    void SetUp() override {
        PickersFixture::SetUp();
        // The shared cache is set before every test because the popup reads it when opening; later
        // changes do not reach an open popup.
        CommonService::shared().setStores(stores);
    }
    std::shared_ptr<PopupStore> open() {
        PopupStore::showPopup([this](std::optional<StoreData> store) {
            ++calls;
            chosen = store;
            whileShown = shown<PopupStore>() != nullptr;
        });
        EXPECT_FALSE(shown<PopupStore>()) << "shown on a later turn";
        settle();
        return shown<PopupStore>();
    }

    int calls = 0;
    std::optional<StoreData> chosen;
    bool whileShown = false;
};

TEST_F(StorePicker, ListsTheCachedStoresWithTheirDistances) {
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(shows("Chọn cửa hàng"));
    // Stores cached after the popup opened do not appear in it.
    CommonService::shared().setStores({});
    auto text = [](StoreCell& cell) {
        return cell.labelTitle()->text().value_or("") + " | " + cell.labelAddress()->text().value_or("") + " | " +
               cell.labelKilometer()->text().value_or("");
    };
    // Distances are divided by 1000 and shown with two decimals plus km: 250 gives 0.25km, 1500
    // gives 1.50km, and 999 rounds to 1.00km.
    EXPECT_EQ(rows<StoreCell>(*popup->tableView(), text),
              (std::vector<std::string>{"Kelvarn Hoàn Kiếm | 35 Phố Hàng Bài, Hà Nội | 0.25km",
                                        "Kelvarn Cầu Giấy | 241 Đường Xuân Thủy, Hà Nội | 1.50km", " |  | 1.00km",
                                        "Kelvarn Nguyễn Huệ |  | "}))
        << "a store without a distance shows none";
    const auto first = popup->tableView()->rectForRow({0, 0});
    EXPECT_GT(first.height(), 40) << "the row is as tall as its column";
}

TEST_F(StorePicker, ARowTapHandsTheWholeStoreBackThenLeaves) {
    auto popup = open();
    ASSERT_TRUE(ui::testing::selectRow(driver, popup->tableView(), {2, 0}));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(whileShown) << "the store is handed back before the popup goes";
    // The row at index 2 is the store with only an ID and a distance, and it comes back whole and
    // equal to the cached entry.
    EXPECT_EQ(chosen, stores[2]);
    settle();
    EXPECT_FALSE(shown<PopupStore>());
    EXPECT_EQ(calls, 1);
}

TEST_F(StorePicker, TheCloseIconAndTheDimmedPartChooseNothing) {
    auto popup = open();
    driver.tapAt({100, 100});
    settle();
    EXPECT_TRUE(shown<PopupStore>()) << "a tap on the dimmed part does nothing";
    ASSERT_TRUE(driver.tap(popup->cancelButton()));
    settle();
    EXPECT_FALSE(shown<PopupStore>());
    EXPECT_EQ(calls, 0);
}

TEST_F(StorePicker, AnEmptyCacheShowsAnEmptySheetAndNoScreenShowsNothing) {
    CommonService::shared().setStores({});
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->tableView()->numberOfRows(0), 0);
    ASSERT_TRUE(driver.tap(popup->cancelButton()));
    settle();

    // Clearing the root leaves no screen to present from, so the popup never appears and its
    // callback is never called.
    window->setRootViewController(nullptr);
    PopupStore::showPopup([this](auto) { ++calls; });
    settle();
    window->setRootViewController(navigation);
    settle();
    EXPECT_FALSE(shown<PopupStore>());
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace pickers_test
