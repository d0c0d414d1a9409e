#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

class State;

// A request the shop endpoints cannot use: answered with 400 and the message.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A member of a request's JSON object, or nothing when absent or null; a value of another JSON type
// throws BadRequest.
std::optional<int64_t> integerField(const nlohmann::json& object, const char* key);
std::optional<double> numberField(const nlohmann::json& object, const char* key);
std::optional<std::string> textField(const nlohmann::json& object, const char* key);
std::optional<bool> booleanField(const nlohmann::json& object, const char* key);

// The shop's data: the catalogue, stores, banners, areas and vouchers as the fixtures give them, and
// each customer's delivery addresses and orders, which the endpoints change.
class ShopState {
public:
    // The origin the fixtures' image and page URLs point at; the test server answers for it.
    static constexpr const char* origin = "https://uat.quelvo.example";

    // Reloads every fixture; addresses and orders go back to the seeded ones.
    void reset(const State& state);

    nlohmann::json categories = nlohmann::json::array();
    nlohmann::json products = nlohmann::json::array();
    std::vector<int64_t> bestSellers;
    std::vector<int64_t> forYou;
    nlohmann::json stores = nlohmann::json::array();
    nlohmann::json banners = nlohmann::json::array();
    nlohmann::json provinces = nlohmann::json::array();  // each with its "Districts", each with its "Wards"
    nlohmann::json vouchers = nlohmann::json::array();
    std::map<int64_t, nlohmann::json> addresses;  // customer ID → list of addresses
    std::map<int64_t, nlohmann::json> orders;     // customer ID → list of orders, newest first
    std::set<std::string> imagePaths;             // paths of the images the fixtures refer to
    // Lets the image route serve the image at the URL when it is on one of the origins the test
    // server answers for; any other URL is left alone.
    void addImage(const std::string& url);

    const nlohmann::json* product(int64_t id) const;
    const nlohmann::json* store(int64_t id) const;
    const nlohmann::json* voucher(const std::string& code) const;
    const nlohmann::json* province(int64_t id) const;
    // A district of the province and a ward of the district, or nothing when they do not belong together.
    const nlohmann::json* district(const nlohmann::json& province, int64_t id) const;
    const nlohmann::json* ward(const nlohmann::json& district, int64_t id) const;
    nlohmann::json& addressesOf(int64_t customerID);
    nlohmann::json& ordersOf(int64_t customerID);
    // The order with this code and its customer, or nothing.
    nlohmann::json* orderByCode(const std::string& code, int64_t* customerID = nullptr);

    // "Quận Ba Đình": an area's kind followed by its name.
    static std::string areaName(const nlohmann::json& area);
    // Fills an address's or an order's "ProvinceName", "DistrictName" and "WardName" from its area IDs;
    // false when the IDs are present but do not name a province, a district in it and a ward in that.
    bool nameAreas(nlohmann::json& record) const;

    // Checks an order's lines against the catalogue and completes the order as the order list shows
    // it: line names, images and prices, area names, amount, voucher and discount, VAT details. Its
    // "ID", "Code", "UserID" and "CreatedAt" must be set. Throws BadRequest for a line it cannot take
    // or an unknown voucher code; whether the voucher may be used now is the caller's check.
    void completeOrder(nlohmann::json& order) const;

    // Never handed out twice, a deleted address's ID included: a client may still hold it.
    int64_t nextAddressID();
    int64_t nextOrderID() const;

private:
    int64_t nextID(const std::map<int64_t, nlohmann::json>& lists) const;

    int64_t lastAddressID_ = 0;
};

}  // namespace devserver
