/*
 * Builds the order summary: the cart lines in a list that grows to fit them, then a column of
 * total rows and the invoice controls. Every subview comes from a getter that makes it once and
 * keeps it, so the layout code can call the getters in any order. build lays out first, then fills
 * the list from the cart, then shows the totals without a voucher; setupDataWhenUsingPromos later
 * redraws only the totals. Button taps pass through private handlers to the owner's callbacks, and
 * the invoice handler also keeps the checkbox flag and icon in step.
 */
#include "Quelvo/ViewControllers/Order/Views/OrderInfoView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/Reusable/Views/TableView+Reusable.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/ViewControllers/Order/Views/OrderTotals.hpp"
#include "platform/layout/Constraint.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/AttributedString.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TableView.hpp"

namespace quelvo {

namespace {

// Every summary label shares the 15-point system font; leaving text as nullopt is for the labels
// whose text showTotals fills in later.
std::shared_ptr<ui::Label> summaryLabel(const std::shared_ptr<const ui::Color>& color, ui::TextAlignment alignment,
                                        std::optional<std::string> text = std::nullopt) {
    auto label = std::make_shared<ui::Label>();
    label->setText(std::move(text));
    label->setTextColor(color);
    label->setFont(ui::Font::systemFont(15));
    label->setTextAlignment(alignment);
    return label;
}

std::shared_ptr<ui::StackView> summaryRow(const std::vector<std::shared_ptr<ui::View>>& views, double spacing,
                                          ui::StackViewAlignment alignment = ui::StackViewAlignment::fill) {
    auto row = ui::StackView::make(views);
    row->setAxis(ui::Axis::horizontal);
    row->setSpacing(spacing);
    row->setAlignment(alignment);
    row->setDistribution(ui::StackViewDistribution::fill);
    return row;
}

// Used both for the first, unticked icon and by setDidCheckVat, so both states draw from the same
// two images.
std::shared_ptr<const ui::Image> checkImage(bool checked) { return requiredImage(checked ? "ic_selected" : "ic_non_select"); }

// The list of lines grows to show every row whole (a long name wraps onto a second line) instead
// of scrolling inside the summary, which scrolls with the order screen already.
class FittingTableView : public ui::TableView {
public:
    std::function<void(double contentHeight)> didOutgrowBounds;

