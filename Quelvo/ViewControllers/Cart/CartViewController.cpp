/*
 * Shows the process-wide cart as a list with a total and an order button, or only the empty
 * picture when the cart has no lines. Each view accessor makes its view on first call. viewDidLoad
 * lays the views out, then configTableView ties a DataProvider to a TableViewDataSource whose
 * configureCell wires each row's callbacks back to this screen through a weak pointer. reloadCart
 * runs on every appearance and after every delete: it clamps quantities, copies the cart into the
 * provider, then refreshes the total, the list and the empty state. Row edits find their line in
 * CartManager by ProductID and GroupID; the total refresh and the removal are posted to the main
 * loop.
 */
#include "Quelvo/ViewControllers/Cart/CartViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Order/OrderViewController.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/QuantityCounter.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/StackView.hpp"

#include <algorithm>

namespace quelvo {

namespace {

// Both captions and the total amount are made here, so they share the cart's text color; the
// amount label then gets right alignment of its own.
std::shared_ptr<ui::Label> totalCaption(const std::string& text, const ui::Font& font) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setTextColor(Colors::authenticateColor());
    label->setFont(font);
    return label;
}

// Fill alignment and fill distribution make the arranged views take the whole stack. In the
// horizontal total row, this puts the captions on the left and the right-aligned amount on the
// right.
std::shared_ptr<ui::StackView> plainStack(const std::vector<std::shared_ptr<ui::View>>& views, ui::Axis axis) {
    auto stack = ui::StackView::make(views);
    stack->setAxis(axis);
    stack->setAlignment(ui::StackViewAlignment::fill);
    stack->setDistribution(ui::StackViewDistribution::fill);
    return stack;
}

}  // namespace

// The provider exists from construction because configTableView seeds it and builds the data
// source on it. Both constructors make it.
CartViewController::CartViewController() : cartProvider_(std::make_shared<DataProvider<CartData>>()) {}

CartViewController::CartViewController(const ui::Coder& coder)
    : BackNavigationVC(coder), cartProvider_(std::make_shared<DataProvider<CartData>>()) {}

CartViewController::~CartViewController() = default;

// ---- Views.

const std::shared_ptr<ui::ImageView>& CartViewController::backgroundImage() {
    if (!backgroundImage_) {
        // A missing picture leaves the empty state blank.
        backgroundImage_ = std::make_shared<ui::ImageView>(getImage(ui::Image{}, "img_empty", &ui::Bundle::module()));
        backgroundImage_->setContentMode(ui::ContentMode::scaleAspectFit);
        // It starts hidden; showEmptyState alone decides when it shows.
        backgroundImage_->setHidden(true);
    }
    return backgroundImage_;
}

const std::shared_ptr<ui::View>& CartViewController::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(Colors::colorSilverGround());
    }
    return contentView_;
}

const std::shared_ptr<ui::TableView>& CartViewController::tableView() {
    if (!tableView_) {
        tableView_ = std::make_shared<ui::TableView>();
        // A clear table lets the content view's silver background show through, around and between
        // the rows.
        tableView_->setBackgroundColor(ui::Color::clear());
    }
    return tableView_;
}

const std::shared_ptr<ui::View>& CartViewController::bottomView() {
    if (!bottomView_) {
        bottomView_ = std::make_shared<ui::View>();
        bottomView_->setBackgroundColor(Colors::customGaryColor());
    }
    return bottomView_;
}

const std::shared_ptr<ui::Label>& CartViewController::labelTotalMoney() {
    if (!labelTotalMoney_) {
        labelTotalMoney_ = totalCaption("", ui::Font::boldSystemFont(16));
        labelTotalMoney_->setTextAlignment(ui::TextAlignment::right);
    }
    return labelTotalMoney_;
}

const std::shared_ptr<CommonButton>& CartViewController::orderButton() {
    if (!orderButton_) {
        orderButton_ = std::make_shared<CommonButton>();
        orderButton_->setup("Đặt hàng", 10);
        orderButton_->didTap = weakAction(*this, &CartViewController::didTappedOrderButton);
    }
    return orderButton_;
}

// ---- Building.

void CartViewController::viewDidLoad() {
    // The base setup runs first; setupUI then reads the header's frame height to place the content
    // just below it.
    BackNavigationVC::viewDidLoad();
    setupUI();
    // This runs after setupUI, so the table it configures is already in the view tree.
    configTableView();
}

