// The home page from opening to filled, with every request answered after 50 ms: the start-up
// fetches go out together, so the page should take about two round trips (the start-up lists, then
// the customer's products), not nine. And scrolling a product list: a step through 1,000 products
// should cost what a step through 20 does.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchHost.hpp"
#include "bench/BenchServer.hpp"
#include "Quelvo/API/Service/Common/CommonApiService.hpp"
#include "Quelvo/API/Service/LoginService.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Home/HomeViewController.hpp"
#include "Quelvo/ViewControllers/Home/SearchViewController.hpp"
#include "Quelvo/ViewControllers/Tabbar/TabBarViewController.hpp"
#include "devserver/lib/Server.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/net/Session.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/ProgressHUD.hpp"
#include "platform/ui/Window.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// ProductList calls this and throws the result away, so the call is made only for what
// bench::testServer sets up.
devserver::Server& server() { return bench::testServer(); }

// Every caller treats false as failure and ends the benchmark with SkipWithError.
bool run(const std::function<bool()>& done) { return bench::runUntil(done); }

using bench::Host;

// Times the push of a fresh tab container until the home list is filled, then one store fetch on
// its own. Dividing the first time by the second estimates how many serial round trips the page
// needed.
void BM_HomePageFilledWithLatency(benchmark::State& state) {
    foundation::Console::Capture quiet;
    // Each listed path answers after 50 ms. Without a sign-in the benchmark is skipped before any
    // timing.
    if (!bench::signedInWithLatency({"/area/province", "/store/gets", "/product/vrk/category", "/product/vrk/gets",
                                     "/banner/gets", "/customer/address", "/voucher/list", "/product/vrk/foryou"},
                                    std::chrono::milliseconds(50)))
        return state.SkipWithError("no sign-in");

    // Running sums in seconds over all iterations. They become per-iteration milliseconds after
    // the loop.
    double page = 0;
    double alone = 0;
    for (auto _ : state) {
        // A new Host each iteration, destroyed at its end, so no screen carries over between page
        // loads.
        Host host;
        auto start = Clock::now();
        auto container = std::make_shared<quelvo::TabBarViewController>();
        host.navigation->pushViewController(container, false);
        auto& list = *container->homeViewController()->collectionView();
        // Both must hold: the first section has an item and no progress HUD is shown.
        if (!run([&] { return list.numberOfItems(0) > 0 && !ui::ProgressHUD::isVisible(); }))
            return state.SkipWithError("the home page was not filled");
        auto middle = Clock::now();
        bool answered = false;
        // A single fetch after the page is filled gives the cost of one round trip, the unit that
        // round_trips divides by.
        quelvo::CommonAPIService::getStoreData([&](std::optional<bool>) { answered = true; });
        if (!run([&] { return answered; })) return state.SkipWithError("the request did not finish");
        auto end = Clock::now();

        const double filled = std::chrono::duration<double>(middle - start).count();
        page += filled;
        alone += std::chrono::duration<double>(end - middle).count();
        // Only the fill time is reported as the manual iteration time. The lone fetch feeds only
        // the counters.
        state.SetIterationTime(filled);
        host.navigation->popToRootViewController(false);
        // Drains the loop (for up to 10 s) so work left by the popped page runs before the next
        // iteration's clock starts.
        dispatch::MainLoop::shared().runUntilIdle(std::chrono::seconds(10));
        quiet.clear();
    }
    // Clears the server's faults after the loop so later benchmarks in the process do not inherit
    // them.
    server().clearFaults();
    // Averages over iterations in milliseconds, e.g. 1.2 s over 10 iterations gives page_ms 120.
    state.counters["page_ms"] = benchmark::Counter(1000 * page / double(state.iterations()));
    state.counters["one_request_ms"] = benchmark::Counter(1000 * alone / double(state.iterations()));
    // Near 2 when the start-up fetches overlap; near 9 when they queue.
    state.counters["round_trips"] = benchmark::Counter(alone > 0 ? page / alone : 0);
}
// Ten fixed iterations timed manually, since each one waits on real 50 ms replies.
BENCHMARK(BM_HomePageFilledWithLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A product list screen showing `count` products (no pictures: the cost is the list's own).
class ProductList {
public:
    // The screen is pushed and the loop drained before the products arrive, so onReloadProduct
    // lands on a loaded screen. The final drain and layout mean the first step starts from a
    // finished layout.
    explicit ProductList(int count) {
        auto& loop = dispatch::MainLoop::shared();
        loop.useVirtualClock(true);
        server();
        screen_ = std::make_shared<quelvo::SearchViewController>();
        host_.navigation->pushViewController(screen_, false);
        loop.runUntilIdle(std::chrono::seconds(10));
        std::vector<quelvo::ProductData> products(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            // IDs and prices differ per row (199000, 199001, …), so no two products are identical.
            products[size_t(i)].ID = i;
            products[size_t(i)].Name = "Áo thun nam cotton Kelvarn Basic số " + std::to_string(i);
            products[size_t(i)].Price = 199000 + i;
        }
        screen_->onReloadProduct(std::move(products));
        loop.runUntilIdle(std::chrono::seconds(10));
        host_.window->layoutIfNeeded();
    }

    // One row down (or up, back from the end), laid out.
    void step() {
        auto& list = *screen_->collectionView();
        // The largest offset that still keeps the list's bottom inside its bounds.
        const double end = list.contentSize().height - list.bounds().size.height;
        double next = list.contentOffset().y + direction_ * rowStep;
        // Bounces at either end: e.g. at offset 0 moving up, next is -85, so direction becomes 1
        // and next becomes 85.
        if (next > end || next < 0) {
            direction_ = -direction_;
            next = list.contentOffset().y + direction_ * rowStep;
        }
        list.setContentOffset({0, next});
        host_.window->layoutIfNeeded();
        // Reading the visible cell count keeps the layout work observable so it is not optimized
        // away.
        benchmark::DoNotOptimize(list.visibleCells().size());
    }

private:
    static constexpr double rowStep = 85;
    foundation::Console::Capture quiet_;
    Host host_;
    std::shared_ptr<quelvo::SearchViewController> screen_;
    double direction_ = 1;
};

void BM_ProductListScrollStep(benchmark::State& state) {
    // range(0) is the product count, 20 or 1000.
    ProductList list(int(state.range(0)));
    for (auto _ : state) list.step();
}
BENCHMARK(BM_ProductListScrollStep)->Arg(20)->Arg(1000);

// The figure: a step through 1,000 products over a step through 20 (1 means the length costs nothing).
void BM_ProductListScrollRatio(benchmark::State& state) {
    ProductList shortList(20);
    ProductList longList(1000);
    // Each iteration steps both lists back to back, so both are measured under the same
    // conditions. The sums give the ratio, e.g. 10 µs short and 12 µs long gives 1.2.
    Clock::duration shortTime{}, longTime{};
    for (auto _ : state) {
        auto start = Clock::now();
        shortList.step();
        auto middle = Clock::now();
        longList.step();
        longTime += Clock::now() - middle;
        shortTime += middle - start;
    }
    state.counters["ratio"] = double(longTime.count()) / double(shortTime.count());
}
BENCHMARK(BM_ProductListScrollRatio);

}  // namespace
