/*
 * Checks the payment button row, placed by constraints in a plain screen at a fixed size. The row
 * takes taps on both its label and its icon, and reports each tap through didTap only once a
 * handler is set. Calling setup again swaps the text and icon while the layout keeps its shape.
 */
#include "PickersFixture.hpp"

#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/ViewControllers/Order/Views/PaymentButton.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"

namespace pickers_test {
namespace {

using quelvo::PaymentButton;

// One row in a bar as the order screen places it: by constraints, 60 points high.
class PaymentRow : public PickersFixture {
protected:
    // The row gets no frame of its own, so its size comes only from these constraints, and the
    // label and icon layout is checked at this 160 by 60 size.
    std::shared_ptr<PaymentButton> show() {
        auto row = std::make_shared<PaymentButton>();
        auto screen = std::make_shared<ui::ViewController>();
        screen->view()->addSubview(row);
        layout::make(row, [](layout::Maker& m) {
            m.top.equalToSuperview().offset(200);
            m.leading.equalToSuperview().offset(15);
            m.width.equalTo(160);
            m.height.equalTo(60);
        });
        push(screen);
        return row;
    }
};

TEST_F(PaymentRow, EveryTapAnywhereOnTheRowReportsOnceAndNothingBeforeItIsSet) {
    auto row = show();
    row->setup("Thêm ưu đãi", quelvo::requiredImage("ic_promos"));
    settle();
    ASSERT_TRUE(driver.tap("Thêm ưu đãi")) << "nothing set: the tap is taken and goes nowhere";
    int taps = 0;
    row->didTap = [&] { ++taps; };
    ASSERT_TRUE(driver.tap("Thêm ưu đãi"));
    ASSERT_TRUE(driver.tap(std::static_pointer_cast<ui::View>(row->iconImage())));
    EXPECT_EQ(taps, 2);
}

TEST_F(PaymentRow, SetupReplacesTextAndIconAndALongTextWrapsBesideACentredIcon) {
    auto row = show();
    row->setup("Thanh toán qua Open Banking", quelvo::requiredImage("ic_open_banking"));
    settle();
    EXPECT_EQ(driver.imageName(*row->iconImage()), "ic_open_banking");

    row->setup("Giảm 50.000đ cho đơn hàng từ 300.000đ, áp dụng mọi sản phẩm", nullptr);
    settle();
    EXPECT_TRUE(shows("Giảm 50.000đ cho đơn hàng từ 300.000đ, áp dụng mọi sản phẩm"));
    EXPECT_EQ(driver.imageName(*row->iconImage()), "");
    const auto icon = row->iconImage()->frame();
    // The icon keeps the 30-point ratio width even with no image, so the label's position does not
    // depend on whether an icon is set.
    EXPECT_EQ(icon.width(), quelvo::heightRatio(30)) << "an empty icon keeps its place";
    const auto label = row->labelTitle()->frame();
    EXPECT_GT(label.height(), row->labelTitle()->font().lineHeight() * 1.5) << "wraps";
    // The two vertical centres must agree within one point, so the icon stays centred on the
    // middle of the wrapped label.
    EXPECT_NEAR(icon.midY(), label.midY(), 1);
}

}  // namespace
}  // namespace pickers_test
