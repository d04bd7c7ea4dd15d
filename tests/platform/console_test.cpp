/*
 * Checks the exact characters a Console sends to its stream, and that output the device refuses
 * ends in a FatalError.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/fatal.h"

namespace platform {
namespace {

TEST(Console, RecordsChooseTheirLineStartAndTheLastLineIsEnded) {
  std::ostringstream screen;
  {
    Console console(screen);
    console.line("one");
    console.overwrite("two");
    console.append("!");
    console.line();
    console.line("three");
    console.endLine();
    console.line("four");
  }
  // The last line feed comes from the end of the scope, since "four" was still open.
  EXPECT_EQ(screen.str(), "one\rtwo!\n\nthree\nfour\n");
}

TEST(Console, OutputThatIsLostIsFatal) {
  std::ofstream full("/dev/full");
  EXPECT_THROW(Console(full).line("lost"), FatalError);
}

}  // namespace
}  // namespace platform
