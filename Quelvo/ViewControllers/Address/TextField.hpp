#pragma once

#include "platform/ui/TextField.hpp"

namespace ui {
class Coder;
}

namespace quelvo {

// A text field whose text, placeholder and editing area all sit inside one set of margins.
// Changing the margins asks for no new layout: they apply the next time the rectangles are asked.
class TextField : public ui::TextField {
public:
    explicit TextField(const ui::Rect& frame = {});
    explicit TextField(const ui::Coder& coder);

    virtual ui::EdgeInsets padding() const { return padding_; }
    virtual void setPadding(const ui::EdgeInsets& padding) { padding_ = padding; }

    // The bounds inset by the padding; side views and the clear button are not accounted for.
    ui::Rect textRect(const ui::Rect& bounds) const override;
    ui::Rect placeholderRect(const ui::Rect& bounds) const override;
    ui::Rect editingRect(const ui::Rect& bounds) const override;

private:
    ui::Rect inset(const ui::Rect& bounds) const;

    ui::EdgeInsets padding_;
};

}  // namespace quelvo
