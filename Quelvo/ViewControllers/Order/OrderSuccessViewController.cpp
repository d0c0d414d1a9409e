/*
 * Shows a fixed confirmation built from views made on first use and stacked in one centred column,
 * and on its first appearance decides whether to push the payment web page. Each getter makes its
 * view once and returns the same pointer afterwards, so setupUI and the constraint calls that
 * follow it all act on the views already placed in the stack. The two buttons share one style
 * through makeButton, and both remove the ordered items from CartManager before navigating. The
 * order response is read only to take the payment page's URL.
 */
#include "Quelvo/ViewControllers/Order/OrderSuccessViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderViewController.hpp"
#include "Quelvo/ViewControllers/WebView/WebViewController.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// Every caption on this screen has white text; only the font and the line count differ between
// them.
std::shared_ptr<ui::Label> whiteLabel(const ui::Font& font, int lines) {
    auto label = std::make_shared<ui::Label>();
    label->setTextColor(Colors::white());
    label->setFont(font);
    label->setNumberOfLines(lines);
    return label;
}

}  // namespace

OrderSuccessViewController::OrderSuccessViewController(int64_t selectedType, std::optional<OrderResponse> orderResponse,
                                                       std::optional<PaymentType> paymentType)
    : selectedType_(selectedType),
      orderResponse_(std::move(orderResponse)),
      paymentType_(paymentType.value_or(PaymentType::pickup)) {}

// This constructor leaves the member defaults in place (type 1, no response, pickup), so a screen
// made this way never opens the payment page.
OrderSuccessViewController::OrderSuccessViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

// ---- Views, each made on first use.

const std::shared_ptr<ui::ImageView>& OrderSuccessViewController::imageContent() {
    // Made on the first call; setupUI and the size constraints call the getter again and get this
    // same view.
    if (!imageContent_) {
        imageContent_ = std::make_shared<ui::ImageView>(requiredImage("ic_payment_result"));
        imageContent_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return imageContent_;
}

const std::shared_ptr<ui::Label>& OrderSuccessViewController::labelTitle() {
    if (!labelTitle_) labelTitle_ = whiteLabel(ui::Font::boldSystemFont(20), 1);
    return labelTitle_;
}

const std::shared_ptr<ui::Label>& OrderSuccessViewController::labelAddress() {
    if (!labelAddress_) labelAddress_ = whiteLabel(ui::Font::systemFont(15, ui::Font::Weight::light), 0);
    return labelAddress_;
}

const std::shared_ptr<ui::Label>& OrderSuccessViewController::labelTransactionCode() {
    if (!labelTransactionCode_) labelTransactionCode_ = whiteLabel(ui::Font::systemFont(15, ui::Font::Weight::light), 0);
    return labelTransactionCode_;
}

// The action is a member pointer bound to this screen through addTarget; both buttons get the same
// look and differ only in title and action, while their heights are set in setupUI.
std::shared_ptr<ui::Button> OrderSuccessViewController::makeButton(const char* title,
                                                                  void (OrderSuccessViewController::*action)()) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title);
    button->setTitleColor(Colors::authenticateColor());
    button->titleLabel()->setFont(ui::Font::systemFont(14, ui::Font::Weight::light));
    button->setTitleEdgeInsets({0, 10, 0, 10});
    button->setBackgroundColor(Colors::white());
    button->layer().setCornerRadius(5);
    addTarget(*button, ui::ControlEvent::touchUpInside, *this, action);
    return button;
}

const std::shared_ptr<ui::Button>& OrderSuccessViewController::buttonContinue() {
    if (!buttonContinue_) buttonContinue_ = makeButton("Tiếp tục mua hàng", &OrderSuccessViewController::didTapContinue);
    return buttonContinue_;
}

const std::shared_ptr<ui::Button>& OrderSuccessViewController::buttonMyOrder() {
    if (!buttonMyOrder_) buttonMyOrder_ = makeButton("Xem đơn hàng", &OrderSuccessViewController::didTapMyOrder);
    return buttonMyOrder_;
}

