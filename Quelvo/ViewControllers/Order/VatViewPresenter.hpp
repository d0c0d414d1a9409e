#pragma once

#include <string>

namespace quelvo {

// The VAT invoice form's request.
class VatViewPresenter {
public:
    virtual ~VatViewPresenter() = default;

    // Company name, tax code, e-mail and address, as typed.
    virtual void requestEditVat(const std::string& with, const std::string& taxNumber, const std::string& email,
                                const std::string& address) = 0;
};

}  // namespace quelvo
