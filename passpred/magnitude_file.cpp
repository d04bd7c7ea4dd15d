#include "passpred/magnitude_file.h"

#include "passpred/io_units.h"
#include "passpred/src/fields.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace passpred {
namespace {

using platform::column;
using platform::columns;
using platform::isBlank;
using platform::textColumns;
using platform::TextReader;

constexpr std::size_t kMaxEntries = 2500;
constexpr std::size_t kMaxSizeTexts = 200;

// A comment takes as many words as its text and one character for its length need.
constexpr std::size_t kCommentPoolWords = 3000;
constexpr std::size_t kLongestCommentWords = 9;

// Catalogue numbers that are no satellite's.
constexpr int kRemarkLine = 0;
constexpr int kNewestNcatLine = 1;
constexpr int kEndLine = 99999;

/// Satellites with these flags are left out unless they are asked for.
constexpr std::string_view kHiddenFlags = "dhgl";

enum class FileKind { kIntrinsic, kOverride };

/// The lines of the file `name` before its end line; nothing when it cannot be opened.
std::optional<std::vector<std::string>> linesOf(const std::string& name) {
  std::optional<TextReader> file = TextReader::tryOpen(name);
  if (!file) return std::nullopt;
  std::vector<std::string> lines;
  while (std::optional<std::string> line = file->readLine()) {
    if (getval<int>(*line, 1, 5) == kEndLine) break;
    lines.push_back(std::move(*line));
  }
  return lines;
}

/// Builds the table from one file after the other.
class MagnitudeLoader {
 public:
  MagnitudeLoader(SatelliteSelection selection, bool withExtraText,
                  std::vector<std::string>& messages)
      : selection_(std::move(selection)), withExtraText_(withExtraText), messages_(messages) {}

  void read(const std::vector<std::string>& lines, FileKind kind);

  MagnitudeTable finish() { return {std::move(entries_), newestNcat_}; }

 private:
  bool isSelected(int ncat, char flag) const;
  bool takeEntry(int ncat, const std::string& line, int lineNumber);
  void reportDisorder(int ncat, int lineNumber);
  void reportLimit(std::string_view which, int ncat);
  bool lkupin(std::size_t position, int ncat);
  void fill(MagnitudeEntry& entry, const std::string& line, bool isNew);
  void fillSize(MagnitudeEntry& entry, const std::string& text);
  void fillComment(MagnitudeEntry& entry, const std::string& text);

  SatelliteSelection selection_;
  bool withExtraText_;
  std::vector<std::string>& messages_;

  std::vector<MagnitudeEntry> entries_;
  int newestNcat_ = kDefaultNewestNcat;
  std::set<std::string> sizePool_;
  std::size_t commentNext_ = 1;

  FileKind kind_ = FileKind::kIntrinsic;
  int highestNcat_ = 0;  ///< In the file being read.
  bool orderReported_ = false;
};

void MagnitudeLoader::read(const std::vector<std::string>& lines, FileKind kind) {
  kind_ = kind;
  highestNcat_ = 0;
  int lineNumber = 0;
  for (const std::string& line : lines) {
    ++lineNumber;
    const std::optional<int> ncat = getval<int>(line, 1, 5);
    if (!ncat) {
      messages_.push_back("Error in NCAT value in intrinsic mag file at line" +
                          inMessage(lineNumber, 5));
    } else if (ncat == kNewestNcatLine) {
      newestNcat_ = getval<int>(line, 65, 69).value_or(newestNcat_);
    } else if (ncat != kRemarkLine && isSelected(*ncat, column(line, 7))) {
      if (!takeEntry(*ncat, line, lineNumber)) break;
    }
  }
}

bool MagnitudeLoader::isSelected(int ncat, char flag) const {
  if (selection_.ByNcat()) return selection_.hasNcat(ncat);
  const std::string& flags = selection_.FlagCodes;
  if (!flags.empty() && flags.front() != '-') return selection_.hasFlag(flag);
  return kHiddenFlags.find(flag) == kHiddenFlags.npos;
}

/// Adds or updates the entry of one line. False when the rest of the file is to be ignored.
bool MagnitudeLoader::takeEntry(int ncat, const std::string& line, int lineNumber) {
  if (ncat == highestNcat_) {
    messages_.push_back("Duplicate in intrinsic or user mag file: NCAT=" + inMessage(ncat, 6) +
                        " at line" + inMessage(lineNumber, 5));
    return true;
  }
  const bool inOrder = ncat > highestNcat_;
  if (inOrder) {
    highestNcat_ = ncat;
  } else {
    reportDisorder(ncat, lineNumber);
  }

  const std::size_t position = positionOf(entries_, ncat);
  const bool atEnd = position == entries_.size();
  if (inOrder && atEnd) {
    if (entries_.size() < kMaxEntries) {
      orderReported_ = false;
    } else if (kind_ == FileKind::kIntrinsic) {
      reportLimit("Entries after", ncat);
      return false;
    }
  }
  const bool isNew = atEnd || entries_[position].Ncat != ncat;
  if (!isNew || lkupin(position, ncat)) fill(entries_[position], line, isNew);
  return true;
}

/// One message serves for a whole stretch of lines out of order.
void MagnitudeLoader::reportDisorder(int ncat, int lineNumber) {
  if (std::exchange(orderReported_, true)) return;
  messages_.push_back("Order error in intrinsic or user mag file: NCAT" + inMessage(ncat, 6) +
                      " is after" + inMessage(highestNcat_, 6) + " at line" +
                      inMessage(lineNumber, 5));
}

void MagnitudeLoader::reportLimit(std::string_view which, int ncat) {
  messages_.push_back("Hit limit of" + inMessage(kMaxEntries, 5) +
                      (kind_ == FileKind::kIntrinsic ? " reading intrinsic magnitudes file"
                                                     : " processing user override file") +
                      '\n' + std::string(which) + " NCAT=" + inMessage(ncat, 5) +
                      " will be ignored");
}

/// Opens an empty entry at `position`. A full table then loses its last entry; false when that is
/// the new one.
bool MagnitudeLoader::lkupin(std::size_t position, int ncat) {
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(position), MagnitudeEntry{ncat});
  if (entries_.size() > kMaxEntries) {
    reportLimit("Entry", entries_.back().Ncat);
    entries_.pop_back();
  }
  return position < entries_.size();
}

