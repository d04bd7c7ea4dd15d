#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "passpred/prediction_store.h"

namespace passpred {

/// Deals out predictions in order of time, except that the points of one pass stay together.
class PrintOrder {
 public:
  /// Of `predictions` with equal times, the one that stands first comes first. They must outlive
  /// the order.
  explicit PrintOrder(const std::vector<Prediction>& predictions);

  /// Takes the earliest prediction that is left; null when there is none.
  const Prediction* takeEarliest();

  /// Takes the next point of the satellite that was taken last, if that follows within about 20
  /// minutes and so belongs to the same pass; otherwise null.
  const Prediction* takeContinuation();

 private:
  struct Entry {
    const Prediction* prediction = nullptr;
    std::optional<std::size_t> nextOfSatellite{};
    bool taken = false;
  };

  const Prediction* take(std::size_t position);

  std::vector<Entry> byTime_;
  std::size_t earliest_ = 0;  ///< All entries before this one are taken.
  std::optional<std::size_t> last_;
};

}  // namespace passpred
