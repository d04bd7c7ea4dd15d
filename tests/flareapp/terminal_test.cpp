// The built program on a real pseudo-terminal.
#include <gmock/gmock.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "tests/support/files.h"
#include "tests/support/program.h"

namespace {

using support::projectFile;
using support::readFile;
using support::writeFile;

// These are the sequences of an xterm. All of them begin with the ESC byte, so the program has to
// tell a lone kEscape from the start of a longer key.
constexpr const char* kF1 = "\x1bOP";
constexpr const char* kF2 = "\x1bOQ";
constexpr const char* kF3 = "\x1bOR";
constexpr const char* kF6 = "\x1b[17~";
constexpr const char* kF7 = "\x1b[18~";
constexpr const char* kF10 = "\x1b[21~";
constexpr const char* kEscape = "\x1b";
constexpr const char* kCursorHidden = "\x1b[?25l";
constexpr const char* kColourAndCursorRestored = "\x1b[?25h\x1b[0m";

// Runs the program on one end of a pseudo-terminal while the test types and reads at the other. A
// test calls start, moves through the output with see and type, and finishes with leftTidily,
// after which it may start the program again in the same folder.
class OnATerminal : public testing::Test {
 protected:
  OnATerminal() {
    EXPECT_EQ(::openpty(&userSide_, &programSide_, nullptr, nullptr, nullptr), 0);
    // Recorded before any program has touched the terminal, as the state that leftTidily demands.
    modeBefore_ = mode();
    for (const char* name : {"iridium.tle", "plomat.cty"}) {
      writeFile(name, readFile(projectFile("examples/") + name));
    }
  }

  ~OnATerminal() override {
    // Zero means that nothing is running and -1 that fork failed. Passed to kill, they would
    // signal the test's own process group or every process it may reach.
    if (program_ > 0) ::kill(program_, SIGKILL);
    ::close(userSide_);
    ::close(programSide_);
  }

  /// As a job of its own, the way a shell starts it: only such a job can be stopped.
  void start() {
    // The parent keeps the child's number and returns; the child gets 0 and goes on to become the
    // program.
    program_ = ::fork();
    if (program_ != 0) return;
    ::setpgid(0, 0);
    // Ignored signals stay ignored across exec, so a test runner that ignores one of these would
    // otherwise pass that on to the program.
    for (const int signal : {SIGINT, SIGTERM, SIGTSTP}) std::signal(signal, SIG_DFL);
    for (const int stream : {0, 1, 2}) ::dup2(programSide_, stream);
    ::execl(support::programFile("glintrex").c_str(), "glintrex", nullptr);
    ::_exit(127);
  }

  /// Reads the screen on to just after `text`.
  void see(const std::string& text) {
    // Output left over from earlier reads is searched first, and the terminal is read only if
    // `text` is not in it yet.
    while (unread_.find(text) == unread_.npos) {
      pollfd screen = {.fd = userSide_, .events = POLLIN, .revents = 0};
      char bytes[4096];
      const ssize_t count =
          ::poll(&screen, 1, 60000) == 1 ? ::read(userSide_, bytes, sizeof bytes) : 0;
      // A silent minute, an end of file and a read error all arrive here as a count of 0 or less.
      if (count <= 0) throw std::runtime_error("never saw \"" + text + "\" in:\n" + unread_);
      unread_.append(bytes, count);
    }
    // What follows `text` is kept for the next call, so successive calls must name things in the
    // order in which they appear.
    unread_.erase(0, unread_.find(text) + text.size());
  }

  /// Types `keys` and reads on to the `answer`.
  void type(const std::string& keys, const std::string& answer) {
    ASSERT_GT(::write(userSide_, keys.data(), keys.size()), 0);
    // Output still unread from before the keys can satisfy this too, so `answer` should be
    // something that only the keys bring about.
    see(answer);
  }

  void send(int signal) const { ::kill(program_, signal); }

  /// Waits for the program to end or stop with the terminal as it was, and gives its wait status.
  int leftTidily() {
    see(kColourAndCursorRestored);
    see("\n");
    int status = 0;
    ::waitpid(program_, &status, WUNTRACED);
    // A stopped program is still there to be continued. One that has ended is already reaped, and
    // its number must not be signalled later, as it may belong to another process.
    if (!WIFSTOPPED(status)) program_ = 0;
    EXPECT_EQ(mode(), modeBefore_);
    return status;
  }

 private:
  // termios has no comparison of its own, so the flags and the two settings for reading without
  // ENTER go into a vector.
  std::vector<tcflag_t> mode() const {
    termios now{};
    ::tcgetattr(programSide_, &now);
    return {now.c_iflag, now.c_oflag, now.c_cflag, now.c_lflag, now.c_cc[VMIN], now.c_cc[VTIME]};
  }

