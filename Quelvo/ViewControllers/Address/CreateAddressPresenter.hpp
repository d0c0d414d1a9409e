#pragma once

#include "Quelvo/ViewControllers/Address/CreateAddressView.hpp"
#include "Quelvo/ViewControllers/Address/CreateAddressViewPresenter.hpp"

#include <memory>

namespace quelvo {

// Creates, deletes and sets the default address for the form. It holds the form weakly: an
// answer that finds it gone does nothing. A failed delete or set-default says nothing.
class CreateAddressPresenter : public CreateAddressViewPresenter {
public:
    explicit CreateAddressPresenter(std::weak_ptr<CreateAddressView> view);

    const std::weak_ptr<CreateAddressView>& view() const { return view_; }

    // On success the cached address list is read again before the form hears of it.
    void requestCreateAddress(const AddressParam& with) override;
    void requestSetDefaultAddress(int64_t with) override;
    void requestDeleteAddress(int64_t with) override;

private:
    std::weak_ptr<CreateAddressView> view_;
};

}  // namespace quelvo
