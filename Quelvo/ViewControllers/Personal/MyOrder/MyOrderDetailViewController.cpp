/*
 * Shows one placed order in a scrolling column of sections and offers the actions its state
 * allows. Every view comes from a lazy accessor that makes it once, so setupData can fill labels
 * that the section builders place afterwards. viewDidLoad makes the presenter, then adds the
 * sections in screen order: status header, receiver box, product table, totals, payment method,
 * code and time, and buttons. Cancelling goes through the presenter, whose answers return through
 * onDeleteMyOrderSuccess and onDeleteMyOrderFailed. Paying again and buying again work through the
 * navigation controller.
 */
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderDetailViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/PaymentType.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/String+Utilities.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Extensions/View+LogoBody.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Order/OrderResponse.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailViewController.hpp"
#include "Quelvo/ViewControllers/Order/PaymentHandOff.hpp"
#include "Quelvo/ViewControllers/Order/TermDeliveryViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderDetailPresenter.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/MyOrderInfoView.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TableView.hpp"

#include <algorithm>

namespace quelvo {

namespace {

// Short names for the two weights the labels use.
constexpr auto light = ui::Font::Weight::light;
constexpr auto bold = ui::Font::Weight::bold;

// Leaves the label empty when no text is given.
std::shared_ptr<ui::Label> label(const std::shared_ptr<const ui::Color>& color, double fontSize,
                                 ui::Font::Weight weight, std::optional<std::string> text = std::nullopt) {
    auto made = std::make_shared<ui::Label>();
    made->setTextColor(color);
    made->setFont(ui::Font::systemFont(fontSize, weight));
    made->setText(std::move(text));
    return made;
}

// A section of the detail: rounded, with a thin brand-coloured border.
std::shared_ptr<ui::View> box() {
    auto view = std::make_shared<ui::View>();
    view->layer().setCornerRadius(10);
    view->layer().setBorderWidth(0.5);
    view->layer().setBorderColor(Colors::authenticateColor());
    return view;
}

// Sets only axis and spacing; callers that need alignment or distribution set them afterwards.
std::shared_ptr<ui::StackView> stack(const std::vector<std::shared_ptr<ui::View>>& views, ui::Axis axis,
                                     double spacing) {
    auto made = ui::StackView::make(views);
    made->setAxis(axis);
    made->setSpacing(spacing);
    return made;
}

// An icon of the module's bundle, 20 × 20, before a caption.
std::shared_ptr<ui::StackView> captionRow(const char* icon, const std::string& caption, double fontSize,
                                          double spacing) {
    auto image = std::make_shared<ui::ImageView>(requiredImage(icon));
    image->setContentMode(ui::ContentMode::scaleAspectFit);
    setConstraintWidthAndHeight(*image, heightRatio(20), heightRatio(20));
    return stack({image, label(Colors::authenticateColor(), fontSize, light, caption)}, ui::Axis::horizontal, spacing);
}

// A filled button has the main colour behind white text; an outlined one has a thin border and its
// title in the normal text colour.
std::shared_ptr<ui::Button> button(const std::string& title, bool filled) {
    auto made = std::make_shared<ui::Button>();
    made->setTitle(title);
    made->titleLabel()->setFont(ui::Font::systemFont(16, light));
    made->layer().setCornerRadius(10);
    if (filled) {
        made->setBackgroundColor(Colors::mainColor());
        made->setTitleColor(Colors::white());
    } else {
        made->layer().setBorderWidth(0.5);
        made->layer().setBorderColor(Colors::normalTextColor());
        made->setTitleColor(Colors::normalTextColor());
    }
    return made;
}

// The name of a placed order's payment method; an order without one was paid on receipt.
std::optional<std::string> paymentText(std::optional<int64_t> code) {
    // The first of the three types whose code equals the order's wins; a missing code is compared
    // as 1, and a code matching none leaves the label empty.
    for (auto type : {PaymentType::gateWayTorvane, PaymentType::pickup, PaymentType::billTorvane})
        if (paymentMethod(type) == code.value_or(1)) return title(type);
    return std::nullopt;
}

}  // namespace

// A missing order type is treated as processing, which decides the buttons in setupButtons.
MyOrderDetailViewController::MyOrderDetailViewController(std::optional<OrderData> orderData,
                                                         std::optional<OrderType> orderType)
    : orderData_(std::move(orderData)), orderType_(orderType.value_or(OrderType::processing())) {}

// Built from an archive, the screen has no order data; setupData then falls back to an empty
// order.
MyOrderDetailViewController::MyOrderDetailViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

MyOrderDetailViewController::~MyOrderDetailViewController() = default;

// ---- Views.

const std::shared_ptr<ui::View>& MyOrderDetailViewController::contentView() {
    // Each accessor makes its view on the first call and returns that same view after, so any
    // order of the setup steps reaches one object.
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(Colors::white());
    }
    return contentView_;
}

