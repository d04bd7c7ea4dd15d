#include "passpred/element_source.h"

#include <optional>
#include <tuple>
#include <unordered_map>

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
  if (!options_.LoadIntoMemory) return true;
  std::unordered_map<int, std::size_t> positions;
  readFiles(" not found - exit", [&](const ElementRecord& set) {
    if (options_.NewestOnly) {
      const auto [position, isFirst] = positions.try_emplace(set.Ncat, table_.size());
      if (!isFirst) {
        keepNewer(table_[position->second], set);
        return true;
      }
    }
    if (table_.size() == kMaxLoadedSets) {
      console_.line("Hit limit of" + inMessage(kMaxLoadedSets, 5) +
                    " element sets at NCAT =" + inMessage(set.Ncat, 6));
      return false;
    }
    table_.push_back(set);
    return true;
  });
  if (!table_.empty()) return true;
  console_.line("Error: no elements were loaded (none matched flags?)");
  console_.line("(or the input file did not contain CR characters)");
  return false;
}

void ElementSource::elems(const Visitor& visit) const {
  if (!options_.LoadIntoMemory) return readInSequence(visit);
  for (const ElementRecord& set : table_) visit(set);
}

bool ElementSource::isSelected(int ncat) const {
  if (selection_.ByNcat()) return selection_.hasNcat(ncat);
  return selection_.FlagCodes.empty() || selection_.hasFlag(magnitudes_.entryOf(ncat).Flag);
}

void ElementSource::readInSequence(const Visitor& visit) const {
  // A set waits until the next one is known not to supersede it: its predictions might otherwise
  // be printed before they could be taken back.
  std::optional<ElementRecord> waiting;
  readFiles(" not found", [&](const ElementRecord& set) {
    if (!options_.NewestOnly) {
      visit(set);
    } else if (waiting && waiting->Ncat == set.Ncat) {
      keepNewer(*waiting, set);
    } else {
      if (waiting) visit(*waiting);
      waiting = set;
    }
    return true;
  });
  if (waiting) visit(*waiting);
}

void ElementSource::readFiles(std::string_view ifMissing,
                              const std::function<bool(const ElementRecord&)>& take) const {
  const NcatFilter isWanted = [this](int ncat) { return isSelected(ncat); };
  for (const std::string& name : fileNames_) {
    std::optional<platform::TextReader> text = platform::TextReader::tryOpen(name);
    if (!text) {
      console_.line("Input file " + platform::fit(name, kFileNameWidth) + std::string(ifMissing));
      continue;
    }
    ElementFile file(std::move(*text), isWanted, console_);
    while (const std::optional<ElementRecord> set = file.elems2()) {
      if (!take(*set)) return;
    }
  }
}

}  // namespace passpred
