#pragma once

#include "Quelvo/Commons/OrderType.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/Models/Order/OrderData.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderDetailView.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/ProductOrderCell.hpp"

#include <memory>
#include <optional>

namespace ui {
class Button;
class ImageView;
class Label;
class ScrollView;
class StackView;
class TableView;
}  // namespace ui

namespace quelvo {

class MyOrderDetailPresenter;
class MyOrderInfoView;

// One order as the list handed it over (nothing is fetched): the status of the tab it was opened
// from, how it is delivered and to whom, its lines, totals, payment method, code and time. Below,
// the buttons its status and payment method allow: pay again through the host's review screen (a
// processing Open Banking order), buy again, cancel (processing orders; no confirmation, no
// overlay) and change the payment method (shown, without an action).
class MyOrderDetailViewController : public BackNavigationVC, public MyOrderDetailView {
public:
    MyOrderDetailViewController() = default;
    // No status is the processing one.
    MyOrderDetailViewController(std::optional<OrderData> orderData, std::optional<OrderType> orderType);
    explicit MyOrderDetailViewController(const ui::Coder& coder);
    ~MyOrderDetailViewController() override;

    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<ui::ScrollView>& scrollView();
    virtual const std::shared_ptr<ui::ImageView>& backgroundImage();
    virtual const std::shared_ptr<ui::StackView>& contentStackView();
    virtual const std::shared_ptr<ui::View>& titleHeaderView();
    virtual const std::shared_ptr<ui::Label>& labelStatusTitle();
    virtual const std::shared_ptr<ui::Label>& labelSubTitle();
    virtual const std::shared_ptr<ui::View>& addressInfoView();
    virtual const std::shared_ptr<ui::Label>& labelTypeBuyProduct();
    virtual const std::shared_ptr<ui::Label>& labelName();
    virtual const std::shared_ptr<ui::Label>& labelPhone();
    virtual const std::shared_ptr<ui::Label>& labelAddress();
    virtual const std::shared_ptr<ui::View>& productInfoView();
    virtual const std::shared_ptr<ui::Label>& labelProductTitle();
    virtual const std::shared_ptr<ui::TableView>& productTableView();
    virtual const std::shared_ptr<ui::View>& varAndPriceView();
    virtual const std::shared_ptr<MyOrderInfoView>& orderInfoView();
    virtual const std::shared_ptr<ui::View>& paymentMethodView();
    virtual const std::shared_ptr<ui::Label>& labelPaymentMethod();
    virtual const std::shared_ptr<ui::View>& codeView();
    virtual const std::shared_ptr<ui::Label>& labelCode();
    virtual const std::shared_ptr<ui::Label>& labelCreateAt();
    virtual const std::shared_ptr<ui::Button>& buttonPaymentNow();
    virtual const std::shared_ptr<ui::Button>& buttonReBuy();
    virtual const std::shared_ptr<ui::Button>& buttonCancel();
    virtual const std::shared_ptr<ui::Button>& buttonChangePaymentMethod();

    void viewDidLoad() override;

    // The server's text in a popup whose OK goes back to the list.
    void onDeleteMyOrderSuccess(const std::optional<std::string>& with) override;
    // One fixed text, whatever the server said; the screen stays.
    void onDeleteMyOrderFailed(const std::optional<std::string>& with) override;

private:
    void setupUI();
    void setupHeaderTitle();
    void setupInfoView();
    void setupProductUI();
    void configTableView();
    void setupUIVatAndPriceView();
    void setupPaymentMethodAndCodeView();
    void setupButtons();
    void setupData();
    void didTapPaymentNow();
    void didTapReBuy();
    void didTapCancel();
    void didTapChangePaymentMethod();

    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::ImageView> backgroundImage_;
    std::shared_ptr<ui::StackView> contentStackView_;
    std::shared_ptr<ui::View> titleHeaderView_;
    std::shared_ptr<ui::Label> labelStatusTitle_;
    std::shared_ptr<ui::Label> labelSubTitle_;
    std::shared_ptr<ui::View> addressInfoView_;
    std::shared_ptr<ui::Label> labelTypeBuyProduct_;
    std::shared_ptr<ui::Label> labelName_;
    std::shared_ptr<ui::Label> labelPhone_;
    std::shared_ptr<ui::Label> labelAddress_;
    std::shared_ptr<ui::View> productInfoView_;
    std::shared_ptr<ui::Label> labelProductTitle_;
    std::shared_ptr<ui::TableView> productTableView_;
    std::shared_ptr<ui::View> varAndPriceView_;
    std::shared_ptr<MyOrderInfoView> orderInfoView_;
    std::shared_ptr<ui::View> paymentMethodView_;
    std::shared_ptr<ui::Label> labelPaymentMethod_;
    std::shared_ptr<ui::View> codeView_;
    std::shared_ptr<ui::Label> labelCode_;
    std::shared_ptr<ui::Label> labelCreateAt_;
    std::shared_ptr<ui::Button> buttonPaymentNow_;
    std::shared_ptr<ui::Button> buttonReBuy_;
    std::shared_ptr<ui::Button> buttonCancel_;
    std::shared_ptr<ui::Button> buttonChangePaymentMethod_;

    std::shared_ptr<MyOrderDetailPresenter> presenter_;
    std::optional<OrderData> orderData_;
    OrderType orderType_ = OrderType::processing();
    std::shared_ptr<DataProvider<OrderDetail>> cartProvider_ = std::make_shared<DataProvider<OrderDetail>>();
    std::shared_ptr<TableViewDataSource<ProductOrderCell, OrderDetail>> cartDataSource_;
};

}  // namespace quelvo
