/*
 * Product detail screen. viewDidLoad shows loading and asks the presenter for the product;
 * onReloadProductData fills the title, the description, the option groups, the picture and the
 * price, then enables the add button. The option chosen in the pushed picker is stored in
 * optionValue_; it sets the unit price, the total and the GroupID that an add writes to
 * CartManager. Callbacks hold the screen weakly and reach it through alive. Keyboard notifications
 * adjust the scroll view's bottom inset.
 */
#include "Quelvo/ViewControllers/Home/HomeDetailViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/Label+Badge.hpp"
#include "Quelvo/Extensions/Label+HTML.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Extensions/View+ScrollingBody.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Cart/CartViewController.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailPresenter.hpp"
#include "Quelvo/ViewControllers/Home/SelectOptionGroupViewController.hpp"
#include "Quelvo/ViewControllers/Home/Views/OrderNoteView.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductAmountCountingView.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductTypeView.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Keyboard.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/NavigationItem.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"
#include "platform/ui/TextField.hpp"

#include <nlohmann/json.hpp>

namespace quelvo {

namespace {

// What a callback holding the screen weakly acts on: the screen while it lives, none after.
std::shared_ptr<HomeDetailViewController> alive(const std::weak_ptr<ui::ViewController>& weak) {
    // The cast is sound only for weak pointers taken from a HomeDetailViewController, as every
    // caller here does.
    return std::static_pointer_cast<HomeDetailViewController>(weak.lock());
}

std::shared_ptr<const ui::Image> moduleImage(std::string_view name) {
    // The image is looked up by name in the module's bundle.
    return getImage(ui::Image{}, name, &ui::Bundle::module());
}

// What "Tiếp tục mua sắm" writes to the console: each line's product, combination, quantity and note.
std::string describeCart(const std::vector<CartData>& lines) {
    // Only the fields a line has are written; absent optionals leave their key out.
    auto list = nlohmann::json::array();
    for (const auto& line : lines) {
        nlohmann::json entry = nlohmann::json::object();
        if (line.ProductID) entry["ProductID"] = *line.ProductID;
        if (line.GroupID) entry["GroupID"] = *line.GroupID;
        if (line.Name) entry["Name"] = *line.Name;
        if (line.Quantity) entry["Quantity"] = *line.Quantity;
        if (line.Note) entry["Note"] = *line.Note;
        list.push_back(std::move(entry));
    }
    // The output is compact, with no indent. The replace handler substitutes invalid UTF-8 instead
    // of letting nlohmann throw on it.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// A product passed in is shown nowhere until viewDidLoad's request answers and replaces it.
HomeDetailViewController::HomeDetailViewController(std::optional<int64_t> productID,
                                                   std::optional<ProductData> productData)
    : productData_(std::move(productData)), productID_(productID) {}

// The coder path leaves the product and its ID empty, so the request goes out with -1.
HomeDetailViewController::HomeDetailViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

// The keyboard observers go with the base screen.
HomeDetailViewController::~HomeDetailViewController() { presenter_.reset(); }

// ---- Views, each made on first use.

const std::shared_ptr<ui::Label>& HomeDetailViewController::labelBadgeNumber() {
    if (!labelBadgeNumber_) labelBadgeNumber_ = makeBadgeLabel();
    return labelBadgeNumber_;
}

const std::shared_ptr<ui::View>& HomeDetailViewController::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(ui::Color::white());
    }
    return contentView_;
}

const std::shared_ptr<ui::ScrollView>& HomeDetailViewController::scrollView() {
    if (!scrollView_) scrollView_ = std::make_shared<ui::ScrollView>();
    return scrollView_;
}

const std::shared_ptr<ui::StackView>& HomeDetailViewController::contentStackView() {
    if (!contentStackView_) {
        contentStackView_ = std::make_shared<ui::StackView>();
        contentStackView_->setAxis(ui::Axis::vertical);
        contentStackView_->setAlignment(ui::StackViewAlignment::center);
        contentStackView_->setDistribution(ui::StackViewDistribution::fill);
        // Centered items need explicit widths, which setupUI gives each one.
        contentStackView_->setSpacing(heightRatio(10));
    }
    return contentStackView_;
}

const std::shared_ptr<ui::ImageView>& HomeDetailViewController::productImage() {
    if (!productImage_) {
        productImage_ = std::make_shared<ui::ImageView>();
        productImage_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return productImage_;
}

const std::shared_ptr<ui::Label>& HomeDetailViewController::labelTitle() {
    if (!labelTitle_) {
        labelTitle_ = std::make_shared<ui::Label>();
        labelTitle_->setTextColor(Colors::authenticateColor());
        // Zero lines lets the title wrap as far as it needs.
        labelTitle_->setNumberOfLines(0);
        labelTitle_->setFont(ui::Font::systemFont(16, ui::Font::Weight::medium));
    }
    return labelTitle_;
}

const std::shared_ptr<ui::ImageView>& HomeDetailViewController::iconFavorite() {
    if (!iconFavorite_) {
        iconFavorite_ = std::make_shared<ui::ImageView>(moduleImage("ic_love_red"));
        iconFavorite_->setHidden(true);
        iconFavorite_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return iconFavorite_;
}

const std::shared_ptr<ui::Label>& HomeDetailViewController::labelPrice() {
    if (!labelPrice_) {
        labelPrice_ = std::make_shared<ui::Label>();
        labelPrice_->setTextColor(Colors::priceColor());
        labelPrice_->setNumberOfLines(0);
        labelPrice_->setFont(ui::Font::systemFont(14, ui::Font::Weight::medium));
    }
    return labelPrice_;
}

const std::shared_ptr<ui::Label>& HomeDetailViewController::labelNote() {
    if (!labelNote_) {
        labelNote_ = std::make_shared<ui::Label>();
        // A fixed caption set above the description text.
        labelNote_->setText("(Mô tả)");
        labelNote_->setTextColor(Colors::normalTextColor());
        labelNote_->setNumberOfLines(0);
        labelNote_->setFont(ui::Font::systemFont(14, ui::Font::Weight::light));
    }
    return labelNote_;
}

const std::shared_ptr<ui::Label>& HomeDetailViewController::labelDes() {
    if (!labelDes_) {
        labelDes_ = std::make_shared<ui::Label>();
        labelDes_->setTextColor(ui::Color::black());
        labelDes_->setNumberOfLines(0);
        labelDes_->setFont(ui::Font::systemFont(14, ui::Font::Weight::medium));
    }
    return labelDes_;
}

const std::shared_ptr<ProductTypeView>& HomeDetailViewController::productTypeView() {
    if (!productTypeView_) productTypeView_ = std::make_shared<ProductTypeView>();
    return productTypeView_;
}

const std::shared_ptr<ProductAmountCountingView>& HomeDetailViewController::amountCountingView() {
    if (!amountCountingView_) amountCountingView_ = std::make_shared<ProductAmountCountingView>();
    return amountCountingView_;
}

const std::shared_ptr<OrderNoteView>& HomeDetailViewController::noteView() {
    if (!noteView_) noteView_ = std::make_shared<OrderNoteView>();
    return noteView_;
}

const std::shared_ptr<ui::View>& HomeDetailViewController::bottomView() {
    if (!bottomView_) {
        bottomView_ = std::make_shared<ui::View>();
        bottomView_->setBackgroundColor(Colors::customGaryColor());
    }
    return bottomView_;
}

const std::shared_ptr<ui::Label>& HomeDetailViewController::labelTotalMoney() {
    if (!labelTotalMoney_) {
        labelTotalMoney_ = std::make_shared<ui::Label>();
        labelTotalMoney_->setTextColor(Colors::authenticateColor());
        labelTotalMoney_->setFont(ui::Font::boldSystemFont(16));
    }
    return labelTotalMoney_;
}

const std::shared_ptr<CommonButton>& HomeDetailViewController::addToCartButton() {
    if (!addToCartButton_) {
        addToCartButton_ = std::make_shared<CommonButton>();
        addToCartButton_->setup("Thêm vào giỏ", 10);
        addToCartButton_->didTap = weakAction(*this, &HomeDetailViewController::addToCartAction);
    }
    return addToCartButton_;
}

// ---- Lifecycle.

void HomeDetailViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    // The aliasing shared_ptr shares the screen's ownership but points at its HomeDetailView part.
    // The presenter keeps it weakly, so an answer that comes after the screen is gone is dropped.
    // shared_from_this requires that a shared_ptr already owns this screen.
    presenter_ = std::make_shared<HomeDetailPresenter>(
        std::shared_ptr<HomeDetailView>(shared_from_this(), static_cast<HomeDetailView*>(this)));
    // Both answers, success and failure, call hideLoading.
    showLoading();
    // A missing ID is sent as -1.
    presenter_->requestProductDetail(productID_.value_or(-1));
    addObsevers();
    setupUI();
    handleSelectOptionView();
    handleTotalAmount();
    // The add button stays disabled until a product has arrived, so a failed request leaves it
    // disabled.
    setAddToCartEnabled(false);
}

void HomeDetailViewController::viewWillAppear(bool animated) {
    BackNavigationVC::viewWillAppear(animated);
    // The cart may have changed on another screen, so the badge is recomputed on every appearance.
    handleUpdateItemCartIcon();
}

void HomeDetailViewController::addObsevers() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        [tapped = weakAction(*this, &HomeDetailViewController::didTapView)](ui::GestureRecognizer&) { tapped(); }));
    observeNotification(ui::keyboardWillShowNotification, [weak](const foundation::Notification& notification) {
        if (auto self = alive(weak)) self->keybordwillshow(notification);
    });
    observeNotification(ui::keyboardWillHideNotification, [weak](const foundation::Notification& notification) {
        if (auto self = alive(weak)) self->keybordwillhide(notification);
    });
}

