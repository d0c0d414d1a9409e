// The order screen with a long cart: opening it (the summary lists every line, the totals, the
// layout pass), and the summary's totals refreshed for a voucher and laid out again.
#include <benchmark/benchmark.h>

#include <memory>

#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Voucher/Voucher.hpp"
#include "Quelvo/ViewControllers/Order/OrderViewController.hpp"
#include "Quelvo/ViewControllers/Order/Views/OrderInfoView.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "bench/BenchHost.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TableView.hpp"

namespace {

void BM_OpenOrderScreenWith100Lines(benchmark::State& state) {
    auto& loop = dispatch::main();
    loop.useVirtualClock(true);
    foundation::Console::Capture quiet;
    bench::fillCart(100);
    bench::Host host;
    for (auto _ : state) {
        auto screen = std::make_shared<quelvo::OrderViewController>();
        host.navigation->pushViewController(screen, false);
        host.window->layoutIfNeeded();
        benchmark::DoNotOptimize(screen->orderButton()->button()->currentTitle());
        benchmark::DoNotOptimize(screen->orderInfoView()->labelTotalMoney()->text());

        state.PauseTiming();
        if (screen->orderInfoView()->tableView()->numberOfRows(0) != 100) state.SkipWithError("not every line listed");
        host.navigation->popViewController(false);
        loop.runUntilIdle();
        quiet.clear();
        state.ResumeTiming();
    }
    quelvo::CartManager::shared().removeCart();
}
BENCHMARK(BM_OpenOrderScreenWith100Lines)->Unit(benchmark::kMillisecond);

// A ten per cent voucher, then none, in turns: the summary's amounts and its discount row change
// and the screen is laid out again.
void BM_VoucherTotalsIn100Lines(benchmark::State& state) {
    auto& loop = dispatch::main();
    loop.useVirtualClock(true);
    foundation::Console::Capture quiet;
    bench::fillCart(100);
    bench::Host host;
    auto screen = std::make_shared<quelvo::OrderViewController>();
    host.navigation->pushViewController(screen, false);
    host.window->layoutIfNeeded();
    auto& summary = *screen->orderInfoView();
    quelvo::Voucher tenPerCent;
    tenPerCent.Percent = 10;
    tenPerCent.UseType = 2;
    bool withVoucher = true;
    for (auto _ : state) {
        summary.setupDataWhenUsingPromos(withVoucher ? std::optional(tenPerCent) : std::nullopt);
        host.window->layoutIfNeeded();
        benchmark::DoNotOptimize(summary.labelTotalMoney()->text());
        withVoucher = !withVoucher;
    }
    quelvo::CartManager::shared().removeCart();
}
BENCHMARK(BM_VoucherTotalsIn100Lines)->Unit(benchmark::kMicrosecond);

}  // namespace
