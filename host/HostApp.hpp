#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ui {
class NavigationController;
class ViewController;
class Window;
}  // namespace ui

namespace host {

class HostDelegate;
class ReviewViewController;
class TorvaneHomeViewController;

// The stand-in for the bank's app that embeds the module: a window on a notched phone, a navigation
// controller with the bank's home screen, the module's delegate and the bank's review screen. It
// opens the shop with a customer record from the bank's server (the test server's sign-in), or with
// none, and enters the booking flow from the storyboard in its own bundle.
class HostApp {
public:
    using Completion = std::function<void(std::optional<std::string> error)>;

    // What the next opening of the shop passes as the customer.
    enum class Customer {
        signedIn,       // the record the bank's server answers to a sign-in, token included
        withoutToken,   // the same record without its token
        none,           // no record at all
    };
    static constexpr const char* defaultPhone = "0901234567";
    static constexpr const char* defaultPassword = "Quelvo@123";

    HostApp();
    ~HostApp();
    HostApp(const HostApp&) = delete;
    HostApp& operator=(const HostApp&) = delete;

    // Sets the device up, builds the window and makes it key, sets the build type and the delegate.
    void launch();

    const std::shared_ptr<ui::Window>& window() const { return window_; }
    const std::shared_ptr<ui::NavigationController>& navigation() const { return navigation_; }
    const std::shared_ptr<HostDelegate>& delegate() const { return delegate_; }
    const std::shared_ptr<ReviewViewController>& reviewScreen() const { return reviewScreen_; }

    void setCustomer(Customer customer, std::string phone = defaultPhone, std::string password = defaultPassword);

    // As the home's "Mua sắm": gets the customer, asks the module for its first screen and pushes
    // it. The completion runs on the main loop, with an error text when the shop could not open.
    void openShop(Completion completion);
    // As the home's "Đặt phòng": hands the module the customer as openShop does, then pushes the
    // booking flow's first screen.
    void openBooking(Completion completion);
    // As the bank does from a screen of its own: pushes the module's order list
    // (Quelvo::goToMyOrder()), for the customer the module last opened with.
    void openMyOrders();

    // Makes the booking flow's first screen; set by launch.
    std::function<std::shared_ptr<ui::ViewController>()> bookingEntry;

private:
    // Gets the customer, gives it to the module and pushes what `screen` makes of the module's
    // first screen.
    void enterModule(std::function<std::shared_ptr<ui::ViewController>(std::shared_ptr<ui::ViewController>)> screen,
                     Completion completion);
    void customerRecord(std::function<void(std::optional<nlohmann::json> record, std::optional<std::string> error)> done);

    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<ui::NavigationController> navigation_;
    std::shared_ptr<TorvaneHomeViewController> home_;
    std::shared_ptr<ReviewViewController> reviewScreen_;
    std::shared_ptr<HostDelegate> delegate_;
    Customer customer_ = Customer::signedIn;
    std::string phone_ = defaultPhone;
    std::string password_ = defaultPassword;
    // Lets replies that arrive after the app is gone do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace host
