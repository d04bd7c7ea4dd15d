/*
 * Checks how the lines of a control file become the settings of a prediction run, and which
 * complaint each bad line brings. The fixture writes a text to orbivant.ctl, opens it with
 * prepared keyboard answers and usually reads one run with getinp; file names are read by separate
 * calls, each continuing at the file's next line. Most cases start from a ControlText and replace
 * only the blocks under test. messages() hands over the console lines and clears them, so a check
 * covers what was said since the previous one.
 */
#include "passpred/control_file.h"

#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/text.h"
#include "tests/passpred/fixtures.h"

namespace passpred {
namespace {

using platform::fit;
using support::writeFile;
using testing::_;
using testing::AnyOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;
using testing::ThrowsMessage;

// The expected angle in radians, rounded to float and compared with a small tolerance because the
// value read has gone through a conversion of its own.
auto degrees(double angle) { return FloatNear(static_cast<float>(angle * kDegree), 1e-6f); }

TEST(ControlLine, SplitsALineIntoTokens) {
  ControlLine line;
  // A number ends where a letter or a sign begins, so "3a-1" gives 3 and "A-1", and "1-2" gives 1
  // and -2. Two commas make no empty token. "15." and "-7.00" count as integers because their
  // fraction is zero, while 2147483648, one more than a 32-bit int can hold, is kOther.
  line.load("3a-1,,15. -.5 1-2 1.2.3 + ; 2147483648 -7.00");
  // An integer token also carries its value as a float, so it can serve where a real number is
  // expected.
  const auto integer = [](int n) { return FieldsAre(TokenType::kInteger, n, FloatEq(n), _); };
  const auto real = [](float x) { return FieldsAre(TokenType::kReal, _, FloatEq(x), _); };
  const auto other = FieldsAre(TokenType::kOther, _, _, _);
  std::vector<Token> tokens;
  while (!line.rest().empty()) tokens.push_back(line.gettok());
  EXPECT_THAT(tokens, ElementsAre(integer(3), FieldsAre(TokenType::kText, _, _, "A-1"), integer(15),
                                  real(-0.5f), integer(1), integer(-2), real(1.3f), integer(0),
                                  other, other, integer(-7)));
  // The 1 stands in column 80 and the 2 in column 81. Only 80 columns are read, so the number is 1
  // and the line is then at its end.
  line.load(platform::blanks(79) + "12");
  EXPECT_EQ(line.getint(), 1);
  EXPECT_EQ(line.gettok().Type, TokenType::kEndOfLine);
}

class ControlFileTest : public ConsoleTest {
 protected:
  std::optional<ControlFile> open(const Lines& arguments, const std::string& answers = "") {
    // The answers live in the fixture because a ControlFile may still ask for something, such as
    // the output name, after this function has returned.
    keyboard_ = std::istringstream(answers);
    return ControlFile::open(arguments, {keyboard_, console_});
  }

  /// Opens a file that holds `text`.
  ControlFile fileOf(const std::string& text, const std::string& answers = "") {
    writeFile("orbivant.ctl", text);
    return open({}, answers).value();
  }

  std::optional<RunControl> read(const ControlText& control, const std::string& answers = "") {
    return fileOf(control.text(), answers).getinp();
  }