const std::shared_ptr<ui::ScrollView>& MyOrderDetailViewController::scrollView() {
    if (!scrollView_) scrollView_ = std::make_shared<ui::ScrollView>();
    return scrollView_;
}

const std::shared_ptr<ui::ImageView>& MyOrderDetailViewController::backgroundImage() {
    if (!backgroundImage_) {
        backgroundImage_ = std::make_shared<ui::ImageView>(requiredImage("ic_logo_blur"));
        backgroundImage_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return backgroundImage_;
}

const std::shared_ptr<ui::StackView>& MyOrderDetailViewController::contentStackView() {
    if (!contentStackView_) {
        // Centred alignment lets each arranged section keep its own width, so every section below
        // sets one.
        contentStackView_ = stack({}, ui::Axis::vertical, heightRatio(20));
        contentStackView_->setAlignment(ui::StackViewAlignment::center);
        contentStackView_->setDistribution(ui::StackViewDistribution::fill);
    }
    return contentStackView_;
}

const std::shared_ptr<ui::View>& MyOrderDetailViewController::titleHeaderView() {
    if (!titleHeaderView_) {
        titleHeaderView_ = std::make_shared<ui::View>();
        titleHeaderView_->setBackgroundColor(Colors::authenticateColor());
    }
    return titleHeaderView_;
}

const std::shared_ptr<ui::Label>& MyOrderDetailViewController::labelStatusTitle() {
    if (!labelStatusTitle_) labelStatusTitle_ = label(Colors::white(), 16, bold);
    return labelStatusTitle_;
}

const std::shared_ptr<ui::Label>& MyOrderDetailViewController::labelSubTitle() {
    // The subtitle's text is fixed; only the status title changes with the order.
    if (!labelSubTitle_) labelSubTitle_ = label(Colors::white(), 14, light, "cảm ơn bạn đã mua sắm tại Quelvo");
    return labelSubTitle_;
}

const std::shared_ptr<ui::View>& MyOrderDetailViewController::addressInfoView() {
    if (!addressInfoView_) addressInfoView_ = box();
    return addressInfoView_;
}

const std::shared_ptr<ui::Label>& MyOrderDetailViewController::labelTypeBuyProduct() {
    if (!labelTypeBuyProduct_) labelTypeBuyProduct_ = label(Colors::normalTextColor(), 14, light);
    return labelTypeBuyProduct_;
}

const std::shared_ptr<ui::Label>& MyOrderDetailViewController::labelName() {
    if (!labelName_) labelName_ = label(Colors::mainColor(), 15, bold);
    return labelName_;
}

const std::shared_ptr<ui::Label>& MyOrderDetailViewController::labelPhone() {
    if (!labelPhone_) labelPhone_ = label(Colors::authenticateColor(), 14, light);
    return labelPhone_;
}

const std::shared_ptr<ui::Label>& MyOrderDetailViewController::labelAddress() {
    if (!labelAddress_) {
        labelAddress_ = label(Colors::authenticateColor(), 14, light);
        // Zero lines lets a long address wrap.
        labelAddress_->setNumberOfLines(0);
    }
    return labelAddress_;
}

const std::shared_ptr<ui::View>& MyOrderDetailViewController::productInfoView() {
    if (!productInfoView_) productInfoView_ = box();
    return productInfoView_;
}

const std::shared_ptr<ui::Label>& MyOrderDetailViewController::labelProductTitle() {
    if (!labelProductTitle_) labelProductTitle_ = label(Colors::mainColor(), 15, bold, "Thông tin đơn hàng");
    return labelProductTitle_;
}

const std::shared_ptr<ui::TableView>& MyOrderDetailViewController::productTableView() {
    if (!productTableView_) {
        productTableView_ = std::make_shared<ui::TableView>();
        productTableView_->setBackgroundColor(ui::Color::clear());
    }
    return productTableView_;
}

const std::shared_ptr<ui::View>& MyOrderDetailViewController::varAndPriceView() {
    if (!varAndPriceView_) varAndPriceView_ = box();
    return varAndPriceView_;
}

const std::shared_ptr<MyOrderInfoView>& MyOrderDetailViewController::orderInfoView() {
    if (!orderInfoView_) {
        orderInfoView_ = std::make_shared<MyOrderInfoView>();
        orderInfoView_->setBackgroundColor(ui::Color::clear());
    }
    return orderInfoView_;
}

const std::shared_ptr<ui::View>& MyOrderDetailViewController::paymentMethodView() {
    if (!paymentMethodView_) paymentMethodView_ = box();
    return paymentMethodView_;
}

const std::shared_ptr<ui::Label>& MyOrderDetailViewController::labelPaymentMethod() {
    if (!labelPaymentMethod_) {
        labelPaymentMethod_ = label(Colors::authenticateColor(), 14, light);
        // The method name may wrap too.
        labelPaymentMethod_->setNumberOfLines(0);
    }
    return labelPaymentMethod_;
}

const std::shared_ptr<ui::View>& MyOrderDetailViewController::codeView() {
    if (!codeView_) codeView_ = box();
    return codeView_;
}

const std::shared_ptr<ui::Label>& MyOrderDetailViewController::labelCode() {
    if (!labelCode_) labelCode_ = label(Colors::mainColor(), 15, bold);
    return labelCode_;
}

const std::shared_ptr<ui::Label>& MyOrderDetailViewController::labelCreateAt() {
    if (!labelCreateAt_) labelCreateAt_ = label(Colors::normalTextColor(), 14, light);
    return labelCreateAt_;
}

const std::shared_ptr<ui::Button>& MyOrderDetailViewController::buttonPaymentNow() {
    if (!buttonPaymentNow_) {
        buttonPaymentNow_ = button("Thanh toán lại ngay", true);
        // The target is added inside the lazy branch, so each button gets its action once.
        addTarget(*buttonPaymentNow_, ui::ControlEvent::touchUpInside, *this,
                  &MyOrderDetailViewController::didTapPaymentNow);
    }
    return buttonPaymentNow_;
}

const std::shared_ptr<ui::Button>& MyOrderDetailViewController::buttonReBuy() {
    if (!buttonReBuy_) {
        buttonReBuy_ = button("Mua lại", true);
        addTarget(*buttonReBuy_, ui::ControlEvent::touchUpInside, *this, &MyOrderDetailViewController::didTapReBuy);
    }
    return buttonReBuy_;
}

const std::shared_ptr<ui::Button>& MyOrderDetailViewController::buttonCancel() {
    if (!buttonCancel_) {
        buttonCancel_ = button("Huỷ đơn hàng", false);
        addTarget(*buttonCancel_, ui::ControlEvent::touchUpInside, *this, &MyOrderDetailViewController::didTapCancel);
    }
    return buttonCancel_;
}

const std::shared_ptr<ui::Button>& MyOrderDetailViewController::buttonChangePaymentMethod() {
    if (!buttonChangePaymentMethod_) {
        buttonChangePaymentMethod_ = button("Đổi phương thức thanh toán", false);
        addTarget(*buttonChangePaymentMethod_, ui::ControlEvent::touchUpInside, *this,
                  &MyOrderDetailViewController::didTapChangePaymentMethod);
    }
    return buttonChangePaymentMethod_;
}

// ---- Building.

void MyOrderDetailViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    // The presenter gets an aliasing pointer that shares this controller's ownership but points at
    // its MyOrderDetailView base. It keeps that weakly, so presenter_ forms no cycle. This needs
    // the controller to be owned by a shared_ptr.
    presenter_ = std::make_shared<MyOrderDetailPresenter>(
        std::shared_ptr<MyOrderDetailView>(shared_from_this(), static_cast<MyOrderDetailView*>(this)));
    // setupUI must come first: it builds the scroll view and content stack and adds the header.
    // The builders after setupData then append their sections in screen order.
    setupUI();
    setupData();
    setupInfoView();
    setupProductUI();
    setupUIVatAndPriceView();
    setupPaymentMethodAndCodeView();
    setupButtons();
}

