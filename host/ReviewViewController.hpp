#pragma once

#include "platform/ui/ViewController.hpp"

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ui {
class Label;
}

namespace host {

// The bank's review screen for an order handed over for payment: the module pushes it after the
// host has received the order, so it shows the order code and the amount of the last order given.
class ReviewViewController : public ui::ViewController {
public:
    ReviewViewController();

    // The order dictionary the module handed over.
    void setOrder(const nlohmann::json& order);
    const std::string& orderCode() const { return orderCode_; }
    double amount() const { return amount_; }

    void viewDidLoad() override;

private:
    void showOrder();

    std::shared_ptr<ui::Label> codeLabel_;
    std::shared_ptr<ui::Label> amountLabel_;
    std::string orderCode_;
    double amount_ = 0;
};

}  // namespace host
