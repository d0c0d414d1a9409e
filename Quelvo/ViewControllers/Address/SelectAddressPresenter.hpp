#pragma once

#include "Quelvo/ViewControllers/Address/SelectAddressView.hpp"
#include "Quelvo/ViewControllers/Address/SelectAddressViewPresenter.hpp"

#include <cstdint>
#include <memory>

namespace quelvo {

// Fetches districts and wards for the area picker. It holds the picker weakly: a reply that finds
// it gone does nothing. Each request supersedes the ones before it, so a slow reply to an earlier
// province or district never reaches the picker after a later one was asked.
class SelectAddressPresenter : public SelectAddressViewPresenter {
public:
    explicit SelectAddressPresenter(std::weak_ptr<SelectAddressView> view);

    const std::weak_ptr<SelectAddressView>& view() const { return view_; }

    void requestDistrict(int64_t with) override;
    void requestWard(int64_t with) override;
    void cancelRequests() override;

private:
    std::weak_ptr<SelectAddressView> view_;
    // Shared with the replies in flight: a reply counts only while it carries the latest number.
    std::shared_ptr<uint64_t> generation_ = std::make_shared<uint64_t>(0);
};

}  // namespace quelvo
