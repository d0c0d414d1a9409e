/*
 * Runs the order confirmation screen: a scrolling column of sections (order type, receiver or
 * store, order summary) above a fixed bottom bar holding the payment method, the voucher and the
 * order button. Views are made on first use; those with callbacks capture the screen weakly, and
 * pushes of other screens are deferred to a later turn of the main loop. The choices live in
 * selectedType_, storeData_, paymentType_, voucher_ and datas_; didTapOrderButton checks them with
 * refusal(), shows loading and hands them to OrderPresenter. The presenter's answers come back
 * through the OrderView methods, which replay them on the main loop and either hand a billTorvane
 * order to the host or push the success screen.
 */
#include "Quelvo/ViewControllers/Order/OrderViewController.hpp"
#include "Quelvo/ViewControllers/Order/PaymentHandOff.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Constants.hpp"
#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Extensions/View+ScrollingBody.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Order/OrderResponse.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Quelvo.hpp"
#include "Quelvo/QuelvoDelegatePresenter.hpp"
#include "Quelvo/ViewControllers/Address/CreateAddressViewController.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Order/OrderPresenter.hpp"
#include "Quelvo/ViewControllers/Order/OrderSuccessViewController.hpp"
#include "Quelvo/ViewControllers/Order/TermDeliveryViewController.hpp"
#include "Quelvo/ViewControllers/Order/VatViewController.hpp"
#include "Quelvo/ViewControllers/Order/Views/CustomAddressOrderView.hpp"
#include "Quelvo/ViewControllers/Order/Views/OrderInfoView.hpp"
#include "Quelvo/ViewControllers/Order/Views/PaymentButton.hpp"
#include "Quelvo/ViewControllers/Order/Views/PaymentCustomView.hpp"
#include "Quelvo/ViewControllers/Order/Views/PopupStore.hpp"
#include "Quelvo/ViewControllers/Order/Views/TypeOrderView.hpp"
#include "Quelvo/ViewControllers/Voucher/VoucherViewController.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "Quelvo/Views/PaddingLabel.hpp"
#include "Quelvo/Views/PopUpAddress.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

constexpr const char* orderFailedMessage = "Tạo đơn hàng thất bại";
constexpr const char* noVoucherTitle = "Thêm ưu đãi";

// What a callback holding the screen weakly acts on: the screen while it lives, none after.
std::shared_ptr<OrderViewController> alive(const std::weak_ptr<ui::ViewController>& weak) {
    // static_pointer_cast assumes the weak pointer came from this class's weak_from_this, which
    // every caller in this file passes.
    return std::static_pointer_cast<OrderViewController>(weak.lock());
}

std::shared_ptr<PaddingLabel> sectionTitle(const char* text) {
    auto label = std::make_shared<PaddingLabel>();
    label->setText(text);
    label->setTextColor(Colors::authenticateColor());
    label->setBackgroundColor(Colors::colorSilverGround());
    label->setFont(ui::Font::boldSystemFont(15));
    label->setEdgeInset({0, widthRatio(15), 0, 0});
    return label;
}

std::shared_ptr<PaymentButton> paymentRow(const std::string& title, const char* image) {
    auto row = std::make_shared<PaymentButton>();
    row->setup(title, requiredImage(image));
    return row;
}

// The store a pick-up starts with: the nearest one, as the cache holds them now.
std::optional<StoreData> firstStore() {
    // An empty cache gives none; a pick-up is then refused by refusal() until a store is chosen in
    // the popup.
    const auto stores = CommonService::shared().getStores();
    if (stores.empty()) return std::nullopt;
    return stores.front();
}

}  // namespace

// Both start values are taken at construction, so stores cached later are not picked up until the
// customer chooses one in the store popup.
OrderViewController::OrderViewController() : datas_(Constants::Order::datasType()), storeData_(firstStore()) {}

OrderViewController::OrderViewController(const ui::Coder& coder)
    : BackNavigationVC(coder), datas_(Constants::Order::datasType()), storeData_(firstStore()) {}

OrderViewController::~OrderViewController() = default;

// ---- Views, each made on first use.

const std::shared_ptr<ui::View>& OrderViewController::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(Colors::colorSilverGround());
    }
    return contentView_;
}

const std::shared_ptr<ui::ScrollView>& OrderViewController::scrollView() {
    if (!scrollView_) scrollView_ = std::make_shared<ui::ScrollView>();
    return scrollView_;
}