void CartViewController::viewWillAppear(bool animated) {
    BackNavigationVC::viewWillAppear(animated);
    // The cart may have changed while this screen was covered, so it is read again each time the
    // screen comes into view.
    reloadCart();
}

void CartViewController::setupUI() {
    view()->addSubview(contentView());
    const double headerHeight = headerView()->frame().height();
    layout::make(contentView(), [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(headerHeight);
        m.leading.trailing.bottom.equalToSuperview();
    });
    contentView()->addSubview(backgroundImage());
    contentView()->addSubview(tableView());
    // The table fills the content view. The empty picture is a heightRatio(200) square, centered
    // and raised heightRatio(50) above the middle.
    layout::make(tableView(), [](layout::Maker& m) { m.edges.equalToSuperview(); });
    layout::make(backgroundImage(), [](layout::Maker& m) {
        m.centerX.equalToSuperview();
        m.centerY.equalToSuperview().offset(-heightRatio(50));
        m.width.height.equalTo(heightRatio(200));
    });
    setupTotalMoneyView();
    // This sets visibility from the cart as it is now; each appearance sets it again through
    // reloadCart.
    showEmptyState();
}

// The total block and the button lie over the lower end of the list.
void CartViewController::setupTotalMoneyView() {
    contentView()->addSubview(bottomView());
    contentView()->addSubview(orderButton());
    // The two captions are stacked vertically on the left of the total row, with the amount on its
    // right. The row sits heightRatio(10) inside the bottom view on every edge.
    auto captions = plainStack({totalCaption("Tổng số tiền", ui::Font::boldSystemFont(15)),
                                totalCaption("(Bao gồm: VAT)", ui::Font::systemFont(15, ui::Font::Weight::light))},
                               ui::Axis::vertical);
    auto total = plainStack({captions, labelTotalMoney()}, ui::Axis::horizontal);
    bottomView()->addSubview(total);
    layout::make(total, [](layout::Maker& m) { m.edges.equalToSuperview().inset(heightRatio(10)); });
    // The bottom view gets no top or bottom constraint. Its height comes from the total row plus
    // the insets. The button holds it 5 above itself, and the button sits heightRatio(25) above
    // the content's bottom.
    layout::make(bottomView(), [](layout::Maker& m) { m.leading.trailing.equalToSuperview(); });
    auto bottom = bottomView();
    layout::make(orderButton(), [&](layout::Maker& m) {
        m.height.equalTo(heightRatio(35));
        m.top.equalTo(layout::anchor(bottom).bottom).offset(5);
        m.bottom.equalToSuperview().offset(-heightRatio(25));
        m.leading.trailing.equalToSuperview().inset(widthRatio(15));
    });
    // This fills the amount label before the first appearance; reloadCart and updateQuantity keep
    // it current after that.
    refreshTotal();
}

void CartViewController::configTableView() {
    // The provider is seeded before the data source is built on it, so the first reloadData
    // already has rows.
    cartProvider_->setData(CartManager::shared().getDataCart());
    auto& table = *tableView();
    table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::none);
    table.setAlwaysBounceVertical(true);
    // Each row is as tall as its content; the estimate (a row's design height) keeps the first
    // layout from making rows that end up out of view.
    table.setRowHeight(ui::TableView::automaticDimension);
    // Worked from a row's constraints: heightRatio(30) top inset, a widthRatio(75) picture and a
    // widthRatio(10) bottom inset give 30 height units plus 85 width units.
    table.setEstimatedRowHeight(heightRatio(30) + widthRatio(85));
    // CartCell is registered with the table before the data source can be asked for any row.
    register_<CartCell>(table);
    cartDataSource_ = std::make_shared<TableViewDataSource<CartCell, CartData>>(cartProvider_);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    cartDataSource_->configureCell = [weak](const std::shared_ptr<CartCell>& cell, const CartData& line,
                                            const ui::IndexPath&) {
        // Once the screen is gone the cell is left unbound and gets no callbacks.
        if (!weak.lock()) return;
        cell->bindData(line);
        // The screen is locked again each time a callback fires, so a row whose screen has closed
        // does nothing.
        auto screen = [weak] { return std::static_pointer_cast<CartViewController>(weak.lock()); };
        // The line is captured as bound. deleteLine and updateQuantity find it again by product
        // and group, so a row whose position shifted after a delete still acts on its own line.
        cell->didDelete = [screen, line] {
            if (auto self = screen()) self->deleteLine(line);
        };
        // Minus and plus share one handler. A missing quantity is ignored.
        auto quantityChanged = [screen, line](std::optional<int64_t> quantity) {
            if (auto self = screen(); self && quantity) self->updateQuantity(line, *quantity);
        };
        cell->didPlus = quantityChanged;
        cell->didMinus = quantityChanged;
        // The cell stores this closure, so the cell itself is captured weakly; a strong capture
        // would make the cell own itself and never be freed.
        cell->textFieldDidEndEdit = [screen, line, row = std::weak_ptr(cell)] {
            auto self = screen();
            auto typedIn = row.lock();
            // The cell has already taken the typed number into its counter by the time this runs,
            // so counterAmount is the value the field now shows.
            if (self && typedIn) self->updateQuantity(line, typedIn->counterAmount());
        };
    };
    table.setDataSource(cartDataSource_);
    table.reloadData();
}

