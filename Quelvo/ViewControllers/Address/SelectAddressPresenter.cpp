/*
 * Turns each district or ward request into an address-service call. The reply reaches the picker
 * only if no later request or cancel has bumped the shared counter, and only while the picker
 * still exists.
 */
#include "Quelvo/ViewControllers/Address/SelectAddressPresenter.hpp"

#include "Quelvo/API/Service/AddressService.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace quelvo {

namespace {

using Delivery = void (SelectAddressView::*)(std::vector<WardDistrictData>);

// The reply for a request numbered `issued`, handed to the picker through `deliver`.
AddressService::ListCompletion reply(std::weak_ptr<SelectAddressView> view, std::shared_ptr<uint64_t> generation,
                                     Delivery deliver) {
    // The count is copied here, after the caller's bump, so it is this request's own number.
    return [view = std::move(view), generation, issued = *generation, deliver](
               std::optional<std::vector<WardDistrictData>> list) {
        if (*generation != issued) return;
        auto screen = view.lock();
        // A failed fetch, given as no list, reaches the picker as an empty list.
        if (!screen) return;
        ((*screen).*deliver)(std::move(list).value_or(std::vector<WardDistrictData>{}));
    };
}

}  // namespace

SelectAddressPresenter::SelectAddressPresenter(std::weak_ptr<SelectAddressView> view) : view_(std::move(view)) {}

void SelectAddressPresenter::requestDistrict(int64_t with) {
    // E.g. a district request sets the count to 1 and a ward request then sets it to 2; the
    // district reply, holding 1, is dropped.
    ++*generation_;
    AddressService::getDistrictData(with, reply(view_, generation_, &SelectAddressView::onCheckRequestDistrict));
}

void SelectAddressPresenter::requestWard(int64_t with) {
    ++*generation_;
    AddressService::getWardData(with, reply(view_, generation_, &SelectAddressView::onCheckRequestWard));
}

void SelectAddressPresenter::cancelRequests() { ++*generation_; }

}  // namespace quelvo
