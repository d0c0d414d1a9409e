#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "Quelvo/Models/Product/CartData.hpp"
#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "Quelvo/Views/QuantityCounter.hpp"
#include "platform/ui/TableViewCell.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Coder;
class ImageView;
class Label;
class TextField;
}  // namespace ui

namespace quelvo {

// A row of the cart: the product's picture, name and line price, a −/+ stepper around a quantity
// field, and a delete button. The row keeps a copy of the line it shows and its own quantity,
// always within 1…100: a bound quantity outside is shown at the nearest end, − stops at 1 and + at
// 100, a typed number above 100 is taken as 100 at once, and any other typed number when editing
// ends (cut to the range; an empty field or one without a number keeps the quantity it had). It
// changes no cart itself: it reports.
class CartCell : public BuiltWhenOwned<ui::TableViewCell> {
public:
    static constexpr ReusableName<CartCell> reusableName{"CartCell"};

    explicit CartCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::default_, std::string reuseIdentifier = {});
    explicit CartCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::ImageView>& productImageView();
    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::Label>& labelPrice();
    virtual const std::shared_ptr<ui::Label>& labelMinus();
    virtual const std::shared_ptr<ui::Label>& labelPlus();
    virtual const std::shared_ptr<ui::TextField>& amountTextField();
    virtual const std::shared_ptr<ui::Button>& buttonDelete();

    // After a − or + tap that changed the quantity, with the new quantity.
    std::function<void(std::optional<int64_t>)> didPlus;
    std::function<void(std::optional<int64_t>)> didMinus;
    std::function<void()> didDelete;
    // When typing starts; when it has ended and the quantity has been taken from the field.
    std::function<void()> textFieldDidBeginEdit;
    std::function<void()> textFieldDidEndEdit;

    // The row's quantity.
    virtual int64_t counterAmount() const { return counter_.value(); }
    // The line last bound; none before the first bind.
    virtual const std::optional<CartData>& cart() const { return cart_; }

    virtual void bindData(const CartData& with);

    virtual void textFieldBeginEdit();
    virtual void textFieldEndEdit();
    virtual void textFieldEditingChangedValue();

protected:
    void build() override { setupUI(); }

private:
    void setupUI();
    void handleMinusTapped();
    void handlePlusTapped();
    void tappedDelete();
    // The quantity shows in the field and in the line price.
    void showCounter();

    std::shared_ptr<ui::ImageView> productImageView_;
    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::Label> labelPrice_;
    std::shared_ptr<ui::Label> labelMinus_;
    std::shared_ptr<ui::Label> labelPlus_;
    std::shared_ptr<ui::TextField> amountTextField_;
    std::shared_ptr<ui::Button> buttonDelete_;
    QuantityCounter counter_;
    std::optional<CartData> cart_;
};

}  // namespace quelvo
