/*
 * Tests the saved-address list screen and its row cell. The controller tests sign in with three
 * cached addresses, push a fresh list onto the host's navigation stack and read the rows back
 * through `shown`, which flattens each cell into one string. They check three things: the list
 * shows the cache in cache order without sending any request, it rereads the cache only when it
 * comes into view again, and a row opens a read-only form while the button opens an empty one. The
 * cell test binds one cell over and over to check that every bind overwrites each label.
 */
#include "AddressFixture.hpp"

#include "Quelvo/ViewControllers/Address/AddressViewController.hpp"
#include "Quelvo/ViewControllers/Address/CreateAddressViewController.hpp"
#include "Quelvo/ViewControllers/Address/Views/AddressCell.hpp"
#include "Quelvo/ViewControllers/Personal/Views/PersonalButtonView.hpp"
#include "platform/testing/DriverLists.hpp"

#include <string>
#include <vector>

namespace address_test {
namespace {

using quelvo::AddressCell;
using quelvo::AddressData;
using quelvo::AddressViewController;
using quelvo::CommonService;
using quelvo::CreateAddressViewController;

class AddressList : public AddressFixture {
protected:
    // Each call pushes a new list on top of the host's stack; the returned pointer lets a test
    // reach the table and its delegate directly.
    std::shared_ptr<AddressViewController> open() {
        auto list = std::make_shared<AddressViewController>();
        push(list);
        return list;
    }
    // "name | phone | address line", with " | mặc định" on a row whose caption shows.
    std::vector<std::string> shown(AddressViewController& list) {
        // The frame check runs once per row, so merely reading the rows fails the test if a card
        // is not inset 15 points at the sides and 10 at the top and bottom. Example: a row 100
        // high needs a container 80 high at y 10.
        return rows(*list.tableView(), [this](ui::TableViewCell& row) {
            auto& cell = static_cast<AddressCell&>(row);
            std::string text = cell.labelName()->text().value_or("") + " | " + cell.labelPhone()->text().value_or("") +
                               " | " + cell.labelAddress()->text().value_or("");
            // The caption is added only when it is visible, so a row with a hidden caption stays
            // at three parts even though the label keeps its text.
            if (driver.isVisible(*cell.labelSetCurrentAddress()))
                text += " | " + cell.labelSetCurrentAddress()->text().value_or("");
            // Every card spans the row, caption or not.
            EXPECT_EQ(cell.viewContainer()->frame(), (ui::Rect{15, 10, 345, cell.frame().height() - 20}));
            return text;
        });
    }
};

TEST_F(AddressList, ShowsTheCacheInItsOrderAndReadsItAgainOnEachAppearance) {
    signInWithAddresses();
    auto cached = CommonService::shared().getAddresses();
    std::swap(cached[0], cached[2]);  // the default address in the middle of the list is not moved up
    // Row 1 becomes the only default: the former default, which the swap moved to index 2, loses
    // its flag, so exactly one expected row carries the caption.
    cached[1].IsDefault = true;
    cached[2].IsDefault = false;
    CommonService::shared().setAddresses(cached);
    auto list = open();
    EXPECT_TRUE(shows("Địa chỉ giao hàng"));
    EXPECT_EQ(shown(*list),
              (std::vector<std::string>{
                  "Nguyễn Thị Hoa | 0905111222 | 21 Đường Trần Phú, Phường Thạch Thang, Quận Hải Châu, Thành phố Đà Nẵng",
                  "Nguyễn Văn An | 0901234567 | Tầng 8, 175 Đường Xuân Thủy, Phường Dịch Vọng, Quận Cầu Giấy, Thành phố "
                  "Hà Nội | Địa chỉ mặc định",
                  "Nguyễn Văn An | 0901234567 | 12 Phố Phúc Xá, Phường Phúc Xá, Quận Ba Đình, Thành phố Hà Nội"}));
    EXPECT_EQ(server().requestLog().size(), 0u) << "the list reads the cache only";

    // Changed behind its back, the list shows the change only when it comes into view again.
    CommonService::shared().setAddresses({cached[0]});
    // Still three rows, because changing the cache alone does not reload the table.
    EXPECT_EQ(shown(*list).size(), 3u);
    // Pushing a blank controller and popping it makes the list disappear and reappear, which
    // rereads the cache; the single cached address now gives one row.
    push(std::make_shared<ui::ViewController>());
    navigation->popViewController(true);
    settle();
    EXPECT_EQ(shown(*list).size(), 1u);

    // With the customer data removed the cache is empty, so the list has zero rows but its create
    // button stays visible.
    CommonService::shared().removeCustomerData();
    push(std::make_shared<ui::ViewController>());
    navigation->popViewController(true);
    settle();
    EXPECT_TRUE(shown(*list).empty());
    EXPECT_TRUE(driver.isVisible(*list->buttonCreateAddress()));
}

TEST_F(AddressList, ARowOpensItsAddressReadOnlyAndTheButtonAnEmptyForm) {
    signInWithAddresses();
    auto list = open();
    // Index 3 lies past the three rows; calling the delegate directly shows that an out-of-range
    // row opens nothing.
    list->didSelectRowAt(*list->tableView(), {3, 0});
    settle();
    EXPECT_EQ(top<AddressViewController>(), list) << "no row there";
    // Row 2 is the Đà Nẵng address, so the form opens in edit mode with ward 20194 and that
    // street.
    ASSERT_TRUE(ui::testing::selectRow(driver, list->tableView(), {2, 0}));
    settle();
    auto form = top<CreateAddressViewController>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isEditAddress());
    EXPECT_EQ(form->addressParam()->Ward, 20194);
    EXPECT_TRUE(shows("21 Đường Trần Phú"));
    navigation->popViewController(false);
    settle();

