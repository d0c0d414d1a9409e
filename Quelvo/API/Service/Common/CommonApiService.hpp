#pragma once

#include <functional>
#include <optional>

namespace quelvo {

// The eight start-up fetches. A good list is stored in its cache before the completion runs; a
// failed fetch stores nothing. Each completion (when given) runs once, on the main queue, with
// true or false.
class CommonAPIService {
public:
    CommonAPIService() = delete;

    using Completion = std::function<void(std::optional<bool>)>;

    static void getProvinceData(Completion completion);
    static void getStoreData(Completion completion);
    static void getCategoryData(Completion completion);
    static void getTopSalesData(Completion completion);
    static void getBannerData(Completion completion);
    static void getBanner7Data(Completion completion);
    // For the signed-in customer's ID, or -1 when there is none.
    static void getAddressData(Completion completion);
    // The same; `tokenRefused` (when given) runs just before the completion when the server refused
    // the customer's token (401), the one failure that means the session has expired.
    static void getAddressData(Completion completion, std::function<void()> tokenRefused);
    static void getVoucher(Completion completion);
};

}  // namespace quelvo
