#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/Session.hpp"

namespace quelvo {

struct Header {
    static inline const std::string authorization = "Authorization";
    static inline const std::string contentType = "Content-Type";
    static inline const std::string contentTypeValue = "application/json";
};

// Every endpoint of the retailer's server. A value is a case with its arguments; URL, method,
// headers and encoding are computed from it, the build type and the session each time they are read.
class APIManager {
public:
    enum class Case {
        byCategory,
        productDetail,
        getAddress,
        district,
        ward,
        setDefaultAddress,
        yourOrdered,
        deleteOrder,
        searchProduce,
        deleteAddress,
        resetPassword,
        login,
        province,
        store,
        category,
        topSales,
        productPromos,
        banner,
        forYou,
        setAddress,
        editVAT,
        voucher,
        order,
        signUp,
        verifyCustomerOtp,
        resetPasswordComplete,
        bookingHotelsSearch,
        bookingHotels,
        bookingPayment,
        bookingGets,
        bookingSearch,
        bookingDelete,
        banner7,
        loginFromOPS,
    };

    static APIManager byCategory(int64_t category);
    static APIManager productDetail(int64_t id);
    static APIManager getAddress(int64_t userID);
    static APIManager district(int64_t provinceID);
    static APIManager ward(int64_t districtID);
    static APIManager setDefaultAddress(int64_t userID, int64_t addressID);
    static APIManager yourOrdered(int64_t userID);
    static APIManager deleteOrder(const std::string& code);
    static APIManager searchProduce(const std::string& key, const std::string& page);
    static APIManager deleteAddress(int64_t userID, int64_t addressID);
    static APIManager resetPassword(const std::string& phone);
    static APIManager login() { return APIManager(Case::login); }
    static APIManager province() { return APIManager(Case::province); }
    static APIManager store() { return APIManager(Case::store); }
    static APIManager category() { return APIManager(Case::category); }
    static APIManager topSales() { return APIManager(Case::topSales); }
    static APIManager productPromos() { return APIManager(Case::productPromos); }
    static APIManager banner() { return APIManager(Case::banner); }
    static APIManager forYou() { return APIManager(Case::forYou); }
    static APIManager setAddress() { return APIManager(Case::setAddress); }
    static APIManager editVAT() { return APIManager(Case::editVAT); }
    static APIManager voucher() { return APIManager(Case::voucher); }
    static APIManager order() { return APIManager(Case::order); }
    static APIManager signUp() { return APIManager(Case::signUp); }
    static APIManager verifyCustomerOtp() { return APIManager(Case::verifyCustomerOtp); }
    static APIManager resetPasswordComplete() { return APIManager(Case::resetPasswordComplete); }
    static APIManager bookingHotelsSearch() { return APIManager(Case::bookingHotelsSearch); }
    static APIManager bookingHotels() { return APIManager(Case::bookingHotels); }
    static APIManager bookingPayment() { return APIManager(Case::bookingPayment); }
    static APIManager bookingGets() { return APIManager(Case::bookingGets); }
    static APIManager bookingSearch() { return APIManager(Case::bookingSearch); }
    static APIManager bookingDelete() { return APIManager(Case::bookingDelete); }
    static APIManager banner7() { return APIManager(Case::banner7); }
    static APIManager loginFromOPS() { return APIManager(Case::loginFromOPS); }

    Case caseValue() const { return case_; }

    std::string baseURL() const;
    // The base URL and the case's path and query; each argument is percent-encoded once here, so
    // no argument can change the URL's shape.
    std::string url() const;
    net::HTTPMethod method() const;
    // The case's ordered header list, or nothing for a case without headers.
    std::optional<net::HTTPHeaders> header() const;
    // Query for GET, JSON body for every other method.
    net::ParameterEncoding encoding() const;

private:
    explicit APIManager(Case value, std::string first = {}, std::string second = {});
    std::string path() const;

    Case case_;
    std::string first_;   // arguments as text (integers in decimal), not yet encoded
    std::string second_;
};

}  // namespace quelvo
