/*
 * Sends the VAT form's details to the VAT service and turns the answer into one of the form's two
 * callbacks.
 */
#include "Quelvo/ViewControllers/Order/VatPresenter.hpp"

#include "Quelvo/Models/Authenticate/VatInfor.hpp"

#include <optional>
#include <utility>

namespace quelvo {

VatPresenter::VatPresenter(std::weak_ptr<VatView> view) : view_(std::move(view)) {}

void VatPresenter::requestEditVat(const std::string& with, const std::string& taxNumber, const std::string& email,
                                  const std::string& address) {
    VatInfor::requestEditVat(with, taxNumber, email, address,
                             [view = view_](std::optional<bool> success, std::optional<std::string> text) {
                                 auto form = view.lock();
                                 if (!form) return;
                                 // Success needs a true flag and a text. A false or missing flag,
                                 // or a missing text, is reported as failure.
                                 if (success == true && text)
                                     form->onCheckEitVatSuccess(*text);
                                 else
                                     form->onCheckEitVatFailed(failureMessage);
                             });
}

}  // namespace quelvo
