// Shop model costs: decoding a large product list, filling the cart, and the start-up fetches
// against the in-process test server with latency on every request.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/BenchServer.hpp"
#include "Quelvo/API/Service/Common/CommonApiService.hpp"
#include "Quelvo/API/Service/LoginService.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "devserver/lib/Server.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/JSONDecoder.hpp"
#include "platform/net/Session.hpp"

namespace {

using nlohmann::json;

// Reads and parses the fixture file again on every call. It returns only the "Products" array.
json catalogueProducts() {
    std::ifstream file(std::string(QUELVO_DEVSERVER_DATA) + "/catalogue.json");
    return json::parse(file)["Products"];
}

// 1,000 products cycled from the fixture catalogue, each with its option groups and prices.
const std::string& thousandProducts() {
    // A static local is built once on first use, so the catalogue read and the dump never run
    // inside a timed loop.
    static const std::string bytes = [] {
        json source = catalogueProducts();
        json list = json::array();
        for (int i = 0; i < 1000; ++i) {
            // Cycles through the catalogue, e.g. with 40 products entry 41 is catalogue product 1.
            // It then gets the new ID 100041, so every ID in the list is distinct.
            json product = source[i % source.size()];
            product["ID"] = 100000 + i;
            list.push_back(std::move(product));
        }
        return list.dump();
    }();
    return bytes;
}

void BM_DecodeProductList(benchmark::State& state) {
    foundation::JSONDecoder decoder;
    // Keys are converted from snake case before matching the fields of ProductData.
    decoder.keyDecodingStrategy = foundation::JSONDecoder::KeyDecodingStrategy::convertFromSnakeCase;
    const std::string& bytes = thousandProducts();
    for (auto _ : state) {
        auto products = decoder.decode<std::vector<quelvo::ProductData>>(bytes);
        // The size is checked every iteration, so a partial decode marks the run as skipped
        // instead of looking fast.
        if (!products || products.value().size() != 1000) state.SkipWithError("the list did not decode");
        benchmark::DoNotOptimize(products);
    }
    // Iterations times the list size gives a throughput directly comparable with the plain parse
    // below.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_DecodeProductList)->Unit(benchmark::kMillisecond);

// A baseline: nlohmann parsing alone, without mapping to ProductData, so the decoder's own
// overhead shows up as the difference.
void BM_ParseProductListPlain(benchmark::State& state) {
    const std::string& bytes = thousandProducts();
    for (auto _ : state) {
        auto parsed = json::parse(bytes);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ParseProductListPlain)->Unit(benchmark::kMillisecond);

// 10,000 adds over 2,000 distinct product and combination keys, then both totals.
void BM_CartAddAndTotal(benchmark::State& state) {
    // Catalogue records are decoded once outside the loop, so only the cart work is timed.
    std::vector<quelvo::ProductData> products;
    for (const auto& product : catalogueProducts()) {
        quelvo::ProductData record;
        foundation::Coding<quelvo::ProductData>::decode(product, record, {});
        products.push_back(std::move(record));
    }
    auto& cart = quelvo::CartManager::shared();
    for (auto _ : state) {
        // Emptying the cart first makes every iteration start from the same empty state.
        cart.removeCart();
        for (int64_t i = 0; i < 10000; ++i) {
            const auto& product = products[size_t(i) % products.size()];
            // Each of the 2000 keys is hit five times across the 10,000 adds, and quantities cycle
            // 1, 2, 3. For example, i = 2001 hits key 1 again with quantity 1, after i = 1 added
            // it with quantity 2.
            const int64_t key = i % 2000;
            cart.addNewCart(product, key, product.getGroupID(""), 1 + i % 3, std::nullopt);
        }
        benchmark::DoNotOptimize(cart.totalMoneyAllProduct());
        benchmark::DoNotOptimize(cart.totalQuantity());
    }
    // The cart is shared, so it is emptied to keep later benchmarks from starting with these
    // lines.
    cart.removeCart();
}
BENCHMARK(BM_CartAddAndTotal)->Unit(benchmark::kMillisecond);

// Same helpers as in home_bench.cpp, defined again in this file's own anonymous namespace.
devserver::Server& server() { return bench::testServer(); }

bool run(const std::function<bool()>& done) { return bench::runUntil(done); }

// The eight start-up fetches issued together, each answered after 50 ms, beside one of them alone:
// the ratio is near 1 when the requests overlap and near 8 when they queue.
void BM_StartupFetchesWithLatency(benchmark::State& state) {
    foundation::Console::Capture quiet;
    if (!bench::signedInWithLatency({"/area/province", "/store/gets", "/product/vrk/category", "/product/vrk/gets",
                                     "/banner/gets", "/customer/address", "/voucher/list"},
                                    std::chrono::milliseconds(50)))
        return state.SkipWithError("no sign-in");

    using Fetch = void (*)(quelvo::CommonAPIService::Completion);
    // Eight fetches with the same completion signature, so one loop can start them all.
    const Fetch fetches[] = {&quelvo::CommonAPIService::getProvinceData, &quelvo::CommonAPIService::getStoreData,
                             &quelvo::CommonAPIService::getCategoryData, &quelvo::CommonAPIService::getTopSalesData,
                             &quelvo::CommonAPIService::getBannerData,   &quelvo::CommonAPIService::getBanner7Data,
                             &quelvo::CommonAPIService::getAddressData,  &quelvo::CommonAPIService::getVoucher};
    double together = 0;
    double alone = 0;
    for (auto _ : state) {
        int done = 0;
        auto start = std::chrono::steady_clock::now();
        // All eight are started before any waiting, so their latencies can overlap. Each
        // completion counts regardless of the result it carries.
        for (Fetch fetch : fetches) fetch([&](std::optional<bool>) { ++done; });
        if (!run([&] { return done == 8; })) return state.SkipWithError("the fetches did not finish");
        auto middle = std::chrono::steady_clock::now();
        // Resets the counter so the same lambda pattern can wait for the lone fetch.
        done = 0;
        quelvo::CommonAPIService::getStoreData([&](std::optional<bool>) { ++done; });
        if (!run([&] { return done == 1; })) return state.SkipWithError("the fetch did not finish");
        auto end = std::chrono::steady_clock::now();

        const double eight = std::chrono::duration<double>(middle - start).count();
        together += eight;
        alone += std::chrono::duration<double>(end - middle).count();
        // Only the eight-together time is the manual iteration time.
        state.SetIterationTime(eight);
    }
    server().clearFaults();
    state.counters["together_ms"] = benchmark::Counter(1000 * together / double(state.iterations()));
    state.counters["alone_ms"] = benchmark::Counter(1000 * alone / double(state.iterations()));
    // Guarded against a zero lone time. For example, 110 ms together over 55 ms alone gives 2.
    state.counters["ratio"] = benchmark::Counter(alone > 0 ? together / alone : 0);
}
BENCHMARK(BM_StartupFetchesWithLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
