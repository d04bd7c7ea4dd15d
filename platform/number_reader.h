// Numbers read from fixed columns or in free format, the same in every locale. A text that is not
// a finite number of the wanted type is unreadable and gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

/// The whole number in a fixed field: digits after an optional sign. Blanks are ignored wherever
/// they stand, and a field of only blanks is 0.
std::optional<int> readIntField(std::string_view field);

/// The real number in a fixed field, with blanks as for readIntField. An exponent may follow the
/// digits, as E, D or a bare sign and its digits. Without a point, the last `impliedDecimals`
/// digits are the fraction.
std::optional<double> readRealField(std::string_view field, int impliedDecimals = 0);

/// Reads numbers that are separated by blanks, tabs or commas, one after the other.
class FreeFormat {
 public:
  /// `text` must outlive the reader.
  explicit FreeFormat(std::string_view text) : rest_(text) {}

  /// Whether only separators are left.
  bool atEnd() const;

  /// Takes the next number into `value`. False, with `value` as it was, when there is none or it
  /// is unreadable.
  bool read(double& value);
  bool read(float& value);
  bool read(std::int16_t& value);

  /// Reads `values` in turn, up to the first that fails.
  template <typename... Numbers>
  bool readAll(Numbers&... values) {
    return (read(values) && ...);
  }

 private:
  std::string_view nextWord();

  std::string_view rest_;
};

/// The first free-format number of `text`; whatever follows it is ignored.
template <typename Number>
std::optional<Number> readNumber(std::string_view text) {
  Number value{};
  return FreeFormat(text).read(value) ? std::optional(value) : std::nullopt;
}

}  // namespace platform
