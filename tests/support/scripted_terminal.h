#pragma once

#include <deque>
#include <map>
#include <sstream>
#include <string>

#include "platform/terminal.h"

namespace support {

/// A user who follows a script, and never has to wait.
struct ScriptedTerminal : platform::Terminal {
  /// Adds to the keys that answer whoever waits for one.
  ScriptedTerminal& operator<<(platform::Key key) {
    awaited.push_back(key);
    return *this;
  }

  ScriptedTerminal& operator<<(std::string_view typed) {
    for (const unsigned char c : typed) awaited.push_back(c == '\n' ? platform::kEnter : c);
    return *this;
  }

  std::optional<platform::Key> waitKey() override {
    if (awaited.empty()) return std::nullopt;
    const platform::Key key = awaited.front();
    awaited.pop_front();
    return key;
  }

  std::optional<platform::Key> pollKey() override {
    const auto pressed = atPoll.find(++polls);
    return pressed == atPoll.end() ? std::nullopt : std::optional(pressed->second);
  }

  void showCursor(bool /*visible*/) override {}
  void pause(std::chrono::milliseconds duration) override { paused += duration; }

  std::deque<platform::Key> awaited;
  std::map<long, platform::Key> atPoll;  ///< Keys pressed at given steps of a search.
  long polls = 0;                        ///< A search polls once a step.
  std::chrono::milliseconds paused{0};
};

/// A console whose output can be read back.
struct RecordedConsole {
  std::ostringstream bytes;
  platform::Console console{bytes};

  /// What was written, without the escape sequences.
  std::string text() const {
    std::string plain = bytes.str();
    for (std::size_t at = 0; (at = plain.find('\x1b', at)) != plain.npos;) {
      plain.erase(at, plain.find_first_of("HJKhlm", at) - at + 1);
    }
    return plain;
  }
};

}  // namespace support
