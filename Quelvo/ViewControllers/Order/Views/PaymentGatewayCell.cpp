/*
 * Builds one payment-method row: an outer horizontal stack holding an inner stack of mark and
 * title, followed by the method's icon, inset from the content view's sides. Each accessor makes
 * its view on the first call and returns that same object afterwards. So setupUI, which runs once
 * during construction, places exactly the views that bindData later fills.
 */
#include "Quelvo/ViewControllers/Order/Views/PaymentGatewayCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/PaymentTypeData.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// Shared by the mark and the method icon, so both scale their images without distortion.
std::shared_ptr<ui::ImageView> aspectFitImageView() {
    auto imageView = std::make_shared<ui::ImageView>();
    imageView->setContentMode(ui::ContentMode::scaleAspectFit);
    return imageView;
}

// Centres its views on the row's cross axis; both the inner and the outer row are made by it.
std::shared_ptr<ui::StackView> centredRow(const std::vector<std::shared_ptr<ui::View>>& views) {
    auto row = ui::StackView::make(views);
    row->setAxis(ui::Axis::horizontal);
    row->setAlignment(ui::StackViewAlignment::center);
    row->setDistribution(ui::StackViewDistribution::fill);
    return row;
}

}  // namespace

PaymentGatewayCell::PaymentGatewayCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
    // The qualified call runs this class's version, which runs the base's and then setupUI, so a
    // cell made in code is laid out before its first bind.
    PaymentGatewayCell::awakeFromNib();
}

// The archive is not read: the cell is built exactly as one made in code.
PaymentGatewayCell::PaymentGatewayCell(const ui::Coder&) : PaymentGatewayCell() {}

void PaymentGatewayCell::awakeFromNib() {
    ui::TableViewCell::awakeFromNib();
    setupUI();
}

const std::shared_ptr<ui::ImageView>& PaymentGatewayCell::iconSelect() {
    if (!iconSelect_) iconSelect_ = aspectFitImageView();
    return iconSelect_;
}

const std::shared_ptr<ui::Label>& PaymentGatewayCell::labelTitle() {
    if (!labelTitle_) {
        labelTitle_ = std::make_shared<ui::Label>();
        labelTitle_->setTextAlignment(ui::TextAlignment::left);
        labelTitle_->setTextColor(Colors::authenticateColor());
        labelTitle_->setFont(ui::Font::systemFont(15, ui::Font::Weight::light));
    }
    return labelTitle_;
}

const std::shared_ptr<ui::ImageView>& PaymentGatewayCell::iconType() {
    if (!iconType_) iconType_ = aspectFitImageView();
    return iconType_;
}

void PaymentGatewayCell::setupUI() {
    auto row = centredRow({centredRow({iconSelect(), labelTitle()}), iconType()});
    contentView()->addSubview(row);
    layout::make(row, [](layout::Maker& m) {
        m.top.bottom.equalToSuperview();
        m.leading.trailing.equalToSuperview().inset(widthRatio(15));
    });
    // Fixed squares: heightRatio(30) for the method icon, heightRatio(25) for the mark.
    setConstraintWidthAndHeight(*iconType(), heightRatio(30), heightRatio(30));
    setConstraintWidthAndHeight(*iconSelect(), heightRatio(25), heightRatio(25));
}

void PaymentGatewayCell::bindData(const PaymentTypeData& with) {
    labelTitle()->setText(with.title);
    iconType()->setImage(with.icon);
    iconSelect()->setImage(requiredImage(with.isSelected.value_or(false) ? "ic_selected" : "ic_non_select"));
}

}  // namespace quelvo
