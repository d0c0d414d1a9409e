#pragma once

#include "Quelvo/Commons/PaymentType.hpp"
#include "Quelvo/Commons/PaymentTypeData.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/ViewControllers/Order/Views/PaymentGatewayCell.hpp"
#include "Quelvo/Views/ListSheet.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/ViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Button;
class Coder;
}  // namespace ui

namespace quelvo {

class PaddingLabel;

// The payment-method popup of the order screen: "Phương thức thanh toán" over the rows it is given,
// each with its mark. A row tap marks that row alone, hands the row's method and all the rows back
// through the completion, then the popup dismisses itself; the close icon only dismisses.
//
// Use (main thread):
//     PaymentCustomView::showPopupPaymentGateway(datas, [weak](std::optional<PaymentType> type,
//                                                  std::optional<std::vector<PaymentTypeData>> rows) {...},
//                                               currentType);
// The popup is made at once and presented on a later turn over the top-most screen; with none, it
// is dropped and the completion never runs. `marked`, when given, is the order's current method:
// the popup shows that row alone marked, whatever marks the rows carry (the constant rows mark the
// gateway while an order starts on Open Banking). A tapped row without a method hands back no type,
// with the list.
class PaymentCustomView : public ui::ViewController, public ui::TableViewDelegate {
    struct Key {};

public:
    using Completion = std::function<void(std::optional<PaymentType> type,
                                          std::optional<std::vector<PaymentTypeData>> datas)>;

    static void showPopupPaymentGateway(std::vector<PaymentTypeData> datas, Completion completion,
                                        std::optional<PaymentType> marked = std::nullopt);

    // Made only by showPopupPaymentGateway (the key is private).
    PaymentCustomView(Key, std::vector<PaymentTypeData> datas, Completion completion);
    // The popup is never archived.
    explicit PaymentCustomView(const ui::Coder& coder);
    ~PaymentCustomView() override;

    const std::shared_ptr<ui::View>& contentAlertView() const { return sheet_.contentAlertView; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return sheet_.cancelButton; }
    const std::shared_ptr<ui::TableView>& tableView() const { return sheet_.tableView; }
    // The rows with their marks as the popup holds them.
    const std::vector<PaymentTypeData>& datas() const { return datas_; }

    void viewDidLoad() override;
    void didSelectRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    virtual void didCancel(ui::Button& sender);

private:
    void initLayout();
    void configTableview();

    ListSheet sheet_;
    std::vector<PaymentTypeData> datas_;
    std::shared_ptr<DataProvider<PaymentTypeData>> typeProvider_;
    std::shared_ptr<TableViewDataSource<PaymentGatewayCell, PaymentTypeData>> typesDataSource_;
    Completion completion_;
};

}  // namespace quelvo
