/*
 * Lists the vouchers still on offer and turns a tap on a row's button into a decision for the
 * controller's owner. viewDidLoad lays the table out under the header. configTableview then copies
 * the offered vouchers from the service cache into the provider once, binds each cell through the
 * data source's configureCell, and installs the controller as the table's delegate. A cell's
 * button leads to decide, which on a later main-loop turn calls useNow, may clear the cart's
 * voucher, and pops.
 */
#include "Quelvo/ViewControllers/Voucher/VoucherViewController.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/String+Utilities.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/NavigationController.hpp"

namespace quelvo {

VoucherViewController::VoucherViewController() : voucherProvider_(std::make_shared<DataProvider<Voucher>>()) {}

VoucherViewController::VoucherViewController(const ui::Coder& coder)
    : BackNavigationVC(coder), voucherProvider_(std::make_shared<DataProvider<Voucher>>()) {}

VoucherViewController::~VoucherViewController() = default;

// It uses the same day text the cell displays, so an offered voucher always gets an expiry label.
bool VoucherViewController::isOffered(const Voucher& voucher) {
    auto day = VoucherCell::expireDay(voucher);
    if (!day) return false;
    // A day that does not parse as yyyy-MM-dd gives no date, and the voucher is not offered.
    auto expiry = convertStringtoDateWith(*day, "yyyy-MM-dd");
    return expiry && *expiry >= foundation::Date::now();
}

const std::shared_ptr<ui::TableView>& VoucherViewController::tableView() {
    if (!tableView_) tableView_ = std::make_shared<ui::TableView>();
    return tableView_;
}

void VoucherViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    // setupUI runs before configTableview so the table is already in the view when it loads data.
    setupUI();
    configTableview();
}

void VoucherViewController::setupUI() {
    headerView()->setTitle("Thêm ưu đãi");
    view()->addSubview(tableView());
    // The header's height is read from its frame at load time and fixed into the constraint, so
    // later changes to the header do not move the table.
    const double headerHeight = headerView()->frame().height();
    layout::make(tableView(), [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(headerHeight);
        m.leading.trailing.bottom.equalToSuperview();
    });
}

void VoucherViewController::configTableview() {
    // The vouchers are filtered once, here, into the provider that the data source is given below;
    // a voucher outside this list never reaches a cell.
    auto& vouchers = voucherProvider_->data();
    for (const auto& voucher : VoucherService::shared().getVouchers())
        if (isOffered(voucher)) vouchers.push_back(voucher);

    auto& table = *tableView();
    table.setRowHeight(heightRatio(85));
    table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::none);
    // This aliasing shared_ptr shares ownership with the controller but points at its
    // TableViewDelegate base.
    table.setDelegate(std::shared_ptr<ui::TableViewDelegate>(shared_from_this(), static_cast<ui::TableViewDelegate*>(this)));
    table.setAlwaysBounceVertical(true);
    register_<VoucherCell>(table);
    voucherDataSource_ = std::make_shared<TableViewDataSource<VoucherCell, Voucher>>(voucherProvider_);
    // The controller holds the data source, which holds configureCell; the captures are weak so
    // these closures do not keep the controller alive.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    voucherDataSource_->configureCell = [weak](const std::shared_ptr<VoucherCell>& cell, const Voucher& voucher,
                                               const ui::IndexPath&) {
        // If the controller is gone, the cell is left unbound.
        if (!weak.lock()) return;
        cell->bindData(voucher);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
        // Each configure replaces both callbacks, so a reused cell acts on the voucher it now
        // shows; the voucher is captured by value.
        cell->didTapUseNow = [weak, voucher] {
            if (auto self = std::static_pointer_cast<VoucherViewController>(weak.lock())) self->decide(voucher, false);
        };
        cell->didTapUseLater = [weak] {
            if (auto self = std::static_pointer_cast<VoucherViewController>(weak.lock())) self->decide(std::nullopt, true);
        };
    };
    table.setDataSource(voucherDataSource_);
    table.reloadData();
}

void VoucherViewController::decide(std::optional<Voucher> voucher, bool clearApplied) {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The work runs on a later main-loop turn, and if the controller is gone by then, nothing
    // happens.
    dispatch::main().async([weak, voucher = std::move(voucher), clearApplied] {
        auto self = std::static_pointer_cast<VoucherViewController>(weak.lock());
        if (!self) return;
        // useNow runs before the cart is cleared, so after "Dùng sau" it still sees the applied
        // voucher.
        if (auto use = self->useNow) use(voucher);
        if (clearApplied) CartManager::shared().setVoucher(std::nullopt);
        if (auto navigation = self->navigationController()) navigation->popViewController(true);
    });
}

}  // namespace quelvo
