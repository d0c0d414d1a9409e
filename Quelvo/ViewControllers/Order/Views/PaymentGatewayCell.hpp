#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "platform/ui/TableViewCell.hpp"

#include <memory>
#include <string>

namespace ui {
class Coder;
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

struct PaymentTypeData;

// A row of the payment-method popup: the selection mark, the row's title and, at the trailing
// end, the method's icon. Every bind sets all three afresh.
class PaymentGatewayCell : public ui::TableViewCell {
public:
    static constexpr ReusableName<PaymentGatewayCell> reusableName{"PaymentGatewayCell"};

    explicit PaymentGatewayCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::default_,
                                std::string reuseIdentifier = {});
    explicit PaymentGatewayCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::ImageView>& iconSelect();
    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::ImageView>& iconType();

    // "ic_selected" marks a row whose isSelected is true; any other row shows "ic_non_select".
    virtual void bindData(const PaymentTypeData& with);

    void awakeFromNib() override;

private:
    void setupUI();

    std::shared_ptr<ui::ImageView> iconSelect_;
    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::ImageView> iconType_;
};

}  // namespace quelvo
