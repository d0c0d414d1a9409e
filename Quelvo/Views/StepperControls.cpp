/*
 * Builds the stepper's controls in one style, the brand's text colour on a thin border with
 * corners scaled by heightRatio, and hooks each caller action straight to its event. The step
 * label's action runs from a tap gesture, and the field's three actions run from the begin, change
 * and end editing events. The factories keep no state, and what the actions do is left to the
 * caller.
 */
#include "Quelvo/Views/StepperControls.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"
#include "platform/ui/TextField.hpp"

namespace quelvo {

std::shared_ptr<ui::Label> makeStepLabel(const std::string& text, std::function<void()> action) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setTextColor(Colors::authenticateColor());
    label->setTextAlignment(ui::TextAlignment::center);
    label->layer().setCornerRadius(heightRatio(13));
    label->layer().setBorderWidth(0.5);
    label->layer().setBorderColor(Colors::authenticateColor());
    // Enabled so that the tap recogniser added below receives touches on the label.
    label->setUserInteractionEnabled(true);
    label->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([action = std::move(action)](ui::GestureRecognizer&) { action(); }));
    return label;
}

std::shared_ptr<ui::TextField> makeAmountTextField(std::function<void()> beganEditing, std::function<void()> changed,
                                                   std::function<void()> endedEditing) {
    auto field = std::make_shared<ui::TextField>();
    field->setTextColor(Colors::authenticateColor());
    field->setTextAlignment(ui::TextAlignment::center);
    field->setKeyboardType(ui::KeyboardType::numberPad);
    field->layer().setCornerRadius(heightRatio(5));
    field->layer().setBorderWidth(0.5);
    field->layer().setBorderColor(Colors::authenticateColor());
    field->addTarget(ui::ControlEvent::editingDidBegin, std::move(beganEditing));
    field->addTarget(ui::ControlEvent::editingChanged, std::move(changed));
    field->addTarget(ui::ControlEvent::editingDidEnd, std::move(endedEditing));
    return field;
}

}  // namespace quelvo
