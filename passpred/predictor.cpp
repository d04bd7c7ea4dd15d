/*
 * Drives the program from control file to listing: it reads one run at a time, searches the time
 * window of its days for predictions and has them printed. satpgm opens the control file and hands
 * it to Predictor, whose runAll calls nextRun for as long as that answers kCombine. nextRun
 * gathers the inputs of a run and searchDays steps through its days, while predictPasses delivers
 * each point to store(). The listing, the magnitude files and the store outlive a single run, so
 * combined runs can pile up their points and share one listing.
 */
#include "passpred/predictor.h"

#include <optional>
#include <utility>

#include "passpred/control_file.h"
#include "passpred/day_number.h"
#include "passpred/element_source.h"
#include "passpred/io_units.h"
#include "passpred/listing.h"
#include "passpred/magnitude_file.h"
#include "passpred/pass.h"
#include "passpred/run_state.h"
#include "platform/fatal.h"
#include "platform/number_format.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace passpred {
namespace {

constexpr std::string_view kBanner = "Orbivant - Version 1.0 - December 26, 2026";

/// How a run ends.
enum class RunEnd { kGaveUp, kCombine, kFinished };

/// A listing that would replace one of the run's own input files is a FatalError.
void protectInputs(const std::string& listing, const std::string& controlFile,
                   const MagnitudeFileNames& magnitudes, const ElementFileList& elements) {
  const auto protect = [&](const std::string& input, const std::string& role) {
    if (platform::wouldReplace(listing, input)) {
      throw platform::FatalError("write", listing, "it is " + role);
    }
  };
  protect(controlFile, "the control file");
  protect(magnitudes.IntrinsicFile, "the magnitude file");
  if (magnitudes.hasOverride()) protect(magnitudes.OverrideFile, "the override file");
  for (const std::string& name : elements.FileNames) protect(name, "an element file");
}

/// Carries out the runs of one control file, and holds what passes from one to the next.
class Predictor {
 public:
  // The console is held by reference and must outlive the Predictor.
  Predictor(ControlFile control, platform::Console& console)
      : control_(std::move(control)), console_(console) {}

  /// Carries out the first run and all that are combined with it. False when it has given up.
  bool runAll();

 private:
  RunEnd nextRun();
  RunEnd searchDays(const RunControl& run, int dayZero, ElementSource& source, bool combine);
  void searchDay(const RunControl& run, const RunState& day, ElementSource& source);
  void store(Prediction prediction);
  void finishListing();
  void reportBadYear(int year);
  void reportEmptyWindow(int day, const RunState& state);

