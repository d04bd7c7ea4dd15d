// Runs the benchmarks, then prints the figures that matter as ratios within this one run, which
// hold from one machine to the next far better than times do.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "bench/measures.h"
#include "tests/support/files.h"
#include "tests/support/program.h"

namespace bench {
namespace {

constexpr const char* kWork = "work";
constexpr const char* kPeak = "peak_MiB";

/// The cost of one benchmark's piece of work over that of another's, times `scale`.
struct Figure {
  const char* meaning;
  const char* measured;
  const char* against;
  double scale;
  double limit;
};

constexpr Figure kFigures[] = {
    {"glintrex: SGP4 units a step", "flares/week", "sgp4", 1, 4},
    {"glintrex: cost of 10 times the days", "flares/ten_weeks", "flares/week", 10, 12},
    {"glintrex: cost of 10 times the satellites", "flares/ten_fleets", "flares/week", 10, 12},
    {"orbivant: SGP4 units a satellite and night", "passes/month", "sgp4", 1, 25},
    {"orbivant: cost of 10 times the nights", "passes/ten_months", "passes/month", 10, 12},
    {"orbivant: cost of 10 times the satellites", "passes/2000_sets", "passes/200_sets", 10, 12},
    {"orbivant: a line of 1500 over one of 150", "printing/1500", "printing/150", 1, 1.5},
};
constexpr double kPeakLimitMiB = 10;

/// Keeps each benchmark's best repetition, the one least disturbed by the rest of the machine.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  FigureReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    const Run* best = nullptr;
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      if (best == nullptr || secondsPerWork(run) < secondsPerWork(*best)) best = &run;
    }
    if (best == nullptr) return;
    ConsoleReporter::ReportRuns({*best});
    cost_[best->run_name.str()] = secondsPerWork(*best);
    if (best->counters.contains(kPeak)) peak_ = std::max<double>(peak_, best->counters.at(kPeak));
  }

  void Finalize() override {
    std::printf("\n%-45s %8s %8s\n", "", "measured", "limit");
    for (const auto& [meaning, measured, against, scale, limit] : kFigures) {
      if (!cost_.contains(measured) || !cost_.contains(against)) continue;
      print(meaning, scale * cost_[measured] / cost_[against], limit);
    }
    if (peak_ > 0) print("largest peak of memory, MiB", peak_, kPeakLimitMiB);
  }

 private:
  static double secondsPerWork(const Run& run) {
    return run.cpu_accumulated_time / static_cast<double>(run.iterations) / run.counters.at(kWork);
  }

  static void print(const char* meaning, double measured, double limit) {
    std::printf("%-45s %8.2f %8.2f%s\n", meaning, measured, limit,
                measured > limit ? "  OVER" : "");
  }

  std::map<std::string, double> cost_;
  double peak_ = 0;
};

}  // namespace

void setWork(benchmark::State& state, double count) { state.counters[kWork] = count; }

void setPeakMemory(benchmark::State& state, const std::string& program) {
  // A child of this process would start out charged with this process's memory.
  const std::string command =
      "env time -f %M -o peak '" + support::programFile(program) + "' </dev/null >/dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  state.counters[kPeak] = std::stod(support::readFile("peak")) / 1024;
}

}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
