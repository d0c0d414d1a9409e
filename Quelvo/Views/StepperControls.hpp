#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Label;
class TextField;
}  // namespace ui

namespace quelvo {

// The controls of a quantity stepper, as the product detail and the cart rows draw them.

// "-" or "+": a round label with a thin border in the brand's text colour that runs `action` on a tap.
std::shared_ptr<ui::Label> makeStepLabel(const std::string& text, std::function<void()> action);
// The quantity field between them: centred, number pad, rounded and bordered alike. It runs the
// three actions as editing begins, on every change and as editing ends.
std::shared_ptr<ui::TextField> makeAmountTextField(std::function<void()> beganEditing, std::function<void()> changed,
                                                   std::function<void()> endedEditing);

}  // namespace quelvo
