/*
 * Turns raw input bytes into key codes, and key codes into a line of text. The decoder looks at
 * the start of the bytes and reports one key with its length, so the caller drops that many and
 * calls again, or adds more bytes when it gets nothing. The line reader sees finished keys and
 * echoes through the console as it goes.
 */
#include "platform/keyboard.h"

#include <utility>

#include "platform/text.h"

namespace platform {
namespace {

constexpr char kDelete = 127;

/// What follows the ESC.
constexpr std::pair<std::string_view, Key> kFunctionKeys[] = {
    {"OP", kF1},   {"OQ", kF2},   {"OR", kF3},   {"OS", kF4},                  // xterm, tmux
    {"[11~", kF1}, {"[12~", kF2}, {"[13~", kF3}, {"[14~", kF4},                // older xterms
    {"[[A", kF1},  {"[[B", kF2},  {"[[C", kF3},  {"[[D", kF4},  {"[[E", kF5},  // Linux console
    {"[15~", kF5}, {"[17~", kF6}, {"[18~", kF7}, {"[19~", kF8}, {"[20~", kF9}, {"[21~", kF10}};

Key plainKey(char byte) {
  if (byte == '\n') return kEnter;
  // The cast keeps the bytes of a UTF-8 character at 128 to 255 where char is signed.
  return byte == kDelete ? kBackspace : static_cast<unsigned char>(byte);
}

bool beginsSequence(std::string_view bytes) {
  return bytes.starts_with("\x1b[") || bytes.starts_with("\x1bO");
}

/// After its beginning, a sequence has parameters and then one final byte.
std::optional<DecodedKey> decodeSequence(std::string_view bytes) {
  // The second bracket of the Linux console's form would otherwise pass for the final byte.
  const std::size_t parameters = bytes.substr(1).starts_with("[[") ? 3 : 2;
  const std::size_t last = bytes.find_first_not_of("0123456789:;<=>?", parameters);
  if (last == bytes.npos) return std::nullopt;
  for (const auto& [sequence, key] : kFunctionKeys) {
    // For ESC [15~ the final byte is at 4, so the four characters after ESC are compared and the
    // length is 5.
    if (sequence == bytes.substr(1, last)) return DecodedKey{key, last + 1};
  }
  // An unlisted sequence is still taken whole, or its tail would appear as typed characters.
  return DecodedKey{kOtherKey, last + 1};
}

}  // namespace

std::optional<DecodedKey> decodeKey(std::string_view bytes, bool altKeys) {
  if (bytes[0] != kEscape) return DecodedKey{plainKey(bytes[0]), 1};
  if (bytes.size() == 1) return std::nullopt;
  if (beginsSequence(bytes)) return decodeSequence(bytes);
  if (altKeys && bytes[1] != kEscape) return DecodedKey{kOtherKey, 2};
  if (altKeys && beginsSequence(bytes.substr(1))) {  // Alt with an arrow key.
    const std::optional<DecodedKey> held = decodeSequence(bytes.substr(1));
    return held ? std::optional(DecodedKey{kOtherKey, held->length + 1}) : std::nullopt;
  }
  return DecodedKey{kEscape, 1};
}

std::optional<std::string> readTypedLine(Keyboard& keyboard, Console& console) {
  std::string text;
  while (const std::optional<Key> key = keyboard.waitKey()) {
    if (key == kEnter) return text;
    if (key == kBackspace && !text.empty()) {
      // A character may have come as several byte keys, and one backspace removes them together.
      text.resize(characterStart(text, text.size() - 1));
      console.append("\b \b");
    } else if (key == '\t' || (key >= ' ' && key < kOtherKey)) {
      text += key == '\t' ? ' ' : static_cast<char>(*key);
      console.append({&text.back(), 1});
    }
  }
  // Input that ends without ENTER still yields what was typed.
  return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace platform
