#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "Quelvo/Views/QuantityCounter.hpp"
#include "platform/ui/View.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Coder;
class Label;
class TextField;
}  // namespace ui

namespace quelvo {

// The quantity row of the product detail: "Số lượng", then minus, a number field and plus. The
// quantity always lies within 1…100: the controls step inside that range, typing above 100 is cut
// to 100 at once, and when editing ends the field's text becomes the quantity, with anything that
// is not a whole number from 1 up (empty, letters, 0, negative) read as 1.
class ProductAmountCountingView : public BuiltWhenOwned<ui::View> {
public:
    explicit ProductAmountCountingView(const ui::Rect& frame = {});
    // Never built from an archive: stops the process.
    explicit ProductAmountCountingView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelTitleAmount();
    virtual const std::shared_ptr<ui::Label>& labelMinus();
    virtual const std::shared_ptr<ui::Label>& labelPlus();
    virtual const std::shared_ptr<ui::TextField>& amountTextField();

    // After a control changed the quantity, with the new quantity.
    std::function<void(std::optional<int64_t>)> didPlus;
    std::function<void(std::optional<int64_t>)> didMinus;
    // When editing of the field begins; when it has ended and the quantity has been taken from it.
    std::function<void()> textFieldDidBeginEdit;
    std::function<void()> textFieldDidEndEdit;

    // The quantity; a typed number counts once editing has ended.
    virtual int64_t getAmount() const { return counter_.value(); }

    virtual void textFieldBeginEdit();
    virtual void textFieldEndEdit();
    virtual void textFieldEditingChangedValue();

protected:
    void build() override { setupUI(); }

private:
    void setupUI();
    void handleMinusTapped();
    void handlePlusTapped();
    // Every change of the quantity shows in the field.
    void showCounter();

    std::shared_ptr<ui::Label> labelTitleAmount_;
    std::shared_ptr<ui::Label> labelMinus_;
    std::shared_ptr<ui::Label> labelPlus_;
    std::shared_ptr<ui::TextField> amountTextField_;
    QuantityCounter counter_;
};

}  // namespace quelvo
