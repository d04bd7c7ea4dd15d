#include "platform/terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <thread>

namespace platform {
namespace {

using namespace std::literals;
using Clock = std::chrono::steady_clock;

/// The bytes of one key come together; an ESC with nothing this close behind it is the ESC key.
constexpr auto kSequenceGap = 50ms;
/// Asking the system for a key costs more than a step of a search, and no finger is this quick.
constexpr auto kPollInterval = 1ms;
constexpr auto kBackgroundInterval = 100ms;
constexpr auto kForever = -1ms;

constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kPlainColour = "\x1b[0m";

/// What the signal handlers need in order to undo our changes.
struct {
  termios mode;
  volatile std::sig_atomic_t modeChanged;
  volatile std::sig_atomic_t cursorHidden;
} saved;

// From here to the handlers, everything is safe to call in one.

/// A screen that has gone away needs no setting right, and the console reports lost output.
void writeUnchecked(std::string_view bytes) {
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
}

void control(std::string_view sequence) {
  if (::isatty(STDOUT_FILENO) != 0) writeUnchecked(sequence);
}

/// A job in the background must leave the terminal to the shell.
bool inForeground() {
  const pid_t owner = ::tcgetpgrp(STDIN_FILENO);
  return owner < 0 || owner == ::getpgrp();
}

termios keyByKey(termios mode) {
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

void takeTerminal() {
  if (!inForeground()) return;
  if (saved.cursorHidden != 0) control(kHideCursor);
  if (saved.modeChanged == 0 && ::tcgetattr(STDIN_FILENO, &saved.mode) != 0) return;
  const termios ours = keyByKey(saved.mode);
  saved.modeChanged = 1;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &ours);
}

/// When Ctrl-Z stops a script around the program, the shell may have the terminal back before we
/// hear of it. Our mode is then still to be undone, unless the shell has set its own.
void restoreMode() {
  termios now{};
  if (saved.modeChanged == 0 || ::tcgetattr(STDIN_FILENO, &now) != 0) return;
  const termios ours = keyByKey(saved.mode);
  if (inForeground() || (now.c_iflag == ours.c_iflag && now.c_lflag == ours.c_lflag)) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved.mode);
  }
  saved.modeChanged = 0;
}

void setHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART | SA_NODEFER;
  ::sigaction(signal, &action, nullptr);
}

/// Lets `signal` end or stop the program as it would have, with the terminal as we found it.
void onLeaving(int signal) {
  const int interruptedError = errno;
  restoreMode();
  for (const std::string_view sequence : {kShowCursor, kPlainColour, "\n"sv}) control(sequence);
  setHandler(signal, SIG_DFL);
  std::raise(signal);
  setHandler(signal, onLeaving);  // Only a stop gets this far.
  takeTerminal();
  errno = interruptedError;
}

void onContinue(int /*signal*/) {
  const int interruptedError = errno;
  takeTerminal();
  errno = interruptedError;
}

/// Whether there is input, or its end, to be read within `timeout`.
bool inputWithin(std::chrono::milliseconds timeout) {
  pollfd input = {.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
  return ::poll(&input, 1, static_cast<int>(timeout.count())) > 0;
}

}  // namespace

StandardTerminal::StandardTerminal() : interactive_(::isatty(STDIN_FILENO) != 0) {
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGTSTP}) {
    struct sigaction inherited {};
    ::sigaction(signal, nullptr, &inherited);
    if (inherited.sa_handler != SIG_IGN) setHandler(signal, onLeaving);  // As nohup expects.
  }
  setHandler(SIGCONT, onContinue);
  setHandler(SIGTTOU, SIG_IGN);  // Or restoring the mode from the background would stop us.
  takeTerminal();
}

StandardTerminal::~StandardTerminal() {
  setHandler(SIGCONT, SIG_DFL);
  restoreMode();
  control(kShowCursor);
  writeUnchecked(kPlainColour);  // Colours also reach a screen through a pipe.
}

std::optional<Key> StandardTerminal::waitKey() {
  while (keys_.empty() && !ended_) {
    if (inputWithin(regainTerminal() ? kForever : kBackgroundInterval)) receiveKeys();
  }
  return takeKey();
}

std::optional<Key> StandardTerminal::pollKey() {
  if (!interactive_) return std::nullopt;
  if (const Clock::time_point now = Clock::now(); now >= nextPoll_) {
    nextPoll_ = now + kPollInterval;
    if (regainTerminal() && inputWithin(0ms) && inForeground()) receiveKeys();
  }
  return takeKey();
}

void StandardTerminal::showCursor(bool visible) {
  saved.cursorHidden = visible ? 0 : 1;
  control(visible ? kShowCursor : kHideCursor);
}

void StandardTerminal::pause(std::chrono::milliseconds duration) {
  // Keys are taken in as they come: read together afterwards, ESC and a letter would be Alt-letter.
  const Clock::time_point end = Clock::now() + duration;
  while (interactive_ && !ended_ && Clock::now() + kSequenceGap < end) {
    if (!inputWithin(kSequenceGap)) continue;
    if (!inForeground()) break;
    receiveKeys();
  }
  std::this_thread::sleep_until(end);
}

/// No signal tells a running job that it has been brought forward, so it has to keep trying.
bool StandardTerminal::regainTerminal() const {
  if (interactive_ && saved.modeChanged == 0) takeTerminal();
  return !interactive_ || saved.modeChanged != 0;
}

void StandardTerminal::receiveKeys() {
  std::string bytes = readBytes();
  while (!bytes.empty()) {
    const std::optional<DecodedKey> decoded = decodeKey(bytes, interactive_);
    if (!decoded && !ended_ && inputWithin(kSequenceGap)) {
      bytes += readBytes();
      continue;
    }
    const auto [key, length] =
        decoded.value_or(DecodedKey{bytes.size() == 1 ? kEscape : kOtherKey, bytes.size()});
    // The CR LF of a script is one ENTER.
    if (!afterCarriageReturn_ || bytes[0] != '\n') keys_.push_back(key);
    afterCarriageReturn_ = bytes[0] == '\r';
    bytes.erase(0, length);
  }
}

std::string StandardTerminal::readBytes() {
  std::array<char, 256> buffer{};
  const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
  if (count > 0) return {buffer.data(), static_cast<std::size_t>(count)};
  ended_ = count == 0 || (errno != EINTR && errno != EAGAIN);
  return {};
}

std::optional<Key> StandardTerminal::takeKey() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace platform