void MyOrderDetailViewController::setupUI() {
    headerView()->setTitle("Đơn hàng của tôi");
    // The logo body is placed using the header's frame height as it stands now.
    layoutLogoBody(*view(), headerView()->frame().height(), contentView(), backgroundImage());
    contentView()->addSubview(scrollView());
    scrollView()->addSubview(contentStackView());
    layout::make(scrollView(), [](layout::Maker& m) {
        m.top.leading.trailing.equalToSuperview();
        // The scroll view ends heightRatio(20) above the content view's bottom.
        m.bottom.equalToSuperview().offset(-heightRatio(20));
    });
    layout::make(contentStackView(), [](layout::Maker& m) {
        m.edges.equalToSuperview();
        // Edges pinned to the scroll view give it a content size, and the fixed width keeps
        // scrolling vertical only.
        m.width.equalTo(widthRatio(375));
    });
    setupHeaderTitle();
}

void MyOrderDetailViewController::setupHeaderTitle() {
    contentStackView()->addArrangedSubview(titleHeaderView());
    // The header band is a fixed 375 by 55 box in ratio units; the titles are centred vertically
    // inside it.
    setConstraintWidthAndHeight(*titleHeaderView(), widthRatio(375), heightRatio(55));
    auto titles = stack({labelStatusTitle(), labelSubTitle()}, ui::Axis::vertical, 5);
    titleHeaderView()->addSubview(titles);
    layout::make(titles, [](layout::Maker& m) {
        m.centerY.equalToSuperview();
        m.leading.equalToSuperview().offset(widthRatio(15));
    });
}

