#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "Quelvo/Models/Product/CartData.hpp"
#include "platform/ui/TableViewCell.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

// A cart line in the order summary, on a white card with a soft shadow: "N. name" (with " xQ" for
// more than one piece) and the line's total on the right, the chosen option below (none hides the
// line). Display only: every bind sets all of it afresh.
class OrderItemCell : public ui::TableViewCell {
public:
    static constexpr ReusableName<OrderItemCell> reusableName{"OrderItemCell"};

    explicit OrderItemCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::default_,
                           std::string reuseIdentifier = {});
    explicit OrderItemCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::View>& viewBoundContent();
    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::Label>& labelSubTitle();
    virtual const std::shared_ptr<ui::Label>& labelMoney();

    // The line and its position (from 0) in the summary.
    virtual void bindData(const CartData& with, int64_t index);

    void awakeFromNib() override;

protected:
    virtual void setupUI();

private:
    std::shared_ptr<ui::View> viewBoundContent_;
    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::Label> labelSubTitle_;
    std::shared_ptr<ui::Label> labelMoney_;
};

}  // namespace quelvo
