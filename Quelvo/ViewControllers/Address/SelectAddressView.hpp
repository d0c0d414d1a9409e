#pragma once

#include "Quelvo/Models/Area/WardDistrictData.hpp"

#include <vector>

namespace quelvo {

// What the area picker hears from its presenter. A failed request arrives as an empty list.
class SelectAddressView {
public:
    virtual ~SelectAddressView() = default;

    // The districts of the chosen province have arrived.
    virtual void onCheckRequestDistrict(std::vector<WardDistrictData> with) = 0;
    // The wards of the chosen district have arrived.
    virtual void onCheckRequestWard(std::vector<WardDistrictData> with) = 0;
};

}  // namespace quelvo
