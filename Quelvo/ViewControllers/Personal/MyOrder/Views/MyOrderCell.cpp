/*
 * Builds and fills the order card of the order list. Every subview getter calls buildIfNeeded and
 * then creates its view lazily; setupUI, run through build, places those views in the card and
 * configures an inner table that shows each order line with a CartMyOrderCell from cartProvider_.
 * bindData defers to show on the main loop. show fills the labels, swaps the provider's lines,
 * resizes the inner table to one line height per line and asks for sizing again. The rebuy
 * button's tap handler and the inner rows' configure closure hold the cell only weakly.
 */
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/MyOrderCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/String+Utilities.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

#include <algorithm>

namespace quelvo {

namespace {

// Asset shown before a thumbnail loads, when the first line has no thumbnail, and after reuse.
constexpr const char* thumbnailPlaceholder = "img_empty.png";

// Label factory for the card; a lines value of 0 lets the text wrap without limit.
std::shared_ptr<ui::Label> cardLabel(int lines, const std::shared_ptr<const ui::Color>& color, double fontSize,
                                     ui::Font::Weight weight = ui::Font::Weight::regular) {
    auto label = std::make_shared<ui::Label>();
    label->setNumberOfLines(lines);
    label->setTextColor(color);
    label->setFont(ui::Font::systemFont(fontSize, weight));
    return label;
}

// Stack with fill alignment and distribution and the given spacing between its arranged views.
std::shared_ptr<ui::StackView> stack(ui::Axis axis, double spacing) {
    auto made = std::make_shared<ui::StackView>();
    made->setAxis(axis);
    made->setSpacing(spacing);
    made->setAlignment(ui::StackViewAlignment::fill);
    made->setDistribution(ui::StackViewDistribution::fill);
    return made;
}

}  // namespace

MyOrderCell::MyOrderCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : BuiltWhenOwned(style, std::move(reuseIdentifier)) {}

// Ignores the coder and, like the other constructor, does no setup itself.
MyOrderCell::MyOrderCell(const ui::Coder&) {}

const std::shared_ptr<ui::View>& MyOrderCell::containerView() {
    buildIfNeeded();
    if (!containerView_) {
        containerView_ = std::make_shared<ui::View>();
        containerView_->setBackgroundColor(ui::Color::clear());
        // Rounded, thinly bordered card; the clear fill lets the cell's own background show
        // through.
        containerView_->layer().setCornerRadius(10);
        containerView_->layer().setBorderWidth(0.5);
        containerView_->layer().setBorderColor(Colors::mainColor());
    }
    return containerView_;
}

const std::shared_ptr<ui::Label>& MyOrderCell::labelAddress() {
    buildIfNeeded();
    if (!labelAddress_) labelAddress_ = cardLabel(2, Colors::authenticateColor(), 13, ui::Font::Weight::light);
    return labelAddress_;
}

const std::shared_ptr<ui::Label>& MyOrderCell::labelStatus() {
    buildIfNeeded();
    if (!labelStatus_) {
        labelStatus_ = cardLabel(2, Colors::authenticateColor(), 13, ui::Font::Weight::light);
        labelStatus_->setTextAlignment(ui::TextAlignment::center);
    }
    return labelStatus_;
}

const std::shared_ptr<ui::Label>& MyOrderCell::labelCreateDate() {
    buildIfNeeded();
    if (!labelCreateDate_) labelCreateDate_ = cardLabel(0, Colors::normalTextColor(), 13);
    return labelCreateDate_;
}

const std::shared_ptr<ui::Label>& MyOrderCell::labelTotal() {
    buildIfNeeded();
    if (!labelTotal_) labelTotal_ = cardLabel(0, Colors::authenticateColor(), 15);
    return labelTotal_;
}

const std::shared_ptr<ui::Label>& MyOrderCell::labelTotalMoney() {
    buildIfNeeded();
    if (!labelTotalMoney_) {
        labelTotalMoney_ = cardLabel(0, Colors::authenticateColor(), 13);
        labelTotalMoney_->setTextAlignment(ui::TextAlignment::right);
    }
    return labelTotalMoney_;
}

const std::shared_ptr<ui::TableView>& MyOrderCell::tableView() {
    buildIfNeeded();
    if (!tableView_) {
        tableView_ = std::make_shared<ui::TableView>();
        tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::none);
    }
    return tableView_;
}

