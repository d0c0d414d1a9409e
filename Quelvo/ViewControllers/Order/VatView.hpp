#pragma once

#include <string>

namespace quelvo {

// What the VAT invoice form hears from its presenter.
class VatView {
public:
    virtual ~VatView() = default;

    virtual void onCheckEitVatFailed(const std::string& with) = 0;
    virtual void onCheckEitVatSuccess(const std::string& with) = 0;
};

}  // namespace quelvo
