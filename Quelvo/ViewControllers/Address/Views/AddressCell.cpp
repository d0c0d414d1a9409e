/*
 * Builds and fills a row of the address list. The constructor runs awakeFromNib, which places the
 * shared card and fills its column with three lines made from lazily created labels, two location
 * icons and a filler. bindData then writes the name, the phone, the joined address and the default
 * caption into those labels. The four labels differ only in font and all share the authenticate
 * colour.
 */
#include "Quelvo/ViewControllers/Address/Views/AddressCell.hpp"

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

std::shared_ptr<ui::Label> cardLabel(const ui::Font& font) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(Colors::authenticateColor());
    return label;
}

// Each call makes a new icon, so the two lines each get their own, pinned to the given width and
// height.
std::shared_ptr<ui::ImageView> locationIcon(double width, double height) {
    auto icon = std::make_shared<ui::ImageView>(getImage(ui::Image{}, "ic_location", &ui::Bundle::module()));
    icon->setContentMode(ui::ContentMode::scaleAspectFit);
    setConstraintWidthAndHeight(*icon, width, height);
    return icon;
}

// Lines built here have no inner spacing; the column holding them keeps its own.
std::shared_ptr<ui::StackView> stack(const std::vector<std::shared_ptr<ui::View>>& views, ui::Axis axis,
                                     ui::StackViewAlignment alignment) {
    auto row = ui::StackView::make(views);
    row->setAxis(axis);
    row->setAlignment(alignment);
    row->setDistribution(ui::StackViewDistribution::fill);
    row->setSpacing(0);
    return row;
}

}  // namespace

AddressCell::AddressCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : AddressCardCell(style, std::move(reuseIdentifier)) {
    // Because this runs inside the constructor, the setupUI call in awakeFromNib resolves to
    // AddressCell's own even when a subclass overrides it.
    AddressCell::awakeFromNib();
}

// The coder is not read: the row is built as if from the default style with an empty reuse
// identifier.
AddressCell::AddressCell(const ui::Coder&) : AddressCell() {}

void AddressCell::awakeFromNib() {
    AddressCardCell::awakeFromNib();
    setupUI();
}

const std::shared_ptr<ui::Label>& AddressCell::labelName() {
    if (!labelName_) labelName_ = cardLabel(ui::Font::boldSystemFont(16));
    return labelName_;
}

const std::shared_ptr<ui::Label>& AddressCell::labelPhone() {
    if (!labelPhone_) labelPhone_ = cardLabel(ui::Font::systemFont(13));
    return labelPhone_;
}

const std::shared_ptr<ui::Label>& AddressCell::labelAddress() {
    if (!labelAddress_) labelAddress_ = cardLabel(ui::Font::systemFont(13));
    return labelAddress_;
}

const std::shared_ptr<ui::Label>& AddressCell::labelSetCurrentAddress() {
    if (!labelSetCurrentAddress_) labelSetCurrentAddress_ = cardLabel(ui::Font::systemFont(13));
    return labelSetCurrentAddress_;
}

void AddressCell::setupUI() {
    placeCard();
    viewContainer()->addSubview(contentStackView());
    layout::make(contentStackView(), [](layout::Maker& m) { m.edges.equalToSuperview().inset(heightRatio(10)); });

    // In line one, the name sits above the phone on the left and a heightRatio(30) square icon
    // sits on the right, centred vertically.
    auto nameAndPhone = stack({labelName(), labelPhone()}, ui::Axis::vertical, ui::StackViewAlignment::fill);
    auto lineOne = stack({nameAndPhone, locationIcon(heightRatio(30), heightRatio(30))}, ui::Axis::horizontal,
                         ui::StackViewAlignment::center);
    // The filler takes the rest of the line, so the icon keeps its size whether the caption shows.
    auto filler = std::make_shared<ui::View>();
    filler->setContentHuggingPriority(ui::LayoutPriority{1}, ui::Axis::horizontal);
    auto lineThree = stack({locationIcon(heightRatio(25), heightRatio(20)), labelSetCurrentAddress(), filler},
                           ui::Axis::horizontal, ui::StackViewAlignment::fill);
    // The lines go into the column in this order, top to bottom: name and phone, the full address,
    // then the default line.
    for (const std::shared_ptr<ui::View>& line : {std::static_pointer_cast<ui::View>(lineOne),
                                                   std::static_pointer_cast<ui::View>(labelAddress()),
                                                   std::static_pointer_cast<ui::View>(lineThree)})
        contentStackView()->addArrangedSubview(line);
}

void AddressCell::bindData(const AddressData& with) {
    labelName()->setText(with.CustomerName);
    labelPhone()->setText(with.Phone);
    // The street and the area title are joined by a comma. With no street, the text starts with ",
    // " followed by the area title.
    labelAddress()->setText(with.Address.value_or("") + ", " +
                            areaTitle(with.WardName, with.DistrictName, with.ProvinceName));
    labelSetCurrentAddress()->setText("Địa chỉ mặc định");
    // The caption is written on every bind, so a reused row never keeps the caption of an earlier
    // default address; an absent flag counts as not default.
    labelSetCurrentAddress()->setHidden(!with.IsDefault.value_or(false));
}

}  // namespace quelvo
