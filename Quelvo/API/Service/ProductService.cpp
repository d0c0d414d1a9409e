/*
 * Runs the product requests, all without a body. The two list requests share requestList, which
 * turns any failure into an empty list and logs nothing. The detail and search requests log the
 * error text and pass nothing on failure.
 */
#include "Quelvo/API/Service/ProductService.hpp"

#include <utility>

#include "Quelvo/API/APIController.hpp"
#include "Quelvo/Commons/Logger.hpp"
#include "platform/foundation/RecordCoding.hpp"

namespace quelvo {

namespace {

void requestList(const APIManager& api, ProductService::ListCompletion completion) {
    APIController::request<std::vector<ProductData>>(
        api, std::nullopt,
        [completion = std::move(completion)](std::optional<std::string> error,
                                             std::optional<std::vector<ProductData>> products) {
            // With no completion the answer is dropped without being logged.
            if (!completion) return;
            // A failed request and an empty list look the same to the caller.
            if (error || !products) return completion(std::vector<ProductData>{});
            completion(std::move(products));
        });
}

}  // namespace

void ProductService::requestProductForYou(ListCompletion completion) {
    requestList(APIManager::forYou(), std::move(completion));
}

void ProductService::requestProductByCategory(int64_t with, ListCompletion completion) {
    requestList(APIManager::byCategory(with), std::move(completion));
}

void ProductService::requestProductDetail(int64_t with, ProductCompletion completion) {
    static constexpr const char* funcName = "requestProductDetail(with:completion:)";
    APIController::request<ProductData>(
        APIManager::productDetail(with), std::nullopt,
        [completion = std::move(completion)](std::optional<std::string> error, std::optional<ProductData> product) {
            if (error || !product) {
                // The completion runs before the error is logged.
                if (completion) completion(std::nullopt);
                Logger::log(error.value_or(""), LogEvent::error, __FILE__, __LINE__, funcName);
                return;
            }
            if (completion) completion(std::move(product));
        });
}

void ProductService::requestSearchProduct(const std::string& with, int64_t page, SearchCompletion completion) {
    static constexpr const char* funcName = "requestSearchProduct(with:and:completion:)";
    APIController::request<ResponseSearchProduct<ProductData>>(
        APIManager::searchProduce(with, std::to_string(page)), std::nullopt,
        [completion = std::move(completion)](std::optional<std::string> error,
                                             std::optional<ResponseSearchProduct<ProductData>> result) {
            if (error || !result) {
                Logger::log(error.value_or(""), LogEvent::error, __FILE__, __LINE__, funcName);
                if (completion) completion(std::nullopt);
                return;
            }
            if (completion) completion(std::move(result));
        });
}

}  // namespace quelvo

// Explicit instantiation of the search-page coding for product records.
template struct foundation::RecordCoding<quelvo::ResponseSearchProduct<quelvo::ProductData>>;
