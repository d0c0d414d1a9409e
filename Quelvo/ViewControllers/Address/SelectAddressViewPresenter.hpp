#pragma once

#include <cstdint>

namespace quelvo {

// The area picker's requests. Only the reply to the latest request reaches the picker.
class SelectAddressViewPresenter {
public:
    virtual ~SelectAddressViewPresenter() = default;

    // The districts of the province with this ID.
    virtual void requestDistrict(int64_t with) = 0;
    // The wards of the district with this ID.
    virtual void requestWard(int64_t with) = 0;
    // The replies of every request made so far will not reach the picker (it started over).
    virtual void cancelRequests() = 0;
};

}  // namespace quelvo
