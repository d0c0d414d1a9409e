#pragma once

#include "Quelvo/ViewControllers/Order/VatView.hpp"
#include "Quelvo/ViewControllers/Order/VatViewPresenter.hpp"

#include <memory>
#include <string>

namespace quelvo {

// Sends the customer's company details for VAT invoices. It holds the form weakly: an answer that
// finds it gone does nothing (the customer record is still updated by the service). Any failure is
// reported with one fixed text, never the service's own.
class VatPresenter : public VatViewPresenter {
public:
    static constexpr const char* failureMessage = "Đã có lỗi xảy ra, Quý khách vui lòng thử lại";

    explicit VatPresenter(std::weak_ptr<VatView> view);

    const std::weak_ptr<VatView>& view() const { return view_; }

    void requestEditVat(const std::string& with, const std::string& taxNumber, const std::string& email,
                        const std::string& address) override;

private:
    std::weak_ptr<VatView> view_;
};

}  // namespace quelvo
