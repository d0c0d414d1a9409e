// Provinces, districts and wards, and each customer's delivery addresses.
#include "devserver/lib/Reply.hpp"
#include "devserver/lib/Routes.hpp"
#include "devserver/lib/ShopReply.hpp"

namespace devserver {

namespace {

using json = nlohmann::json;

// Each province is answered with only its ID, Name and Code; its nested districts and wards stay
// out of the reply. `at()` throws when a province lacks one of these three keys.
void provinces(const httplib::Request&, httplib::Response& response, State& state) {
    json list = json::array();
    for (const auto& province : state.shop.provinces) {
        list.push_back({{"ID", province.at("ID")}, {"Name", province.at("Name")}, {"Code", province.at("Code")}});
    }
    replyJSON(response, 200, list);
}

// An unknown province has no districts: the list is empty.
void districts(const httplib::Request& request, httplib::Response& response, State& state) {
    // A missing or non-integer provinceID is rejected before any lookup. A well-formed but unknown
    // ID is not an error and yields [].
    auto provinceID = integerParam(request, "provinceID");
    if (!provinceID) throw BadRequest("Tỉnh/thành phố không hợp lệ");
    json list = json::array();
    if (const json* province = state.shop.province(*provinceID)) {
        for (const auto& district : province->at("Districts")) {
            // Each district row takes ProvinceID from the requested ID, not from the district
            // object itself.
            list.push_back({{"ID", district.at("ID")},
                            {"Name", district.at("Name")},
                            {"Prefix", district.at("Prefix")},
                            {"ProvinceID", *provinceID}});
        }
    }
    replyJSON(response, 200, list);
}

void wards(const httplib::Request& request, httplib::Response& response, State& state) {
    auto districtID = integerParam(request, "districtID");
    if (!districtID) throw BadRequest("Quận/huyện không hợp lệ");
    json list = json::array();
    // The district ID is looked up under every province in turn. A district ID that appears under
    // two provinces therefore contributes the wards of both, and an unknown ID gives [].
    for (const auto& province : state.shop.provinces) {
        const json* district = state.shop.district(province, *districtID);
        if (!district) continue;
        for (const auto& ward : district->at("Wards")) {
            // Every ward row repeats its district's ID and name (from `ShopState::areaName`) and
            // its province's ID, so one row is enough to fill all three levels.
            list.push_back({{"ID", ward.at("ID")},
                            {"Name", ward.at("Name")},
                            {"Prefix", ward.at("Prefix")},
                            {"ProvinceID", province.at("ID")},
                            {"DistrictID", *districtID},
                            {"DistrictName", ShopState::areaName(*district)}});
        }
    }
    replyJSON(response, 200, list);
}

void addresses(const httplib::Request& request, httplib::Response& response, State& state) {
    Customer* customer = customerOwningQuery(request, response, state);
    if (!customer) return;
    // The reply is the customer's stored list as `addressesOf` returns it, with no filtering.
    replyJSON(response, 200, state.shop.addressesOf(customer->id()));
}

// The only default address is the one at `index` (none when out of range).
void makeDefault(json& list, size_t index) {
    // The flag is rewritten on every entry. For example, with 3 entries and index 1 the flags
    // become false, true, false; with index 3 they are all cleared.
    for (size_t i = 0; i < list.size(); ++i) list[i]["IsDefault"] = i == index;
}

void createAddress(const httplib::Request& request, httplib::Response& response, State& state) {
    Customer* customer = authorizedCustomer(request, response, state);
    if (!customer) return;
    auto body = bodyObject(request);
    if (!body) throw BadRequest("Dữ liệu không hợp lệ");
    // UserID is optional in the body, but when present it must be the signed-in customer's. The
    // address is stored under the customer's own ID either way.
    auto userID = integerField(*body, "UserID");
    if (userID && *userID != customer->id()) return replyNotTheirs(response);
    auto name = textField(*body, "CustomerName");
    auto phone = textField(*body, "Phone");
    auto street = textField(*body, "Address");
    // All three texts must be present and non-empty; text made only of spaces still passes.
    if (!name || name->empty() || !phone || phone->empty() || !street || street->empty()) {
        throw BadRequest("Vui lòng nhập đầy đủ họ tên, số điện thoại và địa chỉ");
    }
    // A missing AddressType or IsDefault counts as 0. Any value other than 0 or 1 for either one
    // rejects the request.
    auto kind = integerField(*body, "AddressType").value_or(0);
    auto isDefault = integerField(*body, "IsDefault").value_or(0);
    if ((kind != 0 && kind != 1) || (isDefault != 0 && isDefault != 1)) throw BadRequest("Dữ liệu không hợp lệ");

    json address = {{"ID", state.shop.nextAddressID()}, {"UserID", customer->id()}, {"CustomerName", *name},
                    {"Phone", *phone}};
    // All three area IDs are required. The first missing one throws before the customer's list is
    // touched, so a rejected request stores nothing.
    for (const char* key : {"Province", "District", "Ward"}) {
        auto id = integerField(*body, key);
        if (!id) throw BadRequest("Vui lòng chọn tỉnh/thành phố, quận/huyện và phường/xã");
        address[key] = *id;
    }
    // `nameAreas` gets the address with its three area IDs set. A false result rejects it before
    // it can enter the list.
    if (!state.shop.nameAreas(address)) throw BadRequest("Địa chỉ không hợp lệ");
    address["Address"] = *street;
    address["AddressType"] = kind;
    // The flag starts false; the call to `makeDefault` after the push decides it for the whole
    // list at once.
    address["IsDefault"] = false;
    // Lat and Long are optional and stored only when `numberField` reads a number for them.
    for (const char* key : {"Lat", "Long"}) {
        if (auto degrees = numberField(*body, key)) address[key] = *degrees;
    }

    json& list = state.shop.addressesOf(customer->id());
    list.push_back(std::move(address));
    // The first address is the default one whatever the form said.
    if (isDefault == 1 || list.size() == 1) makeDefault(list, list.size() - 1);
    replyText(response, 200, "Thêm địa chỉ thành công");
}

// The position of the query's "addressID" in the customer's list; BadRequest when it is not theirs.
size_t addressIndex(const httplib::Request& request, const json& list) {
    // A missing or non-integer addressID skips the loop and ends in the same BadRequest as an
    // unknown ID. Entries without an ID compare as 0.
    auto id = integerParam(request, "addressID");
    for (size_t i = 0; id && i < list.size(); ++i) {
        if (list[i].value("ID", int64_t{0}) == *id) return i;
    }
    throw BadRequest("Không tìm thấy địa chỉ");
}

void setDefaultAddress(const httplib::Request& request, httplib::Response& response, State& state) {
    Customer* customer = customerOwningQuery(request, response, state);
    if (!customer) return;
    json& list = state.shop.addressesOf(customer->id());
    // `addressIndex` throws before `makeDefault` runs, so an unknown ID leaves every flag as it
    // was.
    makeDefault(list, addressIndex(request, list));
    replyText(response, 200, "Cập nhật địa chỉ mặc định thành công");
}

void deleteAddress(const httplib::Request& request, httplib::Response& response, State& state) {
    Customer* customer = customerOwningQuery(request, response, state);
    if (!customer) return;
    json& list = state.shop.addressesOf(customer->id());
    // Nothing here promotes another entry, so erasing the default address leaves the list with no
    // default.
    list.erase(addressIndex(request, list));
    replyText(response, 200, "Xóa địa chỉ thành công");
}

}  // namespace

// The province and address listings are registered without `guarded`. The address changes use
// `guarded` with `ErrorForm::text`.
void addAddressRoutes(Router& router) {
    router.get("/area/province", provinces);
    router.get("/area/district", guarded(districts));
    router.get("/area/ward", guarded(wards));
    router.get("/customer/address", addresses);
    router.post("/customer/address", guarded(createAddress, ErrorForm::text));
    router.put("/customer/address/default", guarded(setDefaultAddress, ErrorForm::text));
    router.del("/customer/address", guarded(deleteAddress, ErrorForm::text));
}

}  // namespace devserver
