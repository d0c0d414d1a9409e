/*
 * Maps each endpoint case and its text arguments to a URL, an HTTP method, a header list and a
 * parameter encoding, all recomputed on every read. The origin comes from the build type and the
 * path from the case, with arguments percent-encoded there. The method picks the encoding. The
 * header list reads the signed-in customer from the user session at the moment it is built, so a
 * value made before sign-in carries the current token when it is read later.
 */
#include "Quelvo/API/APIManager.hpp"

#include <utility>

#include "Quelvo/Config.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "platform/foundation/PercentEncoding.hpp"

namespace quelvo {

// Arguments are stored as raw text; encoding waits until path(), so each read encodes the stored
// text once.
APIManager::APIManager(Case value, std::string first, std::string second)
    : case_(value), first_(std::move(first)), second_(std::move(second)) {}

// Integer factories store their IDs as decimal text; for example 42 gives "42".
APIManager APIManager::byCategory(int64_t category) { return APIManager(Case::byCategory, std::to_string(category)); }
APIManager APIManager::productDetail(int64_t id) { return APIManager(Case::productDetail, std::to_string(id)); }
APIManager APIManager::getAddress(int64_t userID) { return APIManager(Case::getAddress, std::to_string(userID)); }
APIManager APIManager::district(int64_t provinceID) { return APIManager(Case::district, std::to_string(provinceID)); }
APIManager APIManager::ward(int64_t districtID) { return APIManager(Case::ward, std::to_string(districtID)); }
APIManager APIManager::setDefaultAddress(int64_t userID, int64_t addressID) {
    return APIManager(Case::setDefaultAddress, std::to_string(userID), std::to_string(addressID));
}
APIManager APIManager::yourOrdered(int64_t userID) { return APIManager(Case::yourOrdered, std::to_string(userID)); }
// Text arguments are kept as given, spaces and ampersands included, until path() encodes them.
APIManager APIManager::deleteOrder(const std::string& code) { return APIManager(Case::deleteOrder, code); }
APIManager APIManager::searchProduce(const std::string& key, const std::string& page) {
    return APIManager(Case::searchProduce, key, page);
}
APIManager APIManager::deleteAddress(int64_t userID, int64_t addressID) {
    return APIManager(Case::deleteAddress, std::to_string(userID), std::to_string(addressID));
}
APIManager APIManager::resetPassword(const std::string& phone) { return APIManager(Case::resetPassword, phone); }

// A PROD build talks to the production origin; any other build type goes to the acceptance-test
// origin.
std::string APIManager::baseURL() const {
    return std::string(Config::buildType == BuildType::PROD ? Config::productionOrigin : Config::acceptanceTestOrigin);
}

std::string APIManager::path() const {
    // Both arguments are encoded even for cases that use one or none; an unused one is simply not
    // appended.
    const std::string first = foundation::percentEncoded(first_);
    const std::string second = foundation::percentEncoded(second_);
    switch (case_) {
    // Argument cases splice the encoded text into the query; for example productDetail(7) yields
    // /product/detail?id=7.
    case Case::byCategory: return "/product/vrk/bycategory?cat=" + first;
    case Case::productDetail: return "/product/detail?id=" + first;
    case Case::getAddress: return "/customer/address?userID=" + first;
    case Case::district: return "/area/district?provinceID=" + first;
    case Case::ward: return "/area/ward?districtID=" + first;
    case Case::setDefaultAddress: return "/customer/address/default?userID=" + first + "&addressID=" + second;
    case Case::yourOrdered: return "/order/gets?userID=" + first;
    case Case::deleteOrder: return "/order/cancel?code=" + first;
    case Case::searchProduce: return "/product/vrk/search?key=" + first + "&page=" + second;
    case Case::deleteAddress: return "/customer/address?userID=" + first + "&addressID=" + second;
    case Case::resetPassword: return "/customer/resetPassword?phone=" + first;
    case Case::login: return "/Authenticate/Login";
    case Case::province: return "/area/province";
    case Case::store: return "/store/gets";
    case Case::category: return "/product/vrk/category";
    case Case::topSales: return "/product/vrk/gets";
    case Case::productPromos: return "/product/vrk/promo";
    case Case::banner: return "/banner/gets?position=6";
    case Case::forYou: return "/product/vrk/foryou";
    case Case::setAddress: return "/customer/address";
    case Case::editVAT: return "/customer/vat";
    case Case::voucher: return "/voucher/list";
    case Case::order: return "/order/create";
    case Case::signUp: return "/customer/create";
    case Case::verifyCustomerOtp: return "/customer/verify";
    case Case::resetPasswordComplete: return "/customer/resetPassword/complete";
    case Case::bookingHotelsSearch: return "/booking/hotels/search";
    case Case::bookingHotels: return "/booking/hotels";
    case Case::bookingPayment: return "/booking/hotels/create";
    case Case::bookingGets: return "/booking/gets";
    case Case::bookingSearch: return "/booking/hotels/create";
    case Case::bookingDelete: return "/booking/hotels/delete";
    case Case::banner7: return "/banner/gets?position=7";
    case Case::loginFromOPS: return "/authenticate/loginFromOPS";
    }
    // Reached only if case_ holds a value outside the enumerators; the path is then empty and
    // url() is just the origin.
    return {};
}

std::string APIManager::url() const { return baseURL() + path(); }

// Three cases use PUT, eleven use POST and one uses DELETE; every other case falls to GET, so a
// new case is a GET unless it is listed here.
net::HTTPMethod APIManager::method() const {
    switch (case_) {
    case Case::setDefaultAddress:
    case Case::editVAT:
    case Case::resetPasswordComplete: return net::HTTPMethod::PUT;
    case Case::deleteOrder:
    case Case::resetPassword:
    case Case::login:
    case Case::setAddress:
    case Case::order:
    case Case::signUp:
    case Case::verifyCustomerOtp:
    case Case::bookingHotelsSearch:
    case Case::bookingPayment:
    case Case::bookingDelete:
    case Case::loginFromOPS: return net::HTTPMethod::POST;
    case Case::deleteAddress: return net::HTTPMethod::DELETE;
    default: return net::HTTPMethod::GET;
    }
}

namespace {

// Read from the session each time, so the headers show who is signed in when the request is built.
net::HTTPHeaders customerHeaders() {
    // UserName is the phone when one is set, otherwise the email, even if that is empty too; the
    // bearer token is sent as stored, whether empty or not.
    auto& session = UserService::shared();
    std::string userName =
        session.getDataUser().getPhone().empty() ? session.getDataUser().getEmail() : session.getDataUser().getPhone();
    return {{"UserName", userName}, {Header::authorization, "Bearer " + session.getDataUser().getToken()}};
}

}  // namespace

// Nine cases get the two customer headers, four more also get a JSON content type, and every other
// case sends no header list at all.
std::optional<net::HTTPHeaders> APIManager::header() const {
    switch (case_) {
    case Case::getAddress:
    case Case::setDefaultAddress:
    case Case::yourOrdered:
    case Case::deleteOrder:
    case Case::searchProduce:
    case Case::deleteAddress:
    case Case::setAddress:
    case Case::voucher:
    case Case::bookingGets: return customerHeaders();
    case Case::editVAT:
    case Case::order:
    case Case::bookingPayment:
    case Case::bookingDelete: {
        auto headers = customerHeaders();
        // Appended last, so the list reads UserName, Authorization, Content-Type.
        headers.emplace_back(Header::contentType, Header::contentTypeValue);
        return headers;
    }
    default: return std::nullopt;
    }
}

// Follows method(): a GET puts its parameters in the query, while PUT, POST and DELETE send them
// as a JSON body, deleteAddress included.
net::ParameterEncoding APIManager::encoding() const {
    return method() == net::HTTPMethod::GET ? net::ParameterEncoding::urlQuery : net::ParameterEncoding::jsonBody;
}

}  // namespace quelvo
