#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "platform/ui/TableViewCell.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

struct OrderDetail;

// One line of the order detail's product list: the numbered product name, and "x" quantity "x"
// unit price at the right, over a thin line. Text only; the price is never multiplied.
class ProductOrderCell : public ui::TableViewCell {
public:
    static constexpr ReusableName<ProductOrderCell> reusableName{"ProductOrderCell"};

    explicit ProductOrderCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::default_,
                              std::string reuseIdentifier = {});
    explicit ProductOrderCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::Label>& labelMoney();
    virtual const std::shared_ptr<ui::View>& lineView();

    // The line at `and`, counted from 0 (shown from 1). Sets both texts.
    virtual void bindData(const OrderDetail& with, int64_t and_);

    void awakeFromNib() override;

protected:
    virtual void setupUI();

private:
    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::Label> labelMoney_;
    std::shared_ptr<ui::View> lineView_;
};

}  // namespace quelvo