    // Runs after the base layout, so contentSize reflects the rows just laid out. The half-point
    // margin ignores rounding: with bounds 200 and content 200.3 nothing happens, while content
    // 260 reports 260. The owner raises the height, and the next pass compares against the taller
    // bounds and stops.
    void layoutSubviews() override {
        ui::TableView::layoutSubviews();
        const double needed = contentSize().height;
        if (needed > bounds().height() + 0.5 && didOutgrowBounds) didOutgrowBounds(needed);
    }
};

}  // namespace

OrderInfoView::OrderInfoView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

OrderInfoView::OrderInfoView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

void OrderInfoView::build() {
    setupUI();
    configTableview();
    setupData();
}

// ---- Views, each made on first use.

const std::shared_ptr<ui::TableView>& OrderInfoView::tableView() {
    // Each getter calls buildIfNeeded first and creates its view only on the first call; later
    // calls return the same pointer.
    buildIfNeeded();
    if (!tableView_) {
        auto table = std::make_shared<FittingTableView>();
        // The callback holds only a weak reference because the view owns the table, which owns
        // this callback, so a strong capture would keep all of them alive. If the view is gone or
        // the height constraint is not made yet, the report is dropped.
        std::weak_ptr<ui::View> weak = weak_from_this();
        table->didOutgrowBounds = [weak](double contentHeight) {
            auto self = std::static_pointer_cast<OrderInfoView>(weak.lock());
            if (self && self->tableHeight_) self->tableHeight_->setConstant(contentHeight);
        };
        tableView_ = table;
    }
    return tableView_;
}

const std::shared_ptr<ui::Label>& OrderInfoView::labelMoney() {
    buildIfNeeded();
    if (!labelMoney_) labelMoney_ = summaryLabel(Colors::normalTextColor(), ui::TextAlignment::right);
    return labelMoney_;
}

const std::shared_ptr<ui::Label>& OrderInfoView::labelTotalAmount() {
    buildIfNeeded();
    if (!labelTotalAmount_) labelTotalAmount_ = summaryLabel(Colors::mainColor(), ui::TextAlignment::left);
    return labelTotalAmount_;
}

const std::shared_ptr<ui::Label>& OrderInfoView::labelPromosMoney() {
    buildIfNeeded();
    if (!labelPromosMoney_) labelPromosMoney_ = summaryLabel(Colors::customGreenColor(), ui::TextAlignment::right);
    return labelPromosMoney_;
}

const std::shared_ptr<ui::StackView>& OrderInfoView::stackPromos() {
    buildIfNeeded();
    if (!stackPromos_) {
        stackPromos_ = summaryRow(
            {summaryLabel(Colors::customGreenColor(), ui::TextAlignment::natural, "Khuyến mãi"), labelPromosMoney()}, 10);
        // The promo row starts hidden; showOrderTotals shows it only when a discount is passed.
        stackPromos_->setHidden(true);
    }
    return stackPromos_;
}

const std::shared_ptr<ui::Label>& OrderInfoView::labelTotalMoney() {
    buildIfNeeded();
    if (!labelTotalMoney_) labelTotalMoney_ = summaryLabel(Colors::mainColor(), ui::TextAlignment::right);
    return labelTotalMoney_;
}

const std::shared_ptr<ui::Button>& OrderInfoView::buttonTermDelivery() {
    buildIfNeeded();
    if (!buttonTermDelivery_) {
        buttonTermDelivery_ = std::make_shared<ui::Button>();
        buttonTermDelivery_->setTitle("Chính sách vận chuyển");
        buttonTermDelivery_->setTitleColor(Colors::mainColor());
        buttonTermDelivery_->titleLabel()->setFont(ui::Font::systemFont(13));
        // The icon is drawn in the link's colour.
        buttonTermDelivery_->setImage(requiredImage("ic_info")->withRenderingMode(ui::Image::RenderingMode::alwaysTemplate));
        buttonTermDelivery_->imageView()->setContentMode(ui::ContentMode::scaleAspectFit);
        buttonTermDelivery_->imageView()->setTintColor(Colors::mainColor());
        // A left image inset of widthRatio(183) pushes the icon past the title toward the right
        // end of the button, whose width setupOrtherInfo fixes at widthRatio(210).
        buttonTermDelivery_->setImageEdgeInsets({0, widthRatio(183), 0, 0});
        addTarget(*buttonTermDelivery_, ui::ControlEvent::touchUpInside, *this, &OrderInfoView::didTapDeliveryVatButton);
    }
    return buttonTermDelivery_;
}

const std::shared_ptr<ui::Button>& OrderInfoView::buttonExportVat() {
    buildIfNeeded();
    if (!buttonExportVat_) {
        buttonExportVat_ = std::make_shared<ui::Button>();
        buttonExportVat_->setTitle("Xuất hoá đơn?");
        buttonExportVat_->setTitleColor(Colors::black());
        buttonExportVat_->titleLabel()->setFont(ui::Font::systemFont(15));
        buttonExportVat_->setImage(checkImage(false));
        buttonExportVat_->imageView()->setContentMode(ui::ContentMode::scaleAspectFit);
        // The negative inset pulls the checkbox icon widthRatio(10) to the left.
        buttonExportVat_->setImageEdgeInsets({0, -widthRatio(10), 0, 0});
        addTarget(*buttonExportVat_, ui::ControlEvent::touchUpInside, *this, &OrderInfoView::didTapExportVatButton);
    }
    return buttonExportVat_;
}

const std::shared_ptr<ui::Button>& OrderInfoView::buttonVatInfo() {
    buildIfNeeded();
    if (!buttonVatInfo_) {
        buttonVatInfo_ = std::make_shared<ui::Button>();
        buttonVatInfo_->setTitle("Thông tin");
        buttonVatInfo_->setTitleColor(Colors::mainColor());
        ui::TextAttributes underlined;
        // The underline comes from an attributed string set on the title label; the plain title
        // set just above carries the same words.
        underlined.font = ui::Font::systemFont(15).attribute();
        underlined.underlineStyle = ui::UnderlineStyle::single;
        buttonVatInfo_->titleLabel()->setAttributedText(ui::AttributedString("Thông tin", underlined));
        addTarget(*buttonVatInfo_, ui::ControlEvent::touchUpInside, *this, &OrderInfoView::didTapVatInfoButton);
    }
    return buttonVatInfo_;
}

// ---- Layout.

void OrderInfoView::setupUI() {
    addSubview(tableView());
    // The cart's line count is read once here, so the minimum height matches the lines
    // configTableview loads from the same cart. With 3 lines the list is at least 3 ×
    // heightRatio(67) tall; with an empty cart the minimum is 0.
    const auto lines = static_cast<double>(CartManager::shared().getDataCart().size());
    layout::make(tableView(), [](layout::Maker& m) { m.top.leading.trailing.equalToSuperview().inset(heightRatio(15)); });
    // At least a row's planned height per line; more when the rows need it.
    tableHeight_ = layout::make(tableView(), [&](layout::Maker& m) {
        m.height.greaterThanOrEqualTo(heightRatio(67) * lines);
    }).front();
    setupOrtherInfo();
}

// Stacks five rows under the list: subtotal, shipping title with the policy link, the hidden promo
// row, item count with total, and the invoice row. The column hangs 5 below the table and its
// bottom meets this view's bottom, so this view's height is the list plus the column. In the
// invoice row, the empty label after the two fixed-width buttons takes the leftover width and
// keeps them at the leading side.
void OrderInfoView::setupOrtherInfo() {
    auto shippingTitle = summaryLabel(Colors::normalTextColor(), ui::TextAlignment::natural, "Phí vận chuyển");
    auto column = ui::StackView::make({
        summaryRow({summaryLabel(Colors::normalTextColor(), ui::TextAlignment::natural, "Tạm tính"), labelMoney()}, 10),
        summaryRow({shippingTitle, buttonTermDelivery()}, 10),
        stackPromos(),
        summaryRow({labelTotalAmount(), labelTotalMoney()}, 10),
        summaryRow({buttonExportVat(), buttonVatInfo(), std::make_shared<ui::Label>()}, 5, ui::StackViewAlignment::top),
    });
    column->setAxis(ui::Axis::vertical);
    column->setSpacing(5);
    column->setAlignment(ui::StackViewAlignment::fill);
    column->setDistribution(ui::StackViewDistribution::fill);
    addSubview(column);
    auto table = tableView();
    layout::make(column, [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(table).bottom).offset(heightRatio(5));
        m.leading.trailing.equalToSuperview().inset(widthRatio(15));
        m.bottom.equalToSuperview();
    });
    setConstraintWidthAndHeight(*buttonTermDelivery(), widthRatio(210), heightRatio(20));
    setConstraintWidthAndHeight(*buttonExportVat(), widthRatio(125), heightRatio(30));
    setConstraintWidth(*buttonVatInfo(), widthRatio(100));
}

