/*
 * A chip cell of the option row. Its label is built through buildIfNeeded on first access and
 * pinned to the content view, and bindData picks which value of a group it shows.
 */
#include "Quelvo/ViewControllers/Home/Views/ProductTypeCell.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Label.hpp"

namespace quelvo {

// Neither constructor builds the label; that waits for build, reached through buildIfNeeded.
ProductTypeCell::ProductTypeCell(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

ProductTypeCell::ProductTypeCell(const ui::Coder&) {}

const std::shared_ptr<ui::Label>& ProductTypeCell::labelType() {
    buildIfNeeded();
    if (!labelType_) {
        labelType_ = std::make_shared<ui::Label>();
        labelType_->setTextColor(Colors::authenticateColor());
        labelType_->setTextAlignment(ui::TextAlignment::center);
        labelType_->layer().setCornerRadius(5);
        labelType_->layer().setBorderWidth(0.5);
        labelType_->layer().setBorderColor(Colors::authenticateColor());
    }
    return labelType_;
}

void ProductTypeCell::setupUI() {
    contentView()->addSubview(labelType());
    layout::make(labelType(), [](layout::Maker& m) { m.edges.equalToSuperview(); });
}

// Nothing of an earlier binding is kept: a reused cell may have shown another group.
void ProductTypeCell::bindData(const OptionGroups& with, const std::optional<std::string>& optionValue) {
    // Example: with values S, M and L, optionValue M shows M; XL or nothing chosen shows S; a
    // group with no values leaves the label without text.
    std::optional<std::string> text;
    if (with.OptionDetails && !with.OptionDetails->empty()) {
        text = with.OptionDetails->front().OptionValue;
        for (const auto& detail : *with.OptionDetails)
            if (optionValue && detail.OptionValue == optionValue) {
                text = detail.OptionValue;
                break;
            }
    }
    labelType()->setText(text);
}

}  // namespace quelvo