// ---- Layout.

void HomeDetailViewController::setupUI() {
    // The content is placed under the header inside the scroll view, with the bottom view below.
    layoutScrollingBody(*view(), headerView()->frame().height(), contentView(), scrollView(), contentStackView(),
                        bottomView());
    setupBottomView();

    auto& stack = *contentStackView();
    auto arrange = [&stack](const std::shared_ptr<ui::View>& view, double width) {
        stack.addArrangedSubview(view);
        setConstraintWidth(*view, width);
    };
    stack.addArrangedSubview(productImage());
    // The picture is widthRatio(345) by heightRatio(150) at the top of the stack.
    setConstraintWidthAndHeight(*productImage(), widthRatio(345), heightRatio(150));
    setupTitleView();
    // The texts wrap within the picture's width; the rows span the whole design width.
    arrange(labelPrice(), widthRatio(345));
    arrange(labelNote(), widthRatio(345));
    arrange(labelDes(), widthRatio(345));
    arrange(productTypeView(), widthRatio(375));
    arrange(amountCountingView(), widthRatio(375));
    arrange(noteView(), widthRatio(375));
}

void HomeDetailViewController::setupBottomView() {
    auto title = std::make_shared<ui::Label>();
    title->setText("Tổng số tiền");
    title->setTextAlignment(ui::TextAlignment::left);
    title->setTextColor(Colors::authenticateColor());
    title->setFont(ui::Font::boldSystemFont(16));
    // The caption sits on the left and the amount on the right.
    auto totalRow = ui::StackView::make({title, labelTotalMoney()});
    totalRow->setAxis(ui::Axis::horizontal);
    totalRow->setAlignment(ui::StackViewAlignment::fill);
    totalRow->setDistribution(ui::StackViewDistribution::fill);
    addSubviews(*bottomView(), {totalRow, addToCartButton()});
    layout::make(totalRow, [](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(10));
        m.leading.trailing.equalToSuperview().inset(widthRatio(15));
    });
    layout::make(addToCartButton(), [&](layout::Maker& m) {
        m.height.equalTo(heightRatio(35));
        // The button sits 5 below the total row and heightRatio(25) above the bottom; these two
        // constraints give the bottom view its height.
        m.top.equalTo(layout::anchor(totalRow).bottom).offset(5);
        m.bottom.equalToSuperview().offset(-heightRatio(25));
        m.leading.trailing.equalToSuperview().inset(widthRatio(15));
    });
}

