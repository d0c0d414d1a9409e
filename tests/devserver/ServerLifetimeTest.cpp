#include "devserver/lib/Server.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// A test that ends before the server has taken a connection stops it right after it started: the
// listener must not be left waiting for a connection, or the process never ends.
TEST(ServerLifetime, AServerStoppedRightAfterItStartsStops) {
    constexpr int cycles = 5;
    std::atomic<int> stopped{0};
    std::thread run([&] {
        for (int i = 0; i < cycles; ++i) {
            devserver::Server server(devserver::Server::Options{});
            server.start();
            server.stop();
            ++stopped;
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (stopped < cycles && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (stopped < cycles) {
        ADD_FAILURE() << "stop() after start() #" << stopped + 1 << " did not return within 60 s";
        std::abort();  // that thread waits in a join nothing will end
    }
    run.join();
}

}  // namespace