const std::shared_ptr<ui::StackView>& OrderViewController::contentStackView() {
    if (!contentStackView_) {
        contentStackView_ = std::make_shared<ui::StackView>();
        contentStackView_->setAxis(ui::Axis::vertical);
        contentStackView_->setAlignment(ui::StackViewAlignment::center);
        contentStackView_->setDistribution(ui::StackViewDistribution::fill);
        contentStackView_->setSpacing(0);
    }
    return contentStackView_;
}

const std::shared_ptr<PaddingLabel>& OrderViewController::labelTypeOrder() {
    if (!labelTypeOrder_) labelTypeOrder_ = sectionTitle("Hình thức mua hàng");
    return labelTypeOrder_;
}

const std::shared_ptr<TypeOrderView>& OrderViewController::typeOrderView() {
    if (!typeOrderView_) {
        typeOrderView_ = std::make_shared<TypeOrderView>();
        typeOrderView_->setBackgroundColor(Colors::white());
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        // The two taps only switch selectedType_ and redraw the address view; storeData_ is kept,
        // so switching back to pick-up shows the same store.
        typeOrderView_->didTapDelivery = [weak] {
            auto self = alive(weak);
            if (!self) return;
            self->selectedType_ = deliveryType;
            self->addressCustomView()->setupUIDeliveryType();
        };
        typeOrderView_->didTapPickUpAtStore = [weak] {
            auto self = alive(weak);
            if (!self) return;
            self->selectedType_ = pickUpType;
            self->addressCustomView()->setupUIPickUp(self->storeData_);
        };
    }
    return typeOrderView_;
}

const std::shared_ptr<PaddingLabel>& OrderViewController::labelInfoCustomer() {
    if (!labelInfoCustomer_) labelInfoCustomer_ = sectionTitle("Thông tin người nhận");
    return labelInfoCustomer_;
}

const std::shared_ptr<CustomAddressOrderView>& OrderViewController::addressCustomView() {
    if (!addressCustomView_) {
        addressCustomView_ = std::make_shared<CustomAddressOrderView>();
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        // The same tap opens the store chooser or the address chooser, depending on selectedType_
        // at the moment of the tap.
        addressCustomView_->didTapChange = [weak] {
            if (auto self = alive(weak)) self->didTapChangeAddressButton();
        };
    }
    return addressCustomView_;
}

const std::shared_ptr<PaddingLabel>& OrderViewController::labelInfoOrder() {
    if (!labelInfoOrder_) labelInfoOrder_ = sectionTitle("Thông tin đơn hàng");
    return labelInfoOrder_;
}

const std::shared_ptr<OrderInfoView>& OrderViewController::orderInfoView() {
    if (!orderInfoView_) {
        orderInfoView_ = std::make_shared<OrderInfoView>();
        orderInfoView_->setBackgroundColor(Colors::white());
    }
    return orderInfoView_;
}

const std::shared_ptr<ui::View>& OrderViewController::bottomView() {
    if (!bottomView_) {
        bottomView_ = std::make_shared<ui::View>();
        bottomView_->setBackgroundColor(Colors::white());
    }
    return bottomView_;
}

const std::shared_ptr<PaymentButton>& OrderViewController::paymentButton() {
    if (!paymentButton_) {
        // The row keeps this title until a method is chosen in the popup, which replaces the title
        // and the icon.
        paymentButton_ = paymentRow("Thanh toán qua Open Banking", "ic_open_banking");
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        paymentButton_->didTap = [weak] {
            if (auto self = alive(weak)) self->didTapPaymentButton();
        };
    }
    return paymentButton_;
}

const std::shared_ptr<PaymentButton>& OrderViewController::voucherButton() {
    if (!voucherButton_) {
        voucherButton_ = paymentRow(noVoucherTitle, "ic_promos");
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        voucherButton_->didTap = [weak] {
            if (auto self = alive(weak)) self->didTapVoucherButton();
        };
    }
    return voucherButton_;
}

const std::shared_ptr<CommonButton>& OrderViewController::orderButton() {
    if (!orderButton_) {
        orderButton_ = std::make_shared<CommonButton>();
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        orderButton_->didTap = [weak] {
            if (auto self = alive(weak)) self->didTapOrderButton();
        };
    }
    return orderButton_;
}

// ---- Lifecycle and layout.

void OrderViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    // The presenter gets an aliasing shared_ptr that shares this screen's ownership while pointing
    // at its OrderView base, so the presenter's weak_ptr expires exactly when the screen does.
    // shared_from_this needs the screen itself to be owned by a shared_ptr.
    presenter_ = std::make_shared<OrderPresenter>(
        std::shared_ptr<OrderView>(shared_from_this(), static_cast<OrderView*>(this)));
    setupUI();
    // Runs after setupUI, so orderInfoView() returns the view already placed in the column.
    handleOrderItemAction();
}

void OrderViewController::viewWillAppear(bool animated) {
    BackNavigationVC::viewWillAppear(animated);
    // The address form or the chooser may have changed the default while this screen was covered.
    if (selectedType_ == deliveryType) addressCustomView()->setupUIDeliveryType();
}

void OrderViewController::setupUI() {
    headerView()->setTitle("Xác nhận đơn hàng");
    layoutScrollingBody(*view(), headerView()->frame().height(), contentView(), scrollView(), contentStackView(),
                        bottomView());
    setConstraintHeight(*bottomView(), heightRatio(130));
    setupBottomView();

    auto& column = *contentStackView();
    column.addArrangedSubview(labelTypeOrder());
    column.addArrangedSubview(typeOrderView());
    column.addArrangedSubview(labelInfoCustomer());
    // Adds the address view between its title and labelInfoOrder; arranged subviews appear in the
    // order they are added, so this call must stay at this point.
    setupInfoCustomerView();
    column.addArrangedSubview(labelInfoOrder());
    column.addArrangedSubview(orderInfoView());
    setConstraintWidth(*orderInfoView(), widthRatio(375));
    setConstraintWidth(*typeOrderView(), widthRatio(375));
    // The three section titles share one size: 375 by width ratio and 35 by height ratio.
    for (auto* title : {labelTypeOrder().get(), labelInfoCustomer().get(), labelInfoOrder().get()})
        setConstraintWidthAndHeight(*title, widthRatio(375), heightRatio(35));
}

void OrderViewController::setupInfoCustomerView() {
    contentStackView()->addArrangedSubview(addressCustomView());
    setConstraintWidth(*addressCustomView(), widthRatio(375));
}

void OrderViewController::setupBottomView() {
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(Colors::mainColor());
    setConstraintWidth(*separator, 1);
    // The one-point separator divides the payment row from the voucher row.
    auto rows = ui::StackView::make({paymentButton(), separator, voucherButton()});
    rows->setAxis(ui::Axis::horizontal);
    rows->setAlignment(ui::StackViewAlignment::fill);
    rows->setDistribution(ui::StackViewDistribution::fill);
    rows->setSpacing(5);
    addSubviews(*bottomView(), {orderButton(), rows});
    layout::make(rows, [](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(10));
        m.leading.trailing.equalToSuperview().inset(widthRatio(15));
    });
    auto voucherRow = voucherButton();
    // With the two rows tied to the same width under plain filling, they split the space left
    // after the separator and the 5-point spacings into equal halves.
    layout::make(paymentButton(), [&](layout::Maker& m) { m.width.equalTo(voucherRow); });
    layout::make(orderButton(), [&](layout::Maker& m) {
        // The order button is 45 high and sits below the rows, inset 20 from the bottom and both
        // sides (the side inset also uses heightRatio).
        m.height.equalTo(heightRatio(45));
        m.top.equalTo(layout::anchor(rows).bottom).offset(heightRatio(10));
        m.bottom.leading.trailing.equalToSuperview().inset(heightRatio(20));
    });
    // The first amount shown is the cart's full total, with no voucher applied.
    showAmountToPay(CartManager::shared().totalMoneyAllProduct());
}

// Each change of voucher calls this again, so the button always shows the amount after the current
// discount.
void OrderViewController::showAmountToPay(double amount) { orderButton()->setup("Đặt món: " + formatMoney(amount)); }

void OrderViewController::handleOrderItemAction() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // Wraps a factory into a tap callback that builds and pushes the screen on a later turn, only
    // while this screen and its navigation controller still exist; the pushed screen is made
    // inside the task, not at the moment of the tap.
    auto pushLater = [weak](auto make) {
        return [weak, make] {
            dispatch::main().async([weak, make] {
                auto self = alive(weak);
                auto navigation = self ? self->navigationController() : nullptr;
                if (navigation) navigation->pushViewController(make(), true);
            });
        };
    };
    auto& summary = *orderInfoView();
    summary.didTapDeliveryTermInfo = pushLater([] { return std::make_shared<TermDeliveryViewController>(); });
    summary.didTapVatInfo = pushLater([] { return std::make_shared<VatViewController>(); });
    summary.didExportVat = [weak] {
        if (auto self = alive(weak)) self->didExportVat();
    };
}

