/*
 * Follows a replacement from its temporary file to the commit that puts the new text in place. A
 * Replacement is built on its target, then opened, written and committed, in that order. One that
 * is dropped or killed before the commit must leave the old bytes as they were.
 */
#include "platform/replacement.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/fatal.h"
#include "tests/support/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using support::listFolder;
using support::readFile;
using testing::ElementsAre;

class Replacing : public testing::Test {
 protected:
  // The member folder_ is built before this body runs, so "file" lands in the scratch folder.
  Replacing() { support::writeFile("file", "old"); }

 private:
  support::ScratchFolder folder_;
};

TEST_F(Replacing, GoesThroughLinksAndKeepsPermissions) {
  constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions("file", kPrivate);
  fs::create_directory("elsewhere");
  // A link's text is resolved from the folder that holds the link, hence the "../".
  fs::create_symlink("../file", "elsewhere/link");

  Replacement replacement("elsewhere/link");
  replacement.openWithSuffix(".new");
  replacement.writeLine("new");
  EXPECT_THAT(listFolder(), ElementsAre("elsewhere", "file", "file.new"));
  replacement.commit();
  EXPECT_THAT(listFolder(), ElementsAre("elsewhere", "file"));
  EXPECT_EQ(readFile("file"), "new\r\n");
  EXPECT_TRUE(fs::is_symlink("elsewhere/link"));
  EXPECT_EQ(fs::status("file").permissions(), kPrivate);
}

TEST_F(Replacing, LeavesTheOldFileWholeUnlessCommitted) {
  const auto writeMuch = [](bool killed) {
    Replacement replacement("file");
    replacement.openWithSuffix(".new");
    replacement.writeLine(std::string(100000, 'x'));
    // SIGKILL lets no destructor run, so whatever the child leaves behind must not hinder the
    // second run, which does clean up.
    if (killed) std::raise(SIGKILL);
  };
  EXPECT_EXIT(writeMuch(true), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(readFile("file"), "old");
  writeMuch(false);
  EXPECT_EQ(readFile("file"), "old");
  EXPECT_THAT(listFolder(), ElementsAre("file"));
}

TEST_F(Replacing, TouchesNothingThatIsNotItsOwn) {
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  EXPECT_THROW(Replacement("pipe"), FatalError);
  EXPECT_THROW(Replacement("."), FatalError);

  // The link's target does not exist. Opening through it would create "victim", which the listing
  // at the end would show.
  fs::create_symlink("victim", "planted");
  Replacement other("another");
  ASSERT_TRUE(other.tryOpen("busy"));
  for (const char* temporary : {"file", "./file", "pipe", "planted", "busy", ""}) {
    EXPECT_FALSE(Replacement("file").tryOpen(temporary)) << temporary;
  }
  EXPECT_EQ(readFile("file"), "old");
  EXPECT_THAT(listFolder(), ElementsAre("busy", "file", "pipe", "planted"));
}

}  // namespace
}  // namespace platform