void HomeDetailViewController::setupTitleView() {
    auto titleRow = ui::StackView::make({labelTitle(), iconFavorite()});
    titleRow->setAxis(ui::Axis::horizontal);
    titleRow->setAlignment(ui::StackViewAlignment::top);
    titleRow->setDistribution(ui::StackViewDistribution::fill);
    contentStackView()->addArrangedSubview(titleRow);
    setConstraintWidth(*titleRow, widthRatio(345));
    setConstraintWidthAndHeight(*iconFavorite(), heightRatio(30), heightRatio(30));
}

void HomeDetailViewController::setUpRightBarButton() {
    // The bar places a custom view at its frame's size: the picture and the room the badge overhangs.
    auto container = std::make_shared<ui::View>(ui::Rect{0, 0, heightRatio(25) + widthRatio(10), heightRatio(25)});
    auto cart = std::make_shared<ui::ImageView>(moduleImage("ic_cart_white"));
    cart->setContentMode(ui::ContentMode::scaleAspectFit);
    addSubviews(*container, {labelBadgeNumber(), cart});
    layout::make(cart, [](layout::Maker& m) {
        m.top.leading.bottom.equalToSuperview();
        // The trailing offset keeps the widthRatio(10) on the right free for the badge.
        m.trailing.equalToSuperview().offset(-widthRatio(10));
        m.width.height.equalTo(heightRatio(25));
    });
    container->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        [tapped = weakAction(*this, &HomeDetailViewController::goToCartAction)](ui::GestureRecognizer&) { tapped(); }));
    // With no navigation item, no bar button is set.
    if (auto item = firstNavItem()) {
        auto cartItem = std::make_shared<ui::BarButtonItem>(container);
        item->setRightBarButtonItem(cartItem);
        cartItem->setTintColor(ui::Color::white());
    }
    layout::make(labelBadgeNumber(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(cart).top).offset(-heightRatio(5));
        // The badge is heightRatio(16) square, raised heightRatio(5) above the picture's top and
        // pushed out past its right edge, so it sits on the picture's upper-right corner.
        m.trailing.equalTo(layout::anchor(cart).trailing).offset(heightRatio(15));
        m.width.height.equalTo(heightRatio(16));
    });
}

