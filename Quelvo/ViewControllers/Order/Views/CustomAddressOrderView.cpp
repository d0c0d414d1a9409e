/*
 * Builds the "receive" block of the order screen: a row with the customer's name and phone, a
 * caption, and a bordered box holding an address or store name beside a change button. setupUI
 * fills it from the customer record and the cached default address. The owning screen then
 * switches it between two looks. The delivery look has the row hidden and shows the default
 * address; the pick-up look shows the row and the store name in bold. A tap on the change button
 * is passed on to didTapChange when that callback is set.
 */
#include "Quelvo/ViewControllers/Order/Views/CustomAddressOrderView.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Views/PaddingLabel.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// A light 15-point system font shared by the captions and values. setupUIDeliveryType also uses it
// to restore the address label after the pick-up look has made it bold.
ui::Font lightFont() { return ui::Font::systemFont(15, ui::Font::Weight::light); }
constexpr const char* deliveryTitle = "Địa chỉ nhận hàng";
constexpr const char* pickUpTitle = "Chọn một cửa hàng để đặt hàng xác nhận";

// A plain label in the normal text colour, used both for the section caption and for the
// info-field titles.
std::shared_ptr<ui::Label> caption(const char* text) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setTextColor(Colors::normalTextColor());
    label->setFont(lightFont());
    return label;
}

// A caption over a bordered value: the customer's name or phone in the pick-up look.
std::shared_ptr<ui::StackView> infoField(const char* title, const std::optional<std::string>& value) {
    auto field = std::make_shared<PaddingLabel>();
    field->setText(value.value_or(""));
    field->setTextColor(Colors::normalTextColor());
    field->setFont(lightFont());
    field->setEdgeInset({0, 5, 0, widthRatio(10)});
    field->layer().setCornerRadius(5);
    field->layer().setBorderWidth(0.5);
    field->layer().setBorderColor(Colors::mainColor());
    // A missing value shows as an empty bordered box. The fixed height keeps that box from
    // collapsing, so both fields stay the same height.
    setConstraintHeight(*field, heightRatio(25));
    auto stack = ui::StackView::make({caption(title), field});
    stack->setAxis(ui::Axis::vertical);
    stack->setAlignment(ui::StackViewAlignment::fill);
    stack->setDistribution(ui::StackViewDistribution::fill);
    stack->setSpacing(5);
    return stack;
}

// The parts of the address as one line; a missing part keeps its separator.
std::string addressLine(const AddressData& address) {
    // For example, with only Address "A" and ProvinceName "P" set, the line reads "A, , , P".
    return address.Address.value_or("") + ", " + address.WardName.value_or("") + ", " +
           address.DistrictName.value_or("") + ", " + address.ProvinceName.value_or("");
}

}  // namespace

CustomAddressOrderView::CustomAddressOrderView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

// Building from a coder is not supported: this constructor calls fatal.
CustomAddressOrderView::CustomAddressOrderView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

const std::shared_ptr<ui::StackView>& CustomAddressOrderView::stackInfo() {
    buildIfNeeded();
    // The row starts hidden, matching the delivery look, and only setupUIPickUp shows it.
    // fillEqually gives the name and the phone equal widths.
    if (!stackInfo_) {
        stackInfo_ = std::make_shared<ui::StackView>();
        stackInfo_->setAxis(ui::Axis::horizontal);
        stackInfo_->setAlignment(ui::StackViewAlignment::fill);
        stackInfo_->setDistribution(ui::StackViewDistribution::fillEqually);
        stackInfo_->setSpacing(10);
        stackInfo_->setHidden(true);
    }
    return stackInfo_;
}

const std::shared_ptr<ui::Label>& CustomAddressOrderView::labelTitleAddress() {
    buildIfNeeded();
    // The caption starts as the delivery title, and each of the two look-switching methods sets
    // its own title.
    if (!labelTitleAddress_) labelTitleAddress_ = caption(deliveryTitle);
    return labelTitleAddress_;
}

const std::shared_ptr<PaddingLabel>& CustomAddressOrderView::labelAddress() {
    buildIfNeeded();
    if (!labelAddress_) {
        labelAddress_ = std::make_shared<PaddingLabel>();
        // Zero lines lets a long address wrap inside the box instead of being cut short.
        labelAddress_->setNumberOfLines(0);
        labelAddress_->setTextColor(Colors::normalTextColor());
        labelAddress_->setFont(lightFont());
        labelAddress_->setEdgeInset({0, widthRatio(15), 0, 0});
    }
    return labelAddress_;
}

