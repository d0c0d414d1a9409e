#pragma once

#include "platform/ui/Coder.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/Label.hpp"

namespace quelvo {

// A label that keeps a margin between its edges and its text. The margin counts in drawing and in
// the intrinsic size (what constraint layout uses), not in sizeThatFits, so sizeToFit ignores it.
class PaddingLabel : public ui::Label {
public:
    explicit PaddingLabel(const ui::Rect& frame = {});
    explicit PaddingLabel(const ui::Coder& coder);

    // Setting it asks for no new layout: set it right after making the label.
    const ui::EdgeInsets& edgeInset() const { return edgeInset_; }
    void setEdgeInset(const ui::EdgeInsets& insets) { edgeInset_ = insets; }

    void drawText(const ui::Rect& rect) override;
    ui::Size intrinsicContentSize() const override;

private:
    ui::EdgeInsets edgeInset_;
};

}  // namespace quelvo
