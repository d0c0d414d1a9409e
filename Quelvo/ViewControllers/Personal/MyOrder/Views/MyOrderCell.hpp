#pragma once

#include "Quelvo/Commons/OrderType.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "Quelvo/Models/Order/OrderData.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/CartMyOrderCell.hpp"
#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/TableView.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Coder;
class ImageView;
class Label;
class StackView;
}  // namespace ui

namespace quelvo {

class CommonButton;

// A row of the order list: one order as a bordered card with the delivery address, the status of
// the tab shown, the first line's thumbnail, a small list of every line, the order date, the item
// count and the amount to pay, with "Mua lại" at the lower right. The card grows by one line's
// height per order line after the first.
class MyOrderCell : public BuiltWhenOwned<ui::TableViewCell>, public ui::TableViewDelegate {
public:
    static constexpr ReusableName<MyOrderCell> reusableName{"MyOrderCell"};

    explicit MyOrderCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::default_,
                         std::string reuseIdentifier = {});
    explicit MyOrderCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::View>& containerView();
    virtual const std::shared_ptr<ui::Label>& labelAddress();
    virtual const std::shared_ptr<ui::Label>& labelStatus();
    virtual const std::shared_ptr<ui::Label>& labelCreateDate();
    virtual const std::shared_ptr<ui::Label>& labelTotal();
    virtual const std::shared_ptr<ui::Label>& labelTotalMoney();
    // The inner list, one row per order line; it neither scrolls nor takes touches.
    virtual const std::shared_ptr<ui::TableView>& tableView();
    virtual const std::shared_ptr<ui::ImageView>& productImageView();
    virtual const std::shared_ptr<CommonButton>& buttonReBuy();
    virtual const std::shared_ptr<ui::StackView>& stackTable();
    virtual const std::shared_ptr<ui::StackView>& stackTotal();

    // Run on each tap of "Mua lại"; set by the list for each row.
    std::function<void()> didReBuy;

    // Shows the order as a row of the tab `type`, on a later turn of the main loop (successive
    // calls apply in order, the last wins); the status shown is the tab's. "Mua lại" is hidden on
    // the processing tab and for an order whose lines name no product. The thumbnail is the first
    // line's picture, or the placeholder when that line has none. Once filled the row asks its
    // list to size it again.
    virtual void bindData(const OrderData& with, const OrderType& type);

    void prepareForReuse() override;
    std::optional<double> heightForRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    void build() override { setupUI(); }

private:
    void setupUI();
    void setupReBuyButton();
    void configTableView();
    void didTapReBuyButton();
    void show(const OrderData& order, const OrderType& type);

    std::shared_ptr<ui::View> containerView_;
    std::shared_ptr<ui::Label> labelAddress_;
    std::shared_ptr<ui::Label> labelStatus_;
    std::shared_ptr<ui::Label> labelCreateDate_;
    std::shared_ptr<ui::Label> labelTotal_;
    std::shared_ptr<ui::Label> labelTotalMoney_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<ui::ImageView> productImageView_;
    std::shared_ptr<CommonButton> buttonReBuy_;
    std::shared_ptr<ui::StackView> stackTable_;
    std::shared_ptr<ui::StackView> stackTotal_;
    std::shared_ptr<DataProvider<OrderDetail>> cartProvider_ = std::make_shared<DataProvider<OrderDetail>>();
    std::shared_ptr<TableViewDataSource<CartMyOrderCell, OrderDetail>> cartDataSource_;
};

}  // namespace quelvo
