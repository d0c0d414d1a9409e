/*
 * Provides the voucher-list table cell: it builds its row lazily, fills it from a Voucher, and
 * routes the tap on its single button. The accessors call buildIfNeeded and then make each subview
 * once. setupUI, run by build, nests these subviews into three stack views inside a bordered,
 * rounded outer row. bindData sets the texts and the icon, and reads the cart's applied voucher to
 * decide whether the button offers "Dùng ngay" or "Dùng sau". didTapUseNowButton later calls the
 * callback that matches that decision.
 */
#include "Quelvo/ViewControllers/Voucher/Views/VoucherCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Voucher/Voucher.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// Every text label in the row uses the light system font; only the colour and size vary.
std::shared_ptr<ui::Label> label(const std::shared_ptr<const ui::Color>& color, double size) {
    auto made = std::make_shared<ui::Label>();
    made->setTextColor(color);
    made->setFont(ui::Font::systemFont(size, ui::Font::Weight::light));
    return made;
}

std::shared_ptr<ui::StackView> stack(const std::vector<std::shared_ptr<ui::View>>& views, ui::Axis axis, double spacing,
                                     ui::StackViewAlignment alignment, ui::StackViewDistribution distribution) {
    auto made = ui::StackView::make(views);
    made->setAxis(axis);
    made->setSpacing(spacing);
    made->setAlignment(alignment);
    made->setDistribution(distribution);
    return made;
}

}  // namespace

VoucherCell::VoucherCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : BuiltWhenOwned(style, std::move(reuseIdentifier)) {}

// An archive-built cell reads nothing from the archive and is set up as a default-style cell with
// an empty reuse identifier.
VoucherCell::VoucherCell(const ui::Coder&) : VoucherCell() {}

std::optional<std::string> VoucherCell::expireDay(const Voucher& voucher) {
    if (!voucher.ExpireDate) return std::nullopt;
    const std::string& text = *voucher.ExpireDate;
    // Leading "T"s are skipped before the day is cut, so "TTabTcd" gives "ab". Text made only of
    // "T"s, or empty text, gives nothing.
    const size_t start = text.find_first_not_of('T');
    if (start == std::string::npos) return std::nullopt;
    // When there is no "T" after start, find returns npos and substr keeps everything to the end,
    // so "abc" gives "abc".
    return text.substr(start, text.find('T', start) - start);
}

