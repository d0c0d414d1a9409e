// Opening the module: from the host's call of the entry factory to the first laid-out tab
// container (both tab screens' views built, the layout pass done). What later screens add to
// their viewDidLoad shows up here.
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/BenchServer.hpp"
#include "Quelvo/Quelvo.hpp"
#include "devserver/lib/Server.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/net/Session.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Window.hpp"

namespace {

// Screens that load data at start talk to the test server, so their requests cost what they do
// in the app; the replies are drained outside the timed part.
void startTestServer() { bench::testServer(); }

const nlohmann::json customer = {
    {"ID", 101}, {"Phone", "0901234567"}, {"FullName", "Nguyễn Văn An"}, {"Token", "3f6c1a2b9d8e4f70a1b2c3d4e5f60718"}};

void BM_OpenModuleToFirstLaidOutContainer(benchmark::State& state) {
    startTestServer();
    auto& loop = dispatch::main();
    loop.useVirtualClock(true);
    foundation::Console::Capture quiet;
    auto review = std::make_shared<ui::ViewController>();
    for (auto _ : state) {
        state.PauseTiming();
        auto home = std::make_shared<ui::ViewController>();
        auto navigation = std::make_shared<ui::NavigationController>(home);
        auto window = std::make_shared<ui::Window>();
        window->setSafeAreaInsets({47, 0, 34, 0});
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        state.ResumeTiming();

        auto first = quelvo::Quelvo::quelvoViewController(review, customer);
        navigation->pushViewController(first, false);
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(first->viewIfLoaded());

        state.PauseTiming();
        window->setRootViewController(nullptr);
        loop.runUntilIdle(std::chrono::seconds(10));
        quiet.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenModuleToFirstLaidOutContainer)->Unit(benchmark::kMicrosecond);

}  // namespace
