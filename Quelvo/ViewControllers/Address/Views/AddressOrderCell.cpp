/*
 * Builds and fills a row of the address chooser. The constructor runs awakeFromNib, which places
 * the card, adds the check icon and the column, and stacks four lines: name with phone, type badge
 * with street, the area line and the default note. Every label is made on first access through one
 * helper that sets its font and colour. bindData sets the mark, the texts, the badge and the note.
 */
#include "Quelvo/ViewControllers/Address/Views/AddressOrderCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/ViewControllers/Address/AreaTitle.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

std::shared_ptr<ui::Label> label(const ui::Font& font, const std::shared_ptr<const ui::Color>& color) {
    auto made = std::make_shared<ui::Label>();
    made->setFont(font);
    made->setTextColor(color);
    return made;
}

// Makes a horizontal pair, 20 points apart and aligned at the top. fillProportionally shares the
// width in proportion to each view's own size.
std::shared_ptr<ui::StackView> pair(const std::shared_ptr<ui::View>& first, const std::shared_ptr<ui::View>& second) {
    auto row = ui::StackView::make({first, second});
    row->setAxis(ui::Axis::horizontal);
    row->setSpacing(20);
    row->setAlignment(ui::StackViewAlignment::top);
    row->setDistribution(ui::StackViewDistribution::fillProportionally);
    return row;
}

}  // namespace

AddressOrderCell::AddressOrderCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : AddressCardCell(style, std::move(reuseIdentifier)) {
    // During construction, the setupUI call in awakeFromNib resolves to AddressOrderCell's own
    // version, even when a subclass overrides it.
    AddressOrderCell::awakeFromNib();
}

AddressOrderCell::AddressOrderCell(const ui::Coder&) : AddressOrderCell() {}

void AddressOrderCell::awakeFromNib() {
    AddressCardCell::awakeFromNib();
    setupUI();
}

const std::shared_ptr<ui::Label>& AddressOrderCell::labelName() {
    if (!labelName_) labelName_ = label(ui::Font::boldSystemFont(16), Colors::mainColor());
    return labelName_;
}

const std::shared_ptr<ui::Label>& AddressOrderCell::labelPhone() {
    if (!labelPhone_) labelPhone_ = label(ui::Font::boldSystemFont(16), Colors::mainColor());
    return labelPhone_;
}

const std::shared_ptr<ui::Label>& AddressOrderCell::labelTypeAddress() {
    if (!labelTypeAddress_) {
        labelTypeAddress_ = label(ui::Font::systemFont(15), Colors::white());
        labelTypeAddress_->setTextAlignment(ui::TextAlignment::center);
        labelTypeAddress_->setBackgroundColor(Colors::mainColor());
        // Clipping lets the rounded corners cut the badge's background; the radius scales with the
        // screen width.
        labelTypeAddress_->layer().setCornerRadius(widthRatio(10));
        labelTypeAddress_->setClipsToBounds(true);
    }
    return labelTypeAddress_;
}

const std::shared_ptr<ui::Label>& AddressOrderCell::labelAddress() {
    if (!labelAddress_) {
        labelAddress_ = label(ui::Font::systemFont(15, ui::Font::Weight::light), Colors::normalTextColor());
        labelAddress_->setTextAlignment(ui::TextAlignment::left);
    }
    return labelAddress_;
}

const std::shared_ptr<ui::Label>& AddressOrderCell::labelAddress2() {
    if (!labelAddress2_) labelAddress2_ = label(ui::Font::systemFont(13, ui::Font::Weight::light), Colors::normalTextColor());
    return labelAddress2_;
}

const std::shared_ptr<ui::Label>& AddressOrderCell::labelSetCurrentAddress() {
    if (!labelSetCurrentAddress_) labelSetCurrentAddress_ = label(ui::Font::systemFont(13), Colors::authenticateColor());
    return labelSetCurrentAddress_;
}

const std::shared_ptr<ui::ImageView>& AddressOrderCell::iconCheck() {
    if (!iconCheck_) {
        iconCheck_ = std::make_shared<ui::ImageView>();
        iconCheck_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return iconCheck_;
}

void AddressOrderCell::setupUI() {
    placeCard();
    addSubviews(*viewContainer(), {contentStackView(), iconCheck()});
    // The icon sits at the card's top-left corner, heightRatio(10) in from each edge, as a
    // heightRatio(25) square.
    layout::make(iconCheck(), [](layout::Maker& m) {
        m.top.leading.equalToSuperview().inset(heightRatio(10));
        m.width.height.equalTo(heightRatio(25));
    });
    auto check = iconCheck();
    layout::make(contentStackView(), [&](layout::Maker& m) {
        m.top.bottom.trailing.equalToSuperview().inset(heightRatio(10));
        m.leading.equalTo(layout::anchor(check).trailing).offset(-widthRatio(10));
    });

    for (const std::shared_ptr<ui::View>& line :
         {std::static_pointer_cast<ui::View>(pair(labelName(), labelPhone())),
          std::static_pointer_cast<ui::View>(pair(labelTypeAddress(), labelAddress())),
          std::static_pointer_cast<ui::View>(labelAddress2()), std::static_pointer_cast<ui::View>(labelSetCurrentAddress())})
        contentStackView()->addArrangedSubview(line);
    // The street label is held to heightRatio(25) and the badge to widthRatio(100) by
    // heightRatio(25), so both halves of the second line stand the same height.
    setConstraintHeight(*labelAddress(), heightRatio(25));
    setConstraintWidthAndHeight(*labelTypeAddress(), widthRatio(100), heightRatio(25));
}

void AddressOrderCell::bindData(const AddressData& with) {
    // An absent flag draws the unselected mark. The note below works differently: an absent flag
    // leaves it untouched.
    const bool isDefault = with.IsDefault.value_or(false);
    iconCheck()->setImage(getImage(ui::Image{}, isDefault ? "ic_selected" : "ic_non_select", &ui::Bundle::module()));
    labelName()->setText(with.CustomerName);
    labelPhone()->setText(with.Phone);
    labelAddress()->setText(with.Address);
    labelAddress2()->setText(areaTitle(with.WardName, with.DistrictName, with.ProvinceName));
    // AddressType 0 shows NHÀ RIÊNG and 1 shows VĂN PHÒNG. Any other value, or none, keeps the
    // badge text from the last address bound to this reused row; for example, a 2 after a 1 still
    // reads VĂN PHÒNG.
    if (with.AddressType == 0) labelTypeAddress()->setText("NHÀ RIÊNG");
    if (with.AddressType == 1) labelTypeAddress()->setText("VĂN PHÒNG");
    // The note is written only when the flag is present: true shows it and false hides it.
    if (with.IsDefault) {
        labelSetCurrentAddress()->setText("Địa chỉ mặc định");
        labelSetCurrentAddress()->setHidden(!*with.IsDefault);
    }
}

}  // namespace quelvo