const std::shared_ptr<ui::ImageView>& VoucherCell::imageType() {
    buildIfNeeded();
    if (!imageType_) {
        // The icon starts as the shipping icon, and bindData replaces it for each voucher.
        imageType_ = std::make_shared<ui::ImageView>(requiredImage("ic_shipping1"));
        imageType_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return imageType_;
}

const std::shared_ptr<ui::Label>& VoucherCell::labelTitle() {
    buildIfNeeded();
    if (!labelTitle_) labelTitle_ = label(Colors::authenticateColor(), 15);
    return labelTitle_;
}

const std::shared_ptr<ui::Label>& VoucherCell::labelCodeCoupon() {
    buildIfNeeded();
    if (!labelCodeCoupon_) {
        labelCodeCoupon_ = label(Colors::authenticateColor(), 15);
        labelCodeCoupon_->setTextAlignment(ui::TextAlignment::right);
    }
    return labelCodeCoupon_;
}

const std::shared_ptr<ui::Label>& VoucherCell::labelExpriedDay() {
    buildIfNeeded();
    if (!labelExpriedDay_) labelExpriedDay_ = label(Colors::normalTextColor(), 13);
    return labelExpriedDay_;
}

const std::shared_ptr<ui::Label>& VoucherCell::labelAmount() {
    buildIfNeeded();
    if (!labelAmount_) labelAmount_ = label(Colors::authenticateColor(), 14);
    return labelAmount_;
}

const std::shared_ptr<ui::Button>& VoucherCell::buttonUseNow() {
    buildIfNeeded();
    if (!buttonUseNow_) {
        buttonUseNow_ = std::make_shared<ui::Button>();
        buttonUseNow_->setTitle("Dùng ngay");
        buttonUseNow_->setTitleColor(Colors::white());
        buttonUseNow_->titleLabel()->setFont(ui::Font::systemFont(14, ui::Font::Weight::light));
        buttonUseNow_->setBackgroundImage(requiredImage("bg_button_authenticate"));
        // The button has one action, didTapUseNowButton, whichever title it currently shows.
        quelvo::addTarget(*buttonUseNow_, ui::ControlEvent::touchUpInside, *this, &VoucherCell::didTapUseNowButton);
    }
    return buttonUseNow_;
}

void VoucherCell::setupUI() {
    using ui::Axis;
    using ui::StackViewAlignment;
    using ui::StackViewDistribution;
    // Name, code and expiry are stacked evenly in the middle column. The button sits above the
    // count on the right, aligned to the trailing edge, and the kind icon is on the left.
    auto texts = stack({labelTitle(), labelCodeCoupon(), labelExpriedDay()}, Axis::vertical, 0,
                       StackViewAlignment::leading, StackViewDistribution::fillEqually);
    auto actions = stack({buttonUseNow(), labelAmount()}, Axis::vertical, 10, StackViewAlignment::trailing,
                         StackViewDistribution::fill);
    auto row = stack({imageType(), texts, actions}, Axis::horizontal, 10, StackViewAlignment::center,
                     StackViewDistribution::fill);
    // These margins keep the content away from the row's bordered edge.
    row->setLayoutMargins({0, heightRatio(5), widthRatio(5), heightRatio(5)});
    row->setLayoutMarginsRelativeArrangement(true);
    row->layer().setBorderWidth(0.5);
    row->layer().setBorderColor(Colors::mainColor());
    row->layer().setCornerRadius(5);
    contentView()->addSubview(row);
    // The row is inset 5 ratio points at top and bottom and 15 at each side within the content
    // view; both insets use heightRatio.
    layout::make(row, [](layout::Maker& m) {
        m.top.bottom.equalToSuperview().inset(heightRatio(5));
        m.leading.trailing.equalToSuperview().inset(heightRatio(15));
    });
    // The right column is fixed at widthRatio(80), so the middle column takes the remaining width.
    setConstraintWidth(*actions, widthRatio(80));
    setConstraintHeight(*buttonUseNow(), heightRatio(25));
    setConstraintWidthAndHeight(*imageType(), heightRatio(40), heightRatio(40));
}

void VoucherCell::bindData(const Voucher& with) {
    // Type 1 shows the gift icon, and every other value shows the shipping icon.
    imageType()->setImage(requiredImage(with.Type == 1 ? "ic_gift" : "ic_shipping1"));
    labelTitle()->setText(with.Name);
    // When the voucher has no readable expiry day, the label is left as it was.
    if (auto day = expireDay(with)) labelExpriedDay()->setText("Hạn sử dụng: " + *day);
    // A missing count shows as 0, giving "x0   ", and the trailing spaces are part of the text. A
    // missing code shows as "0".
    labelAmount()->setText("x" + std::to_string(with.Available.value_or(0)) + "   ");
    labelCodeCoupon()->setText("Mã coupon: " + with.Code.value_or("0"));
    // Every row is bound under the same applied voucher; a row keeps no mode from its last voucher.
    const auto applied = CartManager::shared().voucherData();
    // The codes are compared as optionals, so two vouchers that both lack a Code also match.
    isUsingLater_ = applied && applied->Code == with.Code;
    buttonUseNow()->setTitle(isUsingLater_ ? "Dùng sau" : "Dùng ngay");
}

void VoucherCell::didTapUseNowButton() {
    // The mode set by the last bindData picks the callback, and the copy keeps it alive if the
    // call replaces it.
    const auto& callback = isUsingLater_ ? didTapUseLater : didTapUseNow;
    if (auto call = callback) call();
}

}  // namespace quelvo
