/*
 * Writes predictions to the listing, grouped into passes under page heads. The constructor writes
 * the site header first; each prntem() call then empties a store, lets PrintOrder choose the
 * sequence and puts each prediction through admit() before printing it. The identity of the last
 * printed prediction outlives the call, so a repeat is also caught where one batch follows
 * another.
 */
#include "passpred/listing.h"

#include <cmath>
#include <optional>
#include <vector>

#include "passpred/print_order.h"

namespace passpred {
namespace {

/// Days, a little under a second.
constexpr float kDuplicateTolerance = 0.00001f;

}  // namespace

Listing::Listing(const std::string& name, const RunControl& run)
    : file_(platform::TextWriter::create(name)) {
  file_.writeLine(siteHeaderLine(run));
}

void Listing::prntem(PredictionStore& store, const ListingSettings& settings) {
  const std::vector<Prediction> predictions = store.takeAll();
  PrintOrder order(predictions);
  std::optional<Page> currentPage;
  while (const Prediction* first = order.takeEarliest()) {
    // Repeats are dropped before the page is looked at, so a batch that holds nothing but a repeat
    // leaves no page head without entries.
    if (!admit(*first, settings.Time)) continue;
    // The first prediction of a pass decides its page; the lines that continue the pass stay on
    // it, whatever their own time.
    const Page page = pageOf(first->Time, settings.Time);
    if (page != currentPage) printPageHead(page, settings);
    currentPage = page;
    printFirstOfPass(*first, settings);
    while (const Prediction* next = order.takeContinuation()) {
      if (admit(*next, settings.Time)) file_.writeLine(recordLine(*next, settings));
    }
  }
}

bool Listing::admit(const Prediction& prediction, const TimeBase& base) {
  // Time counts from DayZero, so the sum is needed to compare predictions from calls with
  // different base days.
  const Identity identity{prediction.Record.Ncat, prediction.Record.ElementAge,
                          base.DayZero + prediction.Time};
  if (identity.ncat == lastPrinted_.ncat && identity.elementAge == lastPrinted_.elementAge &&
      std::abs(identity.mjd - lastPrinted_.mjd) <= kDuplicateTolerance) {
    return false;
  }
  // A refused prediction does not get this far, so the tolerance is measured from the last one
  // printed and cannot creep along a chain of close times.
  lastPrinted_ = identity;
  ++predictionCount_;
  return true;
}

void Listing::printPageHead(const Page& page, const ListingSettings& settings) {
  file_.writeLine("");
  file_.writeLine(pageHeadLine(page, settings.Time));
  file_.writeLine("");
  file_.writeLine(columnHeadings(settings.Format));
}

void Listing::printFirstOfPass(const Prediction& prediction, const ListingSettings& settings) {
  const PrintFormat& format = settings.Format;
  const MagnitudeRecord& satellite = prediction.Record.Satellite;
  if (settings.Options.BlankLine) file_.writeLine(" ");
  // In compact form the satellite's identification shares the line of its first prediction, with
  // any comment below; otherwise it stands on its own line above.
  if (isCompact(format)) {
    file_.writeLine(recordLine(prediction, settings) + identification(satellite, format));
    if (const auto comment = commentLine(satellite, format)) file_.writeLine(*comment);
  } else {
    file_.writeLine(identification(satellite, format));
    file_.writeLine(recordLine(prediction, settings));
  }
}

}  // namespace passpred
