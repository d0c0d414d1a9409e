/*
 * Declares the requests the address form makes: create an address from its filled parameters, and
 * set as default or delete an address given a 64-bit number.
 */
#pragma once

#include "Quelvo/Models/Address/AddressParam.hpp"

#include <cstdint>

namespace quelvo {

// The address form's requests.
class CreateAddressViewPresenter {
public:
    virtual ~CreateAddressViewPresenter() = default;

    virtual void requestCreateAddress(const AddressParam& with) = 0;
    virtual void requestSetDefaultAddress(int64_t with) = 0;
    virtual void requestDeleteAddress(int64_t with) = 0;
};

}  // namespace quelvo
