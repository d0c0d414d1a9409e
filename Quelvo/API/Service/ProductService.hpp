#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Quelvo/API/ResponseSearchProduct.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"

namespace quelvo {

// The product requests. Each completion (when given) runs once, on the main queue, with the value
// or its fallback: an empty list for the two lists, nothing for the detail and the search page.
class ProductService {
public:
    ProductService() = delete;

    using ListCompletion = std::function<void(std::optional<std::vector<ProductData>>)>;
    using ProductCompletion = std::function<void(std::optional<ProductData>)>;
    using SearchCompletion = std::function<void(std::optional<ResponseSearchProduct<ProductData>>)>;

    static void requestProductForYou(ListCompletion completion);
    static void requestProductByCategory(int64_t with, ListCompletion completion);
    static void requestProductDetail(int64_t with, ProductCompletion completion);
    // The text travels as typed; the endpoint escapes it for the query.
    static void requestSearchProduct(const std::string& with, int64_t page, SearchCompletion completion);
};

}  // namespace quelvo
