/*
 * Shows an order handed over for payment. setOrder reads the order code and a total from the order
 * dictionary, and showOrder writes both into two labels. viewDidLoad builds a column of title,
 * labels and a back button, then calls showOrder. The labels exist from construction, so setOrder
 * may be called before or after the view loads.
 */
#include "host/ReviewViewController.hpp"

#include "Quelvo/Extensions/Double+Format.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Color.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/StackView.hpp"

#include <nlohmann/json.hpp>

namespace host {

namespace {

// A number of the dictionary, or 0 when the key is missing or holds something else.
double numberAt(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    // A missing key, a string or null gives 0, so a line without a price adds nothing; Price 50000
    // and Quantity 2 add 100000.
    return found != object.end() && found->is_number() ? found->get<double>() : 0;
}

}  // namespace

// The labels are made here rather than in viewDidLoad, so setOrder can fill them before the view
// exists.
ReviewViewController::ReviewViewController()
    : codeLabel_(std::make_shared<ui::Label>()), amountLabel_(std::make_shared<ui::Label>()) {}

void ReviewViewController::setOrder(const nlohmann::json& order) {
    // Both values are reset first, so an order without a code or lines never keeps the previous
    // order's values.
    orderCode_.clear();
    amount_ = 0;
    if (order.is_object()) {
        if (auto code = order.find("OrderCode"); code != order.end() && code->is_string()) orderCode_ = *code;
        // The lines' prices times their quantities: what the customer is asked to pay.
        if (auto lines = order.find("OrderDetails"); lines != order.end() && lines->is_array())
            for (const auto& line : *lines)
                if (line.is_object()) amount_ += numberAt(line, "Price") * numberAt(line, "Quantity");
    }
    showOrder();
}

void ReviewViewController::showOrder() {
    codeLabel_->setText("Mã đơn hàng: " + orderCode_);
    amountLabel_->setText("Số tiền: " + quelvo::formatMoney(amount_));
}

void ReviewViewController::viewDidLoad() {
    auto root = view();
    root->setBackgroundColor(ui::Color::white());
    auto title = std::make_shared<ui::Label>();
    title->setText("Xác nhận thanh toán");
    title->setFont(ui::Font::boldSystemFont(22));
    auto back = std::make_shared<ui::Button>();
    back->setTitle("Quay lại");
    back->setTitleColor(ui::Color::make(0.0, 0.45, 0.35));
    // The closure holds a weak reference so the button does not keep the controller alive; once
    // the controller is gone, a tap does nothing.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    back->addTarget(ui::ControlEvent::touchUpInside, [weak] {
        auto self = weak.lock();
        if (auto navigation = self ? self->navigationController() : nullptr) navigation->popViewController(true);
    });
    auto column = ui::StackView::make({title, codeLabel_, amountLabel_, back});
    column->setAxis(ui::Axis::vertical);
    column->setSpacing(16);
    column->setAlignment(ui::StackViewAlignment::leading);
    root->addSubview(column);
    layout::make(column, [](layout::Maker& m) {
        m.top.equalToSuperview().offset(100);
        m.leading.trailing.equalToSuperview().inset(24);
    });
    // This also fills the labels when no order was ever set: an empty code and a zero amount.
    showOrder();
}

}  // namespace host
