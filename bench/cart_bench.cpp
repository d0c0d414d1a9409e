// The cart screen with a long cart: opening it (the list, the totals, the layout pass), one
// quantity change on a row with the total's refresh on the next turn, and the cart's totals, whose
// cost should grow with the number of lines and no faster.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Quelvo/Models/Product/CartManager.hpp"
#include "bench/BenchHost.hpp"
#include "Quelvo/ViewControllers/Cart/CartViewController.hpp"
#include "Quelvo/ViewControllers/Cart/Views/CartCell.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/testing/Driver.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Window.hpp"

namespace {

using bench::fillCart;
using bench::Host;

void BM_OpenCartOf100Lines(benchmark::State& state) {
    auto& loop = dispatch::main();
    loop.useVirtualClock(true);
    foundation::Console::Capture quiet;
    fillCart(100);
    Host host;
    for (auto _ : state) {
        auto screen = std::make_shared<quelvo::CartViewController>();
        host.navigation->pushViewController(screen, false);
        host.window->layoutIfNeeded();
        benchmark::DoNotOptimize(screen->labelTotalMoney()->text());

        state.PauseTiming();
        host.navigation->popViewController(false);
        loop.runUntilIdle();
        quiet.clear();
        state.ResumeTiming();
    }
    quelvo::CartManager::shared().removeCart();
}
BENCHMARK(BM_OpenCartOf100Lines)->Unit(benchmark::kMicrosecond);

// A tap on + or − of the first row (in turns, so the quantity stays put), then the next turn of
// the main loop, which shows the new total.
void BM_QuantityChangeWithTotalRefreshIn100Lines(benchmark::State& state) {
    auto& loop = dispatch::main();
    loop.useVirtualClock(true);
    foundation::Console::Capture quiet;
    fillCart(100);
    Host host;
    ui::testing::Driver driver(host.window);
    auto screen = std::make_shared<quelvo::CartViewController>();
    host.navigation->pushViewController(screen, false);
    host.window->layoutIfNeeded();
    auto row = std::dynamic_pointer_cast<quelvo::CartCell>(screen->tableView()->cellForRow({0, 0}));
    bool plus = true;
    for (auto _ : state) {
        driver.tap(std::static_pointer_cast<ui::View>(plus ? row->labelPlus() : row->labelMinus()));
        loop.runOneTurn();
        benchmark::DoNotOptimize(screen->labelTotalMoney()->text());
        plus = !plus;
    }
    quelvo::CartManager::shared().removeCart();
}
BENCHMARK(BM_QuantityChangeWithTotalRefreshIn100Lines)->Unit(benchmark::kMicrosecond);

// Both totals of a cart of 100 and of 1,000 lines: the fitted complexity should read O(N).
void BM_CartTotals(benchmark::State& state) {
    fillCart(state.range(0));
    auto& cart = quelvo::CartManager::shared();
    for (auto _ : state) {
        benchmark::DoNotOptimize(cart.totalMoneyAllProduct());
        benchmark::DoNotOptimize(cart.totalQuantity());
    }
    state.SetComplexityN(state.range(0));
    cart.removeCart();
}
BENCHMARK(BM_CartTotals)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace
