/*
 * Queues a thousand empty blocks with async and times one main-loop turn that runs them.
 */
#include "platform/dispatch/MainLoop.hpp"

#include <benchmark/benchmark.h>

static void BM_AsyncTurn(benchmark::State& state) {
    auto& loop = dispatch::MainLoop::shared();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) loop.async([] {});
        loop.runOneTurn();
    }
}
BENCHMARK(BM_AsyncTurn);
