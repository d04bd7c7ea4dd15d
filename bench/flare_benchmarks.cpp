#include "bench/measures.h"
#include "flareapp/glintrex.h"
#include "tests/support/desk.h"
#include "tests/support/element_sets.h"

namespace bench {
namespace {

using support::projectFile;
using support::readFile;

/// The unit: one propagation of an Iridium satellite, at instants spread over a week.
void sgp4(benchmark::State& state) {
  constexpr int kInstants = 1000;
  const astro::SGP4 orbit(support::realElements(24793));
  for (auto _ : state) {
    for (int i = 0; i < kInstants; ++i) benchmark::DoNotOptimize(orbit.propagate(i * 10.0));
  }
  setWork(state, kInstants);
}
BENCHMARK(sgp4)->Unit(benchmark::kMillisecond);

/// The example's batch run, from reading the configuration to the final report, for each step.
void flares(benchmark::State& state, int days, int fleets) {
  support::Desk desk;
  std::string elements;
  for (int i = 0; i < fleets; ++i) elements += readFile(projectFile("examples/iridium.tle"));
  support::writeFile("iridium.tle", elements);
  support::writeFile("GLINTREX.CFG", readFile(projectFile("examples/GLINTREX.CFG")) +
                                         "SearchDur=" + std::to_string(days));

  for (auto _ : state) {
    desk.user.polls = 0;
    flareapp::IRIDIUM({}, desk.shown.console, desk.user);
  }
  setWork(state, static_cast<double>(desk.user.polls));
  setPeakMemory(state, "glintrex");
}
BENCHMARK_CAPTURE(flares, week, 7, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flares, ten_weeks, 70, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flares, ten_fleets, 7, 10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
