#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace platform {

/// A character's code, or for a key without one, 1000 plus its scan code.
using Key = int;

constexpr Key kBackspace = 8;
constexpr Key kEnter = 13;
constexpr Key kEscape = 27;
/// Any key that has no character and is not one of F1 to F10.
constexpr Key kOtherKey = 1000;

enum FunctionKeyCodes : Key { kF1 = 1059, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10 };

class Keyboard {
 public:
  virtual ~Keyboard() = default;

  /// Waits for the next key; nothing at the end of the input.
  virtual std::optional<Key> waitKey() = 0;

  /// Takes a key if the user has pressed one, without waiting.
  virtual std::optional<Key> pollKey() = 0;
};

struct DecodedKey {
  Key key;
  std::size_t length;  ///< How many bytes it took.
};

/// The first key in `bytes`, which must not be empty, as xterm, tmux or the Linux console sends it.
/// Nothing if they may be only the start of a sequence, as a lone ESC is. With `altKeys`, ESC and a
/// character are that character with Alt held: one key, not two.
std::optional<DecodedKey> decodeKey(std::string_view bytes, bool altKeys);

/// Reads a line of text up to ENTER, with echo and backspace. The cursor stays on the line, for the
/// next record to move. Nothing if the input ends before anything is typed.
std::optional<std::string> readTypedLine(Keyboard& keyboard, Console& console);

}  // namespace platform
