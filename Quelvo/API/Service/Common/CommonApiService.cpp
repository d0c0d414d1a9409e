/*
 * Runs the start-up list fetches through one template. Each public method names its endpoint, its
 * log texts and the setter of a shared cache. The template turns the controller's answer into true
 * or false. The address fetch alone reads the customer's ID from the user session and may pass a
 * hook for a refused token.
 */
#include "Quelvo/API/Service/Common/CommonApiService.hpp"

#include <string>
#include <utility>
#include <vector>

#include "Quelvo/API/APIController.hpp"
#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Logger.hpp"
#include "Quelvo/Commons/Redaction.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "platform/foundation/RecordCoding.hpp"

namespace quelvo {

namespace {

// Holds literal pointers only, so the by-value copy kept in the completion never outlives its
// strings.
struct LogTexts {
    const char* funcName;
    const char* failure;
    const char* success;
};

// Every fetch: store a good list, then log, then report; a failure stores nothing.
template <typename T>
void fetch(const APIManager& api, const LogTexts& texts, std::function<void(const std::vector<T>&)> store,
           CommonAPIService::Completion completion, std::function<void()> tokenRefused = {}) {
    // Error wins over value: a non-2xx reply that still decoded counts as a failure, and its list
    // is never stored.
    APIController::request<std::vector<T>>(
        api, std::nullopt,
        [texts, store = std::move(store), completion = std::move(completion),
         tokenRefused = std::move(tokenRefused)](std::optional<std::string> error, std::optional<std::vector<T>> list) {
            if (error) {
                Logger::log(texts.failure + *error, LogEvent::error, __FILE__, __LINE__, texts.funcName);
                // Matched against the controller's 401 text, so only a refused token calls the
                // hook; every other error, such as the non-2xx text, goes straight to false.
                if (tokenRefused && *error == APIController::tokenInvalid) tokenRefused();
                if (completion) completion(false);
                return;
            }
            // A 2xx that decoded to no list reports false and leaves the cache as it was.
            if (!list) {
                if (completion) completion(false);
                return;
            }
            // store receives the whole list and replaces the cache; an empty list is stored as
            // empty, not skipped.
            store(*list);
            Logger::log(texts.success + logDescription(*list), LogEvent::debug, __FILE__, __LINE__, texts.funcName);
            if (completion) completion(true);
        });
}

}  // namespace

void CommonAPIService::getProvinceData(Completion completion) {
    fetch<AreaProvinceData>(
        APIManager::province(),
        {"getProvinceData(completion:)", "request getProvinceData Fail with: ", "request getProvinceData Succes with: "},
        [](const auto& list) { CommonService::shared().setAreaProvinces(list); }, std::move(completion));
}

void CommonAPIService::getStoreData(Completion completion) {
    fetch<StoreData>(APIManager::store(),
                     {"getStoreData(completion:)", "request getStoreData Fail with: ", "request getStoreData Succes with: "},
                     [](const auto& list) { CommonService::shared().setStores(list); }, std::move(completion));
}

void CommonAPIService::getCategoryData(Completion completion) {
    // Categories go through the setter that puts a fixed first entry ahead of the server's list.
    fetch<ProductCategory>(
        APIManager::category(),
        {"getCategoryData(completion:)", "request getCategoryData Fail with: ", "request getCategoryData Succes with: "},
        [](const auto& list) { CommonService::shared().setArrayProductCategories(list); }, std::move(completion));
}

void CommonAPIService::getTopSalesData(Completion completion) {
    // The whole top-sales list is stored; getTopProducts later hands out only its first three.
    fetch<ProductData>(
        APIManager::topSales(),
        {"getTopSalesData(completion:)", "request getTopSalesData Fail with: ", "request getTopSalesData Succes with: "},
        [](const auto& list) { CommonService::shared().setProductTopSales(list); }, std::move(completion));
}

void CommonAPIService::getBannerData(Completion completion) {
    fetch<BannerData>(
        APIManager::banner(),
        {"getBannerData(completion:)", "request getBannerData Fail with: ", "request getBannerData Succes with: "},
        [](const auto& list) { CommonService::shared().setBanners(list); }, std::move(completion));
}

// Uses the same log texts as getBannerData, so the log alone does not tell the two banner fetches
// apart.
void CommonAPIService::getBanner7Data(Completion completion) {
    fetch<BannerData>(
        APIManager::banner7(),
        {"getBanner7Data(completion:)", "request getBannerData Fail with: ", "request getBannerData Succes with: "},
        [](const auto& list) { CommonService::shared().setBanners7(list); }, std::move(completion));
}

// No hook here, so a refused token is reported only as false.
void CommonAPIService::getAddressData(Completion completion) { getAddressData(std::move(completion), {}); }

void CommonAPIService::getAddressData(Completion completion, std::function<void()> tokenRefused) {
    // Read when the fetch starts; without a signed-in customer the request asks for userID=-1.
    const int64_t userID = UserService::shared().getDataUser().ID.value_or(-1);
    fetch<AddressData>(
        APIManager::getAddress(userID),
        {"getAddressData(completion:)", "request getAddressData Fail with: ", "request getAddressData Succes with: "},
        [](const auto& list) { CommonService::shared().setAddresses(list); }, std::move(completion),
        std::move(tokenRefused));
}

void CommonAPIService::getVoucher(Completion completion) {
    // Vouchers are cached in VoucherService rather than CommonService.
    fetch<Voucher>(APIManager::voucher(),
                   {"getVoucher(completion:)", "request getVoucher Fail with: ", "request getVoucher Succes with: "},
                   [](const auto& list) { VoucherService::shared().setDataVouchers(list); }, std::move(completion));
}

}  // namespace quelvo

// Record coding for the cached types is emitted here.
template struct foundation::RecordCoding<quelvo::AddressData>;
template struct foundation::RecordCoding<quelvo::AreaProvinceData>;
template struct foundation::RecordCoding<quelvo::BannerData>;
template struct foundation::RecordCoding<quelvo::ProductCategory>;
template struct foundation::RecordCoding<quelvo::StoreData>;