    // The create button opens a form that is not in edit mode and offers its completion button.
    ASSERT_TRUE(driver.tap("Thêm địa chỉ mới"));
    settle();
    form = top<CreateAddressViewController>();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->isEditAddress());
    EXPECT_TRUE(shows("Hoàn thành"));
}

TEST(AddressRow, EveryBindRewritesTheRow) {
    struct Case {
        const char* name;
        AddressData address;
        std::string nameText, phoneText, line;
        bool caption;
    };
    // The cases run in order on one cell, so a later case with empty fields proves that bind
    // clears the name and phone rather than keeping the earlier values. The address line always
    // joins street, ward, district and province with ", ", even when they are empty, so an empty
    // address gives ", , , ".
    const Case cases[] = {
        {"whole",
         {.CustomerName = "Trần Thị Bình", .Phone = "0912345678", .ProvinceName = "Thành phố Hồ Chí Minh",
          .DistrictName = "Quận 1", .WardName = "Phường Bến Nghé", .Address = "45 Đường Lê Lợi", .IsDefault = true},
         "Trần Thị Bình", "0912345678", "45 Đường Lê Lợi, Phường Bến Nghé, Quận 1, Thành phố Hồ Chí Minh", true},
        {"no ward, no district, no name",
         {.Phone = "0987654321", .ProvinceName = "Tỉnh Khánh Hòa", .Address = "5 Trần Phú", .IsDefault = false},
         "", "0987654321", "5 Trần Phú, , , Tỉnh Khánh Hòa", false},
        {"default unknown", {.CustomerName = "Vũ Thị Em"}, "Vũ Thị Em", "", ", , , ", false},
        {"default again", {.IsDefault = true}, "", "", ", , , ", true},
    };
    // One row bound again and again, as a reused row is.
    auto cell = std::make_shared<AddressCell>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->bindData(c.address);
        EXPECT_EQ(cell->labelName()->text().value_or(""), c.nameText);
        EXPECT_EQ(cell->labelPhone()->text().value_or(""), c.phoneText);
        EXPECT_EQ(cell->labelAddress()->text(), c.line);
        // The caption text is the same after every bind; only its hidden flag follows IsDefault,
        // and an address that leaves IsDefault unset shows no caption.
        EXPECT_EQ(cell->labelSetCurrentAddress()->text(), "Địa chỉ mặc định");
        EXPECT_EQ(cell->labelSetCurrentAddress()->isHidden(), !c.caption);
    }
    // The address label is kept to a single line whatever its length.
    EXPECT_EQ(cell->labelAddress()->numberOfLines(), 1);
}

}  // namespace
}  // namespace address_test
