#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quelvo {

// What the module tells the host app. The module holds its receiver weakly and reads it at the
// moment of each event; all three arrive on the main thread.
class QuelvoDelegatePresenter {
public:
    virtual ~QuelvoDelegatePresenter() = default;

    // An order to be paid by the host: the order result as a dictionary.
    virtual void onGoToPayment(const nlohmann::json& with) = 0;
    // A customer signed in: the session's customer as a dictionary, token included (the host
    // keeps the session between runs).
    virtual void onLogin(const nlohmann::json& with) = 0;
    // The customer signed out, or the session expired.
    virtual void onLogOut() = 0;
};

}  // namespace quelvo