  ControlFile control_;
  platform::Console& console_;
  std::optional<MagnitudeFiles> magnitudeFiles_;  ///< Those of the first run.
  MagnitudeTable magnitudes_;                     ///< What the present run selects from them.
  std::optional<Listing> listing_;                ///< Opened by the first run.
  PredictionStore store_;
  ListingSettings settings_;  ///< Those of the day that was searched last.
};

bool Predictor::runAll() {
  RunEnd end = RunEnd::kCombine;
  try {
    while (end == RunEnd::kCombine) end = nextRun();
  } catch (const platform::FatalError&) {
    // Points of earlier combined runs may still be waiting, so they are printed before the error
    // goes on to the caller.
    finishListing();
    throw;
  }
  finishListing();
  // Tested only after finishListing, so that a later run that gives up does not lose the points of
  // earlier ones. Past this line the end is kFinished, which comes only from searchDays; nextRun
  // has set listing_ by then, so it can be dereferenced.
  if (end == RunEnd::kGaveUp) return false;
  console_.line(inMessage(listing_->PredictionCount(), 5) + " predictions written to file " +
                platform::fit(listing_->OutputName(), kFileNameWidth));
  return true;
}

RunEnd Predictor::nextRun() {
  // Must be taken before listing_ is filled further down, since an existing listing is what marks
  // a later run.
  const bool firstRun = !listing_;
  const std::optional<RunControl> run = control_.getinp();
  if (!run) return RunEnd::kGaveUp;
  const std::optional<int> dayZero = cnvtym(run->Parameters.Year, run->Parameters.Month);
  if (!dayZero) {
    reportBadYear(run->Parameters.Year);
    return RunEnd::kGaveUp;
  }

  // Read in each run, though only the names of the first are used to set up magnitudeFiles_; later
  // runs make their own selection from those.
  const MagnitudeFileNames names = control_.readMagnitudeFileNames();
  if (firstRun) magnitudeFiles_.emplace(names);
  magnitudes_ = magnitudeFiles_->load(run->Selection, run->Format.ExtraTextFlag(), console_);
  const std::optional<std::string> outputName = control_.readOutputName(firstRun);
  if (!outputName) return RunEnd::kGaveUp;
  const std::optional<ElementFileList> files = control_.readElementFileList();
  if (!files) return RunEnd::kGaveUp;
  if (firstRun) protectInputs(*outputName, control_.name(), names, *files);

  ElementSource source(*files, run->Elements, run->Selection, magnitudes_, console_);
  if (!source.load()) return RunEnd::kGaveUp;
  // Comes after the elements have loaded, so a first run that gives up before this leaves listing_
  // empty and finishListing has nothing to do.
  if (firstRun) listing_.emplace(*outputName, *run);
  return searchDays(*run, *dayZero, source, files->CombinePending);
}

RunEnd Predictor::searchDays(const RunControl& run, int dayZero, ElementSource& source,
                             bool combine) {
  // The stop test stands at the end of the loop, so StartDay is handled even when StopDay is
  // smaller.
  for (int day = run.Parameters.StartDay;; ++day) {
    const RunState state = runStateOn(run, dayZero, day);
    if (state.WindowStart < state.WindowEnd) {
      searchDay(run, state, source);
      // A run to be combined ends with its first day that has a window. With StartDay 3 and
      // StopDay 7, only day 3 is searched if its window is not empty. What the store holds then
      // waits for the next run.
      if (combine) return RunEnd::kCombine;
      listing_->prntem(store_, settings_);
    } else {
      reportEmptyWindow(day, state);
    }
    if (day >= run.Parameters.StopDay) return RunEnd::kFinished;
  }
}

void Predictor::searchDay(const RunControl& run, const RunState& day, ElementSource& source) {
  // What an earlier run has left in the store may count its days from another month.
  store_.shiftTimes(settings_.Time.DayZero - day.DayZero);
  // Set after the shift, which needs the old DayZero, and before the search, during which store()
  // may print with these settings. If DayZero goes from 130 to 100, a waiting time of 5.5 has just
  // become 35.5, the same moment. Points of earlier combined runs are printed with these settings
  // too.
  settings_ = {timeBaseOf(day, run.Zone), run.Format, run.Listing};

  const PredictionSink sink = [this](Prediction prediction) { store(std::move(prediction)); };
  source.elems([&](const ElementRecord& set) { predictPasses(set, run, day, magnitudes_, sink); });
}

void Predictor::store(Prediction prediction) {
  store_.add(std::move(prediction));
  // The 1500th point already sets off printing, even in the middle of a satellite's passes.
  if (!store_.isFull()) return;
  console_.line("Space limit" + inMessage(PredictionStore::kCapacity, 5) +
                " predictions - output is being split up");
  listing_->prntem(store_, settings_);
}

/// Prints what is still held for a combined run that came to nothing, and closes the file.
void Predictor::finishListing() {
  if (!listing_) return;
  listing_->prntem(store_, settings_);
  listing_->close();
}

// Expects a year that cnvtym has refused: any year from kFirstYear on is reported as too late.
void Predictor::reportBadYear(int year) {
  console_.line(year < kFirstYear ? "Year cannot be less than 1950"
                                  : "Year cannot be greater than 2099");
  console_.line("Error");
}

void Predictor::reportEmptyWindow(int day, const RunState& state) {
  const auto days = [](float time) {
    return platform::formatFixed(time, 6, 2, platform::Overflow::kWiden);
  };
  console_.line("Day" + inMessage(day, 3) + " Start time" + days(state.WindowStart) +
                " is greater than end time" + days(state.WindowEnd));
}

}  // namespace

int satpgm(const std::vector<std::string>& arguments, std::istream& keyboard,
           platform::Console& console) {
  console.line(kBanner);
  std::optional<ControlFile> control = ControlFile::open(arguments, {keyboard, console});
  if (!control) return kFailureStatus;
  return Predictor(std::move(*control), console).runAll() ? 0 : kFailureStatus;
}

}  // namespace passpred
