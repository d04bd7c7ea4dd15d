/*
 * Checks line reading, appending, exclusive writing and file identity in a scratch folder. The
 * bytes are prepared and read back with the support helpers, so TextReader and TextWriter do not
 * vouch for each other. Failures are expected as a FatalError whose message holds the file's name.
 */
#include "platform/text_file.h"

#include <gmock/gmock.h>

#include "platform/fatal.h"
#include "tests/support/files.h"

namespace platform {
namespace {

using support::readFile;
using support::writeFile;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TextFile : public testing::Test {
  support::ScratchFolder folder_;
};

TEST_F(TextFile, LinesEndInEitherWayOrNotAtAll) {
  writeFile("mixed", "one\r\n\ntwo\n\nthree");
  TextReader reader = TextReader::open("mixed");
  EXPECT_EQ(reader.readLine(), "one");
  // The extra line feed after "one\r\n" is skipped, but the one after "two\n" is a real empty
  // line. The skipped one is not counted, so the last line has number 4.
  EXPECT_TRUE(reader.skipStrayLineFeed());
  EXPECT_EQ(reader.readLine(), "two");
  EXPECT_FALSE(reader.skipStrayLineFeed());
  EXPECT_EQ(reader.readLine(), "");
  EXPECT_EQ(reader.readLine(), "three");
  EXPECT_EQ(reader.readLine(), std::nullopt);
  EXPECT_EQ(reader.lineNumber(), 4);
}

TEST_F(TextFile, AppendingNeverJoinsTwoLines) {
  // The old last line lacks its whole end, half of it or nothing, and just the missing bytes may
  // be added.
  for (const char* before : {"old", "old\r", "old\r\n"}) {
    writeFile("list", before);
    TextWriter writer = TextWriter::append("list");
    writer.writeLine("new");
    writer.close();
    EXPECT_EQ(readFile("list"), "old\r\nnew\r\n");
  }
}

TEST_F(TextFile, ASecondWriterIsDeniedBeforeItEmptiesTheFile) {
  writeFile("report", "a longer text from before");
  TextWriter first = TextWriter::create("report");
  first.writeLine("kept");
  // The bytes must be in the file by now, or the last check could not tell a kept file from an
  // emptied one.
  first.flush();
  EXPECT_THROW(TextWriter::create("report"), FatalError);
  EXPECT_EQ(readFile("report"), "kept\r\n");
}

TEST_F(TextFile, AFileIsKnownUnderAnyOfItsNames) {
  writeFile("file", "text");
  writeFile("copy", "text");
  std::filesystem::create_symlink("file", "soft");
  std::filesystem::create_hard_link("file", "hard");
  for (const char* name : {"file", "./file", "soft", "hard"}) {
    EXPECT_TRUE(wouldReplace(name, "file")) << name;
  }
  // Neither name exists yet, so this match cannot rest on comparing files on disk.
  EXPECT_TRUE(wouldReplace("./new", "new"));
  EXPECT_FALSE(wouldReplace("copy", "file"));
  EXPECT_FALSE(wouldReplace("new", "missing"));
  EXPECT_FALSE(wouldReplace("/dev/null", "/dev/null"));
}

TEST_F(TextFile, FailuresNameTheFile) {
  std::filesystem::create_directory("folder");
  EXPECT_FALSE(TextReader::tryOpen("missing"));
  EXPECT_THAT([] { TextReader::open("missing"); }, ThrowsMessage<FatalError>(HasSubstr("missing")));
  EXPECT_THAT([] { TextReader::open("folder"); },
              ThrowsMessage<FatalError>(HasSubstr("\"folder\": Is a directory")));
  EXPECT_THAT([] { TextWriter::create("folder"); }, ThrowsMessage<FatalError>(HasSubstr("folder")));

  // This device opens normally but refuses the data, and the loss must surface at close at the
  // latest.
  TextWriter full = TextWriter::create("/dev/full");
  full.writeLine("lost");
  EXPECT_THAT([&] { full.close(); }, ThrowsMessage<FatalError>(HasSubstr("/dev/full")));
}

}  // namespace
}  // namespace platform
