#pragma once

#include "Quelvo/Commons/OrderType.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/Models/Order/OrderData.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderView.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/MyOrderCell.hpp"
#include "platform/ui/TableView.hpp"

#include <memory>
#include <vector>

namespace ui {
class ImageView;
}

namespace quelvo {

class HeaderOrderTypeView;
class MyOrderPresenter;

// "Đơn hàng của tôi": the signed-in customer's orders under five status tabs, one card per order.
// The whole list is fetched again each time the screen comes into view (the overlay shows for the
// first fetch only); a tab change re-filters the last list without a request. A failed fetch keeps
// the list shown and says so. A row opens the order's detail, its "Mua lại" the product again.
class MyOrderViewController : public BackNavigationVC, public MyOrderView, public ui::TableViewDelegate {
public:
    MyOrderViewController();
    explicit MyOrderViewController(const ui::Coder& coder);
    ~MyOrderViewController() override;

    virtual const std::shared_ptr<ui::ImageView>& backgroundImage();
    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<HeaderOrderTypeView>& headerOrderTypeView();
    virtual const std::shared_ptr<ui::TableView>& tableView();
    // The tab shown, carrying the last fetched list.
    virtual const OrderType& orderType() const { return orderType_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void onReloadMyOrder(const std::vector<OrderData>& with) override;
    void onReloadMyOrderFailed() override;
    void didSelectRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void setupUI();
    void configTableview();
    void handleHeaderAction();
    // Shows the orders of `type`'s status from the last fetched list.
    void showTab(OrderType::Case kind);
    void reBuy(const OrderData& order);

    std::shared_ptr<ui::ImageView> backgroundImage_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<HeaderOrderTypeView> headerOrderTypeView_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<MyOrderPresenter> presenter_;
    std::vector<OrderData> orderDatasResponse_;
    OrderType orderType_ = OrderType::processing();
    std::shared_ptr<DataProvider<OrderData>> orderProvider_ = std::make_shared<DataProvider<OrderData>>();
    std::shared_ptr<TableViewDataSource<MyOrderCell, OrderData>> orderDataSource_;
};

}  // namespace quelvo
