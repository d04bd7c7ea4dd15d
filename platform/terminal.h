#pragma once

#include <chrono>
#include <deque>
#include <string>

#include "platform/keyboard.h"

namespace platform {

/// What a full-screen program needs beyond its console records.
class Terminal : public Keyboard {
 public:
  virtual void showCursor(bool visible) = 0;

  /// Waits. Keys pressed meanwhile are kept for later.
  virtual void pause(std::chrono::milliseconds duration) = 0;
};

/// The program's own standard input and output; there may be only one at a time.
///
/// On a terminal, keys arrive as they are pressed and without echo. Mode, cursor and colour are put
/// back when the object goes, when a signal ends the program, and while Ctrl-Z has it stopped. Any
/// other input is a script: it answers whoever waits for a key, and is never polled.
class StandardTerminal : public Terminal {
 public:
  StandardTerminal();
  StandardTerminal(const StandardTerminal&) = delete;
  StandardTerminal& operator=(const StandardTerminal&) = delete;
  ~StandardTerminal() override;

  std::optional<Key> waitKey() override;
  std::optional<Key> pollKey() override;
  void showCursor(bool visible) override;
  void pause(std::chrono::milliseconds duration) override;

 private:
  bool regainTerminal() const;
  void receiveKeys();
  std::string readBytes();
  std::optional<Key> takeKey();

  const bool interactive_;
  bool ended_ = false;
  bool afterCarriageReturn_ = false;
  std::deque<Key> keys_;
  std::chrono::steady_clock::time_point nextPoll_;
};

}  // namespace platform
