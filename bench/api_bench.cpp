// The record coder against a plain parse of the same bytes (its overhead is the difference), and a
// whole sign-in over HTTPS to the in-process test server.
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/BenchServer.hpp"
#include "Quelvo/API/Service/LoginService.hpp"
#include "Quelvo/Models/Authenticate/UserData.hpp"
#include "devserver/lib/Server.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/JSONDecoder.hpp"
#include "platform/net/Session.hpp"

namespace {

nlohmann::json customerJSON(int64_t id) {
    return {
        {"ID", id},
        {"Phone", "09" + std::to_string(10000000 + id)},
        {"Email", "khach" + std::to_string(id) + "@example.com"},
        {"Avatar", "https://api.quelvo.example/images/avatars/" + std::to_string(id) + ".png"},
        {"FirstName", "An"},
        {"LastName", "Nguyễn Văn"},
        {"FullName", "Nguyễn Văn An"},
        {"Province", 1},
        {"ProvinceName", "Thành phố Hà Nội"},
        {"District", 1},
        {"DistrictName", "Quận Ba Đình"},
        {"Ward", 1},
        {"WardName", "Phường Phúc Xá"},
        {"Address", "12 Phố Phúc Xá"},
        {"BirdthDay", "15/03/1990"},
        {"Gender", 1},
        {"EmailVerified", true},
        {"PhoneVerified", true},
        {"Token", "3f6c1a2b9d8e4f70a1b2c3d4e5f60718"},
        {"IsVAT", true},
        {"VatInfor",
         {{"ID", 11},
          {"UserID", id},
          {"CompanyName", "Công ty TNHH Thương mại An Phát"},
          {"TaxCode", "0101234567"},
          {"Email", "ketoan@anphat.example.com"},
          {"Address", "25 Phố Quán Thánh, Ba Đình, Hà Nội"},
          {"CreatedAt", "2024-02-01T09:30:00"}}},
    };
}

const std::string& oneCustomer() {
    // Serialised once on first use, so the encoding never counts in the timings.
    static const std::string bytes = customerJSON(101).dump();
    return bytes;
}

const std::string& thousandCustomers() {
    // An array of customers 1 to 1000, dumped once to a single string on first use.
    static const std::string bytes = [] {
        auto list = nlohmann::json::array();
        for (int64_t id = 1; id <= 1000; ++id) list.push_back(customerJSON(id));
        return list.dump();
    }();
    return bytes;
}

// The request road's decoder converts snake-case keys, so the benchmark does too.
foundation::JSONDecoder roadDecoder() {
    foundation::JSONDecoder decoder;
    decoder.keyDecodingStrategy = foundation::JSONDecoder::KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

void BM_DecodeUserData(benchmark::State& state) {
    auto decoder = roadDecoder();
    // Times the full decode into UserData; DoNotOptimize keeps the result from being discarded.
    for (auto _ : state) benchmark::DoNotOptimize(decoder.decode<quelvo::UserData>(oneCustomer()));
    // Bytes per iteration times the iteration count gives the reported throughput.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(oneCustomer().size()));
}
BENCHMARK(BM_DecodeUserData);

void BM_ParseUserData(benchmark::State& state) {
    // The baseline: the same bytes parsed to a plain json value, without the decoder's key
    // conversion and mapping to UserData.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(oneCustomer()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(oneCustomer().size()));
}
BENCHMARK(BM_ParseUserData);

void BM_DecodeThousandCustomers(benchmark::State& state) {
    auto decoder = roadDecoder();
    // Decodes the whole array into a vector of UserData.
    for (auto _ : state) benchmark::DoNotOptimize(decoder.decode<std::vector<quelvo::UserData>>(thousandCustomers()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(thousandCustomers().size()));
}
BENCHMARK(BM_DecodeThousandCustomers)->Unit(benchmark::kMillisecond);

void BM_ParseThousandCustomers(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(thousandCustomers()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(thousandCustomers().size()));
}
BENCHMARK(BM_ParseThousandCustomers)->Unit(benchmark::kMillisecond);

devserver::Server& testServer() { return bench::testServer(); }

// From the call to the completion on the main queue; the connection stays open between rounds.
void BM_SignInRoundTrip(benchmark::State& state) {
    // The first call starts the server and points the session's host names at it, so that setup
    // falls outside the timed rounds.
    testServer();
    auto& loop = dispatch::MainLoop::shared();
    foundation::Console::Capture quiet;  // the road logs every answer; keep it off the report
    // Taken before the rounds, so the counter below counts only the connections the rounds opened.
    const long connectionsBefore = net::Session::shared().connectionsOpened();
    for (auto _ : state) {
        bool done = false;
        bool success = false;
        // Only the success flag is read; a missing flag counts as failure.
        quelvo::LoginService::requestLogin("0901234567", "Quelvo@123", [&](std::optional<bool> flag, auto) {
            success = flag.value_or(false);
            done = true;
        });
        // A round that times out after 10 seconds or fails marks the benchmark as errored and ends
        // the loop.
        if (!loop.runUntil([&] { return done; }, std::chrono::seconds(10)) || !success) {
            state.SkipWithError("sign-in did not succeed");
            break;
        }
        // Drops the captured log after each round so it does not grow over the run.
        quiet.clear();
    }
    state.counters["connections"] = double(net::Session::shared().connectionsOpened() - connectionsBefore);
}
BENCHMARK(BM_SignInRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
