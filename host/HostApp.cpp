#include "host/HostApp.hpp"

#include "Quelvo/API/APIManager.hpp"
#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Quelvo.hpp"
#include "Quelvo/ViewControllers/Booking/BookingStoryboard.hpp"
#include "host/HostDelegate.hpp"
#include "host/ReviewViewController.hpp"
#include "host/TorvaneHomeViewController.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/net/Session.hpp"
#include "platform/ui/Device.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Storyboard.hpp"
#include "platform/ui/Window.hpp"

namespace host {

namespace {

void report(const std::optional<std::string>& error) {
    if (error) foundation::Console::shared().print("host: " + *error);
}

}  // namespace

HostApp::HostApp() = default;

HostApp::~HostApp() {
    *alive_ = false;
    if (window_) window_->setRootViewController(nullptr);
}

void HostApp::launch() {
    // A notched phone of the module's design size; read once by the module's device flags.
    ui::Screen::main().setBounds({0, 0, 375, 812});
    ui::Device::current().setModelIdentifier("iPhone14,5");

    home_ = std::make_shared<TorvaneHomeViewController>();
    reviewScreen_ = std::make_shared<ReviewViewController>();
    delegate_ = std::make_shared<HostDelegate>(reviewScreen_);
    navigation_ = std::make_shared<ui::NavigationController>(home_);
    navigation_->setNavigationBarHidden(true);
    window_ = std::make_shared<ui::Window>();
    window_->setSafeAreaInsets({47, 0, 34, 0});
    window_->setRootViewController(navigation_);
    window_->makeKeyAndVisible();

    quelvo::Quelvo::shared().setBuildType("PROD");
    quelvo::Quelvo::shared().setDelegate(delegate_);

    // The closures capture this raw; the weak pointer's lock fails once the app and its alive_ are
    // destroyed, so this is never used after that.
    home_->didTapShop = [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) openShop(report);
    };
    home_->didTapBooking = [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) openBooking(report);
    };

    // The booking flow's first screen is a scene of the storyboard in the bank's own bundle, whose
    // classes are the module's.
    quelvo::BookingStoryboard::registerClasses();
    // Each call makes a new scene from the storyboard, whose classes were registered just above.
    bookingEntry = [] { return ui::Storyboard("Booking").instantiateViewController("HomeBookingViewController"); };
}

void HostApp::setCustomer(Customer customer, std::string phone, std::string password) {
    customer_ = customer;
    phone_ = std::move(phone);
    password_ = std::move(password);
}

void HostApp::customerRecord(
    std::function<void(std::optional<nlohmann::json> record, std::optional<std::string> error)> done) {
    if (customer_ == Customer::none) {
        // With no customer, done still runs later on the main loop and never inside this call, as
        // it does after a network reply.
        dispatch::main().async([done = std::move(done)] { done(std::nullopt, std::nullopt); });
        return;
    }
    // The bank's own server signs its customer in; here that is the test server.
    net::Request request;
    request.url = quelvo::APIManager::login().url();
    request.method = net::HTTPMethod::POST;
    request.parameters = nlohmann::json{{"Username", phone_}, {"Password", password_}};
    request.encoding = net::ParameterEncoding::jsonBody;
    net::Session::shared().request(
        std::move(request), [done = std::move(done), phone = phone_, keepToken = customer_ == Customer::signedIn](
                                net::Response response) {
            std::optional<nlohmann::json> record;
            // A record counts only with status 200 and a body that converts to a dictionary.
            if (response.statusCode == 200 && response.data) record = quelvo::convertToDictionary(*response.data);
            auto token = record ? record->find("Token") : nlohmann::json::iterator{};
            // The record must also hold a non-empty string Token; anything else is a failed
            // sign-in, with the session's error text added when there is one.
            if (!record || token == record->end() || !token->is_string() || token->get<std::string>().empty()) {
                done(std::nullopt, "the bank's server did not sign " + phone + " in" +
                                       (response.error ? " (" + *response.error + ")" : std::string{}));
                return;
            }
            // withoutToken: the same signed-in record, with only its Token key removed.
            if (!keepToken) record->erase(token);
            done(std::move(record), std::nullopt);
        });
}

void HostApp::openShop(Completion completion) {
    // For the shop, the module's first screen is pushed as it is.
    enterModule([](std::shared_ptr<ui::ViewController> firstScreen) { return firstScreen; }, std::move(completion));
}

void HostApp::openBooking(Completion completion) {
    if (!bookingEntry) {
        completion("the booking flow is not available");
        return;
    }
    // The module takes its customer only through the call that makes the shop's first screen: the
    // bank hands the customer over that way and shows the booking home instead.
    enterModule([this](std::shared_ptr<ui::ViewController>) { return bookingEntry(); }, std::move(completion));
}

void HostApp::enterModule(std::function<std::shared_ptr<ui::ViewController>(std::shared_ptr<ui::ViewController>)> screen,
                          Completion completion) {
    customerRecord([this, alive = std::weak_ptr<bool>(alive_), screen = std::move(screen),
                    completion = std::move(completion)](std::optional<nlohmann::json> record,
                                                        std::optional<std::string> error) {
        if (!alive.lock()) return;
        if (error) {
            completion(error);
            return;
        }
        // quelvoViewController is called for both flows because that call is how the record
        // reaches the module; screen then picks what is actually pushed.
        navigation_->pushViewController(screen(quelvo::Quelvo::quelvoViewController(reviewScreen_, record)), true);
        completion(std::nullopt);
    });
}

// Pushes at once, with no sign-in and no completion.
void HostApp::openMyOrders() { navigation_->pushViewController(quelvo::Quelvo::goToMyOrder(), true); }

}  // namespace host
