/*
 * Times whole runs of the pass predictor and, apart from them, the printing of its listing. Each
 * run gets a control file and an element file built from the project's own examples and data, so
 * that nights and satellites can be scaled separately. The work set for each benchmark turns its
 * time into a cost per satellite and night, or per line, which bench/main.cpp compares by
 * benchmark name.
 */
#include <random>
#include <sstream>

#include "bench/measures.h"
#include "passpred/listing.h"
#include "passpred/predictor.h"
#include "platform/number_format.h"
#include "platform/text.h"
#include "tests/support/files.h"
#include "tests/support/scripted_terminal.h"

namespace bench {
namespace {

using support::projectFile;
using support::readFile;

/// The first `real` sets of the catalogue, `copies` times over under numbers of their own.
std::string elementFile(int real, int copies) {
  const std::vector<std::string> lines =
      support::splitLines(readFile(projectFile("tests/data/catalogue-2018-01.tle")));
  std::string file;
  for (int set = 0; set < real * copies; ++set) {
    for (int i = 0; i < 3; ++i) {
      std::string line = lines.at(set % real * 3 + i);
      // The first round keeps its own numbers. Later copies get 50000 + set in columns 3 to 7 of
      // both element lines, but not in the name line; 30000 sets reach 79999, still five digits.
      if (i > 0 && set >= real) platform::place(line, 3, platform::formatInt(50000 + set, 5));
      file += line + "\n";
    }
  }
  return file;
}

/// The example's run with other nights and elements, and the default limit of magnitude 12.
std::string controlFile(int nights, bool inMemory) {
  std::vector<std::string> lines =
      support::splitLines(readFile(projectFile("examples/orbivant.ctl")));
  // Lines are counted from 1, hence the - 1. Both nights are included: 28 nights give "21 48".
  lines.at(2 - 1) = "21 " + std::to_string(20 + nights);
  lines.at(7 - 1) = "12";
  lines.at(10 - 1) = inMemory ? "T" : "F";
  std::string file;
  for (const std::string& line : lines) file += line + "\n";
  return file;
}

/// A whole run, reading and listing included, for each satellite and night.
void passes(benchmark::State& state, int real, int copies, int nights, bool inMemory) {
  const support::ScratchFolder folder;
  for (const char* name : {"magnitudes.txt", "override.txt"}) {
    support::writeFile(name, readFile(projectFile("examples/") + name));
  }
  support::writeFile("bright.tle", elementFile(real, copies));
  support::writeFile("orbivant.ctl", controlFile(nights, inMemory));

  std::istringstream keyboard;
  support::RecordedConsole screen;
  for (auto _ : state) passpred::satpgm({}, keyboard, screen.console);
  setWork(state, real * copies * nights);
  // Runs the program once more on the files in this folder, after the loop so that it is not
  // timed.
  setPeakMemory(state, "orbivant");
}
// The figures in bench/main.cpp look these names up, and one that is renamed there or here drops
// out without an error.
BENCHMARK_CAPTURE(passes, month, 427, 1, 28, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(passes, ten_months, 427, 1, 280, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(passes, 200_sets, 200, 1, 28, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(passes, 2000_sets, 200, 10, 28, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(passes, 30000_in_sequence, 400, 75, 1, false)->Unit(benchmark::kMillisecond);

/// Printing a store of passes of five points, scattered over half a day, for each line.
void printing(benchmark::State& state) {
  constexpr int kPointsPerPass = 5;
  // The fixed seed gives every run the same passes, so that times can be compared.
  std::mt19937 random(1);
  std::uniform_real_distribution night(22.0, 22.5);
  passpred::PredictionStore filled;
  for (int ncat = 1; ncat <= state.range(0) / kPointsPerPass; ++ncat) {
    const double start = night(random);
    for (int point = 0; point < kPointsPerPass; ++point) {
      // Points are 0.0005 day, or 43.2 s, apart. Passes start in random order and can overlap, so
      // the store is not filled in order of time.
      filled.add({start + point * 0.0005,
                  {.Satellite = passpred::MagnitudeTable().lkup(ncat, "SATELLITE"),
                   .Ncat = ncat,
                   .Altitude = 0.7f,
                   .Azimuth = 2,
                   .RangeMiles = 600}});
    }
  }

  passpred::Listing listing("/dev/null", {});
  for (auto _ : state) {
    // A fresh copy lets each iteration start from the same full store; the copying is part of the
    // measured time.
    passpred::PredictionStore store = filled;
    listing.prntem(store, {});
  }
  setWork(state, static_cast<double>(state.range(0)));
}
BENCHMARK(printing)->Arg(150)->Arg(1500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
