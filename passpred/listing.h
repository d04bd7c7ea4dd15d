#pragma once

#include <string>

#include "passpred/listing_lines.h"
#include "passpred/prediction_store.h"
#include "passpred/run_control.h"
#include "platform/text_file.h"

namespace passpred {

/// The listing file. Whatever cannot be written to it is a FatalError.
class Listing {
 public:
  /// Replaces the file `name` by one that begins with the site header of `run`.
  Listing(const std::string& name, const RunControl& run);

  /// Prints and empties `store`, pass by pass in order of time, beginning on a new page.
  void prntem(PredictionStore& store, const ListingSettings& settings);

  /// Completes the file.
  void close() { file_.close(); }

  /// How many predictions have been printed.
  long PredictionCount() const { return predictionCount_; }

  /// The name of the file.
  const std::string& OutputName() const { return file_.name(); }

 private:
  /// What shows a prediction to be the same as another.
  struct Identity {
    int ncat = 0;
    int elementAge = 0;
    double mjd = 0;
  };

  /// Counts `prediction` as printed, unless it repeats the one printed last.
  bool admit(const Prediction& prediction, const TimeBase& base);

  void printPageHead(const Page& page, const ListingSettings& settings);
  void printFirstOfPass(const Prediction& prediction, const ListingSettings& settings);

  platform::TextWriter file_;
  Identity lastPrinted_;
  long predictionCount_ = 0;
};

}  // namespace passpred
