// quelvo-devserver: the retailer's API over HTTPS on loopback, for the demo and out-of-process tests.
#include "devserver/lib/Server.hpp"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

void usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: quelvo-devserver [--port N] [--address ADDRESS] [--data DIR] [--admin]\n"
                 "  --port N           port to listen on (default 8443; 0 picks a free one)\n"
                 "  --address ADDRESS  address to listen on (default 127.0.0.1)\n"
                 "  --data DIR         fixture directory (default: the bundled data)\n"
                 "  --admin            enable the /__admin/ API (faults, request log, reset, otp) on loopback\n"
                 "  --help             print this and exit\n");
}

// Exit status 2 marks wrong arguments, apart from 1 for a server that fails to start or to run.
int misuse(const std::string& problem) {
    std::fprintf(stderr, "quelvo-devserver: %s\n", problem.c_str());
    usage(stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::Server::Options options;
    options.port = 8443;
    // Options are read in order, so an unknown option placed before --help is refused before help
    // is seen.
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            usage(stdout);
            return 0;
        }
        if (argument == "--admin") {
            options.adminEndpoints = true;
            continue;
        }
        if (argument != "--port" && argument != "--address" && argument != "--data")
            return misuse("unknown option: " + argument);
        if (i + 1 >= argc) return misuse(argument + " needs a value");
        std::string value = argv[++i];
        if (argument == "--port") {
            char* end = nullptr;
            long port = std::strtol(value.c_str(), &end, 10);
            // *end catches trailing text, so "80x" is refused. An empty value is checked on its
            // own, because strtol reads it as 0. Port 0 is allowed.
            if (value.empty() || *end || port < 0 || port > 65535) return misuse("not a port: " + value);
            options.port = static_cast<int>(port);
        } else if (argument == "--address") {
            options.address = value;
        } else {
            options.dataDirectory = value;
        }
    }

    // Blocked before any thread starts, so every thread inherits it and only sigwait sees the signals.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        devserver::Server server(options);
        server.start();
        // The port and the CA file are printed and flushed at once, so a process that launched the
        // server can read them while it runs. With --port 0, this line is how that process learns
        // the port that was picked.
        std::printf("port %d\nca-file %s\n", server.port(), server.caFile().c_str());
        std::fflush(stdout);
        int received = 0;
        // Waits until SIGINT or SIGTERM arrives. stop then runs before the server is destroyed at
        // the end of the try block.
        sigwait(&signals, &received);
        server.stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
