/*
 * Drives the order confirmation screen through the fixture's driver and checks what it shows, what
 * it sends and what it refuses. Each TEST_F starts from the signed-in customer with a filled cart
 * and a connected host, opens the screen with openOrderScreen, then taps and calls settle so
 * popups and pushed screens are up before anything is checked. Table-driven tests loop over cases
 * under SCOPED_TRACE and pop the screen at the end of each pass. Requests are read back through
 * lastRequest, requestsTo and lastOrder, alerts through acknowledge. The last test binds a lone
 * OrderItemCell with no screen around it.
 */
#include "OrderScreenFixture.hpp"

#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "Quelvo/ViewControllers/Address/CreateAddressViewController.hpp"
#include "Quelvo/ViewControllers/Order/TermDeliveryViewController.hpp"
#include "Quelvo/ViewControllers/Order/VatViewController.hpp"
#include "Quelvo/ViewControllers/Order/Views/CustomAddressOrderView.hpp"
#include "Quelvo/ViewControllers/Order/Views/OrderInfoView.hpp"
#include "Quelvo/ViewControllers/Order/Views/OrderItemCell.hpp"
#include "Quelvo/ViewControllers/Order/Views/PaymentButton.hpp"
#include "Quelvo/ViewControllers/Order/Views/PaymentCustomView.hpp"
#include "Quelvo/ViewControllers/Order/Views/PopupStore.hpp"
#include "Quelvo/ViewControllers/Order/Views/TypeOrderView.hpp"
#include "Quelvo/ViewControllers/Voucher/VoucherViewController.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/PaddingLabel.hpp"
#include "Quelvo/Views/PopUpAddress.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TableView.hpp"

#include <string>
#include <vector>