  // Destroyed only after the destructor's body, so the program is killed before its folder goes.
  support::ScratchFolder folder_;
  int userSide_ = -1;
  // The test keeps this end open as well, so the terminal outlives each program and its mode can
  // be read afterwards. It also means that a program's end does not show up as an end of file on
  // userSide_.
  int programSide_ = -1;
  pid_t program_ = 0;
  std::vector<tcflag_t> modeBefore_;
  std::string unread_;
};

TEST_F(OnATerminal, FromAFirstStartToASecondThatRemembers) {
  start();
  see("west longitudes and south latitudes: ");
  type("10 20\r", "timezone hour");
  // DEL rubs out the 9, which leaves -8. The literal is split because "\x7f8" would be read as a
  // single hexadecimal escape.
  type(
      "-9\x7f"
      "8\r",
      "MAIN MENU");

  type(kF2, "OBSERVER SITE INFORMATION");
  type(kF2, "Enter ground site name: ");
  type("long beach\r", "long beach");
  type(kF7, "Found \"Long Beach, California\" -- Accept? [Yes] ");
  type("\r", " 33.7602°");
  type("\r", "MAIN MENU");

  type(kF3, "DATE/TIME MENU");
  type(kF1, "Enter start date");
  type("2018/1/22\r", "2018/ 1/22");
  type(kF2, "Enter 24-hr Local start time: ");
  type("1815\r", "18:15:00");
  type(kF6, "No");
  type("\r", "MAIN MENU");

  type("f", "OUTPUT FILE MENU");
  type(kF3, "Brief");
  type("\x1b[A", "\a");  // An arrow key is not ESC.
  type("\r", "MAIN MENU");

  type(kF10, " 5  18- 1-22 18:31:5");
  see("Hit any key to return to Main Menu");
  type("x", "[Warning: will overwrite]");
  EXPECT_THAT(readFile("glintrex.out"), testing::HasSubstr("Mon 2018- 1-22 18:31:5"));

  type(kEscape, "Save current configuration parameters? [Y] ");
  type("\r", "-New");
  type("\r", "Configuration file saved.");
  type("y", "\x1b[0;37;40m");
  // A wait status of 0 means a normal exit with code 0, not just the absence of a signal.
  EXPECT_EQ(leftTidily(), 0);

  // The saved configuration is now in the folder, so the site and time come from it and no first
  // questions appear.
  start();
  for (const char* kept : {"Reading GLINTREX 2.1", "-118.1295°", "2018/ 1/22 18:15:00 Local"})
    see(kept);
  type(kEscape, "Save current");
  type("n", "Exit program? [N] ");
  type("y", "\x1b[0;37;40m");
  EXPECT_EQ(leftTidily(), 0);
}

TEST_F(OnATerminal, ALongBatchIsPausedAndEndedFromTheKeyboard) {
  // The search must last long enough to be still running when the keys arrive.
  writeFile("GLINTREX.CFG", readFile(projectFile("examples/GLINTREX.CFG")) + "SearchDur=20000");
  start();
  see("Iridium  7");
  type(" ", "Display paused");
  type(kEscape, "<Search terminated by user>");
  EXPECT_EQ(leftTidily(), 0);
}

TEST_F(OnATerminal, AFatalReportComesAfterTheTerminalIsRestored) {
  writeFile("GLINTREX.CFG", "[GLINTREX]\nLat=north\n");
  start();
  EXPECT_EQ(WEXITSTATUS(leftTidily()), 4);
  // leftTidily has already discarded everything up to the restoring bytes and the line end after
  // them, so finding the report here proves that it came later.
  see("glintrex: cannot read");
}

TEST_F(OnATerminal, SignalsLeaveTheTerminalAsItWas) {
  // Nothing is saved in the first round, so the second one meets the same first questions.
  for (const int signal : {SIGINT, SIGTERM}) {
    start();
    see("latitudes: ");
    type("0 0\r0\r", kCursorHidden);

    send(SIGTSTP);
    // The program must restore the terminal before it stops, and leftTidily keeps its number so
    // that SIGCONT can reach it.
    EXPECT_TRUE(WIFSTOPPED(leftTidily()));
    send(SIGCONT);
    see(kCursorHidden);
    type("s", "Moon");  // Keys arrive without ENTER again.

    send(signal);
    // The program has to die of the signal itself, not exit with a code, so that its parent can
    // tell what ended it.
    EXPECT_EQ(WTERMSIG(leftTidily()), signal);
  }
}

}  // namespace