const std::shared_ptr<ui::ImageView>& MyOrderCell::productImageView() {
    buildIfNeeded();
    if (!productImageView_) {
        productImageView_ = std::make_shared<ui::ImageView>(requiredImage(thumbnailPlaceholder));
        productImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return productImageView_;
}

const std::shared_ptr<CommonButton>& MyOrderCell::buttonReBuy() {
    buildIfNeeded();
    if (!buttonReBuy_) {
        buttonReBuy_ = std::make_shared<CommonButton>();
        buttonReBuy_->setup("Mua lại", 3, 13);
    }
    return buttonReBuy_;
}

const std::shared_ptr<ui::StackView>& MyOrderCell::stackTable() {
    buildIfNeeded();
    if (!stackTable_) stackTable_ = stack(ui::Axis::vertical, 5);
    return stackTable_;
}

const std::shared_ptr<ui::StackView>& MyOrderCell::stackTotal() {
    buildIfNeeded();
    if (!stackTotal_) stackTotal_ = stack(ui::Axis::horizontal, 10);
    return stackTotal_;
}

// Order matters: the card joins the content view before setupReBuyButton adds the button, so the
// button is drawn above the card.
void MyOrderCell::setupUI() {
    configTableView();
    auto icon = std::make_shared<ui::ImageView>(requiredImage("ic_location"));
    icon->setContentMode(ui::ContentMode::scaleAspectFit);
    contentView()->addSubview(containerView());
    // All card content sits in the container; only the rebuy button is placed directly in the
    // content view.
    addSubviews(*containerView(), {icon, labelAddress(), labelStatus(), productImageView(), stackTable(), stackTotal()});
    stackTable()->addArrangedSubview(tableView());
    stackTable()->addArrangedSubview(labelCreateDate());
    stackTotal()->addArrangedSubview(labelTotal());
    stackTotal()->addArrangedSubview(labelTotalMoney());
    setupReBuyButton();

    layout::make(containerView(), [](layout::Maker& m) {
        m.top.leading.trailing.equalToSuperview().inset(heightRatio(15));
        // Below required: a new binding may change the card's height for the turn until the list
        // has sized the row again.
        m.bottom.equalToSuperview().offset(-heightRatio(20)).priority(layout::Priority::high);
    });
    layout::make(icon, [](layout::Maker& m) {
        m.top.leading.equalToSuperview().offset(heightRatio(10));
        m.width.equalTo(heightRatio(25));
        m.height.equalTo(heightRatio(40));
    });
    layout::make(labelAddress(), [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(10));
        m.leading.equalTo(layout::anchor(icon).trailing).offset(5);
        m.height.equalTo(heightRatio(40));
    });
    auto address = labelAddress();
    layout::make(labelStatus(), [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(10));
        m.trailing.equalToSuperview().offset(-heightRatio(10));
        m.leading.equalTo(layout::anchor(address).trailing).offset(10);
        // The status has a fixed width of widthRatio(80), so the address takes whatever width is
        // left between the icon and the status.
        m.width.equalTo(widthRatio(80));
        m.height.equalTo(heightRatio(40));
    });
    layout::make(productImageView(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(address).bottom).offset(heightRatio(15));
        m.leading.equalToSuperview().offset(heightRatio(20));
        // The thumbnail is square and is not tied to the card's bottom, so it does not add to the
        // row's height.
        m.width.height.equalTo(heightRatio(75));
    });
    auto thumbnail = productImageView();
    layout::make(stackTable(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(address).bottom).offset(heightRatio(15));
        m.leading.equalTo(layout::anchor(thumbnail).trailing).offset(widthRatio(10));
        m.trailing.equalToSuperview().offset(-widthRatio(15));
    });
    // These are the initial heights for one line; show later updates the inner table's height to
    // heightRatio(50) per order line.
    setConstraintHeight(*tableView(), heightRatio(50));
    setConstraintHeight(*labelCreateDate(), heightRatio(20));
    auto lines = stackTable();
    layout::make(stackTotal(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(lines).bottom).offset(heightRatio(20));
        m.leading.equalToSuperview().offset(widthRatio(70));
        m.trailing.equalToSuperview().offset(-widthRatio(10));
        // This bottom pin closes the vertical chain that sets the card's height: address (top 10,
        // height 40), a gap of 15, the line stack, a gap of 20, the totals row (30) and an inset
        // of 25. A taller inner table therefore makes a taller card.
        m.bottom.equalToSuperview().offset(-heightRatio(25));
        m.height.equalTo(heightRatio(30));
    });
    // The fixed money width leaves the rest of the totals row to the count label.
    setConstraintWidth(*labelTotalMoney(), widthRatio(100));
}

// In the content view itself, in front of the card and outside it.
void MyOrderCell::setupReBuyButton() {
    contentView()->addSubview(buttonReBuy());
    // The card's bottom sits heightRatio(20) above the content view's bottom and the button's
    // bottom sits heightRatio(5) above it, so the 30-high button straddles the card's lower edge.
    layout::make(buttonReBuy(), [](layout::Maker& m) {
        m.bottom.equalToSuperview().offset(-heightRatio(5));
        m.trailing.equalToSuperview().offset(-heightRatio(25));
        m.width.equalTo(widthRatio(60));
        m.height.equalTo(heightRatio(30));
    });
    // The capture is weak because the cell owns the button, which owns this closure; a strong
    // capture would keep the cell alive through its own button.
    std::weak_ptr<ui::View> weak = weak_from_this();
    buttonReBuy()->didTap = [weak] {
        if (auto self = std::static_pointer_cast<MyOrderCell>(weak.lock())) self->didTapReBuyButton();
    };
}

