#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Quelvo/Models/Order/OrderData.hpp"

namespace quelvo {

// An order status together with the orders it was handed: a status tab of the order list. The
// status is always chosen by a tab, never read from a code.
struct OrderType {
    enum class Case { processing, paid, beingTranspoter, successed, canceled };

    Case kind = Case::processing;
    std::vector<OrderData> orders;

    static OrderType processing(std::vector<OrderData> orders = {}) { return {Case::processing, std::move(orders)}; }
    static OrderType paid(std::vector<OrderData> orders = {}) { return {Case::paid, std::move(orders)}; }
    static OrderType beingTranspoter(std::vector<OrderData> orders = {}) {
        return {Case::beingTranspoter, std::move(orders)};
    }
    static OrderType successed(std::vector<OrderData> orders = {}) { return {Case::successed, std::move(orders)}; }
    static OrderType canceled(std::vector<OrderData> orders = {}) { return {Case::canceled, std::move(orders)}; }

    // The server's status code this case keeps: 1, 6, 2, 3, 4 (no case keeps 5).
    int64_t statusCode() const;
    // The orders handed over whose Status is this case's code, in their order; orders without a
    // Status are never kept.
    std::vector<OrderData> orderDatas() const;
    std::string title() const;
    // Re-buy is offered for every status but processing.
    bool isHiddenRebuy() const { return kind == Case::processing; }
};

}  // namespace quelvo
