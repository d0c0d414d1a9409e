#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/Models/Product/CartData.hpp"
#include "Quelvo/Models/Voucher/Voucher.hpp"
#include "Quelvo/ViewControllers/Order/Views/OrderItemCell.hpp"
#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace layout {
class Constraint;
}
namespace ui {
class Button;
class Coder;
class Label;
class StackView;
class TableView;
}  // namespace ui

namespace quelvo {

// The order summary: the cart lines, "Tạm tính", "Phí vận chuyển" with the link to the delivery
// policy (no fee is charged here), "Khuyến mãi" while a voucher applies, the item count with the
// amount to pay, and the invoice row with the "Xuất hoá đơn?" box and the "Thông tin" link. The
// lines are read from the cart once, when the view is built; the totals again whenever the owner
// applies or drops a voucher. Taps go to the owner through the three callbacks.
class OrderInfoView : public BuiltWhenOwned<ui::View> {
public:
    explicit OrderInfoView(const ui::Rect& frame = {});
    // Never built from an archive: stops the process.
    explicit OrderInfoView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::TableView>& tableView();
    virtual const std::shared_ptr<ui::Label>& labelMoney();
    virtual const std::shared_ptr<ui::Label>& labelTotalAmount();
    virtual const std::shared_ptr<ui::Label>& labelPromosMoney();
    virtual const std::shared_ptr<ui::StackView>& stackPromos();
    virtual const std::shared_ptr<ui::Label>& labelTotalMoney();
    virtual const std::shared_ptr<ui::Button>& buttonTermDelivery();
    virtual const std::shared_ptr<ui::Button>& buttonExportVat();
    virtual const std::shared_ptr<ui::Button>& buttonVatInfo();

    // Whether the invoice box is ticked: the order asks for a VAT invoice.
    virtual bool didCheckVat() const { return didCheckVat_; }

    std::function<void()> didTapDeliveryTermInfo;
    // After a tap has flipped the box, before a customer without VAT details sees it flip back.
    std::function<void()> didExportVat;
    std::function<void()> didTapVatInfo;

    // The totals for that voucher (Voucher::discount), or without one.
    virtual void setupDataWhenUsingPromos(const std::optional<Voucher>& with);

protected:
    void build() override;

private:
    void setupUI();
    void setupOrtherInfo();
    void setupData();
    void showTotals(const std::optional<Voucher>& voucher);
    void configTableview();
    void setDidCheckVat(bool checked);
    void didTapDeliveryVatButton();
    void didTapExportVatButton();
    void didTapVatInfoButton();

    std::shared_ptr<ui::TableView> tableView_;
    // The list's height: at least the planned height of its rows, raised to what they take.
    std::shared_ptr<layout::Constraint> tableHeight_;
    std::shared_ptr<ui::Label> labelMoney_;
    std::shared_ptr<ui::Label> labelTotalAmount_;
    std::shared_ptr<ui::Label> labelPromosMoney_;
    std::shared_ptr<ui::StackView> stackPromos_;
    std::shared_ptr<ui::Label> labelTotalMoney_;
    std::shared_ptr<ui::Button> buttonTermDelivery_;
    std::shared_ptr<ui::Button> buttonExportVat_;
    std::shared_ptr<ui::Button> buttonVatInfo_;
    std::shared_ptr<DataProvider<CartData>> orderItemProvider_ = std::make_shared<DataProvider<CartData>>();
    std::shared_ptr<TableViewDataSource<OrderItemCell, CartData>> orderItemDataSource_;
    bool didCheckVat_ = false;
};

}  // namespace quelvo
