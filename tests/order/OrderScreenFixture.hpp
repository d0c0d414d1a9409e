#pragma once

#include "OrderFixture.hpp"

#include "Quelvo/ViewControllers/Order/OrderViewController.hpp"
#include "Quelvo/ViewControllers/Order/Views/CustomAddressOrderView.hpp"
#include "Quelvo/ViewControllers/Order/Views/OrderInfoView.hpp"
#include "Quelvo/ViewControllers/Order/Views/PaymentButton.hpp"
#include "Quelvo/ViewControllers/Order/Views/TypeOrderView.hpp"
#include "Quelvo/ViewControllers/Voucher/VoucherViewController.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/PaddingLabel.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TableView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace order_test {

using Texts = std::vector<std::string>;

// The order screen with a filled cart, for the signed-in customer 101, the host connected.
class OrderScreen : public OrderFixture {
protected:
    void SetUp() override {
        OrderFixture::SetUp();
        signInWithLists();
        fillCart();
        connectHost();
    }
    static std::string orderTitle(quelvo::OrderViewController& screen) {
        return screen.orderButton()->button()->currentTitle().value_or("");
    }
    static std::string receiver(quelvo::OrderViewController& screen) {
        return screen.addressCustomView()->labelAddress()->text().value_or("");
    }
    Texts marks(quelvo::OrderViewController& screen) {
        return {driver.imageName(*screen.typeOrderView()->iconCheck1()),
                driver.imageName(*screen.typeOrderView()->iconCheck2())};
    }
    // Subtotal, item count, amount to pay, then the discount while one shows.
    Texts summary(quelvo::OrderViewController& screen) {
        auto& info = *screen.orderInfoView();
        Texts texts{info.labelMoney()->text().value_or(""), info.labelTotalAmount()->text().value_or(""),
                    info.labelTotalMoney()->text().value_or("")};
        if (!info.stackPromos()->isHidden()) texts.push_back(info.labelPromosMoney()->text().value_or(""));
        return texts;
    }
    // What the top screen presents, as the given popup type.
    template <typename Popup>
    std::shared_ptr<Popup> shownPopup() const {
        return std::dynamic_pointer_cast<Popup>(navigation->topViewController()->presentedViewController());
    }
    // Opens the voucher list from the order screen and taps the row's button.
    void useVoucher(quelvo::OrderViewController& screen, int row, const char* button = "Dùng ngay") {
        ASSERT_TRUE(driver.tap(screen.voucherButton()));
        settle();
        auto list = top<quelvo::VoucherViewController>();
        ASSERT_TRUE(list);
        auto cell = list->tableView()->cellForRow({row, 0});
        ASSERT_TRUE(cell);
        auto title = driver.find([&](const ui::View& view) { return driver.text(view) == button && view.isDescendant(*cell); });
        ASSERT_TRUE(title);
        ASSERT_TRUE(driver.tap(title));
        settle();
        ASSERT_TRUE(top<quelvo::OrderViewController>());
    }
    // Chooses the payment method in the popup by its row's title.
    void choosePayment(quelvo::OrderViewController& screen, const char* title) {
        ASSERT_TRUE(driver.tap(screen.paymentButton()));
        settle();
        ASSERT_TRUE(driver.tap(title));
        settle();
    }
    // Taps the order button and lets the answer arrive.
    void placeOrder(quelvo::OrderViewController& screen) {
        ASSERT_TRUE(driver.tap(screen.orderButton()->button()));
        EXPECT_TRUE(ui::ProgressHUD::isVisible()) << "the screen waits under the overlay";
        settle();
    }

    const std::string defaultLine = "12 Phố Phúc Xá, Phường Phúc Xá, Quận Ba Đình, Thành phố Hà Nội";
};

}  // namespace order_test
