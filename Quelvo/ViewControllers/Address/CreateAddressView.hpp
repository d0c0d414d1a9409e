#pragma once

namespace quelvo {

// What the address form hears from its presenter.
class CreateAddressView {
public:
    virtual ~CreateAddressView() = default;

    // The address was created and the cached list read again (whether or not that read worked).
    virtual void onCheckCreateAddressSuccess() = 0;
    virtual void onCheckCreateAddressFailed() = 0;
    virtual void onCheckSetIsDefaultSuccess() = 0;
    virtual void onDeleteAddressSuccess() = 0;
};

}  // namespace quelvo
