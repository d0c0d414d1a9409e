#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ui {
class ViewController;
}

namespace quelvo {

class QuelvoDelegatePresenter;
struct OrderResponse;

// The class the host app talks to: it opens the module, hands it the host's review screen and the
// customer, chooses the server, and receives the module's three events through the delegate.
//
// Published to the object runtime as "Quelvo.Quelvo" with its plain initializer and the string
// property "buildType", for host code that reaches classes only by name.
class Quelvo {
public:
    static Quelvo& shared();

    // Starts as "PROD" without touching Config: until the host assigns it, requests still go to
    // the acceptance-test server.
    Quelvo() = default;
    Quelvo(const Quelvo&) = delete;
    Quelvo& operator=(const Quelvo&) = delete;
    virtual ~Quelvo() = default;

    // ---- Host-facing operations (main thread).
    // The first screen for the host to push: sign-in when the session's customer has no token,
    // else the tab container. Keeps the review screen, wires the three callbacks of `shared` to
    // the delegate and loads the customer dictionary (keys as the record names them) into the
    // session. A dictionary that does not make a customer record signs the session out, so that
    // nobody's earlier session is reused for it; none leaves the session as it is.
    static std::shared_ptr<ui::ViewController> quelvoViewController(std::shared_ptr<ui::ViewController> with,
                                                                    const std::optional<nlohmann::json>& userData);
    // A new order list for the host to show; no sign-in check.
    static std::shared_ptr<ui::ViewController> goToMyOrder();
    // Forgets the session's customer; cart, delegate, review screen and build type stay.
    static void clearUserQuelvo();
    // The host's review screen, pushed when an order is handed over for payment; none until the
    // factory has run.
    static std::shared_ptr<ui::ViewController> reviewViewController();
    static void setReviewViewController(std::shared_ptr<ui::ViewController> controller);

    // ---- On the instance. Only `delegate` is read from `shared`.
    virtual std::shared_ptr<QuelvoDelegatePresenter> delegate() const { return delegate_.lock(); }
    // Held weakly: the host keeps it alive for as long as it wants the events.
    virtual void setDelegate(const std::shared_ptr<QuelvoDelegatePresenter>& delegate) { delegate_ = delegate; }
    // The text last assigned; never derived from Config.
    virtual const std::string& buildType() const { return buildType_; }
    // Stores the text, then selects the server for the whole process: exactly "PROD" is
    // production, anything else the acceptance-test server. Runs on every assignment.
    virtual void setBuildType(std::string buildType);

    // Set by the factory to raise the event through the delegate; callable by the host too.
    std::function<void(const std::optional<OrderResponse>& order)> didGoToPayment;
    std::function<void()> didLogin;
    std::function<void()> didLogOut;

private:
    void buildTypeDidChange();
    static void loadCustomer(const nlohmann::json& userData);

    std::weak_ptr<QuelvoDelegatePresenter> delegate_;
    std::string buildType_ = "PROD";
};

}  // namespace quelvo