// ---- Wiring.

void HomeDetailViewController::handleTotalAmount() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The variadic generic lambda fits every callback: the quantity-carrying steps and the
    // argument-less end of editing.
    auto recompute = [weak](auto&&...) {
        if (auto self = alive(weak)) self->updateUITotalMoney();
    };
    auto& stepper = *amountCountingView();
    stepper.didPlus = recompute;
    stepper.didMinus = recompute;
    // A typed quantity counts as soon as editing ends, so the total never shows another one.
    stepper.textFieldDidEndEdit = recompute;
}

void HomeDetailViewController::handleSelectOptionView() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The picker is opened on a later turn of the main loop with the tapped group. Its choice
    // comes back on another later turn, and the screen is re-locked each time.
    productTypeView()->didTap = [weak](std::optional<OptionGroups> group) {
        dispatch::main().async([weak, group = std::move(group)] {
            auto self = alive(weak);
            if (!self) return;
            auto picker = std::make_shared<SelectOptionGroupViewController>(group);
            picker->didSelect = [weak](std::optional<std::string> value) {
                // A picker that returns no value changes nothing.
                if (!value) return;
                dispatch::main().async([weak, value = std::move(*value)] {
                    auto self = alive(weak);
                    if (!self) return;
                    self->optionValue_ = value;
                    self->productTypeView()->reloadOptionValue(value);
                    self->updateUITotalMoney();
                });
            };
            // Outside a navigation controller the picker is built but never shown.
            if (auto navigation = self->navigationController()) navigation->pushViewController(picker, true);
        });
    };
}

void HomeDetailViewController::handleUpdateItemCartIcon() {
    // The badge shows the summed quantity of all cart lines, not the number of lines.
    setBadgeNumber(*labelBadgeNumber(), CartManager::shared().totalQuantity());
}

// There are three cases. With no product the price is 0. A product without option groups uses its
// base price. Otherwise the price is for optionValue_, or for an empty string when no option is
// chosen.
double HomeDetailViewController::unitPrice() const {
    if (!productData_) return 0;
    if (hasNoOptions(productData_->OptionGroups)) return productData_->price();
    return productData_->price(optionValue_.value_or(""));
}

// The price follows the chosen option as the total does: both show what an add puts in the cart.
void HomeDetailViewController::updateUITotalMoney() {
    const double unit = unitPrice();
    labelPrice()->setText(formatMoney(unit));
    // The total is the unit price times the stepper's amount; for example, 25000 × 3 gives 75000
    // before formatting.
    labelTotalMoney()->setText(formatMoney(unit * double(amountCountingView()->getAmount())));
}

void HomeDetailViewController::setAddToCartEnabled(bool enabled) {
    auto& button = *addToCartButton();
    button.setEnabled(enabled);
    // Both the wrapper and its inner button are toggled; half alpha shows the disabled state.
    button.button()->setEnabled(enabled);
    button.setAlpha(enabled ? 1 : 0.5);
}

// ---- Answers of the presenter.

void HomeDetailViewController::onReloadProductData(const ProductData& with) {
    hideLoading();
    productData_ = with;
    // The default is the first value of the first group, so the price, the total and an add use it
    // until the picker picks another.
    optionValue_.reset();
    if (with.OptionGroups && !with.OptionGroups->empty()) {
        const auto& details = with.OptionGroups->front().OptionDetails;
        if (details && !details->empty()) optionValue_ = details->front().OptionValue;
    }
    labelTitle()->setText(with.Name.value_or(""));
    // Parsed once: the markup's own entities are read as part of it, and escaped markup stays text.
    setHTMLFromString(*labelDes(), with.Description.value_or(""));

    const bool hasGroups = !hasNoOptions(with.OptionGroups);
    // The type view shows only when the product has option groups.
    productTypeView()->setHidden(!hasGroups);
    if (hasGroups) productTypeView()->setup(*with.OptionGroups);
    // This runs after productData_ and optionValue_ are set, so the price and total show the
    // default option.
    updateUITotalMoney();

    loadImage(*productImage(), with.Thumbnail, moduleImage("img_empty"));
    setAddToCartEnabled(true);
}

void HomeDetailViewController::onCheckRequestProDuctDetailFailed() {
    hideLoading();
    CommonPopup::showAlertOnlyOk(loadFailureMessage);
}

// ---- Actions.

void HomeDetailViewController::goToCartAction() {
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<CartViewController>(), true);
}

void HomeDetailViewController::addToCartAction() {
    // Before a product arrives there is nothing to add.
    if (!productData_) return;
    // A quantity still being typed is taken first, so the add matches the field.
    view()->endEditing(true);
    const auto& product = *productData_;
    // The line gets the product, the GroupID for the chosen option, the stepper's amount and the
    // note field's text.
    CartManager::shared().addNewCart(product, product.ID, product.getGroupID(optionValue_.value_or("")),
                                     amountCountingView()->getAmount(),
                                     noteView()->noteTextField()->text().value_or(""));
    handleUpdateItemCartIcon();
    // The popup's first action holds the screen strongly, so the cart can still be pushed from
    // this screen after the popup closes; the push happens on a later turn.
    auto self = std::static_pointer_cast<HomeDetailViewController>(shared_from_this());
    CommonPopup::showAlertWith(
        "Đặt hàng", "Tiếp tục mua sắm", "Đã thêm sản phẩm vào giỏ hàng",
        [self] { dispatch::main().async([self] { self->goToCartAction(); }); },
        [] {
            // The second action only logs the cart as JSON.
            foundation::Console::shared().print("CartManager: " + describeCart(CartManager::shared().getDataCart()));
        });
}

void HomeDetailViewController::didTapView() { view()->endEditing(true); }

void HomeDetailViewController::keybordwillshow(const foundation::Notification& notification) {
    auto frame = notification.userInfoValue<ui::Rect>(ui::keyboardFrameEndUserInfoKey);
    if (!frame) return;
    // The bottom inset becomes the keyboard's height plus 20, so the lowest fields can scroll
    // above it. A notification without a frame leaves the inset unchanged.
    scrollView()->setContentInset({0, 0, frame->height() + 20, 0});
}

void HomeDetailViewController::keybordwillhide(const foundation::Notification&) {
    // Hiding the keyboard restores a zero inset.
    scrollView()->setContentInset({0, 0, 0, 0});
}

}  // namespace quelvo
