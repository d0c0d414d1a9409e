// quelvo-demo at this stage: the host signs a seeded customer in against the bundled test server
// and shows what it would receive.
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Quelvo/API/Service/LoginService.hpp"
#include "Quelvo/Commons/Redaction.hpp"
#include "Quelvo/Extensions/Encodable.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Quelvo.hpp"
#include "devserver/lib/Server.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/net/Session.hpp"

namespace {

// A customer from the server's seeded data.
const char* const demoUser = "0901234567";
const char* const demoPassword = "Quelvo@123";

void print(const std::string& text) { foundation::Console::shared().print(text); }

}  // namespace

int main() {
    try {
        devserver::Server server(devserver::Server::Options{});
        server.start();

        // As a device's hosts file would: the module keeps its real origins and reaches loopback.
        auto& session = net::Session::shared();
        if (!session.addTrustedCAFile(server.caFile())) {
            std::fprintf(stderr, "quelvo-demo: cannot read the test server's CA\n");
            return 1;
        }
        for (const auto& host : devserver::Server::hostNames()) session.mapHost(host, 443, "127.0.0.1", server.port());
        print("quelvo-demo: test server on 127.0.0.1:" + std::to_string(server.port()));

        quelvo::Quelvo::shared().setBuildType("PROD");
        print("quelvo-demo: build type " + quelvo::Quelvo::shared().buildType());

        bool done = false;
        bool signedIn = false;
        print(std::string("quelvo-demo: signing in ") + demoUser);
        quelvo::LoginService::requestLogin(demoUser, demoPassword,
                                           [&](std::optional<bool> success, std::optional<std::string> message) {
                                               signedIn = success.value_or(false);
                                               if (!signedIn) print("quelvo-demo: sign-in failed: " + message.value_or(""));
                                               done = true;
                                           });
        if (!dispatch::main().runUntil([&] { return done; }, std::chrono::seconds(30))) {
            print("quelvo-demo: no answer from the test server");
            return 1;
        }
        if (!signedIn) return 1;

        // What the host's sign-in callback receives; the token is shown redacted here.
        auto customer = quelvo::convertObjectToDictionary(quelvo::UserService::shared().getDataUser());
        print("quelvo-demo: onLogin customer dictionary:");
        print(quelvo::redacted(customer).dump(2));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quelvo-demo: %s\n", error.what());
        return 1;
    }
}
