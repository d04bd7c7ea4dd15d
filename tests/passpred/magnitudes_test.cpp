/*
 * Loads small magnitude files written by each test and checks the table, the messages and the
 * estimates that result. Entries become text, then files in the scratch folder, then the fixture's
 * table, which each `load` replaces. Messages build up on the console until a test asks for them,
 * so they may come from several loads at once.
 */
#include "passpred/magnitude_file.h"
#include "platform/text.h"
#include "tests/passpred/fixtures.h"

namespace passpred {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::IsEmpty;

using Entries = std::vector<MagnitudeText>;

std::string textOf(const Entries& entries) {
  std::string text;
  for (const MagnitudeText& entry : entries) text += entry.text();
  return text;
}

/// As many entries as the table holds, numbered 10, 20 and so on.
Entries fullTable() {
  Entries entries;
  for (int ncat = 10; ncat <= 25000; ncat += 10) entries.push_back({ncat});
  return entries;
}

class Magnitudes : public ConsoleTest {
 protected:
  // An empty `user` names the override `none`, which gives no message, while other text is loaded
  // as an override file.
  void load(const std::string& intrinsic, const std::string& user = "",
            const SatelliteSelection& selection = {}, bool withExtraText = false) {
    support::writeFile("intrinsic", intrinsic);
    support::writeFile("user", user);
    table_ = MagnitudeFiles({"intrinsic", user.empty() ? "none" : "user"})
                 .load(selection, withExtraText, console_);
  }

  /// Those of `numbers` that have an entry.
  std::vector<int> held(std::vector<int> numbers) const {
    std::erase_if(numbers, [&](int ncat) { return table_.entryOf(ncat).Ncat != ncat; });
    return numbers;
  }

