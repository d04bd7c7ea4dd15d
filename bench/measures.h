// What every benchmark reports, for main.cpp to turn into ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

/// States that each iteration did `count` of whatever its cost is to be divided by.
void setWork(benchmark::State& state, double count);

/// Runs the built `program` once in the current folder and reports its peak memory.
void setPeakMemory(benchmark::State& state, const std::string& program);

}  // namespace bench