namespace order_test {
namespace {

using quelvo::CartManager;
using quelvo::CommonService;
using quelvo::OrderItemCell;
using quelvo::OrderViewController;
using quelvo::PaymentType;
using quelvo::Voucher;

TEST_F(OrderScreen, FirstLookDeliveryToTheDefaultTheSummaryAndTheBar) {
    auto screen = openOrderScreen();
    EXPECT_TRUE(shows("Xác nhận đơn hàng"));
    for (const char* title : {"Hình thức mua hàng", "Thông tin người nhận", "Thông tin đơn hàng"})
        EXPECT_TRUE(shows(title)) << title;
    EXPECT_EQ(marks(*screen), (Texts{"ic_selected", "ic_non_select"}));
    EXPECT_EQ(screen->selectedType(), 1);
    EXPECT_EQ(receiver(*screen), defaultLine);
    EXPECT_TRUE(shows("Địa chỉ nhận hàng"));
    EXPECT_TRUE(screen->addressCustomView()->stackInfo()->isHidden());

    // Collects every row of the item list as title, price and option, with "-" for a hidden
    // option, so one comparison covers both cart lines and their order.
    auto lines = rows<OrderItemCell>(*screen->orderInfoView()->tableView(), [](OrderItemCell& cell) {
        return cell.labelTitle()->text().value_or("") + " | " + cell.labelMoney()->text().value_or("") + " | " +
               (cell.labelSubTitle()->isHidden() ? "-" : cell.labelSubTitle()->text().value_or(""));
    });
    EXPECT_EQ(lines, (Texts{"1. Áo thun nam cotton Kelvarn Basic x2 | 398.000đ | Trắng",
                            "2. Ấm siêu tốc Quasso 1,7 lít | 390.000đ | Trắng"}));
    // 788.000đ is 398.000đ + 390.000đ, and the count of 3 is two shirts plus one kettle, so
    // quantities are counted, not lines. No voucher is set, so summary() leaves out the discount
    // row.
    EXPECT_EQ(summary(*screen), (Texts{"788.000đ", "Tổng cộng (3 món)", "788.000đ"}));
    // The first name wraps: the list grows past its planned 67 points a row to show both rows whole.
    auto& list = *screen->orderInfoView()->tableView();
    EXPECT_GT(list.frame().height(), 2 * 67);
    // The frame matches the content height, so the list shows every row without scrolling inside
    // the screen.
    EXPECT_DOUBLE_EQ(list.frame().height(), list.contentSize().height);
    EXPECT_TRUE(shows("Thanh toán qua Open Banking"));
    EXPECT_TRUE(shows("Thêm ưu đãi"));
    EXPECT_EQ(orderTitle(*screen), "Đặt món: 788.000đ");

    // On the design screen the bar, the order button and the section titles keep their heights.
    EXPECT_DOUBLE_EQ(screen->bottomView()->frame().height(), 130);
    EXPECT_DOUBLE_EQ(screen->orderButton()->frame().height(), 45);
    EXPECT_DOUBLE_EQ(screen->labelTypeOrder()->frame().height(), 35);
    // The bar sits flush with the bottom edge of the screen's view.
    EXPECT_DOUBLE_EQ(screen->bottomView()->frame().maxY(), screen->view()->bounds().height());
}

TEST_F(OrderScreen, ThePickUpMarkShowsTheCustomerAndTheNearestStoreAndOnlyAChangeCounts) {
    auto screen = openOrderScreen();
    auto& type = *screen->typeOrderView();
    // A tap on a label fails, and a tap on the mark already chosen keeps type 1.
    EXPECT_FALSE(driver.tap(type.labelTitle2())) << "the labels take no taps";
    ASSERT_TRUE(driver.tap(type.iconCheck1()));
    EXPECT_EQ(screen->selectedType(), 1) << "the chosen mark changes nothing";

    // Choosing pick-up swaps the marks, shows the signed-in customer's name and phone, and puts
    // the first cached store's name in the receiver label.
    ASSERT_TRUE(driver.tap(type.iconCheck2()));
    EXPECT_EQ(screen->selectedType(), 2);
    EXPECT_EQ(marks(*screen), (Texts{"ic_non_select", "ic_selected"}));
    EXPECT_TRUE(shows("Chọn một cửa hàng để đặt hàng xác nhận"));
    EXPECT_TRUE(shows("Nguyễn Văn An"));
    EXPECT_TRUE(shows("0901234567"));
    EXPECT_EQ(receiver(*screen), CommonService::shared().getStores().front().StoreName);
    // A second tap on the pick-up mark leaves type 2 in place.
    ASSERT_TRUE(driver.tap(type.iconCheck2()));
    EXPECT_EQ(screen->selectedType(), 2);

    // Going back to delivery restores the default address line and hides the info stack again.
    ASSERT_TRUE(driver.tap(type.iconCheck1()));
    EXPECT_EQ(screen->selectedType(), 1);
    EXPECT_EQ(receiver(*screen), defaultLine);
    EXPECT_TRUE(screen->addressCustomView()->stackInfo()->isHidden());
    EXPECT_TRUE(shows("Địa chỉ nhận hàng"));
}

TEST_F(OrderScreen, TheChoosersSaveMakesTheAddressTheDefaultAndTheBlockFollows) {
    auto screen = openOrderScreen();
    ASSERT_TRUE(driver.tap("Thay đổi"));
    settle();
    auto chooser = shownPopup<quelvo::PopUpAddress>();
    ASSERT_TRUE(chooser);
    // Row 2 of the chooser is the cached address 203. Saving sends it as addressID in the
    // default-address request, closes the chooser without the progress overlay, and updates both
    // the cached default and the receiver label.
    ASSERT_TRUE(ui::testing::selectRow(driver, chooser->tableView(), {2, 0}));
    ASSERT_TRUE(driver.tap("LƯU"));
    settle();
    EXPECT_FALSE(shownPopup<quelvo::PopUpAddress>());
    EXPECT_NE(lastRequest("/customer/address/default").target.find("addressID=203"), std::string::npos);
    EXPECT_FALSE(ui::ProgressHUD::isVisible()) << "no overlay for the default address";
    EXPECT_EQ(CommonService::shared().defaultAddress()->ID, 203);
    EXPECT_EQ(receiver(*screen), "21 Đường Trần Phú, Phường Thạch Thang, Quận Hải Châu, Thành phố Đà Nẵng");

    // A refused change leaves the block and the cache as they were.
    server().injectFault("/customer/address/default", {.status = 500});
    ASSERT_TRUE(driver.tap("Thay đổi"));
    settle();
    // With the 500 fault injected, saving row 0 fails, so the cached default stays 203 and the
    // label keeps its line.
    ASSERT_TRUE(ui::testing::selectRow(driver, shownPopup<quelvo::PopUpAddress>()->tableView(), {0, 0}));
    ASSERT_TRUE(driver.tap("LƯU"));
    settle();
    EXPECT_EQ(CommonService::shared().defaultAddress()->ID, 203);
    EXPECT_EQ(receiver(*screen), "21 Đường Trần Phú, Phường Thạch Thang, Quận Hải Châu, Thành phố Đà Nẵng");
}

TEST_F(OrderScreen, AddingAnAddressOpensTheFormAndTheBlockReadsTheCacheOnReturn) {
    auto screen = openOrderScreen();
    ASSERT_TRUE(driver.tap("Thay đổi"));
    settle();
    ASSERT_TRUE(driver.tap("Thêm địa chỉ mới"));
    settle();
    ASSERT_TRUE(top<quelvo::CreateAddressViewController>());

    // While the form is up, the cache loses its default (as after another screen's change).
    auto addresses = CommonService::shared().getAddresses();
    // Clearing IsDefault on every cached address and then popping back shows noAddressText, so the
    // block rereads the cache each time the screen reappears.
    for (auto& address : addresses) address.IsDefault = false;
    CommonService::shared().setAddresses(addresses);
    navigation->popViewController(true);
    settle();
    EXPECT_EQ(receiver(*screen), quelvo::CustomAddressOrderView::noAddressText);

    // With customer data removed, the order button only shows an alert. The label keeps
    // noAddressText and no order request is made.
    CommonService::shared().removeCustomerData();
    ASSERT_TRUE(driver.tap("Đặt món: 788.000đ"));
    EXPECT_TRUE(acknowledge("Quý khách chưa có địa chỉ nhận hàng"));
    EXPECT_EQ(receiver(*screen), quelvo::CustomAddressOrderView::noAddressText);
    EXPECT_EQ(requestsTo("/order/create"), 0);
}

TEST_F(OrderScreen, TheStorePickerChoosesThePickUpStoreTheOrderGoesTo) {
    auto screen = openOrderScreen();
    ASSERT_TRUE(driver.tap(screen->typeOrderView()->iconCheck2()));
    ASSERT_TRUE(driver.tap("Thay đổi"));
    settle();
    auto picker = shownPopup<quelvo::PopupStore>();
    ASSERT_TRUE(picker);
    // Copies the second cached store before selecting the matching row 1, so it can be compared
    // with the label, with storeData and with the order's StoreID.
    const auto chosen = CommonService::shared().getStores().at(1);
    ASSERT_TRUE(ui::testing::selectRow(driver, picker->tableView(), {1, 0}));
    settle();
    EXPECT_EQ(receiver(*screen), chosen.StoreName);
    EXPECT_EQ(screen->storeData(), chosen);

    ASSERT_TRUE(driver.tap("Đặt món: 788.000đ"));
    settle();
    // The placed order carries the chosen store's ID, not the first store that pick-up shows at
    // first.
    EXPECT_EQ(lastOrder()["StoreID"], *chosen.ID);
}

TEST_F(OrderScreen, AVoucherTakesItsDiscountFromTheSummaryAndTheButton) {
    struct Case {
        const char* name;
        Voucher voucher;
        Texts summary;  // subtotal, count, to pay, discount
        std::string button;
        const char* row;
    };
    // Worked from the 788.000đ subtotal: 10% takes 78.800đ and leaves 709.200đ; a fixed 50.000đ
    // leaves 738.000đ; 1.000.000đ takes the whole subtotal and pays 0đ instead of going negative;
    // UseType 2 without a Percent takes 0đ even though Amount is set; a ProductAmoutMin equal to
    // the subtotal still admits the voucher and takes 8.000đ.
    const Case cases[] = {
        {"ten per cent", {.Name = "Giảm 10%", .Code = "P10", .Type = 1, .Percent = 10, .UseType = 2},
         {"788.000đ", "Tổng cộng (3 món)", "709.200đ", "-78.800đ"}, "Đặt món: 709.200đ", "Giảm 10%"},
        {"a fixed amount", {.Name = "Giảm 50.000đ", .Code = "A50", .Amount = 50000, .Type = 2, .UseType = 1},
         {"788.000đ", "Tổng cộng (3 món)", "738.000đ", "-50.000đ"}, "Đặt món: 738.000đ", "Giảm 50.000đ"},
        {"an amount above the subtotal", {.Name = "Lớn", .Code = "BIG", .Amount = 1000000, .UseType = 7},
         {"788.000đ", "Tổng cộng (3 món)", "0đ", "-788.000đ"}, "Đặt món: 0đ", "Lớn"},
        {"a percentage without a Percent", {.Name = "Không", .Code = "P0", .Amount = 30000, .UseType = 2},
         {"788.000đ", "Tổng cộng (3 món)", "788.000đ", "-0đ"}, "Đặt món: 788.000đ", "Không"},
        {"a minimum equal to the subtotal", {.Name = "Vừa đủ", .Code = "MIN", .Amount = 8000, .ProductAmoutMin = 788000},
         {"788.000đ", "Tổng cộng (3 món)", "780.000đ", "-8.000đ"}, "Đặt món: 780.000đ", "Vừa đủ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass offers only this voucher, with a far expiry and UseFor ALL, and clears the
        // cart's voucher first so no earlier case carries over.
        Voucher offered = c.voucher;
        offered.ExpireDate = "2099-12-31T00:00:00";
        offered.UseFor = "ALL";
        quelvo::VoucherService::shared().setDataVouchers({offered});
        CartManager::shared().setVoucher(std::nullopt);
        auto screen = openOrderScreen();
        useVoucher(*screen, 0);
        EXPECT_EQ(summary(*screen), c.summary);
        EXPECT_EQ(orderTitle(*screen), c.button);
        EXPECT_TRUE(shows(c.row));
        // The icon depends on Type alone: 1 gives ic_gift, and any other value, unset included,
        // gives ic_shipping1.
        EXPECT_EQ(driver.imageName(*screen->voucherButton()->iconImage()), c.voucher.Type == 1 ? "ic_gift" : "ic_shipping1");
        // The cart and the screen both hold the voucher as offered, including the added expiry and
        // UseFor.
        EXPECT_EQ(CartManager::shared().voucherData(), offered);
        EXPECT_EQ(screen->voucher(), offered);
        // Pops the order screen without animation so the next pass opens a fresh one.
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(OrderScreen, AVoucherBelowItsMinimumIsRefusedAndUseLaterDropsIt) {
    // tooBig needs 788.001đ, one more than the subtotal, so it is refused. fixed takes 30.000đ,
    // giving 758.000đ.
    Voucher tooBig{.Name = "Đơn lớn", .Code = "MIN", .ExpireDate = "2099-12-31T00:00:00", .Amount = 8000,
                   .ProductAmoutMin = 788001, .UseFor = "ALL"};
    Voucher fixed{.Name = "Giảm 30.000đ", .Code = "F30", .ExpireDate = "2099-12-31T00:00:00", .Amount = 30000,
                  .UseFor = "ALL"};
    quelvo::VoucherService::shared().setDataVouchers({tooBig, fixed});
    auto screen = openOrderScreen();
    useVoucher(*screen, 1);
    EXPECT_EQ(orderTitle(*screen), "Đặt món: 758.000đ");

    // Choosing tooBig from row 0 shows the refusal. The screen then drops its own voucher and goes
    // back to the undiscounted summary, while the cart still holds fixed.
    useVoucher(*screen, 0);
    EXPECT_TRUE(acknowledge("Không đủ điều kiện sử dụng"));
    EXPECT_EQ(summary(*screen), (Texts{"788.000đ", "Tổng cộng (3 món)", "788.000đ"}));
    EXPECT_EQ(orderTitle(*screen), "Đặt món: 788.000đ");
    EXPECT_TRUE(shows("Thêm ưu đãi"));
    EXPECT_FALSE(screen->voucher());
    EXPECT_EQ(CartManager::shared().voucherData(), fixed) << "the cart's voucher is the list's business";

    // Use later on fixed's row clears the cart's voucher, so the placed order sends no
    // VoucherCode.
    useVoucher(*screen, 1, "Dùng sau");
    EXPECT_FALSE(CartManager::shared().voucherData());
    EXPECT_EQ(orderTitle(*screen), "Đặt món: 788.000đ");
    ASSERT_TRUE(driver.tap("Đặt món: 788.000đ"));
    settle();
    EXPECT_FALSE(lastOrder().contains("VoucherCode"));
}

TEST_F(OrderScreen, ThePaymentPopupMarksTheOrdersMethodAndAChoiceRelabelsTheRow) {
    auto screen = openOrderScreen();
    ASSERT_TRUE(driver.tap("Thanh toán qua Open Banking"));
    settle();
    auto popup = shownPopup<quelvo::PaymentCustomView>();
    ASSERT_TRUE(popup);
    // Reads each payment row's isSelected, with unset counted as false, so the mark pattern
    // compares as a vector.
    auto selected = [](const std::vector<quelvo::PaymentTypeData>& rows) {
        std::vector<bool> marks;
        for (const auto& row : rows) marks.push_back(row.isSelected.value_or(false));
        return marks;
    };
    EXPECT_EQ(selected(popup->datas()), (std::vector<bool>{true, false, false})) << "Open Banking, the order's method";

    // Choosing cash on delivery sets PaymentType::pickup, relabels the row, swaps its icon and
    // moves the mark to the third row of the screen's own list.
    ASSERT_TRUE(driver.tap("Thanh toán khi nhận hàng"));
    settle();
    EXPECT_EQ(screen->paymentType(), PaymentType::pickup);
    EXPECT_TRUE(shows("Thanh toán khi nhận hàng"));
    EXPECT_EQ(driver.imageName(*screen->paymentButton()->iconImage()), "ic_payment_cod");
    EXPECT_EQ(selected(screen->datas()), (std::vector<bool>{false, false, true}));

    // Reopening the popup shows the new method marked. Cancelling closes it without changing the
    // method.
    ASSERT_TRUE(driver.tap("Thanh toán khi nhận hàng"));
    settle();
    EXPECT_EQ(selected(shownPopup<quelvo::PaymentCustomView>()->datas()), (std::vector<bool>{false, false, true}));
    ASSERT_TRUE(driver.tap(shownPopup<quelvo::PaymentCustomView>()->cancelButton()));
    settle();
    EXPECT_EQ(screen->paymentType(), PaymentType::pickup) << "closing changes nothing";
}

TEST_F(OrderScreen, TheInvoiceBoxTicksForACustomerWithDetailsAndExplainsItselfOtherwise) {
    auto screen = openOrderScreen();
    auto box = screen->orderInfoView()->buttonExportVat();
    // The signed-in customer has VAT details, so the box ticks and the order sends IsVAT along
    // with the tax code.
    ASSERT_TRUE(driver.tap("Xuất hoá đơn?"));
    EXPECT_EQ(driver.imageName(*box->imageView()), "ic_selected");
    ASSERT_TRUE(driver.tap("Đặt món: 788.000đ"));
    settle();
    EXPECT_EQ(lastOrder()["IsVAT"], true);
    EXPECT_EQ(lastOrder()["VATTaxCode"], "0101234567");
    navigation->popToRootViewController(false);
    settle();

    // Refills the cart and reopens the screen for a customer with IsVAT off and no VatInfor. The
    // tap then only shows the alert, and the box stays unticked and unchecked.
    fillCart();
    auto customer = quelvo::UserService::shared().getDataUser();
    customer.IsVAT = false;
    customer.VatInfor.reset();
    quelvo::UserService::shared().setDataUser(customer);
    screen = openOrderScreen();
    ASSERT_TRUE(driver.tap("Xuất hoá đơn?"));
    EXPECT_TRUE(acknowledge("Vui lòng nhập đầy đủ thông tin VAT"));
    EXPECT_EQ(driver.imageName(*screen->orderInfoView()->buttonExportVat()->imageView()), "ic_non_select");
    EXPECT_FALSE(screen->orderInfoView()->didCheckVat());
}

TEST_F(OrderScreen, TheSummaryLinksOpenThePolicyAndTheVatFormOnALaterTurn) {
    auto screen = openOrderScreen();
    ASSERT_TRUE(driver.tap("Chính sách vận chuyển"));
    // The policy screen is pushed on a later turn. Right after the tap the order screen is still
    // on top, and only settle brings the policy up.
    EXPECT_EQ(top<OrderViewController>(), screen);
    settle();
    ASSERT_TRUE(top<quelvo::TermDeliveryViewController>());
    navigation->popViewController(false);
    settle();
    // The VAT form link behaves the same way: still the order screen at the tap, the form after
    // settle.
    ASSERT_TRUE(driver.tap("Thông tin"));
    EXPECT_EQ(top<OrderViewController>(), screen);
    settle();
    EXPECT_TRUE(top<quelvo::VatViewController>());
}

TEST_F(OrderScreen, AnOrderThatCannotGoIsRefusedBeforeAnyRequest) {
    struct Case {
        const char* name;
        std::function<void(OrderScreen&)> arrange;
        bool pickUp;
        std::string message;
    };
    // Each case breaks one precondition and expects its own alert: the cart, the default address,
    // the store list for pick-up, or the host's review screen or delegate that Open Banking needs.
    const Case cases[] = {
        {"an empty cart", [](OrderScreen&) { CartManager::shared().removeCart(); }, false, "Giỏ hàng của bạn đang trống"},
        {"a delivery without a default address", [](OrderScreen&) { CommonService::shared().removeCustomerData(); },
         false, "Quý khách chưa có địa chỉ nhận hàng"},
        {"a pick-up without a store", [](OrderScreen&) { CommonService::shared().setStores({}); }, true,
         "Vui lòng chọn cửa hàng"},
        {"Open Banking without the host's review screen",
         [](OrderScreen&) { quelvo::Quelvo::setReviewViewController(nullptr); }, false, "Tạo đơn hàng thất bại"},
        {"Open Banking without the host's delegate", [](OrderScreen&) { quelvo::Quelvo::shared().setDelegate(nullptr); },
         false, "Tạo đơn hàng thất bại"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the signed-in customer, the cart and the host before each case, so one case's
        // damage does not reach the next.
        signInWithLists();
        CartManager::shared().removeCart();
        fillCart();
        connectHost();
        c.arrange(*this);
        auto screen = openOrderScreen();
        if (c.pickUp) {
            ASSERT_TRUE(driver.tap(screen->typeOrderView()->iconCheck2()));
        }
        // The refusal comes before any waiting: no overlay, no order request, and the screen stays
        // on top.
        ASSERT_TRUE(driver.tap(screen->orderButton()->button()));
        EXPECT_FALSE(ui::ProgressHUD::isVisible());
        EXPECT_TRUE(acknowledge(c.message));
        EXPECT_EQ(requestsTo("/order/create"), 0);
        EXPECT_EQ(top<OrderViewController>(), screen);
        navigation->popToRootViewController(false);
        settle();
    }
    // Checked after the last pass only, whose cart was filled and was not emptied by the refusal.
    EXPECT_FALSE(CartManager::shared().getDataCart().empty()) << "a refused order keeps the cart";
}

TEST(OrderItemRow, ABindShowsNumberNameQuantityPriceAndOptionAfresh) {
    quelvo::Prices white{.GroupID = 1, .Price = 150000, .Details = std::vector<quelvo::Details>{{.Value = "Trắng"}}};
    quelvo::Prices plain{.GroupID = 2, .Price = 20000, .Details = std::vector<quelvo::Details>{}};
    struct Case {
        quelvo::CartData line;
        int64_t index;
        Texts shown;  // title, price, option ("-" hidden)
    };
    // The price is Price times Quantity, and the number shown is index + 1. For example, 150.000đ
    // × 2 gives 300.000đ. A missing Quantity gives 0đ and no x suffix, and a quantity of 1 also
    // drops the suffix. A missing name leaves two spaces before x3, and empty Details hide the
    // option.
    const Case cases[] = {
        {{.Name = "Áo", .Prices = std::vector{white}, .GroupID = 1, .Quantity = 2}, 0, {"1. Áo x2", "300.000đ", "Trắng"}},
        {{.Name = "Cáp", .Prices = std::vector{plain}, .GroupID = 2}, 3, {"4. Cáp", "0đ", "-"}},
        {{.Prices = std::vector{plain}, .GroupID = 2, .Quantity = 3}, 4, {"5.  x3", "60.000đ", "-"}},
        {{.Name = "Áo", .Prices = std::vector{white}, .GroupID = 1, .Quantity = 1}, 9, {"10. Áo", "150.000đ", "Trắng"}},
    };
    // One cell is bound four times, so each bind has to replace every label and the option's
    // visibility left by the previous bind.
    OrderItemCell cell;
    for (const auto& c : cases) {
        cell.bindData(c.line, c.index);
        EXPECT_EQ((Texts{cell.labelTitle()->text().value_or(""), cell.labelMoney()->text().value_or(""),
                         cell.labelSubTitle()->isHidden() ? "-" : cell.labelSubTitle()->text().value_or("")}),
                  c.shown);
    }
}

}  // namespace
}  // namespace order_test
