#include "passpred/print_order.h"

#include <algorithm>
#include <unordered_map>

namespace passpred {
namespace {

/// Points of one satellite that are fewer days apart than this are of one pass.
constexpr float kPassWindow = 0.014f;

}  // namespace

PrintOrder::PrintOrder(const std::vector<Prediction>& predictions) {
  byTime_.reserve(predictions.size());
  for (const Prediction& prediction : predictions) byTime_.push_back({&prediction});
  std::stable_sort(byTime_.begin(), byTime_.end(), [](const Entry& a, const Entry& b) {
    return a.prediction->Time < b.prediction->Time;
  });

  // Each satellite's points are taken in order of time, so a chain through them saves all
  // searching.
  std::unordered_map<int, std::size_t> latestOfSatellite;
  for (std::size_t position = 0; position < byTime_.size(); ++position) {
    const int ncat = byTime_[position].prediction->Record.Ncat;
    const auto [latest, isFirst] = latestOfSatellite.try_emplace(ncat, position);
    if (!isFirst) byTime_[std::exchange(latest->second, position)].nextOfSatellite = position;
  }
}

const Prediction* PrintOrder::takeEarliest() {
  while (earliest_ < byTime_.size() && byTime_[earliest_].taken) ++earliest_;
  return earliest_ < byTime_.size() ? take(earliest_) : nullptr;
}

const Prediction* PrintOrder::takeContinuation() {
  if (!last_) return nullptr;
  const Entry& last = byTime_[*last_];
  if (!last.nextOfSatellite) return nullptr;
  const double gap = byTime_[*last.nextOfSatellite].prediction->Time - last.prediction->Time;
  return gap < kPassWindow ? take(*last.nextOfSatellite) : nullptr;
}

const Prediction* PrintOrder::take(std::size_t position) {
  last_ = position;
  byTime_[position].taken = true;
  return byTime_[position].prediction;
}

}  // namespace passpred
