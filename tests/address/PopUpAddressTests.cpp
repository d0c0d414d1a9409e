/*
 * Tests the address chooser popup presented over the host home screen, and its row cell. The
 * fixture makes the second cached address the default and opens the popup through its static show
 * call. Its callbacks log whether the popup was still presented when they ran, and the rows are
 * read through each check icon's image name. The tests check that the mark starts on the default
 * and that row taps move only the mark. Save and add call back before the popup leaves, while
 * cancel and the close icon call back after it. With no root controller nothing is shown.
 */
#include "AddressFixture.hpp"

#include "Quelvo/ViewControllers/Address/Views/AddressOrderCell.hpp"
#include "Quelvo/Views/PopUpAddress.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"

#include <string>
#include <vector>

namespace address_test {
namespace {

using quelvo::AddressData;
using quelvo::AddressOrderCell;
using quelvo::CommonService;
using quelvo::PopUpAddress;
using Log = std::vector<std::string>;

class Chooser : public AddressFixture {
protected:
    void SetUp() override {
        AddressFixture::SetUp();
        signInWithAddresses();
        // The default is not the first cached address.
        CommonService::shared().setDefaultAddress(1);
    }
    std::shared_ptr<PopUpAddress> shown() const {
        // The popup counts as shown only while the host is presenting a PopUpAddress.
        return std::dynamic_pointer_cast<PopUpAddress>(hostHome->presentedViewController());
    }
    // Opens the chooser with callbacks that log whether the popup was still up when they ran.
    std::shared_ptr<PopUpAddress> open() {
        // state is evaluated inside each callback, so the log records whether the popup was
        // presented at the moment of the call.
        auto state = [this] { return shown() ? " while shown" : " after dismissal"; };
        PopUpAddress::showAlert([this, state] { log.push_back(std::string("add") + state()); },
                                [this, state](std::optional<int64_t> id) {
                                    log.push_back("ok " + (id ? std::to_string(*id) : "none") + state());
                                },
                                [this, state] { log.push_back(std::string("cancel") + state()); });
        EXPECT_FALSE(shown()) << "shown on a later turn";
        settle();
        return shown();
    }
    std::vector<std::string> marks(PopUpAddress& popup) {
        return rows(*popup.tableView(), [this](ui::TableViewCell& row) {
            return driver.imageName(*static_cast<AddressOrderCell&>(row).iconCheck());
        });
    }
    // The cached default's ID, or none when no cached address is the default.
    std::optional<int64_t> cachedDefault() const {
        auto address = CommonService::shared().defaultAddress();
        return address ? address->ID : std::nullopt;
    }