void MyOrderDetailViewController::setupInfoView() {
    contentStackView()->addArrangedSubview(addressInfoView());
    // The receiver box is widthRatio(345) wide, like each section below it.
    setConstraintWidth(*addressInfoView(), widthRatio(345));
    auto receiver = stack({labelName(), labelPhone(), labelAddress()}, ui::Axis::vertical, 5);
    auto lines = stack({captionRow("ic_location", "Hình thức mua hàng", 13, 5), labelTypeBuyProduct(),
                        captionRow("ic_location", "Địa chỉ nhận hàng", 13, 5), receiver},
                       ui::Axis::vertical, heightRatio(10));
    // Top and bottom margins of heightRatio(10), 5 on the leading side, none trailing.
    lines->setLayoutMargins({heightRatio(10), 5, heightRatio(10), 0});
    lines->setLayoutMarginsRelativeArrangement(true);
    addressInfoView()->addSubview(lines);
    layout::make(lines, [](layout::Maker& m) {
        m.top.bottom.equalToSuperview();
        // The lines fill the box's height, which makes the box as tall as its content, and sit
        // widthRatio(5) in from each side.
        m.leading.trailing.equalToSuperview().inset(widthRatio(5));
    });
}

void MyOrderDetailViewController::setupProductUI() {
    contentStackView()->addArrangedSubview(productInfoView());
    setConstraintWidth(*productInfoView(), widthRatio(345));
    addSubviews(*productInfoView(), {labelProductTitle(), productTableView()});
    layout::make(labelProductTitle(), [](layout::Maker& m) {
        m.top.leading.trailing.equalToSuperview().inset(widthRatio(10));
    });
    // Counts the order's lines; 0 when the order or its lines are missing.
    const size_t lines = orderData_ && orderData_->OrderDetails ? orderData_->OrderDetails->size() : 0;
    auto title = labelProductTitle();
    layout::make(productTableView(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(title).bottom).offset(heightRatio(10));
        m.leading.trailing.bottom.equalToSuperview().inset(heightRatio(10));
        // The table is sized to its rows: three lines give heightRatio(30) × 3, and an order
        // without lines still keeps one row's height.
        m.height.equalTo(heightRatio(30) * static_cast<double>(std::max<size_t>(lines, 1)));
    });
    configTableView();
}