void OrderViewController::didExportVat() {
    // The alert is shown only when the saved user's IsVAT compares equal to false; the invoice
    // choice in orderInfoView is left as it is.
    if (UserService::shared().getDataUser().IsVAT == false)
        CommonPopup::showAlertOnlyOk("Vui lòng nhập đầy đủ thông tin VAT");
}

// ---- Receiver or store.

void OrderViewController::didTapChangeAddressButton() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    if (selectedType_ == pickUpType) {
        // The chosen store, none included, replaces storeData_ and the view; none then makes
        // refusal() ask for a store.
        PopupStore::showPopup([weak](std::optional<StoreData> store) {
            auto self = alive(weak);
            if (!self) return;
            self->storeData_ = store;
            self->addressCustomView()->setupUIPickUp(store);
        });
        return;
    }
    // The three callbacks are: open the address form on a later turn, make a chosen address the
    // default, and nothing. After the form, viewWillAppear redraws the receiver.
    PopUpAddress::showAlert(
        [weak] {
            dispatch::main().async([weak] {
                auto self = alive(weak);
                auto navigation = self ? self->navigationController() : nullptr;
                if (navigation) navigation->pushViewController(std::make_shared<CreateAddressViewController>(), true);
            });
        },
        [weak](std::optional<int64_t> addressID) {
            auto self = alive(weak);
            // A gone screen or a missing ID sends nothing; the view is redrawn only once
            // onCheckSetIsDefaultSuccess comes back.
            if (self && addressID) self->presenter_->requestSetDefaultAddress(*addressID);
        },
        [] {});
}

// ---- Voucher.

void OrderViewController::didTapVoucherButton() {
    auto list = std::make_shared<VoucherViewController>();
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    list->useNow = [weak](std::optional<Voucher> voucher) {
        // The chosen voucher is applied on a later turn of the main loop, only if the screen still
        // exists.
        dispatch::main().async([weak, voucher = std::move(voucher)] {
            if (auto self = alive(weak)) self->didChooseVoucher(voucher);
        });
    };
    if (auto navigation = navigationController()) navigation->pushViewController(list, true);
}

void OrderViewController::clearVoucher() {
    voucher_.reset();
    orderInfoView()->setupDataWhenUsingPromos(std::nullopt);
    showAmountToPay(CartManager::shared().totalMoneyAllProduct());
    voucherButton()->setup(noVoucherTitle, requiredImage("ic_promos"));
}

void OrderViewController::didChooseVoucher(const std::optional<Voucher>& voucher) {
    // No voucher clears the held voucher, the summary, the amount and the row's title.
    if (!voucher) return clearVoucher();
    const double subtotal = CartManager::shared().totalMoneyAllProduct();
    // A missing minimum counts as 0, so any subtotal qualifies; with a minimum of 200000 and a
    // subtotal of 150000 the alert shows and everything is cleared.
    if (subtotal < voucher->ProductAmoutMin.value_or(0)) {
        CommonPopup::showAlertOnlyOk("Không đủ điều kiện sử dụng");
        // The cart's voucher stays: the list still marks it as chosen.
        return clearVoucher();
    }
    voucher_ = voucher;
    CartManager::shared().setVoucher(voucher);
    orderInfoView()->setupDataWhenUsingPromos(voucher);
    // Type 1 takes the "ic_gift" icon and any other type "ic_shipping1"; a voucher without a name
    // leaves the row's title empty.
    voucherButton()->setup(voucher->Name.value_or(""), requiredImage(voucher->Type == 1 ? "ic_gift" : "ic_shipping1"));
    // The discount is worked out from the subtotal: with a subtotal of 300000 and a discount of
    // 50000 the button shows 250000.
    showAmountToPay(subtotal - voucher->discount(subtotal));
}

// ---- Payment method.

void OrderViewController::didTapPaymentButton() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    PaymentCustomView::showPopupPaymentGateway(
        datas_,
        [weak](std::optional<PaymentType> type, std::optional<std::vector<PaymentTypeData>> rows) {
            // A cancelled popup (no type or no rows) or a gone screen changes nothing; the screen
            // is checked again inside the task, since it may go in between.
            if (!type || !rows || !alive(weak)) return;
            dispatch::main().async([weak, type, rows = std::move(*rows)] {
                auto self = alive(weak);
                if (!self) return;
                // The rows returned by the popup replace datas_, so the next opening shows the
                // popup as it was last left.
                self->datas_ = rows;
                self->paymentType_ = type;
                const PaymentTypeData row = quelvo::paymentType(*type);
                self->paymentButton()->setup(row.title.value_or(""), row.icon);
            });
        },
        // The popup marks the method the order has now.
        paymentType_);
}

