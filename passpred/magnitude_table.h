// What is known of each satellite besides its orbit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace passpred {

/// Stands for an intrinsic magnitude that nobody knows.
constexpr float kUnknownMagnitude = 20;

/// Satellites numbered above this are taken to be new, unless the magnitude file says otherwise.
constexpr int kDefaultNewestNcat = 25739;

/// The widths of a satellite's texts.
constexpr std::size_t kSatNameWidth = 14;
constexpr std::size_t kExtraTextWidth = 8;
constexpr std::size_t kSizeTextWidth = 12;
constexpr std::size_t kRcsTextWidth = 4;
constexpr std::size_t kCommentWidth = 32;

/// Comments are measured in words of this many characters.
constexpr std::size_t kCommentWord = 4;

/// The longest comment; it is shorter where the extra text takes up part of the line.
constexpr std::size_t commentWidth(bool withExtraText) {
  return withExtraText ? 23 : kCommentWidth;
}

/// What `width` columns keep of `comment`, padded with blanks to a whole word if they have room.
std::string commentWithin(std::string_view comment, std::size_t width);

/// One satellite of the magnitude files. A text that they do not give is empty.
struct MagnitudeEntry {
  int Ncat = 0;
  std::string SatName{};
  std::string ExtraText{};
  char Flag = ' ';
  float Magnitude = kUnknownMagnitude;  ///< At 1000 km, overhead and fully lit.
  std::string SizeText{};
  std::string RcsText{};      ///< The radar cross-section.
  std::string CommentText{};  ///< Padded with blanks to a multiple of four characters.
};

/// How much there is to say of a satellite; each form says all that the one before it does.
enum class Form { kNumber, kName, kEntry, kMagnitude, kComment };

/// A satellite as the listing identifies it.
struct MagnitudeRecord : MagnitudeEntry {
  Form FormCode = Form::kNumber;
};

/// The entries of the magnitude files, by catalogue number.
class MagnitudeTable {
 public:
  /// A table that knows no satellite.
  MagnitudeTable() = default;

  /// `entries` are in ascending order of catalogue number.
  MagnitudeTable(std::vector<MagnitudeEntry> entries, int newestNcat)
      : entries_(std::move(entries)), newestNcat_(newestNcat) {}

  /// The entry of satellite `ncat`; for one that has none, an entry with nothing in it.
  const MagnitudeEntry& entryOf(int ncat) const;

  /// The full identification of satellite `ncat`, which its element set calls `elementName`.
  MagnitudeRecord lkup(int ncat, std::string_view elementName) const;

  /// A guess at the intrinsic magnitude of satellite `ncat`: from its radar cross-section `rcs`, in
  /// square metres, or else from whether it is new.
  float cmprmg(int ncat, std::string_view rcs) const;

 private:
  std::vector<MagnitudeEntry> entries_;
  MagnitudeEntry noEntry_;
  int newestNcat_ = kDefaultNewestNcat;
};

/// Where the entry of satellite `ncat` stands, or would stand, among ascending `entries`.
std::size_t positionOf(const std::vector<MagnitudeEntry>& entries, int ncat);

}  // namespace passpred
