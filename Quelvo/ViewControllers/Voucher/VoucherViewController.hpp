#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/Models/Voucher/Voucher.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "Quelvo/ViewControllers/Voucher/Views/VoucherCell.hpp"
#include "platform/ui/TableView.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace quelvo {

// "Thêm ưu đãi": the customer's cached vouchers whose expiry day is still ahead (a voucher that
// expires today is no longer offered), in cache order, read once when the view loads. It sends
// nothing.
//
// Use: make it with the plain constructor, set `useNow`, push it. On a later turn after a row's
// "Dùng ngay" it calls `useNow` with that voucher and pops itself; after "Dùng sau" it calls
// `useNow` with nothing, clears the cart's applied voucher and pops. The back arrow pops without
// a word.
class VoucherViewController : public BackNavigationVC, public ui::TableViewDelegate {
public:
    VoucherViewController();
    explicit VoucherViewController(const ui::Coder& coder);
    ~VoucherViewController() override;

    virtual const std::shared_ptr<ui::TableView>& tableView();

    std::function<void(std::optional<Voucher>)> useNow;

    // Whether the list offers the voucher: its expiry day, read as midnight starting that day on
    // the device, is not yet past. A missing or unreadable day is not offered.
    static bool isOffered(const Voucher& voucher);

    void viewDidLoad() override;
    // Rows take no taps; only their button acts.
    void didSelectRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override {}

private:
    void setupUI();
    void configTableview();
    // Queued: hands the decision over, then pops.
    void decide(std::optional<Voucher> voucher, bool clearApplied);

    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<DataProvider<Voucher>> voucherProvider_;
    std::shared_ptr<TableViewDataSource<VoucherCell, Voucher>> voucherDataSource_;
};

}  // namespace quelvo