    Log log;
};

// Only the second row is marked, since SetUp made it the default.
const std::vector<std::string> secondMarked{"ic_non_select", "ic_selected", "ic_non_select"};

TEST_F(Chooser, ARowTapMovesTheMarkOnlyAndSaveHandsItsIDOverBeforeLeaving) {
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(shows("Chọn địa chỉ"));
    EXPECT_EQ(marks(*popup), secondMarked) << "the choice starts at the default address";
    // addressID starts at 202, the default's ID, before any tap.
    EXPECT_EQ(popup->addressID(), 202);

    ASSERT_TRUE(ui::testing::selectRow(driver, popup->tableView(), {2, 0}));
    // Two taps leave only the last tapped row marked, and neither touches the cache, the log or
    // the server.
    ASSERT_TRUE(ui::testing::selectRow(driver, popup->tableView(), {0, 0}));
    EXPECT_EQ(marks(*popup), (std::vector<std::string>{"ic_selected", "ic_non_select", "ic_non_select"}));
    EXPECT_EQ(cachedDefault(), 202) << "the cache waits for the server";
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(server().requestLog().size(), 0u);

    ASSERT_TRUE(driver.tap("LƯU"));
    // Save reports the marked row's ID, 201, while the popup is still up; the cached default stays
    // at 202 because the popup sends nothing itself.
    EXPECT_EQ(log, (Log{"ok 201 while shown"}));
    settle();
    EXPECT_FALSE(shown());
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(cachedDefault(), 202);
}

TEST_F(Chooser, CancelAndTheCloseIconChangeNothingAndSpeakAfterLeaving) {
    // Each pass clears the log and opens a new popup, then marks a row so the test can show that
    // leaving discards it.
    for (bool closeIcon : {false, true}) {
        SCOPED_TRACE(closeIcon ? "close icon" : "HỦY");
        log.clear();
        auto popup = open();
        ASSERT_TRUE(ui::testing::selectRow(driver, popup->tableView(), {2, 0}));
        ASSERT_TRUE(closeIcon ? driver.tap(popup->buttonClose()) : driver.tap("HỦY"));
        EXPECT_TRUE(log.empty()) << "not before the popup has gone";
        settle();
        EXPECT_EQ(log, (Log{"cancel after dismissal"}));
        EXPECT_FALSE(shown());
        EXPECT_EQ(cachedDefault(), 202);
    }
}

TEST_F(Chooser, AddingANewAddressHandsOverFirstThenLeaves) {
    auto popup = open();
    ASSERT_TRUE(driver.tap("Thêm địa chỉ mới"));
    // Add reports while the popup is still shown, and its dismissal adds no second entry.
    EXPECT_EQ(log, (Log{"add while shown"}));
    settle();
    EXPECT_FALSE(shown());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Chooser, WithoutADefaultNothingIsChosenAndRowsOutsideTheListDoNothing) {
    auto addresses = CommonService::shared().getAddresses();
    for (auto& address : addresses) address.IsDefault = false;
    CommonService::shared().setAddresses(addresses);
    auto popup = open();
    EXPECT_EQ(marks(*popup), (std::vector<std::string>(3, "ic_non_select")));
    // Rows 3 and -1 fall outside the three rows and move no mark.
    popup->didSelectRowAt(*popup->tableView(), {3, 0});
    popup->didSelectRowAt(*popup->tableView(), {-1, 0});
    EXPECT_EQ(marks(*popup), (std::vector<std::string>(3, "ic_non_select")));
    ASSERT_TRUE(driver.tap("LƯU"));
    // With no row marked, save reports none.
    EXPECT_EQ(log, (Log{"ok none while shown"}));
    settle();

    // An empty cache gives an empty table, and save still reports none.
    CommonService::shared().removeCustomerData();
    log.clear();
    popup = open();
    EXPECT_EQ(popup->tableView()->numberOfRows(0), 0);
    ASSERT_TRUE(driver.tap("LƯU"));
    EXPECT_EQ(log, (Log{"ok none while shown"}));
}

TEST_F(Chooser, WithoutAScreenToShowOnNothingHappens) {
    // With no root controller there is nothing to present on, so no callback runs, and restoring
    // the root afterwards brings no late popup.
    window->setRootViewController(nullptr);
    PopUpAddress::showAlert([this] { log.push_back("add"); }, [this](auto) { log.push_back("ok"); },
                            [this] { log.push_back("cancel"); });
    settle();
    EXPECT_TRUE(log.empty());
    window->setRootViewController(navigation);
    settle();
    EXPECT_FALSE(shown());
}

TEST(ChooserRow, ABindLeavesTheBadgeAndTheNoteWhenTheAddressSaysNothingOfThem) {
    struct Case {
        const char* name;
        AddressData address;
        std::string mark, badge, area;
        std::optional<std::string> note;  // none: hidden
    };
    // The cases run in order on one cell. Type 7 leaves the badge empty. The third case sets no
    // type and still shows VĂN PHÒNG from the second, and the fourth sets no default flag and
    // keeps the note hidden as the third left it.
    const Case cases[] = {
        {"a fresh row, of another type", {.AddressType = 7}, "ic_non_select", "", ", , ", ""},
        {"the default office",
         {.CustomerName = "Nguyễn Văn An", .Phone = "0901234567", .ProvinceName = "Thành phố Hà Nội",
          .DistrictName = "Quận Cầu Giấy", .WardName = "Phường Dịch Vọng", .Address = "Tầng 8, 175 Đường Xuân Thủy",
          .AddressType = 1, .IsDefault = true},
         "ic_selected", "VĂN PHÒNG", "Phường Dịch Vọng, Quận Cầu Giấy, Thành phố Hà Nội", "Địa chỉ mặc định"},
        {"not the default, type unknown", {.ProvinceName = "Tỉnh Khánh Hòa", .IsDefault = false}, "ic_non_select",
         "VĂN PHÒNG", ", , Tỉnh Khánh Hòa", std::nullopt},
        {"a home, default unknown", {.AddressType = 0}, "ic_non_select", "NHÀ RIÊNG", ", , ", std::nullopt},
    };
    // One row bound again and again, as a reused row is.
    auto cell = std::make_shared<AddressOrderCell>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->bindData(c.address);
        EXPECT_EQ(cell->iconCheck()->image()->name(), c.mark);
        EXPECT_EQ(cell->labelName()->text(), c.address.CustomerName);
        EXPECT_EQ(cell->labelAddress()->text(), c.address.Address);
        EXPECT_EQ(cell->labelTypeAddress()->text().value_or(""), c.badge);
        // The area line joins ward, district and province with ", " even when they are empty, so a
        // province alone gives ", , Tỉnh Khánh Hòa".
        EXPECT_EQ(cell->labelAddress2()->text(), c.area);
        EXPECT_EQ(cell->labelSetCurrentAddress()->isHidden(), !c.note);
        if (c.note) {
            EXPECT_EQ(cell->labelSetCurrentAddress()->text().value_or(""), *c.note);
        }
    }
}

}  // namespace
}  // namespace address_test