void MyOrderDetailViewController::configTableView() {
    // A missing order or missing lines give an empty list, so the table shows no rows.
    cartProvider_->setData(orderData_ ? orderData_->OrderDetails.value_or(std::vector<OrderDetail>{})
                                      : std::vector<OrderDetail>{});
    auto& table = *productTableView();
    // The table's height is fixed to its rows, so only the outer scroll view scrolls.
    table.setScrollEnabled(false);
    table.setAlwaysBounceVertical(true);
    // One line a row: the table is as tall as its lines.
    table.setRowHeight(heightRatio(30));
    register_<ProductOrderCell>(table);
    cartDataSource_ = std::make_shared<TableViewDataSource<ProductOrderCell, OrderDetail>>(cartProvider_);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    cartDataSource_->configureCell = [weak](const std::shared_ptr<ProductOrderCell>& cell, const OrderDetail& line,
                                            const ui::IndexPath& indexPath) {
        // The closure holds the controller weakly so the data source does not keep it alive; once
        // it is gone, cells are left unbound.
        if (weak.expired()) return;
        // The row index goes to the cell with its line.
        cell->bindData(line, indexPath.row());
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
        cell->setBackgroundColor(ui::Color::clear());
    };
    table.setDataSource(cartDataSource_);
    table.reloadData();
}

void MyOrderDetailViewController::setupUIVatAndPriceView() {
    contentStackView()->addArrangedSubview(varAndPriceView());
    setConstraintWidth(*varAndPriceView(), widthRatio(345));
    varAndPriceView()->addSubview(orderInfoView());
    // The totals view fills its box edge to edge.
    layout::make(orderInfoView(), [](layout::Maker& m) { m.edges.equalToSuperview(); });
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The push is posted to the main loop and made only if the controller is still alive and
    // inside a navigation controller.
    orderInfoView()->didTapDeliveryTermInfo = [weak] {
        dispatch::main().async([weak] {
            auto self = weak.lock();
            if (auto navigation = self ? self->navigationController() : nullptr)
                navigation->pushViewController(std::make_shared<TermDeliveryViewController>(), true);
        });
    };
}

void MyOrderDetailViewController::setupPaymentMethodAndCodeView() {
    contentStackView()->addArrangedSubview(paymentMethodView());
    contentStackView()->addArrangedSubview(codeView());
    setConstraintWidth(*paymentMethodView(), widthRatio(345));
    setConstraintWidth(*codeView(), widthRatio(345));

    // Caption for the method: the card icon and title, with heightRatio(5) between them.
    auto caption = captionRow("ic_card", "Phương thức thanh toán", 14, heightRatio(5));
    addSubviews(*paymentMethodView(), {caption, labelPaymentMethod()});
    layout::make(caption, [](layout::Maker& m) { m.top.leading.trailing.equalToSuperview().inset(heightRatio(10)); });
    layout::make(labelPaymentMethod(), [&](layout::Maker& m) {
        // The method text hangs under the caption, heightRatio(35) in from the box's leading edge.
        m.leading.equalToSuperview().offset(heightRatio(35));
        m.top.equalTo(layout::anchor(caption).bottom).offset(heightRatio(5));
        m.trailing.bottom.equalToSuperview().inset(heightRatio(10));
    });

    auto codeAndTime = stack({labelCode(), labelCreateAt()}, ui::Axis::vertical, heightRatio(10));
    codeView()->addSubview(codeAndTime);
    // Code and creation time stack inside the box with a heightRatio(10) inset on every side.
    layout::make(codeAndTime, [](layout::Maker& m) { m.edges.equalToSuperview().inset(heightRatio(10)); });
}

void MyOrderDetailViewController::setupButtons() {
    auto buttons = stack({buttonPaymentNow(), buttonReBuy(), buttonChangePaymentMethod(), buttonCancel()},
                         ui::Axis::vertical, heightRatio(10));
    contentStackView()->addArrangedSubview(buttons);
    // All four buttons share one size, widthRatio(330) by heightRatio(40), hidden or not.
    for (auto* each : {&buttonPaymentNow(), &buttonReBuy(), &buttonChangePaymentMethod(), &buttonCancel()})
        setConstraintWidthAndHeight(**each, widthRatio(330), heightRatio(40));

    // Any state other than processing: no paying, cancelling or changing the method.
    if (orderType_.kind != OrderType::Case::processing) {
        buttonPaymentNow()->setHidden(true);
        // Hidden too for an order whose lines name no product: there is nothing to open.
        buttonReBuy()->setHidden(!orderData_ || !orderData_->reBuyProductID());
        buttonCancel()->setHidden(true);
        buttonChangePaymentMethod()->setHidden(true);
        return;
    }
    // False when there is no order, so a processing order without data shows the change-method
    // button.
    const bool openBanking =
        orderData_ && orderData_->PaymentMethod == paymentMethod(PaymentType::billTorvane);
    // A processing order shows cancel and exactly one of pay-now or change-method, never
    // buy-again.
    buttonReBuy()->setHidden(true);
    buttonCancel()->setHidden(false);
    // Only an Open Banking order is paid again through the host, and keeps its method.
    buttonPaymentNow()->setHidden(!openBanking);
    buttonChangePaymentMethod()->setHidden(openBanking);
}