/// An entry that was there before keeps each field that the line leaves blank.
void MagnitudeLoader::fill(MagnitudeEntry& entry, const std::string& line, bool isNew) {
  const auto gives = [&](std::size_t first, std::size_t last) {
    return !isBlank(columns(line, first, last));
  };
  if (gives(7, 7)) entry.Flag = column(line, 7);
  if (isNew || gives(9, 9)) entry.ExtraText = textColumns(line, 9, 16);
  if (isNew || gives(19, 19)) entry.SatName = textColumns(line, 19, 32);
  if (gives(34, 37)) {
    const float magnitude = getval<float>(line, 34, 37).value_or(0);
    entry.Magnitude = magnitude == 0 ? kUnknownMagnitude : magnitude;
  }
  if (gives(39, 42)) fillSize(entry, textColumns(line, 39, 50));
  if (gives(51, 54)) entry.RcsText = textColumns(line, 51, 54);
  if (gives(56, 59)) fillComment(entry, textColumns(line, 56, 55 + kCommentWidth));
}

void MagnitudeLoader::fillSize(MagnitudeEntry& entry, const std::string& text) {
  if (sizePool_.size() == kMaxSizeTexts && !sizePool_.contains(text)) {
    return messages_.push_back("Out of size space - limit 200");
  }
  sizePool_.insert(text);
  entry.SizeText = text;
}

void MagnitudeLoader::fillComment(MagnitudeEntry& entry, const std::string& text) {
  if (commentNext_ + kLongestCommentWords > kCommentPoolWords) {
    return messages_.push_back("Out of comment space at NCAT=" + inMessage(highestNcat_, 5));
  }
  // It is kept whole, since a run that is combined with this one may have room to print it all.
  entry.CommentText = commentWithin(text, kCommentWidth);
  commentNext_ += platform::clipped(text, commentWidth(withExtraText_)).size() / kCommentWord + 1;
}

}  // namespace

MagnitudeFiles::MagnitudeFiles(const MagnitudeFileNames& names)
    : hasOverride_(names.hasOverride()), intrinsicLines_(linesOf(names.IntrinsicFile)) {
  if (intrinsicLines_ && hasOverride_) overrideLines_ = linesOf(names.OverrideFile);
}

MagnitudeTable MagnitudeFiles::load(const SatelliteSelection& selection, bool withExtraText,
                                    platform::Console& console) {
  // The override file may change any flag, so with one it is too early to select by flags.
  SatelliteSelection wanted = selection;
  if (hasOverride_) wanted.FlagCodes.clear();

  std::vector<std::string> messages;
  MagnitudeLoader loader(std::move(wanted), withExtraText, messages);
  if (intrinsicLines_) loader.read(*intrinsicLines_, FileKind::kIntrinsic);
  if (overrideLines_) loader.read(*overrideLines_, FileKind::kOverride);
  if (!intrinsicLines_) {
    messages.emplace_back("File for intrinsic magnitudes not found");
  } else if (hasOverride_ && !overrideLines_) {
    messages.emplace_back("User override file not found");
  }

  for (const std::string& message : messages) {
    if (!reported_.contains(message)) console.line(message);
  }
  reported_.insert(messages.begin(), messages.end());
  return loader.finish();
}

}  // namespace passpred
