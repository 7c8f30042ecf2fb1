#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace BenchBaseline {

// The size of a 1024 x 1024 board's state texture.
inline constexpr std::size_t kMemcpyBytes = std::size_t{4} << 20;

// Seconds for one copy of kMemcpyBytes on this machine, the best of 200: the unit of the
// ratios the benchmarks report as "x_memcpy".
inline double MemcpySeconds() {
    static const double seconds = [] {
        std::vector<std::uint8_t> from(kMemcpyBytes, 1);
        std::vector<std::uint8_t> to(kMemcpyBytes, 0);
        double best = 1e9;
        for (int i = 0; i < 200; ++i) {
            const auto start = std::chrono::steady_clock::now();
            std::memcpy(to.data(), from.data(), kMemcpyBytes);
            benchmark::ClobberMemory();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best = std::min(best, took.count());
            from[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        }
        return best;
    }();
    return seconds;
}

// Adds up the time of the measured part of each iteration.
class Stopwatch {
public:
    template <class Body>
    void Measure(Body&& body) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        total_ += took.count();
    }

    // The mean time of the measured parts, in seconds.
    double MeanSeconds(const benchmark::State& state) const {
        return total_ / static_cast<double>(state.iterations());
    }

private:
    double total_ = 0;
};

// Report sets the counter "x_memcpy" to the mean of the measured parts as a multiple of
// MemcpySeconds().
class MemcpyStopwatch : public Stopwatch {
public:
    void Report(benchmark::State& state) const {
        state.counters["x_memcpy"] = MeanSeconds(state) / MemcpySeconds();
    }
};

// Runs `body` for the benchmark, timing all of each iteration, and reports "x_memcpy".
template <class Body>
void Timed(benchmark::State& state, Body body) {
    MemcpyStopwatch stopwatch;
    for (auto _ : state) {
        stopwatch.Measure(body);
    }
    stopwatch.Report(state);
}

}  // namespace BenchBaseline