void MyOrderCell::configTableView() {
    // Starts empty, so the inner table draws no rows until show supplies lines.
    cartProvider_->setData({});
    auto& table = *tableView();
    table.setScrollEnabled(false);
    // A tap on the inner list is a tap on the order's row.
    table.setUserInteractionEnabled(false);
    register_<CartMyOrderCell>(table);
    cartDataSource_ = std::make_shared<TableViewDataSource<CartMyOrderCell, OrderDetail>>(cartProvider_);
    std::weak_ptr<ui::View> weak = weak_from_this();
    cartDataSource_->configureCell = [weak](const std::shared_ptr<CartMyOrderCell>& cell, const OrderDetail& line,
                                            const ui::IndexPath&) {
        // A row configured after the card is gone is left unbound.
        if (weak.expired()) return;
        cell->bindData(line);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    };
    table.setDataSource(cartDataSource_);
    // shared_from_this needs a shared_ptr that already owns the cell, so this setup cannot run
    // from a constructor. The delegate supplies heightForRowAt for the inner rows.
    table.setDelegate(std::shared_ptr<ui::TableViewDelegate>(shared_from_this(), static_cast<ui::TableViewDelegate*>(this)));
    table.reloadData();
}

void MyOrderCell::bindData(const OrderData& with, const OrderType& type) {
    auto self = std::static_pointer_cast<MyOrderCell>(shared_from_this());
    // The order and the tab are copied into the block, and the strong self keeps the cell alive
    // until the block runs, so the caller's objects may go away first.
    dispatch::main().async([self, order = with, type = type] { self->show(order, type); });
}

void MyOrderCell::show(const OrderData& order, const OrderType& type) {
    // Every part keeps its place, so a missing one leaves its separators side by side.
    labelAddress()->setText(order.ShipAddress.value_or("") + ", " + order.WardName.value_or("") + ", " +
                            order.DistrictName.value_or("") + ", " + order.ProvinceName.value_or(""));
    labelStatus()->setText(type.title());
    // Set on every bind, so a reused row never keeps the last order's button visibility.
    buttonReBuy()->setHidden(type.isHiddenRebuy() || !order.reBuyProductID());
    labelCreateDate()->setText("Ngày đặt: " + toDateFormat(order.CreatedAt.value_or("")));
    // totalQuantity() supplies the count, so 3 gives "Tổng tiền (3 sản phẩm):". The next line's
    // amount is totalPriceDouble() minus Discount: a total of 250000 with Discount 20000 shows
    // formatMoney(230000).
    labelTotal()->setText("Tổng tiền (" + std::to_string(order.totalQuantity()) + " sản phẩm):");
    // Unlike the order detail, the discount comes off whether or not the order names a voucher.
    labelTotalMoney()->setText(formatMoney(order.totalPriceDouble() - order.Discount.value_or(0)));
    const auto& lines = order.OrderDetails;
    // An absent or empty OrderDetails gives no URL, so the placeholder is loaded.
    loadImage(*productImageView(), lines && !lines->empty() ? lines->front().Thumbnail : std::nullopt,
              requiredImage(thumbnailPlaceholder));
    // Absent lines become an empty list, so no row from the previous order survives.
    cartProvider_->setData(lines.value_or(std::vector<OrderDetail>{}));
    tableView()->reloadData();
    // The height never drops below one line: 0 lines keep heightRatio(50), and 3 lines make
    // heightRatio(50) × 3.
    const size_t count = std::max<size_t>(cartProvider_->data().size(), 1);
    updateConstraintHeight(*tableView(), heightRatio(50) * static_cast<double>(count));
    invalidateIntrinsicContentSize();
}

void MyOrderCell::prepareForReuse() {
    BuiltWhenOwned::prepareForReuse();
    // The last order's picture may still be on its way: it must not land on the next one.
    loadImage(*productImageView(), std::nullopt, requiredImage(thumbnailPlaceholder));
}

// Each inner row is heightRatio(50), the same per-line unit that show multiplies, so the rows
// exactly fill the inner table.
std::optional<double> MyOrderCell::heightForRowAt(ui::TableView&, const ui::IndexPath&) { return heightRatio(50); }

void MyOrderCell::didTapReBuyButton() {
    // Calls a copy of the handler, so nothing runs when it is unset, and a handler that reassigns
    // didReBuy does not destroy the one that is running.
    if (auto reBuy = didReBuy) reBuy();
}

}  // namespace quelvo
