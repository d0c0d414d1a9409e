#pragma once

#include "platform/ui/Control.hpp"

namespace ui {

// An on/off control: a tap flips it and sends value-changed; setting it in code sends nothing.
class Switch : public Control {
public:
    explicit Switch(const Rect& frame = {});

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);

    // None means the default look.
    const std::shared_ptr<const Color>& onTintColor() const { return onTintColor_; }
    void setOnTintColor(std::shared_ptr<const Color> color) { onTintColor_ = std::move(color); }
    const std::shared_ptr<const Color>& thumbTintColor() const { return thumbTintColor_; }
    void setThumbTintColor(std::shared_ptr<const Color> color) { thumbTintColor_ = std::move(color); }

    // The platform's fixed size.
    Size intrinsicContentSize() const override { return {51, 31}; }
    Size sizeThatFits(Size) const override { return intrinsicContentSize(); }
    void endTracking(Point point) override;
    std::string debugText() const override { return on_ ? "on" : "off"; }

private:
    bool on_ = false;
    std::shared_ptr<const Color> onTintColor_;
    std::shared_ptr<const Color> thumbTintColor_;
};

}  // namespace ui