void MyOrderDetailViewController::setupData() {
    // A copy or an empty order, so each field below can fall back on its own.
    const OrderData order = orderData_.value_or(OrderData{});
    // The status title comes from the order type, processing when none was given.
    labelStatusTitle()->setText(orderType_.title());
    // A missing store ID is taken as 1, which shows "Giao tận nơi"; any other ID shows the other
    // caption.
    labelTypeBuyProduct()->setText(order.StoreID.value_or(1) == 1 ? "Giao tận nơi" : "Nhận theo địa chỉ");
    labelName()->setText(order.ShipName);
    labelPhone()->setText(order.Phone);
    labelAddress()->setText(order.ShipAddress);
    labelPaymentMethod()->setText(paymentText(order.PaymentMethod));
    // A missing code leaves the prefix alone.
    labelCode()->setText("Mã đơn hàng " + order.Code.value_or(""));
    // The totals view receives the optional order as it is, not the empty fallback.
    orderInfoView()->setupData(orderData_);
    // An empty string is passed on when the creation time is missing.
    labelCreateAt()->setText(toDateFormat(order.CreatedAt.value_or("")));
}

// ---- Actions.

void MyOrderDetailViewController::didTapPaymentNow() {
    auto navigation = navigationController();
    // Nothing happens outside a navigation controller or when canHandOverForPayment refuses.
    if (!navigation || !canHandOverForPayment()) return;
    const OrderData order = orderData_.value_or(OrderData{});
    // The signed-in customer pays, whoever receives the order.
    const auto customer = UserService::shared().getDataUser();
    // Only five fields are set; the rest keep OrderResponse's defaults.
    OrderResponse response;
    response.OrderCode = order.Code;
    response.OrderDetails = order.OrderDetails;
    response.UserName = customer.FullName;
    response.Phone = customer.Phone;
    response.Voucher = order.Voucher;
    // The payment flow continues on this navigation controller.
    handOverForPayment(response, *navigation);
}

void MyOrderDetailViewController::didTapReBuy() {
    auto navigation = navigationController();
    const auto productID = orderData_ ? orderData_->reBuyProductID() : std::nullopt;
    // Needs both a navigation controller and a product to reopen.
    if (!navigation || !productID) return;
    // Opens the product's detail with nullopt as the second argument.
    navigation->pushViewController(std::make_shared<HomeDetailViewController>(productID, std::nullopt), true);
}

void MyOrderDetailViewController::didTapCancel() {
    // Before viewDidLoad there is no presenter and the tap does nothing. An order without a code
    // sends an empty one, which the presenter answers as a failure on a later turn.
    if (presenter_) presenter_->deleteYourOrder(orderData_ ? orderData_->Code.value_or("") : "");
}

// The button is offered without an action of its own.
void MyOrderDetailViewController::didTapChangePaymentMethod() {}

void MyOrderDetailViewController::onDeleteMyOrderSuccess(const std::optional<std::string>& with) {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // Shows the server's text with only an OK button; OK pops this screen on a later turn if it is
    // still alive and in a navigation controller.
    CommonPopup::showAlertOnlyOk(with.value_or(""), std::nullopt, [weak] {
        dispatch::main().async([weak] {
            auto self = weak.lock();
            if (auto navigation = self ? self->navigationController() : nullptr) navigation->popViewController(true);
        });
    });
}

void MyOrderDetailViewController::onDeleteMyOrderFailed(const std::optional<std::string>&) {
    // The server's text is ignored; the alert always shows this fixed message.
    CommonPopup::showAlertOnlyOk("Mã đơn hàng không tồn tại hoặc trạng thái khác Đang xử lý");
}

}  // namespace quelvo
