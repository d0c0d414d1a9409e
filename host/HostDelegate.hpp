#pragma once

#include "Quelvo/QuelvoDelegatePresenter.hpp"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace host {

class ReviewViewController;

// One event the module raised, as the host received it.
struct HostEvent {
    std::string name;
    nlohmann::json dictionary;
};

// The bank's receiver of the module's events: it prints each one by name with its dictionary
// (secrets masked), keeps them in order, and gives a handed-over order to its review screen.
class HostDelegate : public quelvo::QuelvoDelegatePresenter {
public:
    explicit HostDelegate(std::shared_ptr<ReviewViewController> reviewScreen);

    void onGoToPayment(const nlohmann::json& with) override;
    void onLogin(const nlohmann::json& with) override;
    void onLogOut() override;

    const std::vector<HostEvent>& events() const { return events_; }

private:
    void record(std::string name, nlohmann::json dictionary);

    std::shared_ptr<ReviewViewController> reviewScreen_;
    std::vector<HostEvent> events_;
};

}  // namespace host
