#pragma once

#include <optional>
#include <string>

namespace quelvo {

// What the order detail's presenter tells its screen about a cancellation.
class MyOrderDetailView {
public:
    virtual ~MyOrderDetailView() = default;

    // The server's answer text.
    virtual void onDeleteMyOrderSuccess(const std::optional<std::string>& with) = 0;
    virtual void onDeleteMyOrderFailed(const std::optional<std::string>& with) = 0;
};

}  // namespace quelvo