 private:
  std::istringstream keyboard_;
};

TEST_F(ControlFileTest, IsTheOneNamedOrTheDefaultOrAskedFor) {
  const std::string prompt = "Enter control file name";
  writeFile("mine", "");
  EXPECT_TRUE(open({"mine", "more"}));
  EXPECT_TRUE(open({}, " mine more\n"));
  // An empty answer gives up with a message and no file, whereas the end of the input, tested
  // below, is a fatal error that names the prompt.
  EXPECT_FALSE(open({}, "\n"));
  EXPECT_THAT(messages(), ElementsAre(prompt, prompt, "No control file name entered - exit"));
  EXPECT_THAT([&] { open({}); }, ThrowsMessage<platform::FatalError>(HasSubstr(prompt)));
  // Drops the prompt that the fatal case has just shown, so that the next check starts from
  // nothing.
  messages();

  writeFile("orbivant.ctl", "");
  EXPECT_TRUE(open({}));
  // A named file that is missing does not fall back on orbivant.ctl, although that exists by now.
  EXPECT_FALSE(open({"other"}));
  EXPECT_THAT(messages(), ElementsAre("Control file not found (" + fit("other", 40) + ")"));
}

TEST_F(ControlFileTest, FillsEveryBlock) {
  const RunControl run = read({.dates = "2000,6\n14 16",
                               .hours = "1.5 -2 3",
                               .site = "-33.5 -151 120, Hill, north of the old town",
                               .zone = "-5.5 eastern 12",
                               .limits = "2000\n4.5\n20.0\n.5",
                               .reading = "t\nF",
                               .shadowed = "f",
                               .stepping = "T 3",
                               .spacing = "T\nF",
                               .selection = "a B,cdef  g",
                               .format = " AP D  A"})
                             .value();
  // The days 14 to 16 come out as 15 to 17, because a night is counted under the morning on which
  // it ends.
  EXPECT_THAT(run.Parameters, FieldsAre(2000, 6, 15, 17, 1.5f, -2, -33.5f, -151, 120, 2000, 4.5f,
                                        20, 0.5f, false, true, 3));
  // The label is cut after 24 characters, and below it "eastern" becomes the four capitals "EAST".
  // In the flags, blanks are dropped before the cut at five, so "a B,cdef  g" leaves "aB,cd" with
  // its case kept.
  EXPECT_THAT(run.Label, FieldsAre("Hill, north of the old t", ' '));
  EXPECT_THAT(run.Zone, FieldsAre(-5.5f, "EAST", 12));
  EXPECT_THAT(run.Elements, FieldsAre(true, false));
  EXPECT_THAT(run.Listing, FieldsAre(true, false));
  EXPECT_THAT(run.Selection, FieldsAre(IsEmpty(), "aB,cd"));
  EXPECT_THAT(run.Format, FieldsAre('A', 'P', 'D', 'A'));
  EXPECT_TRUE(run.Format.ExtraTextFlag());
}

TEST_F(ControlFileTest, UnreadableLimitsTakeTheirDefaultsSilently) {
  // The minimum altitude must be a whole number: "20.0" is accepted in the test above, but "20.5"
  // is not and gives 15. An empty line, a word and a stray sign likewise lead to the defaults.
  const RunParameters limits = read({.limits = "\nbright\n20.5\n;"}).value().Parameters;
  EXPECT_THAT(
      std::tie(limits.EquinoxYear, limits.MagnitudeLimit, limits.MinAltitudeDeg, limits.StepFactor),
      FieldsAre(1950, 12, 15, 1));
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ControlFileTest, NightsAreCountedUnderTheirMorningAndUtDaysAsWritten) {
  const auto days = [&](const ControlText& control, const std::string& answers = "") {
    const RunParameters parameters = read(control, answers).value().Parameters;
    return std::pair(parameters.StartDay, parameters.StopDay);
  };
  // A stop day that cannot be read means a single night, here that of the 5th, counted as day 6.
  EXPECT_EQ(days({.dates = "2018 1\n5 word"}), std::pair(6, 6));
  // A stop day of 0 also means a single day. Hours marked "abs" are in UT and leave the day as
  // written, as format R does in the next case.
  EXPECT_EQ(days({.dates = "2018 1\n5 0", .hours = "0 9 abs"}), std::pair(5, 5));
  EXPECT_EQ(days({.dates = "2018 1\n5 7", .format = "R"}), std::pair(5, 7));
  // A start day of 0 makes the program ask, and the typed 5 and 7 are then shifted like days from
  // the file.
  EXPECT_EQ(days({.dates = "2018 9\n0 3"}, "5 7\n"), std::pair(6, 8));
  EXPECT_THAT(messages(), ElementsAre("Enter start date and stop date for Sept prediction"));
}

TEST_F(ControlFileTest, TonightTakesTheDateFromTheClock) {
  // The clock is read before and after the run, so a midnight in between cannot fail the test.
  const platform::LocalTime before = platform::localTime();
  const RunParameters run = read({.dates = "tonight only"}).value().Parameters;
  const platform::LocalTime after = platform::localTime();
  const auto nightOf = [](const platform::LocalTime& today) {
    // The month is not carried over: on 31 January the night is day 32 of January.
    return FieldsAre(today.year, today.month, today.day + 1, today.day + 1);
  };
  EXPECT_THAT(std::tie(run.Year, run.Month, run.StartDay, run.StopDay),
              AnyOf(nightOf(before), nightOf(after)));
}

TEST_F(ControlFileTest, ReadsBothSkyWindows) {
  EXPECT_THAT(read({.selection = "AA\n20 50 300 60"}).value().AltAz,
              FieldsAre(true, degrees(20), degrees(50), degrees(300), degrees(60)));
  // Right ascensions are given in hours and minutes: 22 h 30 min is 22.5 times 15, or 337.5
  // degrees, and 2 h 0 min is 30. Declinations are in degrees already.
  EXPECT_THAT(read({.selection = "RD\n22 30 2 0 -10 40"}).value().RaDec,
              FieldsAre(true, degrees(337.5), degrees(30), degrees(-10), degrees(40)));
  // With a blank in front, AA is not the keyword for a window but two ordinary flags.
  EXPECT_EQ(read({.selection = " AA"}).value().Selection.FlagCodes, "AA");
}

TEST_F(ControlFileTest, AsksForUpToTwentyCatalogueNumbers) {
  const std::string prompt = "Enter next NCAT number";
  const ControlText control{.selection = "prompt"};
  // The 5 is stored, the `x` is refused and asked for again, and the 0 ends the list.
  EXPECT_THAT(read(control, "5\nx\n0\n").value().Selection.NcatList, ElementsAre(5));
  EXPECT_THAT(messages(), ElementsAre(prompt, prompt, "Error in NCAT entry - reenter", prompt));
  EXPECT_FALSE(read(control, "\n"));
  EXPECT_THAT(messages(), ElementsAre(prompt, "No NCAT numbers entered - exit"));
  // The list ends by itself at 20, without a 0, and equal numbers are not merged.
  EXPECT_THAT(read(control, joined(Lines(21, "7"))).value().Selection.NcatList, SizeIs(20));
}

TEST_F(ControlFileTest, ABadValueIsShownWithItsColumns) {
  const auto invalid = [](const std::string& kind, const std::string& where, const char* line) {
    return Lines{"Invalid " + kind + " input value columns" + where, fit(line, 80)};
  };
  // The value 4294967297 is 2^32 + 1, which would turn into day 1 if it wrapped in 32 bits.
  // "TONIGHT" fails because the keyword is in small letters, and "TRUE" because a logical value is
  // a single letter.
  const std::pair<ControlText, Lines> cases[] = {
      {{.dates = "TONIGHT"}, invalid("integer", "  1 to  7", "TONIGHT")},
      {{.dates = "2000 13"}, {"Invalid month number: 13"}},
      {{.dates = "2000 12345"}, {"Invalid month number:12345"}},
      {{.dates = "2000 1\n4294967297"}, invalid("integer", "  1 to 10", "4294967297")},
      {{.site = "33 118"}, invalid("numeric", "  4 to 80", "33 118")},
      {{.site = "-97.7 30.3 0"},
       {"Invalid latitude on line 4: it must be from -90 to 90", fit("-97.7 30.3 0", 80)}},
      {{.zone = "-8 24"}, invalid("text", "  4 to  5", "-8 24")},
      {{.shadowed = "TRUE"}, invalid("logical", "  1 to  4", "TRUE")},
      {{.stepping = "T 0"}, invalid("integer", "  3 to  3", "T 0")},
      {{.selection = "RD\n1 0 2 x"}, invalid("numeric", "  7 to  7", "1 0 2 x")},
      {{.format = "a"}, {"Invalid A, B, C, D, R format flag in column 1", fit("a", 40)}},
      {{.format = " A D"}, {"Invalid Range/Phase flag in column 3", fit(" A D", 40)}}};
  for (const auto& [control, expected] : cases) {
    EXPECT_FALSE(read(control));
    EXPECT_EQ(messages(), expected);
  }
  // The limits themselves are allowed, so the South Pole is a valid site.
  EXPECT_TRUE(read({.site = "-90 0 9300"}));
}

TEST_F(ControlFileTest, BlankFileNameLinesAreReported) {
  // Each name takes one of the four blank lines. Blank magnitude names are replaced and reading
  // goes on, but without an output name or an element file there is no result.
  ControlFile file = fileOf("\n\n\n\n");
  EXPECT_THAT(file.readMagnitudeFileNames(), FieldsAre("bad name", "none"));
  EXPECT_FALSE(file.readOutputName(true));
  EXPECT_FALSE(file.readElementFileList());
  EXPECT_THAT(messages(),
              ElementsAre("Error in intrinsic magnitude file name",
                          "Error in user override intrinsic magnitude file name",
                          "No output file name given - exit", "No input file name given - exit"));
}

TEST_F(ControlFileTest, FileNamesCanBeLeftToTheUser) {
  // After "prompt" the list consists of the single file the user names, and the rest of the
  // control file is left alone.
  ControlFile file = fileOf("prompt\nprompt\nunread\n", "out\nin\n");
  EXPECT_EQ(file.readOutputName(true), "out");
  EXPECT_THAT(file.readElementFileList(), Optional(FieldsAre(ElementsAre("in"), false)));
  EXPECT_THAT(messages(), ElementsAre("Enter output file name", "Enter elements file name"));
}

TEST_F(ControlFileTest, AnOutputNameIsNeverCutShort) {
  const std::string longest(40, 'n');
  EXPECT_EQ(fileOf(longest + " remark").readOutputName(true), longest);
  EXPECT_THROW(fileOf(longest + ".out").readOutputName(true), platform::FatalError);
  // The leading blank takes up a column, so the name would end in column 41 and lose its last
  // letter. That is refused, because the listing would go to a different file from the one asked
  // for.
  EXPECT_THROW(fileOf(' ' + longest).readOutputName(true), platform::FatalError);
}

TEST_F(ControlFileTest, TheListOfElementFilesEndsInSeveralWays) {
  // Only a small "end" closes the list, so "END" and "ending" are file names. After ten names a
  // "combine" is still noticed, but an eleventh name stops the reading before the "combine" behind
  // it, which leaves CombinePending false.
  const std::pair<std::string, ElementFileList> cases[] = {
      {"a\nb remark", {{"a", "b"}}},
      {"a\n\nb", {{"a"}}},
      {"a\nEND\nending\nend\nb", {{"a", "END", "ending"}}},
      {"a\nEOF\nb", {{"a"}}},
      {"a\n combine\nb", {{"a"}, true}},
      {joined(Lines(10, "a")) + "combine", {Lines(10, "a"), true}},
      {joined(Lines(11, "a")) + "combine", {Lines(10, "a")}}};
  for (const auto& [text, list] : cases) {
    EXPECT_THAT(fileOf(text).readElementFileList(),
                Optional(FieldsAre(list.FileNames, list.CombinePending)));
  }
  // Only the case with eleven names reports the limit; exactly ten are within it.
  EXPECT_THAT(messages(), ElementsAre("Limit of 10 input elements filenames - rest ignored"));
}

}  // namespace
}  // namespace passpred
