#pragma once

#include "Quelvo/Models/Store/StoreData.hpp"
#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class Coder;
class Label;
class StackView;
}  // namespace ui

namespace quelvo {

class PaddingLabel;

// Where the order goes, in one of two looks. Delivery (the first): "Địa chỉ nhận hàng" over a box
// with the customer's default address and "Thay đổi"; without a default address the box invites
// the customer to add one. Pick-up: the customer's name and phone on top, "Chọn một cửa hàng để
// đặt hàng xác nhận" and the chosen store's name in bold. The view reads the session's customer
// (once, when built) and the cached addresses (on each delivery look); "Thay đổi" only tells the
// owner.
class CustomAddressOrderView : public BuiltWhenOwned<ui::View> {
public:
    // What the box says when no default address can be shown.
    static constexpr const char* noAddressText = "Nhập để thêm địa chỉ mới";

    explicit CustomAddressOrderView(const ui::Rect& frame = {});
    // Never built from an archive: stops the process.
    explicit CustomAddressOrderView(const ui::Coder& coder);

    // The name and phone row, shown in the pick-up look only.
    virtual const std::shared_ptr<ui::StackView>& stackInfo();
    virtual const std::shared_ptr<ui::Label>& labelTitleAddress();
    virtual const std::shared_ptr<PaddingLabel>& labelAddress();
    virtual const std::shared_ptr<ui::Button>& buttonChangeAddress();

    // Run by "Thay đổi".
    std::function<void()> didTapChange;

    // The delivery look, with the cached default address as it is now.
    virtual void setupUIDeliveryType();
    // The pick-up look for that store; none leaves the box empty.
    virtual void setupUIPickUp(const std::optional<StoreData>& with);

protected:
    void build() override { setupUI(); }

private:
    void setupUI();
    void showDefaultAddress();
    void didTapChangeAddressButton();

    std::shared_ptr<ui::StackView> stackInfo_;
    std::shared_ptr<ui::Label> labelTitleAddress_;
    std::shared_ptr<PaddingLabel> labelAddress_;
    std::shared_ptr<ui::Button> buttonChangeAddress_;
};

}  // namespace quelvo
