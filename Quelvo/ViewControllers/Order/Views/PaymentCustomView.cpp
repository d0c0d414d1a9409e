/*
 * Shows a popup list of payment methods. showPopupPaymentGateway marks the current method, makes
 * the controller and hands it to presentPopoverOnTopMost. On load the controller lays out a list
 * sheet and fills its table from the rows. Picking a row passes the chosen type and the updated
 * rows to the completion and closes the popup; cancel only closes it.
 */
#include "Quelvo/ViewControllers/Order/Views/PaymentCustomView.hpp"

#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/ViewController+Popover.hpp"
#include "platform/ui/Button.hpp"

namespace quelvo {

namespace {

// The rows with the mark on the row of `type` alone.
void markOnly(std::vector<PaymentTypeData>& rows, std::optional<PaymentType> type) {
    // A row with no type is never marked, even when the wanted type is also none.
    for (auto& row : rows) row.isSelected = row.type.has_value() && row.type == type;
}

}  // namespace

void PaymentCustomView::showPopupPaymentGateway(std::vector<PaymentTypeData> datas, Completion completion,
                                                std::optional<PaymentType> marked) {
    // Without a marked type, the rows keep whatever marks they came with.
    if (marked) markOnly(datas, marked);
    presentPopoverOnTopMost(std::make_shared<PaymentCustomView>(Key{}, std::move(datas), std::move(completion)));
}

PaymentCustomView::PaymentCustomView(Key, std::vector<PaymentTypeData> datas, Completion completion)
    : sheet_(makeListSheet("Phương thức thanh toán")),
      datas_(std::move(datas)),
      typeProvider_(std::make_shared<DataProvider<PaymentTypeData>>()),
      completion_(std::move(completion)) {}

PaymentCustomView::PaymentCustomView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

PaymentCustomView::~PaymentCustomView() = default;

void PaymentCustomView::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    initLayout();
    configTableview();
}

void PaymentCustomView::initLayout() {
    layOutListSheet(*view(), sheet_, 300);
    addCancelAction(sheet_, *this);
}

void PaymentCustomView::configTableview() {
    typeProvider_->setData(datas_);
    auto& table = *tableView();
    // The aliasing shared_ptr shares ownership of this controller while pointing at its delegate
    // base. shared_from_this needs the controller to be owned by a shared_ptr, which
    // showPopupPaymentGateway ensures by making it with make_shared.
    table.setDelegate(std::shared_ptr<ui::TableViewDelegate>(shared_from_this(), static_cast<ui::TableViewDelegate*>(this)));
    table.setRowHeight(heightRatio(35));
    register_<PaymentGatewayCell>(table);
    typesDataSource_ = std::make_shared<TableViewDataSource<PaymentGatewayCell, PaymentTypeData>>(typeProvider_);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    typesDataSource_->configureCell = [weak](const std::shared_ptr<PaymentGatewayCell>& cell, const PaymentTypeData& row,
                                             const ui::IndexPath&) {
        if (weak.lock()) cell->bindData(row);
    };
    table.setDataSource(typesDataSource_);
    table.reloadData();
}

// The list on screen is not redrawn: the popup is on its way out.
void PaymentCustomView::didSelectRowAt(ui::TableView&, const ui::IndexPath& indexPath) {
    const int row = indexPath.row();
    // An out-of-range row is ignored and leaves the popup open. With 3 rows and a tap on row 1,
    // the marks become false, true, false before the completion receives them along with that
    // row's type, which may be none.
    if (row < 0 || static_cast<size_t>(row) >= datas_.size()) return;
    if (auto completion = completion_) {
        const auto type = datas_[static_cast<size_t>(row)].type;
        for (size_t i = 0; i < datas_.size(); ++i) datas_[i].isSelected = i == static_cast<size_t>(row);
        completion(type, datas_);
    }
    dismiss(true);
}

// Closes the popup without calling the completion, so the caller's selection stays as it was.
void PaymentCustomView::didCancel(ui::Button&) { dismiss(true); }

}  // namespace quelvo
