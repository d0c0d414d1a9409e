/*
 * Holds and checks the shop's JSON data. The field readers treat an absent or null member as
 * missing and reject a member of the wrong JSON type with BadRequest. ShopState::reset loads the
 * catalogue, stores, banners, areas and vouchers before the seeded addresses and orders, because
 * nameAreas and completeOrder look up areas, products and vouchers. Endpoints then change the
 * per-customer address and order lists, use completeOrder to derive an order's prices, area names
 * and VAT details, and take new IDs from nextAddressID and nextOrderID.
 */
#include "devserver/lib/ShopState.hpp"

#include "devserver/lib/Server.hpp"
#include "devserver/lib/State.hpp"

#include <algorithm>
#include <cmath>

namespace devserver {

namespace {

const char* const invalidData = "Dữ liệu không hợp lệ";

using json = nlohmann::json;

const json* present(const json& object, const char* key) {
    // A body that is an array, a string or any other non-object answers 400 before any member is
    // looked for.
    if (!object.is_object()) throw BadRequest(invalidData);
    auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const json* findByID(const json& list, int64_t id) {
    for (const auto& item : list) {
        // Items without "ID" compare as -1, and the first match in list order wins.
        if (item.value("ID", int64_t{-1}) == id) return &item;
    }
    return nullptr;
}

std::map<int64_t, json> byCustomer(const json& fixture) {
    std::map<int64_t, json> lists;
    // Keys are customer IDs written as decimal strings; std::stoll throws on a key that does not
    // start with a number.
    for (const auto& [key, list] : fixture.items()) lists[std::stoll(key)] = list;
    return lists;
}

}  // namespace

std::optional<int64_t> integerField(const json& object, const char* key) {
    const json* value = present(object, key);
    if (!value) return std::nullopt;
    // is_number_integer is true for signed and unsigned JSON integers but false for 3.0, so a
    // float where an integer is expected answers 400.
    if (!value->is_number_integer()) throw BadRequest(invalidData);
    return value->get<int64_t>();
}

std::optional<double> numberField(const json& object, const char* key) {
    const json* value = present(object, key);
    if (!value) return std::nullopt;
    if (!value->is_number()) throw BadRequest(invalidData);
    return value->get<double>();
}

std::optional<std::string> textField(const json& object, const char* key) {
    const json* value = present(object, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) throw BadRequest(invalidData);
    return value->get<std::string>();
}

std::optional<bool> booleanField(const json& object, const char* key) {
    const json* value = present(object, key);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) throw BadRequest(invalidData);
    return value->get<bool>();
}

void ShopState::reset(const State& state) {
    json catalogue = state.loadFixture("catalogue.json");
    categories = catalogue.at("Categories");
    products = catalogue.at("Products");
    bestSellers = catalogue.at("BestSellers").get<std::vector<int64_t>>();
    forYou = catalogue.at("ForYou").get<std::vector<int64_t>>();
    stores = state.loadFixture("stores.json");
    banners = state.loadFixture("banners.json");
    provinces = state.loadFixture("areas.json");
    // Zeroed together with reloading the seeded addresses, so nextAddressID recomputes from those
    // addresses.
    lastAddressID_ = 0;
    vouchers = state.loadFixture("vouchers.json");

    imagePaths.clear();
    // Only URLs on the test server's own hosts are added. Avatars come from State::reset, which
    // loads the customers before calling this.
    for (const auto& product : products) addImage(product.value("Thumbnail", ""));
    for (const auto& banner : banners) addImage(banner.value("ImageUrl", ""));
    for (const auto& customer : state.customers) addImage(customer.record.value("Avatar", ""));

    addresses = byCustomer(state.loadFixture("addresses.json"));
    for (auto& [customerID, list] : addresses) {
        for (auto& address : list) {
            // A seeded address that fails is a broken fixture rather than a client error, so it
            // throws runtime_error instead of BadRequest.
            if (!nameAreas(address)) throw std::runtime_error("devserver: seeded address with unknown areas");
        }
    }
    orders = byCustomer(state.loadFixture("orders.json"));
    for (auto& [customerID, list] : orders) {
        // Seeded orders go through the same completion as new ones, so their prices and names come
        // from the catalogue.
        for (auto& order : list) completeOrder(order);
    }
}

const json* ShopState::product(int64_t id) const { return findByID(products, id); }

const json* ShopState::store(int64_t id) const { return findByID(stores, id); }

const json* ShopState::province(int64_t id) const { return findByID(provinces, id); }

const json* ShopState::district(const json& province, int64_t id) const {
    auto districts = province.find("Districts");
    // Searching only inside the given parent is what rejects a district ID that belongs to another
    // province.
    return districts == province.end() ? nullptr : findByID(*districts, id);
}

const json* ShopState::ward(const json& district, int64_t id) const {
    auto wards = district.find("Wards");
    return wards == district.end() ? nullptr : findByID(*wards, id);
}

const json* ShopState::voucher(const std::string& code) const {
    for (const auto& item : vouchers) {
        if (item.value("Code", "") == code) return &item;
    }
    return nullptr;
}

json& ShopState::addressesOf(int64_t customerID) {
    // try_emplace adds an empty list for a customer who has none, so callers can append to it.
    // std::map keeps the returned reference valid when other customers are added later.
    auto [entry, added] = addresses.try_emplace(customerID, json::array());
    return entry->second;
}

json& ShopState::ordersOf(int64_t customerID) {
    auto [entry, added] = orders.try_emplace(customerID, json::array());
    return entry->second;
}

json* ShopState::orderByCode(const std::string& code, int64_t* customerID) {
    for (auto& [owner, list] : orders) {
        for (auto& order : list) {
            if (order.value("Code", "") != code) continue;
            if (customerID) *customerID = owner;
            return &order;
        }
    }
    return nullptr;
}

std::string ShopState::areaName(const json& area) {
    std::string prefix = area.value("Prefix", "");
    std::string name = area.value("Name", "");
    return prefix.empty() ? name : prefix + " " + name;
}

bool ShopState::nameAreas(json& record) const {
    auto provinceID = integerField(record, "Province");
    auto districtID = integerField(record, "District");
    auto wardID = integerField(record, "Ward");
    // A record with no area IDs at all is accepted, and no names are added to it.
    if (!provinceID && !districtID && !wardID) return true;
    const json* foundProvince = provinceID ? province(*provinceID) : nullptr;
    const json* foundDistrict = foundProvince && districtID ? district(*foundProvince, *districtID) : nullptr;
    const json* foundWard = foundDistrict && wardID ? ward(*foundDistrict, *wardID) : nullptr;
    // A missing or mismatched level at any depth leaves foundWard null, so a province and a
    // district without a ward also fail.
    if (!foundWard) return false;
    // The province's name is written bare, while the district and the ward carry their prefix
    // through areaName.
    record["ProvinceName"] = foundProvince->value("Name", "");
    record["DistrictName"] = areaName(*foundDistrict);
    record["WardName"] = areaName(*foundWard);
    return true;
}

void ShopState::completeOrder(json& order) const {
    auto lines = present(order, "OrderDetails");
    // A line error throws before order is written. The address and voucher errors further down
    // leave the rebuilt OrderDetails in place.
    if (!lines || !lines->is_array() || lines->empty()) throw BadRequest("Đơn hàng chưa có sản phẩm");
    json details = json::array();
    double subtotal = 0;
    for (const auto& line : *lines) {
        auto productID = integerField(line, "ProductID");
        const json* found = productID ? product(*productID) : nullptr;
        if (!found) throw BadRequest("Sản phẩm không tồn tại");
        auto quantity = integerField(line, "Quantity");
        if (!quantity || *quantity <= 0) throw BadRequest("Số lượng sản phẩm không hợp lệ");
        auto groupID = integerField(line, "GroupID");
        const json* combination = nullptr;
        for (const auto& price : found->at("Prices")) {
            // A line without GroupID, or with a GroupID the product has no price for, leaves
            // combination null and is rejected.
            if (groupID && price.value("GroupID", int64_t{-1}) == *groupID) {
                combination = &price;
                break;
            }
        }
        if (!combination) throw BadRequest("Phân loại sản phẩm không hợp lệ");
        // The price always comes from the catalogue. details is built afresh, so a price sent on a
        // line is dropped.
        double price = combination->value("Price", 0.0);
        subtotal += price * static_cast<double>(*quantity);
        json detail = {{"ProductID", *productID},
                       {"GroupID", *groupID},
                       {"SKU", found->value("SKU", "")},
                       {"Quantity", *quantity}};
        if (auto note = textField(line, "Note")) detail["Note"] = *note;
        detail["Thumbnail"] = found->value("Thumbnail", "");
        detail["Price"] = price;
        detail["ProductName"] = found->value("Name", "");
        details.push_back(std::move(detail));
    }
    order["OrderDetails"] = std::move(details);
    if (!nameAreas(order)) throw BadRequest("Địa chỉ giao hàng không hợp lệ");

    double discount = 0;
    auto code = textField(order, "VoucherCode");
    // An empty code counts as no voucher: Discount becomes 0 and no Voucher member is written.
    if (code && !code->empty()) {
        const json* applied = voucher(*code);
        if (!applied) throw BadRequest("Mã giảm giá không hợp lệ");
        // UseType 2 takes a rounded percentage of the subtotal, so 15% of 250000 is 37500. Any
        // other UseType takes the fixed Amount.
        discount = applied->value("UseType", 1) == 2
                       ? std::round(subtotal * static_cast<double>(applied->value("Percent", 0)) / 100.0)
                       : applied->value("Amount", 0.0);
        // The cap keeps Price at zero or above: an Amount of 300000 on a subtotal of 250000 gives
        // Price 0.
        discount = std::min(discount, subtotal);
        order["Voucher"] = *applied;
    }
    order["Discount"] = discount;
    order["Price"] = subtotal - discount;

    if (booleanField(order, "IsVAT").value_or(false)) {
        // order.at throws json out_of_range, not BadRequest, when one of the required members is
        // missing.
        order["VATInfor"] = {{"ID", order.at("ID")},
                             {"OrderCode", order.at("Code")},
                             {"UserID", order.at("UserID")},
                             {"CompanyName", textField(order, "VATCompanyName").value_or("")},
                             {"TaxCode", textField(order, "VATTaxCode").value_or("")},
                             {"Email", textField(order, "VATEmail").value_or("")},
                             {"Address", textField(order, "VATAddress").value_or("")},
                             {"CreatedAt", order.at("CreatedAt")}};
    }
}

void ShopState::addImage(const std::string& url) {
    for (const auto& host : Server::hostNames()) {
        std::string prefix = "https://" + host;
        if (url.rfind(prefix + "/", 0) == 0) imagePaths.insert(url.substr(prefix.size()));
    }
}

int64_t ShopState::nextID(const std::map<int64_t, json>& lists) const {
    int64_t next = 1;
    for (const auto& [customerID, list] : lists) {
        // Returns the highest ID across every customer plus one, or 1 when there are no items. An
        // item without an ID counts as 0.
        for (const auto& item : list) next = std::max(next, item.value("ID", int64_t{0}) + 1);
    }
    return next;
}

int64_t ShopState::nextAddressID() {
    // lastAddressID_ remembers the highest ID ever handed out. With seeded IDs up to 5, ID 6 is
    // handed out and deleted, and the next call still gives 7.
    lastAddressID_ = std::max(lastAddressID_, nextID(addresses) - 1);
    return ++lastAddressID_;
}

// Recomputed from the current orders on each call, so two calls without adding an order in between
// return the same ID.
int64_t ShopState::nextOrderID() const { return nextID(orders); }

}  // namespace devserver
