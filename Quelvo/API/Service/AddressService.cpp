/*
 * Sends the area-list and address-change requests through the controller and reduces its (error,
 * value) pair to the simpler answer each caller expects. List requests answer an empty list on any
 * failure. Change requests answer true on success and a failure value chosen per call otherwise.
 * Each call passes in a small table of log texts.
 */
#include "Quelvo/API/Service/AddressService.hpp"

#include <string>
#include <utility>

#include "Quelvo/API/APIController.hpp"
#include "Quelvo/Commons/Logger.hpp"
#include "Quelvo/Commons/Redaction.hpp"
#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/RecordCoding.hpp"

namespace quelvo {

namespace {

// Holds literal pointers only, so the by-value copy kept in a completion still points at valid
// strings when it runs.
struct LogTexts {
    const char* funcName;
    const char* failure;
    const char* success;
};

void requestList(const APIManager& api, const LogTexts& texts, AddressService::ListCompletion completion) {
    APIController::request<std::vector<WardDistrictData>>(
        api, std::nullopt,
        [texts, completion = std::move(completion)](std::optional<std::string> error,
                                                    std::optional<std::vector<WardDistrictData>> list) {
            // Any error, even a non-2xx reply whose body still decoded, answers an empty list and
            // drops the decoded one.
            if (error) {
                Logger::log(texts.failure + *error, LogEvent::error, __FILE__, __LINE__, texts.funcName);
                if (completion) completion(std::vector<WardDistrictData>{});
                return;
            }
            // A 2xx that decoded to nothing also answers an empty list, so callers cannot tell a
            // failure from an area with no entries.
            if (!list) {
                if (completion) completion(std::vector<WardDistrictData>{});
                return;
            }
            Logger::log(texts.success + logDescription(*list), LogEvent::debug, __FILE__, __LINE__, texts.funcName);
            if (completion) completion(std::move(list));
        });
}

// A change succeeds on any JSON text the server answers; `failure` is what the caller hears otherwise.
void requestChange(const APIManager& api, std::optional<nlohmann::json> params, const LogTexts& texts,
                   std::optional<bool> failure, AddressService::Completion completion) {
    APIController::request<std::string>(
        api, std::move(params),
        [texts, failure, completion = std::move(completion)](std::optional<std::string> error,
                                                             std::optional<std::string> text) {
            if (error) {
                Logger::log(texts.failure + *error, LogEvent::error, __FILE__, __LINE__, texts.funcName);
                // The failure value passes straight through: set-default and delete give no value,
                // create gives false.
                if (completion) completion(failure);
                return;
            }
            if (!text) return;
            Logger::log(texts.success + *text, LogEvent::debug, __FILE__, __LINE__, texts.funcName);
            if (completion) completion(true);
        });
}

// With no signed-in customer this gives -1, which still goes into the URL as userID=-1.
int64_t customerID() { return UserService::shared().getDataUser().ID.value_or(-1); }

}  // namespace

// with is the province ID; the answer is that province's districts.
void AddressService::getDistrictData(int64_t with, ListCompletion completion) {
    requestList(APIManager::district(with),
                {"getDistrictData(with:completion:)", "request getDistrictData Fail with: ",
                 "request getDistrictData Success with: "},
                std::move(completion));
}

void AddressService::getWardData(int64_t with, ListCompletion completion) {
    requestList(APIManager::ward(with),
                {"getWardData(with:completion:)", "request getWardData Fail with: ", "request getWardData Success with: "},
                std::move(completion));
}

// with is the address ID; the customer ID is read now, when the request is built, not when the
// answer arrives.
void AddressService::requestSetDefaultAddress(int64_t with, Completion completion) {
    requestChange(APIManager::setDefaultAddress(customerID(), with), std::nullopt,
                  {"requestSetDefaultAddress(with:completion:)", "request requestSetDefaultAddress Fail with: ",
                   "request requestSetDefaultAddress Success with: "},
                  std::nullopt, std::move(completion));
}

void AddressService::requestCreateAddress(const AddressParam& with, Completion completion) {
    static constexpr LogTexts texts{"requestCreateAddress(with:completion:)", "request requestCreateAddress Fail with: ",
                                    "request requestCreateAddress Success with: "};
    // The address becomes a JSON dictionary before anything is sent; if that fails, no request is
    // made.
    auto dictionary = encodeToDictionary(with);
    if (!dictionary) {
        // An empty body would create an address the customer never typed.
        Logger::log(texts.failure + dictionary.error().description(), LogEvent::error, __FILE__, __LINE__,
                    texts.funcName);
        // Posted to the main queue so this failure, like a server answer, reaches the caller after
        // this call returns.
        if (completion) dispatch::main().async([completion] { completion(false); });
        return;
    }
    Logger::log("request requestCreateAddress with Param: " + logDescription(dictionary.value()), LogEvent::debug,
                __FILE__, __LINE__, texts.funcName);
    // The dictionary becomes the body; setAddress is a POST, so it is sent JSON-encoded.
    requestChange(APIManager::setAddress(), std::move(dictionary).value(), texts, false, std::move(completion));
}

void AddressService::requestDeleteAddress(int64_t with, Completion completion) {
    requestChange(APIManager::deleteAddress(customerID(), with), std::nullopt,
                  {"requestDeleteAddress(with:completion:)", "request requestDeleteAddress Fail with: ",
                   "request requestDeleteAddress Success with: "},
                  std::nullopt, std::move(completion));
}

}  // namespace quelvo

// Record coding for the parameter and list types used above is emitted in this unit.
template struct foundation::RecordCoding<quelvo::AddressParam>;
template struct foundation::RecordCoding<quelvo::WardDistrictData>;
