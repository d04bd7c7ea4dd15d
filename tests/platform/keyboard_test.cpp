/*
 * Feeds raw terminal bytes to decodeKey and scripted keys to readTypedLine, and checks the keys,
 * lengths, echo and text that come out.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_terminal.h"

namespace platform {
namespace {

TEST(Keys, EverySequenceIsOneKey) {
  const std::pair<std::string, Key> cases[] = {
      {"\n", kEnter},        {"\r", kEnter},           {"\x7f", kBackspace},
      {"\x1bOP", 1059},      {"\x1bOS", 1062},         {"\x1b[11~", 1059},
      {"\x1b[[A", 1059},     {"\x1b[[E", 1063},        {"\x1b[15~", 1063},
      {"\x1b[17~", 1064},    {"\x1b[21~", 1068},       {"\x1b[A", kOtherKey},
      {"\x1bOA", kOtherKey}, {"\x1b[23~", kOtherKey},  {"\x1b[1;2P", kOtherKey},
      {"\x1by", kOtherKey},  {"\x1b\x1b[A", kOtherKey}};
  for (const auto& [bytes, key] : cases) {
    // The added "next" must stay unread: "\x1bOP" has length 3, not 7.
    const DecodedKey decoded = decodeKey(bytes + "next", /*altKeys=*/true).value();
    EXPECT_EQ(decoded.key, key) << bytes.substr(1);
    EXPECT_EQ(decoded.length, bytes.size()) << bytes.substr(1);
  }
  // More bytes could still complete these, so no key is reported yet.
  for (const char* unfinished : {"\x1b", "\x1bO", "\x1b[", "\x1b[[", "\x1b[21"}) {
    EXPECT_FALSE(decodeKey(unfinished, /*altKeys=*/true));
  }
  EXPECT_EQ(decodeKey("\x1by", /*altKeys=*/false).value().key, kEscape);
}

TEST(Keys, ATypedLineHasEchoAndBackspace) {
  support::RecordedConsole screen;
  support::ScriptedTerminal user;
  // The first backspace meets an empty line and echoes nothing. The second takes back both bytes
  // of "ø" but one screen column.
  user << "\bTromsø\bo" << kF1 << kEscape << "\nlast";
  EXPECT_EQ(readTypedLine(user, screen.console), "Tromso");
  EXPECT_EQ(screen.bytes.str(), "Tromsø\b \bo");
  EXPECT_EQ(readTypedLine(user, screen.console), "last");
  EXPECT_EQ(readTypedLine(user, screen.console), std::nullopt);
}

}  // namespace
}  // namespace platform
