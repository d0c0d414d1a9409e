#pragma once

#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"

#include <memory>

namespace ui {
class Label;
}

namespace quelvo {

// "Chính sách vận chuyển": the shop's delivery policy as a fixed text (fees by region, the free
// delivery threshold, the weight limit). Nothing in the module computes a fee from it.
//
// Use: push `TermDeliveryViewController()`; it takes nothing and reports nothing.
class TermDeliveryViewController : public BackNavigationVC {
public:
    static constexpr const char* policyText =
        "Chính sách vận chuyển hàng hóa của Quelvo:\n- Lâm Đồng, Nha Trang, Bạc Liêu, TP.HCM: 30.000đ\n* Freeship cho "
        "đơn hàng từ 500.000đ tại TP.HCM\n- Các tỉnh thành khác: 50.000đ\n\n* Phí vận chuyển trên áp dụng cho đơn hàng "
        "không quá 3kg. Nếu trọng lượng đơn quá 3kg thì cước phí vận chuyển sẽ được thông báo và xác nhận lại với khách "
        "hàng.";

    TermDeliveryViewController() = default;
    explicit TermDeliveryViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

    virtual const std::shared_ptr<ui::Label>& labelDes();

    void viewDidLoad() override;

private:
    void setupUI();

    std::shared_ptr<ui::Label> labelDes_;
};

}  // namespace quelvo