// ---- Placing the order.

std::optional<std::string> OrderViewController::refusal() const {
    // Checked in this order, and only the first failing reason is shown: an empty cart, a delivery
    // without a default address, a pick-up without a store, then a billTorvane order the host
    // cannot take. None means the order may be sent.
    if (CartManager::shared().getDataCart().empty()) return "Giỏ hàng của bạn đang trống";
    if (selectedType_ == deliveryType && !CommonService::shared().defaultAddress())
        return OrderPresenter::noAddressMessage;
    if (selectedType_ != deliveryType && !storeData_) return "Vui lòng chọn cửa hàng";
    // An order the host cannot take for payment is not sent at all.
    if (paymentType_ == PaymentType::billTorvane && !canHandOverForPayment()) return orderFailedMessage;
    return std::nullopt;
}

void OrderViewController::didTapOrderButton() {
    // The receiver shown is the receiver ordered.
    if (selectedType_ == deliveryType) addressCustomView()->setupUIDeliveryType();
    if (auto reason = refusal()) {
        CommonPopup::showAlertOnlyOk(*reason);
        return;
    }
    // showLoading pairs with the hideLoading in each answer; the presenter answers every request
    // once.
    showLoading();
    // The invoice choice is read from the summary at tap time, not stored on the screen.
    presenter_->requestOrder(voucher_, paymentType_, selectedType_, storeData_, orderInfoView()->didCheckVat());
}

void OrderViewController::onCheckCreateOrderFail(const std::optional<std::string>& with) {
    // The answer is replayed on the main loop; the strong pointer keeps the screen alive until the
    // alert is shown, even if it was popped meanwhile.
    auto self = std::static_pointer_cast<OrderViewController>(shared_from_this());
    dispatch::main().async([self, message = with] {
        self->hideLoading();
        CommonPopup::showAlertOnlyOk(message.value_or(orderFailedMessage));
    });
}

void OrderViewController::onCheckCreateOrderSuccess(const OrderResponse& with) {
    auto self = std::static_pointer_cast<OrderViewController>(shared_from_this());
    dispatch::main().async([self, response = with] {
        self->hideLoading();
        // A Message in an accepted answer is only shown as an alert: no success screen follows and
        // the cart stays as it is.
        if (response.Message) {
            CommonPopup::showAlertOnlyOk(*response.Message);
            return;
        }
        // Without a payment type the loading ends and the screen stays; billTorvane goes to the
        // host, and every other type gets the success screen with the same type and response.
        if (!self->paymentType_) return;
        if (*self->paymentType_ == PaymentType::billTorvane) return self->handOverToHost(response);
        if (auto navigation = self->navigationController())
            navigation->pushViewController(
                std::make_shared<OrderSuccessViewController>(self->selectedType_, response, self->paymentType_), true);
    });
}

// The host takes the order for payment: its delegate gets the order, its review screen takes this
// screen's place on the stack.
void OrderViewController::handOverToHost(const OrderResponse& response) {
    // The cart is emptied before the checks, since the order already exists on the server either
    // way.
    CartManager::shared().removeOrderedCart();
    auto navigation = navigationController();
    // The host let go of its review screen (or stopped listening) while the order was on its way:
    // the order is placed and the cart emptied, but this screen stays.
    if (!navigation || !canHandOverForPayment()) return;
    const UserData customer = UserService::shared().getDataUser();
    // A copy of the response gets the customer's name, phone and the held voucher before it is
    // handed over.
    OrderResponse order = response;
    order.UserName = customer.FullName;
    order.Phone = customer.Phone;
    order.Voucher = voucher_;
    handOverForPayment(order, *navigation);
    // The screen leaves its parent only after the navigation controller has been passed to
    // handOverForPayment.
    removeFromParent();
}

void OrderViewController::onCheckSetIsDefaultSuccess() {
    // The redraw reads the cache, which the presenter has already updated before calling.
    auto self = std::static_pointer_cast<OrderViewController>(shared_from_this());
    dispatch::main().async([self] {
        // A customer who switched to pick-up meanwhile keeps the store on screen.
        if (self->selectedType_ == deliveryType) self->addressCustomView()->setupUIDeliveryType();
    });
}

}  // namespace quelvo