// ---- The cart.

void CartViewController::reloadCart() {
    // Rows keep quantities within 1…100; lines outside (merging adds without a limit) are brought
    // to what the row shows, so the total and the order count what the customer sees.
    auto& cart = CartManager::shared();
    // This is a copy, so writing quantities back does not disturb the loop. No line is removed, so
    // index i stays valid. Examples, with the 1…100 range: 150 is written as 100; a missing
    // Quantity becomes 0, then 1, and is written; 40 is left with no write.
    const auto lines = cart.getDataCart();
    for (size_t i = 0; i < lines.size(); ++i) {
        const int64_t quantity = lines[i].Quantity.value_or(0);
        const int64_t shown = std::clamp(quantity, QuantityCounter::minimum, QuantityCounter::maximum);
        if (!lines[i].Quantity || shown != quantity) cart.updateQuantity(static_cast<int64_t>(i), shown);
    }
    // The provider is read again after the writes, so the rows bind the clamped quantities.
    cartProvider_->setData(cart.getDataCart());
    refreshTotal();
    tableView()->reloadData();
    showEmptyState();
}

void CartViewController::showEmptyState() {
    // One test drives all four views: an empty cart shows only the picture; otherwise the list,
    // the total block and the button show.
    const bool empty = CartManager::shared().getDataCart().empty();
    backgroundImage()->setHidden(!empty);
    tableView()->setHidden(empty);
    bottomView()->setHidden(empty);
    orderButton()->setHidden(empty);
}

// The total's formatting comes from CartManager; the cart's current lines decide the amount.
void CartViewController::refreshTotal() { labelTotalMoney()->setText(CartManager::shared().totalMoneyAllProductTypeString()); }

// This scans a fresh copy of the cart, matching product and group together; a line with the same
// product but another group does not match. If two lines share both, the first one wins.
std::optional<int64_t> CartViewController::cartIndex(const CartData& line) {
    const auto lines = CartManager::shared().getDataCart();
    auto found = std::find_if(lines.begin(), lines.end(), [&](const CartData& each) {
        return each.ProductID == line.ProductID && each.GroupID == line.GroupID;
    });
    if (found == lines.end()) return std::nullopt;
    return static_cast<int64_t>(found - lines.begin());
}

void CartViewController::updateQuantity(const CartData& line, int64_t quantity) {
    // If the line has already been deleted, the cart is left alone, but the total is still
    // refreshed.
    if (auto index = cartIndex(line)) CartManager::shared().updateQuantity(*index, quantity);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The label is updated after the current event has finished. The weak capture means a screen
    // closed in between is skipped.
    dispatch::main().async([weak] {
        if (auto self = std::static_pointer_cast<CartViewController>(weak.lock())) self->refreshTotal();
    });
}

// Found again when the removal runs: a second tap on the same row finds its line gone and removes
// nothing.
void CartViewController::deleteLine(const CartData& line) {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    dispatch::main().async([weak, line] {
        auto self = std::static_pointer_cast<CartViewController>(weak.lock());
        if (!self) return;
        // The index is looked up when the removal runs, not when the tap happened. reloadCart then
        // re-reads the list, the total and the empty state.
        if (auto index = cartIndex(line)) CartManager::shared().deleteItemCart(*index);
        self->reloadCart();
    });
}

void CartViewController::didTappedOrderButton() {
    // Each tap pushes a new order screen; outside a navigation controller nothing happens.
    if (auto navigation = navigationController()) navigation->pushViewController(std::make_shared<OrderViewController>(), true);
}

}  // namespace quelvo
