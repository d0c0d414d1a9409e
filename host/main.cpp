// quelvo-demo: the stand-in bank app with the module, against the bundled test server, walking a
// journey script.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "devserver/lib/Server.hpp"
#include "host/CommandLine.hpp"
#include "host/HostApp.hpp"
#include "host/JourneyRunner.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/net/Session.hpp"

int main(int argc, char** argv) {
    auto commandLine = host::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (commandLine.action) {
        case host::CommandLine::Action::showHelp:
            std::fputs(host::usage().c_str(), stdout);
            return 0;
        case host::CommandLine::Action::refuse:
            std::fprintf(stderr, "quelvo-demo: %s\n%s", commandLine.problem.c_str(), host::usage().c_str());
            return 2;
        case host::CommandLine::Action::runJourney: break;
    }

    std::ifstream file;
    std::string name = commandLine.journey;
    if (name == "-") {
        name = "standard input";
    } else {
        std::string problem;
        auto path = host::journeyFile(name, problem);
        if (!path) {
            std::fprintf(stderr, "quelvo-demo: %s\n", problem.c_str());
            return 2;
        }
        file.open(*path);
        name = path->filename().string();
    }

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
        // Scripted time: a wait in the journey is as long as it says, however fast the machine.
        dispatch::main().useVirtualClock(true);

        host::HostApp app;
        app.launch();
        host::JourneyRunner runner(app, &server);
        auto failure = runner.run(commandLine.journey == "-" ? std::cin : file, name);
        if (failure) {
            std::fflush(stdout);
            // The message ends with the screen, whose last line is ended.
            std::fprintf(stderr, "quelvo-demo: %s", failure->c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quelvo-demo: %s\n", error.what());
        return 1;
    }
}
