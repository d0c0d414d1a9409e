#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/Button.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Coder;
class Image;
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

// A tappable row of the order screen's bottom bar: an icon (30 × 30, scaled) and a wrapping text
// beside it, centred vertically, under a clear button that takes every tap. It knows nothing of
// what it stands for: the order screen makes two (the payment method and the voucher).
//
// Use: make it with the plain constructor, `setup(text, image)` (again whenever the row changes;
// no image leaves the icon empty) and set `didTap`, run once per tap.
class PaymentButton : public BuiltWhenOwned<ui::Button> {
public:
    explicit PaymentButton(const ui::Rect& frame = {});
    // Never built from an archive: stops the process.
    explicit PaymentButton(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::ImageView>& iconImage();
    // The clear button over the whole row.
    virtual const std::shared_ptr<ui::Button>& button();

    std::function<void()> didTap;

    virtual void setup(const std::string& with, std::shared_ptr<const ui::Image> and_);
    virtual void didTapButton();

protected:
    void build() override { setupUI(); }

private:
    void setupUI();

    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::ImageView> iconImage_;
    std::shared_ptr<ui::Button> button_;
};

}  // namespace quelvo
