// quelvo-devserver: the retailer's API over HTTPS on loopback, for the demo and out-of-process tests.
#include "devserver/lib/Server.hpp"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: quelvo-devserver [--port N] [--address ADDRESS] [--data DIR] [--admin]\n"
                 "  --port N           port to listen on (default 8443; 0 picks a free one)\n"
                 "  --address ADDRESS  address to listen on (default 127.0.0.1)\n"
                 "  --data DIR         fixture directory (default: the bundled data)\n"
                 "  --admin            enable the /__admin/ API (faults, request log, reset, otp) on loopback\n");
}

}  // namespace

int main(int argc, char** argv) {
    devserver::Server::Options options;
    options.port = 8443;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "--port" && hasValue) {
            char* end = nullptr;
            long port = std::strtol(argv[++i], &end, 10);
            if (*end || port < 0 || port > 65535) {
                std::fprintf(stderr, "quelvo-devserver: not a port: %s\n", argv[i]);
                return 2;
            }
            options.port = static_cast<int>(port);
        } else if (argument == "--address" && hasValue) {
            options.address = argv[++i];
        } else if (argument == "--data" && hasValue) {
            options.dataDirectory = argv[++i];
        } else if (argument == "--admin") {
            options.adminEndpoints = true;
        } else {
            usage();
            return argument == "--help" || argument == "-h" ? 0 : 2;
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
        std::printf("port %d\nca-file %s\n", server.port(), server.caFile().c_str());
        std::fflush(stdout);
        int received = 0;
        sigwait(&signals, &received);
        server.stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
