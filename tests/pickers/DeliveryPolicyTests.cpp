/*
 * Pushes the delivery-policy screen above a plain opener and checks its header title and fixed
 * body text. It then checks that the description label grows to fit its text but stays in the
 * upper half of the view. Finally it taps the back item and expects the opener on top again.
 */
#include "PickersFixture.hpp"

#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Order/TermDeliveryViewController.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationItem.hpp"

namespace pickers_test {
namespace {

using quelvo::TermDeliveryViewController;

TEST_F(PickersFixture, TheDeliveryPolicyShowsItsFixedTextAndGoesBack) {
    auto opener = std::make_shared<ui::ViewController>();
    push(opener);
    auto screen = std::make_shared<TermDeliveryViewController>();
    push(screen);
    EXPECT_EQ(screen->headerView()->title(), "Chính sách vận chuyển");
    const std::string expected =
        "Chính sách vận chuyển hàng hóa của Quelvo:\n"
        "- Lâm Đồng, Nha Trang, Bạc Liêu, TP.HCM: 30.000đ\n"
        "* Freeship cho đơn hàng từ 500.000đ tại TP.HCM\n"
        "- Các tỉnh thành khác: 50.000đ\n"
        "\n"
        "* Phí vận chuyển trên áp dụng cho đơn hàng không quá 3kg. Nếu trọng lượng đơn quá 3kg thì cước phí vận chuyển "
        "sẽ được thông báo và xác nhận lại với khách hàng.";
    EXPECT_TRUE(shows(expected));
    const auto label = screen->labelDes();
    // Seven line heights are needed: the six written lines, counting the blank one, plus at least
    // one more from the long weight note wrapping.
    EXPECT_GE(label->frame().height(), 7 * label->font().lineHeight()) << "six lines and the weight note wrapping";
    EXPECT_LT(label->frame().maxY(), screen->view()->frame().height() / 2) << "as tall as its text, no more";

    ASSERT_TRUE(driver.tap(screen->firstNavItem()->leftBarButtonItem()));
    settle();
    EXPECT_EQ(stack().back(), opener);
}

}  // namespace
}  // namespace pickers_test
