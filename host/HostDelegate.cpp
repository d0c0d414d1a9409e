/*
 * Receives the module's events for the host. Each event is printed as one console line, with its
 * dictionary passed through logDescription, and appended to a list that the journey runner checks
 * in order.
 */
#include "host/HostDelegate.hpp"

#include "Quelvo/Commons/Redaction.hpp"
#include "host/ReviewViewController.hpp"
#include "platform/foundation/Console.hpp"

namespace host {

HostDelegate::HostDelegate(std::shared_ptr<ReviewViewController> reviewScreen)
    : reviewScreen_(std::move(reviewScreen)) {}

void HostDelegate::record(std::string name, nlohmann::json dictionary) {
    std::string line = "host event " + name;
    // onLogOut's null dictionary prints the name alone.
    if (!dictionary.is_null()) line += " " + quelvo::logDescription(dictionary);
    foundation::Console::shared().print(line);
    events_.push_back({std::move(name), std::move(dictionary)});
}

void HostDelegate::onGoToPayment(const nlohmann::json& with) {
    // The module pushes the review screen right after this returns.
    reviewScreen_->setOrder(with);
    record("onGoToPayment", with);
}

void HostDelegate::onLogin(const nlohmann::json& with) { record("onLogin", with); }

void HostDelegate::onLogOut() { record("onLogOut", nullptr); }

}  // namespace host
