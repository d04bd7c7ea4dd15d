/*
 * Supplies a run's element sets, either from a table filled once or by reading the files again on
 * each pass. load() must come before elems(): it fills the table, or else reads one set ahead to
 * learn whether there are any. Both ways draw on nextSet(), which chains the files together and
 * applies isSelected() through the filter it hands to each ElementFile. With NewestOnly,
 * keepNewer() settles which set of a satellite survives.
 */
#include "passpred/element_source.h"

#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "passpred/io_units.h"
#include "platform/text.h"

namespace passpred {
namespace {

constexpr std::size_t kMaxLoadedSets = 2000;

/// Replaces `held` by `set` if that is newer. Of two sets of one epoch, the first stays.
void keepNewer(ElementRecord& held, const ElementRecord& set) {
  if (std::tie(set.EpochMjd, set.EpochFraction) > std::tie(held.EpochMjd, held.EpochFraction)) {
    held = set;
  }
}

}  // namespace

ElementSource::ElementSource(const ElementFileList& files, const ElementOptions& options,
                             const SatelliteSelection& selection, const MagnitudeTable& magnitudes,
                             platform::Console& console)
    : fileNames_(files.FileNames),
      options_(options),
      selection_(selection),
      magnitudes_(magnitudes),
      console_(console) {}

bool ElementSource::load() {
  if (options_.LoadIntoMemory) {
    fillTable();
  } else {
    firstSet_ = nextSet();
  }
  if (!table_.empty() || firstSet_) return true;
  console_.line("Error: no elements were loaded (none matched flags?)");
  console_.line("(or the input file did not contain CR characters)");
  return false;
}

void ElementSource::elems(const Visitor& visit) {
  if (!options_.LoadIntoMemory) return readInSequence(visit);
  for (const ElementRecord& set : table_) visit(set);
}

// Catalogue numbers take precedence over flags, and with neither given every satellite is
// selected.
bool ElementSource::isSelected(int ncat) const {
  if (selection_.ByNcat()) return selection_.hasNcat(ncat);
  return selection_.FlagCodes.empty() || selection_.hasFlag(magnitudes_.entryOf(ncat).Flag);
}

void ElementSource::fillTable() {
  std::unordered_map<int, std::size_t> positions;
  while (const std::optional<ElementRecord> set = nextSet()) {
    if (options_.NewestOnly) {
      // The index recorded for a new satellite is the one that push_back below will fill. A
      // further set of a satellite already held is dealt with before the limit is checked, so it
      // can still replace the older one in a full table.
      const auto [position, isFirst] = positions.try_emplace(set->Ncat, table_.size());
      if (!isFirst) {
        keepNewer(table_[position->second], *set);
        continue;
      }
    }
    if (table_.size() == kMaxLoadedSets) {
      return console_.line("Hit limit of" + inMessage(kMaxLoadedSets, 5) +
                           " element sets at NCAT =" + inMessage(set->Ncat, 6));
    }
    table_.push_back(*set);
  }
}

void ElementSource::readInSequence(const Visitor& visit) {
  // A set waits until the next one is known not to supersede it: its predictions might otherwise
  // be printed before they could be taken back.
  std::optional<ElementRecord> waiting;
  // The first pass starts with the set that load() read ahead, and the exchange empties firstSet_
  // so that later passes do not visit it twice.
  for (auto set = firstSet_ ? std::exchange(firstSet_, {}) : nextSet(); set; set = nextSet()) {
    if (!options_.NewestOnly) {
      visit(*set);
    } else if (waiting && waiting->Ncat == set->Ncat) {
      // Only neighbouring sets are compared. For satellites 5, 5, 7, the newer 5 is visited when 7
      // arrives, and 7 after the loop.
      keepNewer(*waiting, *set);
    } else {
      if (waiting) visit(*waiting);
      waiting = set;
    }
  }
  if (waiting) visit(*waiting);
}

std::optional<ElementRecord> ElementSource::nextSet() {
  while (true) {
    if (auto set = file_ ? file_->elems2() : std::nullopt) return set;
    file_.reset();
    if (nextFile_ == fileNames_.size()) {
      // Going back to the first file lets the next call start a new pass; the empty result marks
      // the end of this one.
      nextFile_ = 0;
      return std::nullopt;
    }
    const std::string& name = fileNames_[nextFile_++];
    if (std::optional<platform::TextReader> text = platform::TextReader::tryOpen(name)) {
      // The filter holds this, so the source must not be moved while a file is open.
      const NcatFilter isWanted = [this](int ncat) { return isSelected(ncat); };
      file_.emplace(std::move(*text), isWanted, console_);
    } else {
      console_.line("Input file " + platform::fit(name, kFileNameWidth) +
                    (options_.LoadIntoMemory ? " not found - exit" : " not found"));
    }
  }
}

}  // namespace passpred
