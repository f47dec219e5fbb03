#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Seconds per frame, median and 95th percentile, into the state's counters "median_ms" and
// "p95_ms"; nothing without a frame. The seconds are sorted in place.
inline void ReportSpread(benchmark::State& state, std::vector<double>& seconds)
{
    if (seconds.empty())
        return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000.0;
    state.counters["p95_ms"] = seconds[std::min(seconds.size() - 1, seconds.size() * 95 / 100)] * 1000.0;
}
