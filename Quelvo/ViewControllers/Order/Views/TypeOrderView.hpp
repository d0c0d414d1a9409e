#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <functional>
#include <memory>

namespace ui {
class Coder;
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

// How the order is received: "Giao tận nơi" (delivery, chosen at first) or "Nhận tại cửa hàng"
// (pick-up), a pair of radio marks in a bordered box. Only the marks take taps; a tap on the mark
// not chosen switches the choice and then tells the owner, a tap on the chosen one does nothing.
class TypeOrderView : public BuiltWhenOwned<ui::View> {
public:
    explicit TypeOrderView(const ui::Rect& frame = {});
    // Never built from an archive: stops the process.
    explicit TypeOrderView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::ImageView>& iconCheck1();
    virtual const std::shared_ptr<ui::Label>& labelTitle1();
    virtual const std::shared_ptr<ui::ImageView>& iconCheck2();
    virtual const std::shared_ptr<ui::Label>& labelTitle2();

    // Setting it redraws the marks and tells nobody.
    virtual bool isPickupAtStore() const { return isPickupAtStore_; }
    virtual void setIsPickupAtStore(bool pickup);

    // Run after the choice has changed to delivery, or to pick-up.
    std::function<void()> didTapDelivery;
    std::function<void()> didTapPickUpAtStore;

protected:
    void build() override { setupUI(); }

private:
    void setupUI();
    void tappedDelivery();
    void tappedPickUpAtStore();
    std::shared_ptr<ui::ImageView> makeMark(bool chosen, void (TypeOrderView::*action)());

    std::shared_ptr<ui::ImageView> iconCheck1_;
    std::shared_ptr<ui::Label> labelTitle1_;
    std::shared_ptr<ui::ImageView> iconCheck2_;
    std::shared_ptr<ui::Label> labelTitle2_;
    bool isPickupAtStore_ = false;
};

}  // namespace quelvo
