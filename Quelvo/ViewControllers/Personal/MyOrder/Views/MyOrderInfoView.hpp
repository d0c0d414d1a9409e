#pragma once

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

struct OrderData;

// The totals of the order detail: subtotal ("Tạm tính"), the shipping line, which carries the
// delivery-policy link instead of an amount, the discount ("Khuyến mãi", only for an order with a
// voucher) and the total with the item count.
class MyOrderInfoView : public BuiltWhenOwned<ui::View> {
public:
    explicit MyOrderInfoView(const ui::Rect& frame = {});
    // Not supported: stops the process.
    explicit MyOrderInfoView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelMoney();
    virtual const std::shared_ptr<ui::Label>& labelTotalAmount();
    virtual const std::shared_ptr<ui::Label>& labelPromosMoney();
    // The discount row; hidden until an order with a voucher is shown.
    virtual const std::shared_ptr<ui::StackView>& stackPromos();
    virtual const std::shared_ptr<ui::Label>& labelTotalMoney();
    virtual const std::shared_ptr<ui::Button>& buttonTermDelivery();

    // Run on every tap of "Chính sách vận chuyển".
    std::function<void()> didTapDeliveryTermInfo;

    // Replaces what an earlier call showed. The discount is shown and subtracted only when the
    // order carries a voucher; without an order the amounts are empty and the count 0.
    virtual void setupData(const std::optional<OrderData>& with);

protected:
    void build() override { setupUI(); }

private:
    void setupUI();
    void didTapDeliveryVatButton();

    std::shared_ptr<ui::Label> labelMoney_;
    std::shared_ptr<ui::Label> labelTotalAmount_;
    std::shared_ptr<ui::Label> labelPromosMoney_;
    std::shared_ptr<ui::StackView> stackPromos_;
    std::shared_ptr<ui::Label> labelTotalMoney_;
    std::shared_ptr<ui::Button> buttonTermDelivery_;
};

}  // namespace quelvo
