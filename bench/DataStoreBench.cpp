/*
 * Measures the data store's basic costs: typed reads of a number and of a shared object, a set
 * that has a listener, and a large batch of sets made while listeners are paused. Each benchmark
 * fills its own store and registers its listeners before the loop, so only the reads, sets and
 * flushes are timed.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "skeinworks/client/data/DataStore.h"

namespace {

struct Board {
    int width = 32;
};

void GetNumber(benchmark::State& state) {
    Skein::DataStore store("bench");
    store.Set("game.color.selected_index", 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Get<int>("game.color.selected_index"));
    }
}
BENCHMARK(GetNumber);

void GetSharedObject(benchmark::State& state) {
    Skein::DataStore store("bench");
    store.Set("game.board", std::make_shared<Board>());
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Get<std::shared_ptr<Board>>("game.board"));
    }
}
BENCHMARK(GetSharedObject);

void SetWithOneListener(benchmark::State& state) {
    Skein::DataStore store("bench");
    int sum = 0;
    store.AddListener("game.score", Skein::Callback<int>::Wrap([&sum](int v) { sum += v; }), false);
    int value = 0;
    for (auto _ : state) {
        // The increment makes every set store a value different from the last one, so no iteration
        // repeats a value already there.
        store.Set("game.score", ++value);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(SetWithOneListener);

// A batch the size of a content load: 10 000 listened paths set once each, then flushed.
void BatchOfSetsFlushed(benchmark::State& state) {
    Skein::DataStore store("bench");
    std::vector<std::string> paths;
    int calls = 0;
    for (int i = 0; i < 10000; ++i) {
        paths.push_back("content.strings.id_" + std::to_string(i) + ".en");
        store.AddListener(paths.back(), Skein::Callback<>::Wrap([&calls] { ++calls; }), false);
    }
    int value = 0;
    for (auto _ : state) {
        // Pausing and resuming are static calls, not made on this store. Resuming stays inside the
        // loop so that the flush counts towards the batch's time.
        Skein::DataStore::PauseListeners();
        for (const std::string& path : paths) {
            store.Set(path, ++value);
        }
        Skein::DataStore::ResumeListeners();
    }
    benchmark::DoNotOptimize(calls);
    // One item is one set, so the reported rate spreads the cost of the flush over the 10 000
    // paths.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paths.size()));
}
BENCHMARK(BatchOfSetsFlushed)->Unit(benchmark::kMillisecond);

}  // namespace
