/*
 * Shows the customer's orders under order-type tabs, over a blurred logo. On load it makes the
 * presenter and builds the layout, the table and the tab callback; each time it appears it asks
 * the presenter to fetch again. The last fetched list is kept whole in orderDatasResponse_, and
 * each tab change or fetch rebuilds orderType_ from it, so the table shows what that OrderType
 * yields. Picking a row opens that order's detail, and a card's rebuy opens its product's page.
 * Presenter answers and tab changes are moved onto the main loop before they touch views.
 */
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderViewController.hpp"

#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Extensions/View+LogoBody.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderDetailViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderPresenter.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/Views/HeaderOrderTypeView.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/NavigationController.hpp"

namespace quelvo {

MyOrderViewController::MyOrderViewController() = default;

MyOrderViewController::MyOrderViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

MyOrderViewController::~MyOrderViewController() = default;

const std::shared_ptr<ui::ImageView>& MyOrderViewController::backgroundImage() {
    // Built on first access and kept, like the other view getters here, so repeated calls return
    // the same view.
    if (!backgroundImage_) {
        backgroundImage_ =
            std::make_shared<ui::ImageView>(getImage(ui::Image{}, "ic_logo_blur", &ui::Bundle::module()));
        backgroundImage_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return backgroundImage_;
}

const std::shared_ptr<ui::View>& MyOrderViewController::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(ui::Color::white());
    }
    return contentView_;
}

const std::shared_ptr<HeaderOrderTypeView>& MyOrderViewController::headerOrderTypeView() {
    if (!headerOrderTypeView_) headerOrderTypeView_ = std::make_shared<HeaderOrderTypeView>();
    return headerOrderTypeView_;
}

const std::shared_ptr<ui::TableView>& MyOrderViewController::tableView() {
    if (!tableView_) {
        tableView_ = std::make_shared<ui::TableView>();
        tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::none);
        // The logo behind shows through where there are no cards.
        tableView_->setBackgroundColor(ui::Color::clear());
    }
    return tableView_;
}

void MyOrderViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    // The presenter gets an aliasing pointer to this screen as MyOrderView and keeps only a weak
    // copy of it, so it never keeps the screen alive; shared_from_this needs the screen to be
    // owned by a shared_ptr already.
    presenter_ = std::make_shared<MyOrderPresenter>(
        std::shared_ptr<MyOrderView>(shared_from_this(), static_cast<MyOrderView*>(this)));
    // Each answer, success or failure, hides this again.
    showLoading();
    setupUI();
    configTableview();
    handleHeaderAction();
}

void MyOrderViewController::viewWillAppear(bool animated) {
    BackNavigationVC::viewWillAppear(animated);
    // Runs on every appearance, so coming back from a detail fetches again; with no user ID it
    // asks for ID -1, and before viewDidLoad there is no presenter, so nothing is sent.
    if (presenter_) presenter_->getYourOrder(UserService::shared().getDataUser().ID.value_or(-1));
}

void MyOrderViewController::setupUI() {
    headerView()->setTitle("Đơn hàng của tôi");
    layoutLogoBody(*view(), headerView()->frame().height(), contentView(), backgroundImage());
    addSubviews(*contentView(), {headerOrderTypeView(), tableView()});
    layout::make(headerOrderTypeView(), [](layout::Maker& m) {
        m.top.leading.trailing.equalToSuperview();
        m.height.equalTo(heightRatio(50));
    });
    auto tabs = headerOrderTypeView();
    layout::make(tableView(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(tabs).bottom);
        m.bottom.leading.trailing.equalToSuperview();
    });
}

