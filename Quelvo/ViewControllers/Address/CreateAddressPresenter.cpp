#include "Quelvo/ViewControllers/Address/CreateAddressPresenter.hpp"

#include "Quelvo/API/Service/AddressService.hpp"
#include "Quelvo/API/Service/Common/CommonApiService.hpp"

#include <optional>
#include <utility>

namespace quelvo {

namespace {

// Tells the form, while it exists, of a change the server accepted; nothing otherwise.
AddressService::Completion onAccepted(std::weak_ptr<CreateAddressView> view, void (CreateAddressView::*callback)()) {
    return [view = std::move(view), callback](std::optional<bool> accepted) {
        if (accepted != true) return;
        if (auto form = view.lock()) ((*form).*callback)();
    };
}

}  // namespace

CreateAddressPresenter::CreateAddressPresenter(std::weak_ptr<CreateAddressView> view) : view_(std::move(view)) {}

void CreateAddressPresenter::requestCreateAddress(const AddressParam& with) {
    AddressService::requestCreateAddress(with, [view = view_](std::optional<bool> created) {
        if (created != true) {
            if (auto form = view.lock()) form->onCheckCreateAddressFailed();
            return;
        }
        // The new address is the server's now: the list is read again even when the form is gone.
        CommonAPIService::getAddressData([view](std::optional<bool>) {
            if (auto form = view.lock()) form->onCheckCreateAddressSuccess();
        });
    });
}

void CreateAddressPresenter::requestSetDefaultAddress(int64_t with) {
    AddressService::requestSetDefaultAddress(with, onAccepted(view_, &CreateAddressView::onCheckSetIsDefaultSuccess));
}

void CreateAddressPresenter::requestDeleteAddress(int64_t with) {
    AddressService::requestDeleteAddress(with, onAccepted(view_, &CreateAddressView::onDeleteAddressSuccess));
}

}  // namespace quelvo
