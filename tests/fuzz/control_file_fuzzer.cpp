// Any bytes as orbivant's control file, beside the example's other files.
#include <algorithm>
#include <cmath>

#include "passpred/control_file.h"
#include "platform/text.h"
#include "tests/fuzz/pass_prediction.h"

namespace {

/// How many ordinary nights' worth of points one run asks for, roughly.
double nightsOfWork(const passpred::RunParameters& run) {
  const double days = std::max(1.0, 1.0 + run.StopDay - run.StartDay);
  const double windowDays = std::max(1.0, 1 + (run.EndHour - run.StartHour) / 24.0);
  // A factor of 0 makes no step at all, but a small one makes very many.
  const double factor = std::abs(run.StepFactor);
  return days * windowDays * (factor == 0 ? 1 : std::max(1.0, 0.5 / factor));
}

/// Whether the control file asks for so much that a long run would be no fault.
bool asksForTooMuch() {
  std::istringstream keyboard(fuzz::kAnswers);
  support::RecordedConsole screen;
  double nights = 0;
  try {
    passpred::ControlFile file =
        passpred::ControlFile::open({}, {keyboard, screen.console}).value();
    while (const auto run = file.getinp()) {
      nights += nightsOfWork(run->Parameters);
      file.readMagnitudeFileNames();
      if (!file.readOutputName(/*firstRun=*/false) || !file.readElementFileList()) break;
    }
  } catch (const platform::FatalError&) {
    // The runs before this point are carried out all the same.
  }
  return nights > 40;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::ExampleFolder folder;
  // Without slashes, no name leads to a file outside the scratch folder.
  support::writeFile("orbivant.ctl", platform::replaced(std::string(data, data + size), '/', '_'));
  if (!asksForTooMuch()) fuzz::runOrbivant();
  return 0;
}