void MyOrderViewController::configTableview() {
    // Until a fetch answers, the table shows whatever orderType_ holds at load.
    orderProvider_->setData(orderType_.orderDatas());
    auto& table = *tableView();
    table.setDelegate(std::shared_ptr<ui::TableViewDelegate>(shared_from_this(), static_cast<ui::TableViewDelegate*>(this)));
    table.setAlwaysBounceVertical(true);
    // Each row is as tall as its card.
    table.setRowHeight(ui::TableView::automaticDimension);
    register_<MyOrderCell>(table);
    orderDataSource_ = std::make_shared<TableViewDataSource<MyOrderCell, OrderData>>(orderProvider_);
    // The cell callbacks hold the screen weakly and do nothing once it is gone.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    orderDataSource_->configureCell = [weak](const std::shared_ptr<MyOrderCell>& cell, const OrderData& order,
                                             const ui::IndexPath&) {
        auto self = std::static_pointer_cast<MyOrderViewController>(weak.lock());
        if (!self) return;
        cell->bindData(order, self->orderType_);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
        // Weakly: the screen owns the table that owns the cell.
        cell->didReBuy = [weak, order] {
            if (auto screen = std::static_pointer_cast<MyOrderViewController>(weak.lock())) screen->reBuy(order);
        };
    };
    table.setDataSource(orderDataSource_);
}

void MyOrderViewController::handleHeaderAction() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // A row that is missing or carries no order type changes nothing.
    headerOrderTypeView()->didChange = [weak](const std::optional<OrderHeaderData>& row) {
        auto self = std::static_pointer_cast<MyOrderViewController>(weak.lock());
        if (!self || !row || !row->orderType) return;
        // Only the case is carried over; the block holds the screen strongly until it runs on the
        // main loop.
        dispatch::main().async([self, kind = row->orderType->kind] { self->showTab(kind); });
    };
}

void MyOrderViewController::showTab(OrderType::Case kind) {
    // Rebuilt from the whole last answer each time, so switching tabs needs no new fetch.
    orderType_ = OrderType{kind, orderDatasResponse_};
    orderProvider_->setData(orderType_.orderDatas());
    tableView()->reloadData();
}

void MyOrderViewController::onReloadMyOrder(const std::vector<OrderData>& with) {
    auto self = std::static_pointer_cast<MyOrderViewController>(shared_from_this());
    // The list is copied into the block because the reference passed in need not outlive this
    // call; the block also holds the screen until it runs.
    dispatch::main().async([self, orders = with] {
        self->hideLoading();
        self->orderDatasResponse_ = orders;
        // The selected tab stays selected; only its rows are refreshed from the new list.
        self->showTab(self->orderType_.kind);
    });
}

void MyOrderViewController::onReloadMyOrderFailed() {
    auto self = std::static_pointer_cast<MyOrderViewController>(shared_from_this());
    dispatch::main().async([self] {
        self->hideLoading();
        // The list already shown stays as it is.
        CommonPopup::showAlertOnlyOk("Đã có lỗi xảy ra. Quý khách vui lòng thử lại");
    });
}

void MyOrderViewController::didSelectRowAt(ui::TableView&, const ui::IndexPath& indexPath) {
    auto navigation = navigationController();
    const auto& orders = orderProvider_->data();
    // A row outside the provider's current list is ignored, e.g. row 3 when the tab holds 3
    // orders, as is a screen with no navigation controller.
    if (!navigation || indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= orders.size()) return;
    navigation->pushViewController(
        std::make_shared<MyOrderDetailViewController>(orders[static_cast<size_t>(indexPath.row())], orderType_), true);
}

void MyOrderViewController::reBuy(const OrderData& order) {
    auto self = std::static_pointer_cast<MyOrderViewController>(shared_from_this());
    // The product ID is read from the order before the hop to the main loop, so the block holds
    // only that ID and the screen.
    dispatch::main().async([self, productID = order.reBuyProductID()] {
        auto navigation = self->navigationController();
        // A card shows "Mua lại" only for an order naming a product.
        if (!navigation || !productID) return;
        navigation->pushViewController(std::make_shared<HomeDetailViewController>(productID, std::nullopt), true);
    });
}

}  // namespace quelvo