const std::shared_ptr<ui::Button>& CustomAddressOrderView::buttonChangeAddress() {
    buildIfNeeded();
    if (!buttonChangeAddress_) {
        buttonChangeAddress_ = std::make_shared<ui::Button>();
        buttonChangeAddress_->setTitle("Thay đổi");
        buttonChangeAddress_->setTitleColor(Colors::authenticateColor());
        buttonChangeAddress_->titleLabel()->setFont(lightFont());
        // A touch up inside goes to didTapChangeAddressButton, which forwards it to didTapChange.
        addTarget(*buttonChangeAddress_, ui::ControlEvent::touchUpInside, *this,
                  &CustomAddressOrderView::didTapChangeAddressButton);
    }
    return buttonChangeAddress_;
}

void CustomAddressOrderView::setupUI() {
    // The name and phone are read from the customer record only here, so a later change to that
    // record does not update these fields.
    const UserData customer = UserService::shared().getDataUser();
    stackInfo()->addArrangedSubview(infoField("Tên", customer.FullName));
    stackInfo()->addArrangedSubview(infoField("Số điện thoại", customer.Phone));

    auto box = ui::StackView::make({labelAddress(), buttonChangeAddress()});
    box->setAxis(ui::Axis::horizontal);
    box->setAlignment(ui::StackViewAlignment::fill);
    box->setDistribution(ui::StackViewDistribution::fill);
    box->layer().setCornerRadius(10);
    box->layer().setBorderWidth(0.5);
    box->layer().setBorderColor(Colors::mainColor());
    box->setLayoutMargins({heightRatio(10), heightRatio(10), heightRatio(10), widthRatio(5)});
    box->setLayoutMarginsRelativeArrangement(true);
    // The change button has a fixed width of widthRatio(70), and the address label takes the rest
    // of the box.
    setConstraintWidth(*buttonChangeAddress(), widthRatio(70));

    // The row comes first, so in the pick-up look the name and phone sit above the caption and the
    // store box.
    auto block = ui::StackView::make({stackInfo(), labelTitleAddress(), box});
    block->setAxis(ui::Axis::vertical);
    block->setAlignment(ui::StackViewAlignment::fill);
    block->setDistribution(ui::StackViewDistribution::fill);
    block->setSpacing(5);
    block->setBackgroundColor(Colors::white());
    block->setLayoutMargins({heightRatio(10), widthRatio(15), heightRatio(10), widthRatio(15)});
    block->setLayoutMarginsRelativeArrangement(true);
    addSubview(block);
    layout::make(block, [](layout::Maker& m) { m.edges.equalToSuperview(); });
    // The address text is set right away, so the block starts in the delivery look with real
    // content rather than an empty label.
    showDefaultAddress();
}

// The address the order would go to now: the cached default, else the invitation to add one, so
// the block never shows an address that is no longer the default.
void CustomAddressOrderView::showDefaultAddress() {
    auto address = CommonService::shared().defaultAddress();
    labelAddress()->setText(address ? addressLine(*address) : noAddressText);
}

void CustomAddressOrderView::setupUIDeliveryType() {
    // Undoes each pick-up change: it hides the row and restores the caption, font and colour. It
    // then re-reads the default address, so the store name is never left showing.
    stackInfo()->setHidden(true);
    labelTitleAddress()->setText(deliveryTitle);
    labelAddress()->setFont(lightFont());
    labelAddress()->setTextColor(Colors::normalTextColor());
    showDefaultAddress();
}

void CustomAddressOrderView::setupUIPickUp(const std::optional<StoreData>& with) {
    stackInfo()->setHidden(false);
    // No store gives an empty label, and so does a store without a name. The store's address is
    // not shown, only its name.
    labelAddress()->setText(with ? with->StoreName.value_or("") : "");
    labelTitleAddress()->setText(pickUpTitle);
    labelAddress()->setFont(ui::Font::boldSystemFont(15));
    labelAddress()->setTextColor(Colors::authenticateColor());
}

void CustomAddressOrderView::didTapChangeAddressButton() {
    // The callback is copied and called only if it is set. When it is unset, the tap does nothing.
    if (auto tapped = didTapChange) tapped();
}

}  // namespace quelvo
