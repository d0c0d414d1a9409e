#pragma once

#include <vector>

#include "Quelvo/Models/Order/OrderData.hpp"

namespace quelvo {

// An order status together with the orders shown under it.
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
};

}  // namespace quelvo