// Loads the cart lines into the provider only here, so this list does not follow later cart
// changes. Rows size themselves from their constraints, starting from an estimate of
// heightRatio(50); this is what lets FittingTableView see the real content height after layout.
void OrderInfoView::configTableview() {
    orderItemProvider_->setData(CartManager::shared().getDataCart());
    auto& table = *tableView();
    table.setAlwaysBounceVertical(true);
    table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::none);
    table.setRowHeight(ui::TableView::automaticDimension);
    table.setEstimatedRowHeight(heightRatio(50));
    register_<OrderItemCell>(table);
    // The member keeps the data source alive as long as the view, and cells are filled through its
    // configureCell hook.
    orderItemDataSource_ = std::make_shared<TableViewDataSource<OrderItemCell, CartData>>(orderItemProvider_);
    std::weak_ptr<ui::View> weak = weak_from_this();
    // The capture is weak for the same cycle reason as the table's callback; once the view is
    // gone, cells are left unbound. The row index goes to the cell, which counts it from 1.
    orderItemDataSource_->configureCell = [weak](const std::shared_ptr<OrderItemCell>& cell, const CartData& line,
                                                 const ui::IndexPath& indexPath) {
        if (!weak.lock()) return;
        cell->bindData(line, indexPath.row());
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    };
    table.setDataSource(orderItemDataSource_);
    table.reloadData();
}

// ---- Totals.

void OrderInfoView::setupData() { showTotals(std::nullopt); }

void OrderInfoView::setupDataWhenUsingPromos(const std::optional<Voucher>& with) { showTotals(with); }

// The subtotal and item count are read from the cart on each call, and the voucher's discount is
// worked out on that subtotal. With a subtotal of 200000 and a discount of 50000, the promo row
// shows 50000 and the total 150000. Without a voucher the promo row is hidden and the total equals
// the subtotal.
void OrderInfoView::showTotals(const std::optional<Voucher>& voucher) {
    const auto& cart = CartManager::shared();
    const double subtotal = cart.totalMoneyAllProduct();
    showOrderTotals(subtotal, cart.totalQuantity(), voucher ? std::optional(voucher->discount(subtotal)) : std::nullopt,
                    *labelMoney(), *labelTotalAmount(), *stackPromos(), *labelPromosMoney(), *labelTotalMoney());
}

// ---- Taps.

void OrderInfoView::setDidCheckVat(bool checked) {
    // The flag and the checkbox icon change only together here, so didCheckVat always matches what
    // the box shows.
    didCheckVat_ = checked;
    buttonExportVat()->setImage(checkImage(checked));
}

void OrderInfoView::didTapDeliveryVatButton() {
    // The callback is copied before it runs, so it can replace or clear itself during the call
    // without destroying the function being executed. An unset callback makes the tap do nothing.
    if (auto tapped = didTapDeliveryTermInfo) tapped();
}

void OrderInfoView::didTapExportVatButton() {
    // The box flips first, so didExportVat sees the new state through didCheckVat(). For a
    // customer whose IsVAT is false, the box is flipped straight back after the callback, so the
    // tap leaves it unchanged on screen.
    setDidCheckVat(!didCheckVat_);
    if (auto tapped = didExportVat) tapped();
    // A customer who has said they have no VAT details cannot ask for an invoice.
    if (UserService::shared().getDataUser().IsVAT == false) setDidCheckVat(!didCheckVat_);
}

void OrderInfoView::didTapVatInfoButton() {
    // The same copy-then-call pattern as the other taps.
    if (auto tapped = didTapVatInfo) tapped();
}

}  // namespace quelvo
