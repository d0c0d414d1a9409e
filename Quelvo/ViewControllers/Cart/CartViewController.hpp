#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/Models/Product/CartData.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "Quelvo/ViewControllers/Cart/Views/CartCell.hpp"
#include "platform/ui/TableView.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

class CommonButton;

// The cart: the lines of the process-wide cart, each with its quantity stepper and delete button,
// the total "(Bao gồm: VAT)" and "Đặt hàng", which pushes the order screen. An empty cart shows
// only the empty picture; the screen looks again each time it comes into view and after each
// delete. A row's change goes straight to the cart (quantities kept within 1…100, a typed one
// once its editing ends) and the total follows on a later turn. Rows act on the line they show,
// found again by product and option combination, never by a remembered position. It sends nothing.
class CartViewController : public BackNavigationVC {
public:
    CartViewController();
    explicit CartViewController(const ui::Coder& coder);
    ~CartViewController() override;

    virtual const std::shared_ptr<ui::ImageView>& backgroundImage();
    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<ui::TableView>& tableView();
    virtual const std::shared_ptr<ui::View>& bottomView();
    virtual const std::shared_ptr<ui::Label>& labelTotalMoney();
    virtual const std::shared_ptr<CommonButton>& orderButton();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupUI();
    void setupTotalMoneyView();
    void configTableView();
    void didTappedOrderButton();
    // Reads the cart again into the list, the total and the empty state.
    void reloadCart();
    void showEmptyState();
    void refreshTotal();
    // Where the line that a row showed is in the cart now; none once it has gone.
    static std::optional<int64_t> cartIndex(const CartData& line);
    // Writes a row's quantity to its line, then refreshes the total on a later turn.
    void updateQuantity(const CartData& line, int64_t quantity);
    // On a later turn: removes the row's line and reads the cart again.
    void deleteLine(const CartData& line);

    std::shared_ptr<ui::ImageView> backgroundImage_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<ui::View> bottomView_;
    std::shared_ptr<ui::Label> labelTotalMoney_;
    std::shared_ptr<CommonButton> orderButton_;
    std::shared_ptr<DataProvider<CartData>> cartProvider_;
    std::shared_ptr<TableViewDataSource<CartCell, CartData>> cartDataSource_;
};

}  // namespace quelvo
