/*
 * Looks up satellites in a vector sorted by catalogue number and fills the gaps in what is known
 * of them. Both entryOf and the loader of the magnitude files search through positionOf, so the
 * ascending order must hold. lkup edits a copy, which leaves the stored entries as they were
 * loaded.
 */
#include "passpred/magnitude_table.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace passpred {
namespace {

bool isName(std::string_view name) { return !platform::isBlank(name.substr(0, 4)); }

/// The number in a cross-section text, or 0 when it is none. Blanks may stand only before a point.
float crossSection(std::string_view text) {
  float value = 0;
  float divisor = 0;  // Of the next decimal, once the point is passed.
  for (const char c : platform::fit(text, kRcsTextWidth)) {
    const bool inFraction = divisor > 0;
    if (platform::isDigit(c)) {
      const auto digit = static_cast<float>(c - '0');
      value = inFraction ? value + digit / divisor : value * 10 + digit;
      // The divisor stays 0 until the point is met, so it also tells which side of it a digit is
      // on. "1.25" grows as 1, 1 + 2/10, 1.2 + 5/100.
      divisor *= 10;
    } else if (c == '.' && !inFraction) {
      divisor = 10;
    } else if (c != ' ' || inFraction) {
      return 0;
    }
  }
  return value;
}

/// A size text of three dimensions, with the second and the third left out where they are zero.
std::string withoutZeroDimensions(std::string size) {
  for (const std::size_t first : {5, 9}) {
    if (platform::columns(size, first, first + 3) == " 0.0") platform::place(size, first, "    ");
  }
  return size;
}

}  // namespace

std::string commentWithin(std::string_view comment, std::size_t width) {
  const std::string kept = platform::clipped(comment, width);
  // Rounds up to whole words: 5 characters become 8. With 21 in a width of 23, the 24 is held to
  // 23.
  const std::size_t words = (kept.size() + kCommentWord - 1) / kCommentWord;
  return platform::fit(kept, std::min(words * kCommentWord, width));
}

const MagnitudeEntry& MagnitudeTable::entryOf(int ncat) const {
  const std::size_t position = positionOf(entries_, ncat);
  const bool found = position < entries_.size() && entries_[position].Ncat == ncat;
  return found ? entries_[position] : noEntry_;
}

MagnitudeRecord MagnitudeTable::lkup(int ncat, std::string_view elementName) const {
  const MagnitudeEntry& entry = entryOf(ncat);
  MagnitudeRecord record{entry};
  record.Ncat = ncat;
  if (!isName(record.SatName)) record.SatName = elementName;
  // The address is compared, not the contents, because an entry whose texts are all blank still
  // counts as one.
  if (&entry == &noEntry_) {
    record.FormCode = isName(record.SatName) ? Form::kName : Form::kNumber;
    return record;
  }
  if (!isName(record.SatName)) platform::place(record.SatName, 1, "NONE");
  record.SizeText = withoutZeroDimensions(record.SizeText);
  record.FormCode = record.Magnitude == kUnknownMagnitude ? Form::kEntry : Form::kMagnitude;
  if (!record.CommentText.empty()) record.FormCode = Form::kComment;
  return record;
}

float MagnitudeTable::cmprmg(int ncat, std::string_view rcs) const {
  const float area = crossSection(rcs);
  // 1 square metre gives 6.5 and 10 give 4; the logarithm needs an area above zero.
  if (area > 0) return 6.5f - 2.5f * std::log10(area);
  return ncat > newestNcat_ ? 4 : 7;
}

std::size_t positionOf(const std::vector<MagnitudeEntry>& entries, int ncat) {
  // The binary search returns the first entry not below ncat, or the size when there is none.
  const auto comesBefore = [ncat](const MagnitudeEntry& entry) { return entry.Ncat < ncat; };
  return std::partition_point(entries.begin(), entries.end(), comesBefore) - entries.begin();
}

}  // namespace passpred