// ---- Lifecycle.

void OrderSuccessViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    setupUI();
    setupDataUIPickUpInStore();
}

void OrderSuccessViewController::viewWillAppear(bool animated) {
    BackNavigationVC::viewWillAppear(animated);
    // Only the first time: coming back from the page must leave the two buttons in reach.
    if (hasAppeared_) return;
    // Set before the task is queued, so a second viewWillAppear that comes before the task runs
    // queues no second push.
    hasAppeared_ = true;
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The weak pointer lets a screen that is gone by the next turn open nothing; deferring the
    // push lets the current appearance finish before another screen goes on top.
    dispatch::main().async([weak] {
        if (auto self = std::static_pointer_cast<OrderSuccessViewController>(weak.lock())) self->openPaymentPage();
    });
}

void OrderSuccessViewController::openPaymentPage() {
    // Only the gateway type opens a page; pickup and every other type stay on this screen.
    if (paymentType_ != PaymentType::gateWayTorvane) return;
    auto navigation = navigationController();
    if (!navigation) return;
    // A missing response or a missing Url gives an empty string, and the web page is still pushed
    // with it.
    const std::string url = orderResponse_ ? orderResponse_->Url.value_or("") : "";
    navigation->pushViewController(std::make_shared<WebViewController>(url), true);
}

void OrderSuccessViewController::setupUI() {
    auto buttons = ui::StackView::make({buttonContinue(), buttonMyOrder()});
    buttons->setAxis(ui::Axis::horizontal);
    buttons->setAlignment(ui::StackViewAlignment::fill);
    // Equal filling gives the two buttons the same width inside the row's fixed width.
    buttons->setDistribution(ui::StackViewDistribution::fillEqually);
    buttons->setSpacing(20);

    // The column centres each item at its own size; among its items only the button row gets an
    // explicit width.
    auto column = ui::StackView::make({imageContent(), labelTitle(), labelAddress(), labelTransactionCode(), buttons});
    column->setAxis(ui::Axis::vertical);
    column->setAlignment(ui::StackViewAlignment::center);
    column->setDistribution(ui::StackViewDistribution::fill);
    column->setSpacing(20);
    view()->addSubview(column);
    // Centred in the view with a width-ratio inset of 15 on each side; the image is a 150-by-150
    // square scaled by height ratio, so it keeps its shape on any screen.
    layout::make(column, [](layout::Maker& m) {
        m.center.equalToSuperview();
        m.leading.trailing.equalToSuperview().inset(widthRatio(15));
    });
    setConstraintWidth(*buttons, widthRatio(345));
    setConstraintWidthAndHeight(*imageContent(), heightRatio(150), heightRatio(150));
    setConstraintHeight(*buttonContinue(), heightRatio(25));
    setConstraintHeight(*buttonMyOrder(), heightRatio(25));
}

// The fixed captions: the screen shows neither the address nor the order code.
void OrderSuccessViewController::setupDataUIPickUpInStore() {
    labelTitle()->setText("Đặt hàng thành công");
    labelAddress()->setText("Địa chỉ nhận hàng\n");
    labelTransactionCode()->setText("Mã đơn hàng: ");
}

// ---- Ways out.

void OrderSuccessViewController::didTapContinue() {
    // The ordered lines and voucher are removed before popping; without a navigation controller
    // the cart is still emptied and the screen stays.
    CartManager::shared().removeOrderedCart();
    if (auto navigation = navigationController()) navigation->popToRootViewController(true);
}

void OrderSuccessViewController::didTapMyOrder() {
    CartManager::shared().removeOrderedCart();
    // The order list goes on top of this screen, so going back from it returns here.
    if (auto navigation = navigationController()) navigation->pushViewController(std::make_shared<MyOrderViewController>(), true);
}

}  // namespace quelvo
