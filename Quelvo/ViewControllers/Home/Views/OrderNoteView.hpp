#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <memory>

namespace ui {
class Coder;
class Label;
class TextField;
}  // namespace ui

namespace quelvo {

// The note row of the product detail: "Ghi chú" above a one-line field. It has no logic: the
// screen reads noteTextField's text as the cart line's note.
class OrderNoteView : public BuiltWhenOwned<ui::View> {
public:
    explicit OrderNoteView(const ui::Rect& frame = {});
    // Never built from an archive: stops the process.
    explicit OrderNoteView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::TextField>& noteTextField();

protected:
    void build() override { setupUI(); }

private:
    void setupUI();

    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::TextField> noteTextField_;
};

}  // namespace quelvo
