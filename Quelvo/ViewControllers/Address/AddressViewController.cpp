/*
 * Lists the delivery addresses held in CommonService and opens the address form from them. The
 * views are created lazily by their getters, so setupUI and configTableView share the same
 * objects. One DataProvider feeds the table's data source. viewWillAppear refills it from the
 * cache on every appearance, so the table shows whatever the form left there. Tapping a row pushes
 * the form in edit mode with that row's address. The button pushes the form in create mode.
 */
#include "Quelvo/ViewControllers/Address/AddressViewController.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/ViewControllers/Address/CreateAddressViewController.hpp"
#include "Quelvo/ViewControllers/Address/Views/AddressCell.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Personal/Views/PersonalButtonView.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/NavigationController.hpp"

namespace quelvo {

// The provider exists from construction, so the data source built in configTableView and the
// refill in viewWillAppear work on the same instance.
AddressViewController::AddressViewController() : addressProvider_(std::make_shared<DataProvider<AddressData>>()) {}

AddressViewController::AddressViewController(const ui::Coder& coder)
    : BackNavigationVC(coder), addressProvider_(std::make_shared<DataProvider<AddressData>>()) {}

AddressViewController::~AddressViewController() = default;

// Each lazy getter creates its view on the first call and returns that same object afterwards;
// layout and wiring depend on getting one instance.
const std::shared_ptr<ui::View>& AddressViewController::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(ui::Color::white());
    }
    return contentView_;
}

const std::shared_ptr<ui::TableView>& AddressViewController::tableView() {
    if (!tableView_) tableView_ = std::make_shared<ui::TableView>();
    return tableView_;
}

const std::shared_ptr<PersonalButtonView>& AddressViewController::buttonCreateAddress() {
    if (!buttonCreateAddress_) {
        buttonCreateAddress_ = std::make_shared<PersonalButtonView>();
        // No right image: the row shows no arrow.
        buttonCreateAddress_->setup("Thêm địa chỉ mới", getImage(ui::Image{}, "ic_plus", &ui::Bundle::module()),
                                    std::make_shared<const ui::Image>());
        buttonCreateAddress_->didTap = weakAction(*this, &AddressViewController::didTapCreateAddress);
    }
    return buttonCreateAddress_;
}

void AddressViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    setupUI();
    configTableView();
}

void AddressViewController::viewWillAppear(bool animated) {
    BackNavigationVC::viewWillAppear(animated);
    // Read again on each appearance, so an address created or deleted by the form shows once this
    // screen is back in view.
    addressProvider_->setData(CommonService::shared().getAddresses());
    tableView()->reloadData();
}

void AddressViewController::setupUI() {
    headerView()->setTitle("Địa chỉ giao hàng");
    view()->addSubview(contentView());
    contentView()->addSubview(tableView());
    contentView()->addSubview(buttonCreateAddress());
    // The header's height is read once, here; a later change to it does not move the content.
    const double headerHeight = headerView()->frame().height();
    layout::make(contentView(), [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(headerHeight);
        m.bottom.leading.trailing.equalToSuperview();
    });
    // The table has no bottom constraint of its own; the button's top constraint below ends it 15
    // ratio units above the button.
    layout::make(tableView(), [](layout::Maker& m) {
        m.leading.trailing.equalToSuperview();
        m.top.equalToSuperview().offset(heightRatio(15));
    });
    auto table = tableView();
    // The button is pinned 35 ratio units above the bottom and inset 15 on each side, so the table
    // takes whatever height remains.
    layout::make(buttonCreateAddress(), [&](layout::Maker& m) {
        m.bottom.equalToSuperview().offset(-heightRatio(35));
        m.leading.trailing.equalToSuperview().inset(heightRatio(15));
        m.top.equalTo(layout::anchor(table).bottom).offset(heightRatio(15));
    });
}

void AddressViewController::configTableView() {
    auto& table = *tableView();
    // The aliasing pointer shares ownership with the controller, so the controller must already be
    // owned by a shared_ptr when this runs.
    table.setDelegate(std::shared_ptr<ui::TableViewDelegate>(shared_from_this(), static_cast<ui::TableViewDelegate*>(this)));
    table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::none);
    table.setAlwaysBounceVertical(true);
    // Each row is as tall as its card.
    table.setRowHeight(ui::TableView::automaticDimension);
    // The cell type is registered before the data source is set, so the first reload can produce
    // cells of this type.
    register_<AddressCell>(table);
    addressDataSource_ = std::make_shared<TableViewDataSource<AddressCell, AddressData>>(addressProvider_);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The weak capture keeps the data source from owning the controller; once the controller is
    // gone, a cell is left unbound.
    addressDataSource_->configureCell = [weak](const std::shared_ptr<AddressCell>& cell, const AddressData& address,
                                               const ui::IndexPath&) {
        if (!weak.lock()) return;
        cell->bindData(address);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    };
    table.setDataSource(addressDataSource_);
    table.reloadData();
}

void AddressViewController::didSelectRowAt(ui::TableView&, const ui::IndexPath& indexPath) {
    auto navigation = navigationController();
    const auto& addresses = addressProvider_->data();
    // The row is checked against the provider's current list, so a stale or negative index does
    // nothing instead of reading past the end.
    if (!navigation || indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= addresses.size()) return;
    // true opens the form in edit mode: the address is shown read-only and the bottom button
    // deletes it.
    navigation->pushViewController(
        std::make_shared<CreateAddressViewController>(true, addresses[static_cast<size_t>(indexPath.row())]), true);
}

void AddressViewController::didTapCreateAddress() {
    // The default form is create mode; with no navigation controller, nothing opens.
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<CreateAddressViewController>(), true);
}

}  // namespace quelvo
