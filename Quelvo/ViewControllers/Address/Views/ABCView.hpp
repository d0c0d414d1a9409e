#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

// One step of the area the customer has picked (province, district or ward): a white text on the
// brand colour, with a short connector line down the lower part of its left edge towards the next
// step.
class ABCView : public BuiltWhenOwned<ui::View> {
public:
    explicit ABCView(const ui::Rect& frame = {});
    // The step view is only made in code.
    explicit ABCView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& label();
    virtual const std::shared_ptr<ui::View>& viewLine();

    // Shows the text (none empties the label); true also hides the connector line, false leaves it
    // as it is.
    virtual void setText(const std::optional<std::string>& with, bool hideLine = false);

protected:
    virtual void setupUI();
    void build() override { setupUI(); }

private:
    std::shared_ptr<ui::Label> label_;
    std::shared_ptr<ui::View> viewLine_;
};

}  // namespace quelvo
