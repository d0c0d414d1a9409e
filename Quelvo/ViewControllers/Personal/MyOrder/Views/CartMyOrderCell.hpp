#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "platform/ui/TableViewCell.hpp"

#include <memory>
#include <string>

namespace ui {
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

struct OrderDetail;

// One line of an order inside an order-list card: the product's name over its unit price and
// quantity ("SL: "). Text only; the price and the quantity are never multiplied.
class CartMyOrderCell : public ui::TableViewCell {
public:
    static constexpr ReusableName<CartMyOrderCell> reusableName{"CartMyOrderCell"};

    explicit CartMyOrderCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::default_,
                             std::string reuseIdentifier = {});
    explicit CartMyOrderCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::Label>& labelPrice();
    virtual const std::shared_ptr<ui::Label>& labelAmount();

    // Sets every label, so a reused row keeps nothing of its last line.
    virtual void bindData(const OrderDetail& with);

    void awakeFromNib() override;

private:
    void setupUI();

    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::Label> labelPrice_;
    std::shared_ptr<ui::Label> labelAmount_;
};

}  // namespace quelvo
