#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Quelvo/Models/Address/AddressParam.hpp"
#include "Quelvo/Models/Area/WardDistrictData.hpp"

namespace quelvo {

// Districts and wards for the area picker, and the changes to the customer's saved addresses.
// Completions run on the main queue; error texts go to the log only.
class AddressService {
public:
    AddressService() = delete;

    using ListCompletion = std::function<void(std::optional<std::vector<WardDistrictData>>)>;
    using Completion = std::function<void(std::optional<bool>)>;

    // The list, or an empty list on failure.
    static void getDistrictData(int64_t with, ListCompletion completion);
    static void getWardData(int64_t with, ListCompletion completion);
    // true, or no value on failure. The user is the signed-in customer (-1 when there is none).
    static void requestSetDefaultAddress(int64_t with, Completion completion);
    // true, or false on failure; an address that cannot be written as JSON is not sent.
    static void requestCreateAddress(const AddressParam& with, Completion completion);
    // true, or no value on failure.
    static void requestDeleteAddress(int64_t with, Completion completion);
};

}  // namespace quelvo
