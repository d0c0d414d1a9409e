/*
 * Shows the pick-up store list in the shared list sheet. showPopup builds the popup through the
 * private key and hands it to presentPopoverOnTopMost. viewDidLoad then lays out the sheet at 400,
 * wires the close button, loads the stores into storeProvider_ and attaches the data source.
 * didSelectRowAt reads that same provider, so a tapped row indexes the list on screen.
 */
#include "Quelvo/ViewControllers/Order/Views/PopupStore.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/ViewController+Popover.hpp"
#include "platform/ui/Button.hpp"

namespace quelvo {

void PopupStore::showPopup(Completion completion) {
    presentPopoverOnTopMost(std::make_shared<PopupStore>(Key{}, std::move(completion)));
}

PopupStore::PopupStore(Key, Completion completion)
    : sheet_(makeListSheet("Chọn cửa hàng")),
      storeProvider_(std::make_shared<DataProvider<StoreData>>()),
      completion_(std::move(completion)) {}

PopupStore::PopupStore(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

PopupStore::~PopupStore() = default;

void PopupStore::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    initLayout();
    configTableview();
}

void PopupStore::initLayout() {
    layOutListSheet(*view(), sheet_, 400);
    addCancelAction(sheet_, *this);
}

void PopupStore::configTableview() {
    storeProvider_->setData(CommonService::shared().getStores());
    auto& table = *tableView();
    // An aliasing pointer: it shares the popup's ownership while pointing at its delegate base,
    // which needs the popup owned by a shared_ptr, as showPopup ensures through make_shared.
    table.setDelegate(std::shared_ptr<ui::TableViewDelegate>(shared_from_this(), static_cast<ui::TableViewDelegate*>(this)));
    table.setRowHeight(ui::TableView::automaticDimension);
    register_<StoreCell>(table);
    storeDataSource_ = std::make_shared<TableViewDataSource<StoreCell, StoreData>>(storeProvider_);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    storeDataSource_->configureCell = [weak](const std::shared_ptr<StoreCell>& cell, const StoreData& store,
                                             const ui::IndexPath&) {
        // The weak capture keeps the data source, which the popup owns, from owning the popup in
        // turn.
        if (weak.lock()) cell->bindData(store);
    };
    table.setDataSource(storeDataSource_);
    table.reloadData();
}

void PopupStore::didSelectRowAt(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto& stores = storeProvider_->data();
    // A row outside the list is ignored and the popup stays up.
    if (indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= stores.size()) return;
    if (auto completion = completion_) completion(stores[static_cast<size_t>(indexPath.row())]);
    dismiss(true);
}

void PopupStore::didCancel(ui::Button&) { dismiss(true); }

}  // namespace quelvo
