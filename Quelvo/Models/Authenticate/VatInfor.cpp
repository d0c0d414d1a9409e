/*
 * Sends the customer's VAT details and, once the server accepts them, copies them into the
 * signed-in customer's session record. The body carries the four texts with isVAT set to true. A
 * successful answer is taken as plain text, logged and handed to the completion. Any failure is
 * logged and gives false with a fixed message.
 */
#include "Quelvo/Models/Authenticate/VatInfor.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "Quelvo/API/APIController.hpp"
#include "Quelvo/Commons/Logger.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "platform/foundation/RecordCoding.hpp"

namespace quelvo {

void VatInfor::requestEditVat(const std::string& with, const std::string& taxNumber, const std::string& email,
                              const std::string& address,
                              std::function<void(std::optional<bool>, std::optional<std::string>)> completion) {
    // Names the function in both log lines.
    static constexpr const char* funcName = "requestEditVat(with:taxNumber:email:address:completion:)";
    static constexpr const char* failure = "Đã có lỗi xảy ra. Vui lòng thực hiện lại";
    nlohmann::json body = {
        {"isVAT", true}, {"VATCompanyName", with}, {"VATTaxCode", taxNumber}, {"VATEmail", email}, {"VATAddress", address},
    };
    // The closure copies the four texts and the completion, so nothing refers to the caller's
    // arguments by the time the answer comes.
    APIController::request<std::string>(
        APIManager::editVAT(), std::move(body),
        [=, completion = std::move(completion)](std::optional<std::string> error, std::optional<std::string> text) {
            // An answer with no error but no text also fails, so the success path can read *text.
            if (error || !text) {
                Logger::log("requestEditVar Fail with: " + error.value_or(""), LogEvent::error, __FILE__, __LINE__,
                            funcName);
                if (completion) completion(false, failure);
                return;
            }
            // Only a signed-in customer's record takes the details: storing them for nobody would
            // mark the session signed in with an empty customer.
            auto& session = UserService::shared();
            if (session.isLoggedIn) {
                UserData user = session.getDataUser();
                user.IsVAT = true;
                // ID, OrderCode and CreatedAt stay unset because the answer is only text. UserID
                // comes from the record, so a customer with ID 42 gets UserID 42.
                user.VatInfor = quelvo::VatInfor{.ID = std::nullopt,
                                                 .OrderCode = std::nullopt,
                                                 .UserID = user.ID,
                                                 .CompanyName = with,
                                                 .TaxCode = taxNumber,
                                                 .Email = email,
                                                 .Address = address,
                                                 .CreatedAt = std::nullopt};
                // The record is written back whole, and the customer's other fields keep their
                // values.
                session.setDataUser(user);
            }
            Logger::log("requestEditVar Succes with: " + *text, LogEvent::debug, __FILE__, __LINE__, funcName);
            if (completion) completion(true, std::move(text));
        });
}

}  // namespace quelvo

template struct foundation::RecordCoding<quelvo::VatInfor>;
