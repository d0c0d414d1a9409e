#include "Quelvo/Quelvo.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Config.hpp"
#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Order/OrderResponse.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "Quelvo/QuelvoDelegatePresenter.hpp"
#include "Quelvo/ViewControllers/Authenticate/LoginViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderViewController.hpp"
#include "Quelvo/ViewControllers/Tabbar/TabBarViewController.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/JSONDecoder.hpp"
#include "platform/foundation/JSONSerialization.hpp"
#include "platform/foundation/ObjectRuntime.hpp"

namespace quelvo {

namespace {

// The class and its server choice, for hosts that reach them only by name.
[[maybe_unused]] const bool publishedToRuntime = [] {
    foundation::ObjectRuntime::Property buildType{
        [](const void* object) -> nlohmann::json { return static_cast<const Quelvo*>(object)->buildType(); },
        [](void* object, const nlohmann::json& value) {
            if (!value.is_string()) return false;
            static_cast<Quelvo*>(object)->setBuildType(value.get<std::string>());
            return true;
        }};
    foundation::ObjectRuntime::registerClass(
        {"Quelvo.Quelvo", [] { return std::static_pointer_cast<void>(std::make_shared<Quelvo>()); },
         {{"buildType", std::move(buildType)}}});
    return true;
}();

const char* kindName(foundation::DecodingError::Kind kind) {
    switch (kind) {
        case foundation::DecodingError::Kind::typeMismatch: return "typeMismatch";
        case foundation::DecodingError::Kind::valueNotFound: return "valueNotFound";
        case foundation::DecodingError::Kind::dataCorrupted: return "dataCorrupted";
    }
    return "dataCorrupted";
}

// Where the record failed, never with what it held: the dictionary is the customer's.
std::string failureText(const foundation::DecodingError& error) {
    auto path = foundation::codingPathText(error.codingPath());
    return std::string(kindName(error.kind())) + (path.empty() ? " at the top level" : " at \"" + path + "\"");
}

std::shared_ptr<ui::ViewController>& reviewScreen() {
    // Never destroyed: it may outlive the process's other singletons at exit.
    static auto* screen = new std::shared_ptr<ui::ViewController>();
    return *screen;
}

}  // namespace

Quelvo& Quelvo::shared() {
    static Quelvo instance;
    return instance;
}

std::shared_ptr<ui::ViewController> Quelvo::reviewViewController() { return reviewScreen(); }

void Quelvo::setReviewViewController(std::shared_ptr<ui::ViewController> controller) {
    reviewScreen() = std::move(controller);
}

void Quelvo::setBuildType(std::string buildType) {
    buildType_ = std::move(buildType);
    buildTypeDidChange();
}

void Quelvo::buildTypeDidChange() {
    Config::sharedInstance().setBuildType(buildType_ == "PROD" ? BuildType::PROD : BuildType::VRK);
}

std::shared_ptr<ui::ViewController> Quelvo::quelvoViewController(std::shared_ptr<ui::ViewController> with,
                                                                 const std::optional<nlohmann::json>& userData) {
    setReviewViewController(std::move(with));
    // The callbacks look the delegate up each time they run.
    auto& instance = shared();
    instance.didGoToPayment = [](const std::optional<OrderResponse>& order) {
        auto delegate = shared().delegate();
        if (!delegate) return;
        delegate->onGoToPayment(order ? convertObjectToDictionary(*order) : nlohmann::json::object());
    };
    instance.didLogin = [] {
        if (auto delegate = shared().delegate())
            delegate->onLogin(convertObjectToDictionary(UserService::shared().getDataUser()));
    };
    instance.didLogOut = [] {
        if (auto delegate = shared().delegate()) delegate->onLogOut();
    };

    if (userData) loadCustomer(*userData);

    if (UserService::shared().getDataUser().getToken().empty()) return std::make_shared<LoginViewController>();
    return std::make_shared<TabBarViewController>();
}

void Quelvo::loadCustomer(const nlohmann::json& userData) {
    // Keys as the record names them: the host's dictionary is not in the server's snake case.
    // Written out and read back as the bytes it stands for, so the one nesting cap for outside JSON
    // holds for the host's dictionary too; text that is not UTF-8 fails here.
    std::optional<std::string> failure;
    std::optional<UserData> decoded;
    auto text = foundation::JSONSerialization::data(userData);
    if (!text) {
        failure = "a value that cannot be written as JSON";
    } else {
        foundation::JSONDecoder decoder;
        auto record = decoder.decode<UserData>(text.value());
        if (!record)
            failure = failureText(record.error());
        else if (!encodeToDictionary(record.value()))
            // Text that is not UTF-8 would fail every request and every event later on.
            failure = "a value that cannot be written back as JSON";
        else
            decoded = record.value();
    }
    if (decoded) {
        UserService::shared().setDataUser(*decoded);
        return;
    }
    foundation::Console::shared().print("Quelvo: the customer record does not decode (" + *failure +
                                        "); the session is signed out");
    UserService::shared().removeDataUserService();
    CommonService::shared().removeCustomerData();
    CartManager::shared().removeCustomerData();
    VoucherService::shared().removeCustomerData();
}

std::shared_ptr<ui::ViewController> Quelvo::goToMyOrder() { return std::make_shared<MyOrderViewController>(); }

void Quelvo::clearUserQuelvo() { UserService::shared().removeDataUserService(); }

}  // namespace quelvo