  MagnitudeTable table_;
};

TEST_F(Magnitudes, AnOverrideChangesOnlyWhatItGives) {
  const std::string longComment = "A comment that runs to column 87 and on";
  // The override gives a magnitude alone, so the name, size and other texts of 100 stay. Texts are
  // padded or cut to their widths, and the magnitude 0.0 of 200 is held as 20.
  load(textOf({{100, 'r', "98067A", "Rocket", "-1.5", " 9.0 3.0 2.0", "12", longComment}, {300}}),
       textOf({{.ncat = 100, .magnitude = "2.5"}, {200, 'p', "", "New", "0.0", "", "", "Odd"}}));
  EXPECT_THAT(table_.entryOf(100), FieldsAre(100, "Rocket        ", "98067A  ", 'r', FloatEq(2.5f),
                                             " 9.0 3.0 2.0", "12  ", longComment.substr(0, 32)));
  EXPECT_THAT(table_.entryOf(200),
              FieldsAre(200, "New           ", "        ", 'p', 20, "", "", "Odd "));
  EXPECT_THAT(held({100, 150, 200, 300}), ElementsAre(100, 200, 300));
  EXPECT_THAT(messages(), IsEmpty());

  load(textOf({{.ncat = 100, .extra = "98067A", .comment = longComment}}), "", {}, true);
  EXPECT_EQ(table_.entryOf(100).ExtraText, "98067A  ");
  EXPECT_EQ(table_.entryOf(100).CommentText, longComment.substr(0, 32));
}

TEST_F(Magnitudes, NoTextHoldsHalfACharacter) {
  std::string line = platform::fit("00100", 8);
  for (int i = 0; i < 30; ++i) line += "星";  // Three bytes, from columns 9, 12, 15 and so on.
  load(line, "", {}, true);
  // The name starts at column 19, inside the character at 18 to 20, so its first two bytes become
  // blanks. The extra text ends at column 16, inside the one at 15 to 17, and so ends in two
  // blanks.
  EXPECT_THAT(table_.entryOf(100), FieldsAre(100, "  星星星星", "星星  ", ' ', 20, "星星星星",
                                             "星 ", testing::StartsWith(" 星")));
}

TEST_F(Magnitudes, BadLinesAreReportedAndDisorderIsMended) {
  load(textOf({{100}, {50}, {60}, {110}, {110}, {70}, {0}}) + "\n99999\n" + textOf({{120}}));
  EXPECT_THAT(held({50, 60, 70, 100, 110, 120}), ElementsAre(50, 60, 70, 100, 110));
  EXPECT_THAT(
      messages(),
      ElementsAre(
          "Order error in intrinsic or user mag file: NCAT    50 is after   100 at line    2",
          "Duplicate in intrinsic or user mag file: NCAT=   110 at line    5",
          "Order error in intrinsic or user mag file: NCAT    70 is after   110 at line    6",
          "Error in NCAT value in intrinsic mag file at line    8"));
}

TEST_F(Magnitudes, MissingFilesAreReported) {
  support::writeFile("there", textOf({{100}}));
  EXPECT_EQ(MagnitudeFiles({"gone", "there"}).load({}, false, console_).entryOf(100).Ncat, 0);
  // `NONE` in capitals is taken as a file name and reported. In the line above, a missing main
  // file leaves the override unused.
  EXPECT_EQ(MagnitudeFiles({"there", "NONE"}).load({}, false, console_).entryOf(100).Ncat, 100);
  EXPECT_THAT(messages(), ElementsAre("File for intrinsic magnitudes not found",
                                      "User override file not found"));
}

TEST_F(Magnitudes, ALaterLoadNeedsNoFileAndReportsOnlyWhatIsNew) {
  support::writeFile("once", "\n" + textOf({{100}, {200}, {200}}));
  MagnitudeFiles files({"once"});
  // The text was read when the object was made, so removing the file changes nothing. The first
  // load skips 200 and hence its duplicate; the second reports that, but not the bad first line
  // again.
  std::filesystem::remove("once");
  files.load({{100}, ""}, false, console_);
  EXPECT_THAT(messages(), ElementsAre(testing::StartsWith("Error in NCAT")));
  EXPECT_EQ(files.load({}, false, console_).entryOf(200).Ncat, 200);
  EXPECT_THAT(messages(), ElementsAre(testing::StartsWith("Duplicate")));
}

TEST_F(Magnitudes, TheSelectionDecidesWhatIsLoaded) {
  const auto loaded = [&](const SatelliteSelection& selection, const std::string& user = "") {
    load(textOf({{2, 'a'}, {3, 'A'}, {4, 'd'}, {5, 'l'}, {6}}), user, selection);
    return held({2, 3, 4, 5, 6});
  };
  // Without a selection, flags d and l are left out. A number in the selection brings in its entry
  // whatever the flag, and flags match by case: `ad` takes a but not A. With an override file,
  // `ad` gives the default set.
  EXPECT_THAT(loaded({}), ElementsAre(2, 3, 6));
  EXPECT_THAT(loaded({{4, 6}, ""}), ElementsAre(4, 6));
  EXPECT_THAT(loaded({{}, "ad"}), ElementsAre(2, 4));
  EXPECT_THAT(loaded({{}, "-d"}), ElementsAre(2, 3, 6));
  EXPECT_THAT(loaded({{}, "ad"}, "99999"), ElementsAre(2, 3, 6));
}

TEST_F(Magnitudes, AFullTableNamesEveryEntryThatItLoses) {
  const std::string reading = "Hit limit of 2500 reading intrinsic magnitudes file";
  const std::string processing = "Hit limit of 2500 processing user override file";
  // The table starts full, up to 25000. Inserting 15 pushes out 25000; 30000 lies past the end, so
  // reading stops before 17. The override 25 pushes out 24990, while 30 has an entry already and
  // needs no room.
  load(textOf(fullTable()) + textOf({{15}, {30000}, {17}}),
       textOf({{25}, {40000}, {.ncat = 30, .magnitude = "4"}}));
  EXPECT_THAT(messages(), ElementsAre(testing::StartsWith("Order error"),           //
                                      reading, "Entry NCAT=25000 will be ignored",  //
                                      reading, "Entries after NCAT=30000 will be ignored",
                                      processing, "Entry NCAT=24990 will be ignored",  //
                                      processing, "Entry NCAT=40000 will be ignored"));
  EXPECT_THAT(held({15, 17, 25, 24980, 24990, 25000, 30000, 40000}), ElementsAre(15, 25, 24980));
  EXPECT_EQ(table_.entryOf(30).Magnitude, 4);
}

TEST_F(Magnitudes, ThePoolsOfSizesAndCommentsRunOut) {
  // A comment of 32 characters takes 9 of the 3000 words, so the 334th finds no room.
  Entries entries = fullTable();
  // Sizes 0 to 200 are 201 different texts, so entry 2010 gets none; 2020 repeats `7` and shares
  // its place. For comments, 333 take 2997 words and leave 3.
  for (int i = 0; i < 201; ++i) entries[i].size = std::to_string(i);
  entries[201].size = "7";
  for (int i = 0; i < 334; ++i) entries[i].comment = std::string(32, 'c');
  load(textOf(entries));
  EXPECT_THAT(messages(),
              ElementsAre("Out of size space - limit 200", "Out of comment space at NCAT= 3340"));
  EXPECT_EQ(table_.entryOf(2010).SizeText, "");
  EXPECT_EQ(table_.entryOf(2020).SizeText, platform::fit("7", 12));
  EXPECT_EQ(table_.entryOf(3340).CommentText, "");
}

// The estimate is 6.5 - 2.5 log10 of the cross section: 10 gives 4, and .5 gives 7.2526. A field
// that can't be read or is zero falls back to the satellite's number: 7 for 25739 and 4 for 25740.
TEST_F(Magnitudes, AnUnknownOneIsEstimatedFromTheCrossSectionOrTheNumber) {
  const std::pair<const char*, double> cases[] = {{" 1.0", 6.5},    {" 10 ", 4}, {" 100", 1.5},
                                                  {"  .5", 7.2526}, {"1.5 ", 7}, {"+1.0", 7},
                                                  {"1..5", 7},      {"   0", 7}, {"", 7}};
  for (const auto& [rcs, magnitude] : cases) {
    EXPECT_NEAR(table_.cmprmg(25739, rcs), magnitude, 1e-4) << rcs;
  }
  EXPECT_EQ(table_.cmprmg(25740, ""), 4);
  // The 30000 in columns 65 to 69 of the first line moves that boundary.
  load(platform::fit("    1", 64) + "30000\n00001\n");
  EXPECT_EQ(table_.cmprmg(30000, ""), 7);
  EXPECT_EQ(table_.cmprmg(30001, ""), 4);
}

}  // namespace
}  // namespace passpred
