// The built program, as a user runs it.
#include <algorithm>
#include <filesystem>

#include "platform/text.h"
#include "tests/passpred/fixtures.h"
#include "tests/support/program.h"

namespace passpred {
namespace {

using platform::columns;
using support::ProgramResult;
using support::readFile;
using support::splitLines;
using support::writeFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

const std::string kBanner = "Orbivant - Version 1.0 - December 26, 2026";
const std::string kEndMessage = " predictions written to file ";

/// A line of a listing in format A or R, with the date and the satellite that stand above it.
struct Listed {
  std::string date;
  int ncat;
  std::string line;

  int number(std::size_t first, std::size_t last) const {
    return std::stoi(columns(line, first, last));
  }
  // Equality covers date, number and line, so comparing two listings also finds a pass under the
  // wrong heading.
  bool operator==(const Listed&) const = default;
};

// GoogleTest finds this by name and prints a mismatch as text instead of bytes.
void PrintTo(const Listed& listed, std::ostream* out) { *out << listed.date << ' ' << listed.line; }

// Carries the last date and satellite seen down to each prediction below them. Lines before the
// first date, blank lines and headings are passed over.
std::vector<Listed> readListing() {
  std::vector<Listed> listed;
  Listed next{};
  for (const std::string& line : splitLines(readFile("listing"))) {
    if (line.starts_with("***")) {
      next.date = columns(line, 6, 30);
    } else if (next.date.empty() || line.empty() || line.starts_with(" H")) {
      continue;
    } else if (columns(line, 6, 6) == " " && line.size() < 38) {
      // A prediction in format R is 38 columns long and also has column 6 blank, so the length
      // tells it from a satellite line. That holds while the satellite line is short, as it is
      // with the fixture's empty magnitude file.
      next.ncat = std::stoi(line);
    } else {
      listed.push_back({next.date, next.ncat, line});
    }
  }
  return listed;
}

class Orbivant : public testing::Test {
 protected:
  // Members are built before this body runs, so the files land in the scratch folder. The names
  // are those that `ControlText` uses by default, except `one`, a single set for short runs.
  Orbivant() {
    writeFile("magnitudes", "");
    writeFile("elements", support::realElementFile());
    writeFile("one", ElementText{}.text());
  }

  ProgramResult run(const std::string& control, const std::string& answers = "") {
    writeFile("orbivant.ctl", control);
    return support::runBuilt("orbivant", "", answers);
  }

  /// The predictions of a control file that must succeed.
  std::vector<Listed> listingOf(const std::string& control, const std::string& answers = "") {
    const ProgramResult result = run(control, answers);
    // `ASSERT` can't be used in a function that returns a value, so the listing is read even after
    // a failed run.
    EXPECT_EQ(result.status, 0) << result.output << result.errors;
    return readListing();
  }

 private:
  support::ScratchFolder folder_;
};

TEST_F(Orbivant, FindsTheReferencePasses) {
  const ControlText control{.dates = "2018 1\n22",
                            .hours = "0 24",
                            .shadowed = "F",
                            .selection = "prompt",
                            .format = "R"};
  const std::vector<Listed> listed = listingOf(control.text(), "25544\n20580\n24793\n\n");
  std::vector<support::CsvRow> passes = support::readCsv("passes.csv");
  std::sort(passes.begin(), passes.end(), [](const auto& a, const auto& b) {
    return a.text("closest_ut") < b.text("closest_ut");
  });
  ASSERT_EQ(listed.size(), passes.size());
  for (std::size_t i = 0; i < passes.size(); ++i) {
    const Listed& got = listed[i];
    // Dropping 11 characters removes the date and leaves the time in the same columns as in a
    // listing, so one lambda reads both.
    const Listed time{"", 0, passes[i].text("closest_ut").substr(11)};
    const auto seconds = [](const Listed& at) {
      return at.number(1, 2) * 3600 + at.number(4, 5) * 60 + at.number(7, 8);
    };
    SCOPED_TRACE(time.line);
    EXPECT_THAT(got.date, StartsWith("2018 Jan  22"));
    EXPECT_EQ(got.ncat, passes[i].number("catalogue"));
    EXPECT_NEAR(seconds(got), seconds(time), 15);
    EXPECT_NEAR(got.number(14, 16), passes[i].number("elevation_deg"), 1);
    EXPECT_NEAR(got.number(17, 20), passes[i].number("azimuth_deg"), 4);
    EXPECT_NEAR(got.number(34, 38), passes[i].number("range_km"), 10);
  }
}

TEST_F(Orbivant, RunsTheExampleWithEitherLineEnd) {
  Lines listings;
  for (const char* lineEnd : {"\n", "\r\n"}) {
    for (const std::string name :
         {"orbivant.ctl", "bright.tle", "magnitudes.txt", "override.txt"}) {
      // Splitting and joining again gives each file the line end under test, whatever it has in
      // the project.
      writeFile(name,
                joined(splitLines(readFile(support::projectFile("examples/" + name))), lineEnd));
    }
    const ProgramResult result = support::runBuilt("orbivant");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(
        splitLines(result.output),
        ElementsAre(kBanner, testing::EndsWith(kEndMessage + platform::fit("orbivant.out", 40))));
    listings.push_back(readFile("orbivant.out"));
  }
  EXPECT_THAT(listings[0], HasSubstr("2018 Jan  23  Tue evening"));
  EXPECT_THAT(listings[0], HasSubstr("Crew aboard"));
  EXPECT_EQ(listings[0], listings[1]);
}

TEST_F(Orbivant, ListsTheSameFromMemoryAsInSequenceAndSplitsAFullStore) {
  ControlText control{.dates = "2018 1\n21 22", .stepping = "T 1"};
  const ProgramResult fromMemory = run(control.text());
  const std::string listing = readFile("listing");
  // Some 650 passes a night, of up to three points each, fill the store once a night.
  const std::string split = "Space limit 1500 predictions - output is being split up";
  // The split is announced once for each of the two nights, and the count in the last line must
  // agree with the predictions found in the listing.
  EXPECT_THAT(splitLines(fromMemory.output),
              ElementsAre(kBanner, split, split,
                          HasSubstr(std::to_string(readListing().size()) + kEndMessage)));
  control.reading = "F\nT";
  EXPECT_EQ(run(control.text()).output, fromMemory.output);
  // A plain truth check keeps a failure from printing two whole listings.
  EXPECT_TRUE(readFile("listing") == listing);
}

TEST_F(Orbivant, APipeReadInSequenceGivesAllItsSets) {
  writeFile("two", ElementText{}.text() + ElementText{.ncat = 54321, .node = 120}.text());
  const std::vector<Listed> expected = listingOf(ControlText{.elementFiles = "two"}.text());
  ASSERT_THAT(expected, Not(IsEmpty()));
  writeFile("orbivant.ctl", ControlText{.reading = "F\nF", .elementFiles = "pipe"}.text());
  // The writer runs in the background because opening a pipe waits for its other end. A pipe can't
  // be rewound, so the sets must all be taken in one reading.
  EXPECT_EQ(support::runBuilt("orbivant", "", "", "mkfifo pipe; (cat two >pipe &)").status, 0);
  EXPECT_EQ(readListing(), expected);
}

TEST_F(Orbivant, NoPredictionOfASupersededSetSurvivesAFullStore) {
  const std::string newer = ElementText{.epoch = "18021.60000000"}.text();
  // These limits make one set overflow the store, which the first run proves. Both sets share a
  // number, so what the older one produced must go when the newer is met, even if the store filled
  // before that.
  const ControlText control{.limits = "2000\n99\n15\n.001", .reading = "F\nT", .stepping = "T 99"};
  writeFile("elements", ElementText{}.text());
  ASSERT_THAT(run(control.text()).output, HasSubstr("Space limit"));
  writeFile("elements", newer);
  const std::vector<Listed> alone = listingOf(control.text());
  writeFile("elements", ElementText{}.text() + newer);
  EXPECT_TRUE(listingOf(control.text()) == alone);
}

TEST_F(Orbivant, CombineMergesTheFirstNightWithTheNextRun) {
  writeFile("other", ElementText{.ncat = 54321, .node = 120}.text());
  const std::vector<Listed> together = listingOf(ControlText{.elementFiles = "one\nother"}.text());
  // Ending with `combine` instead of `end` holds the predictions for the next run. The first run
  // asks for nights 21 to 23, but the result equals night 21 alone for both sets.
  const ControlText first{.dates = "2018 1\n21 23", .elementFiles = "one\ncombine"};
  const ControlText second{
      .magnitudeFiles = "unread\nunread", .output = std::string(41, 'u'), .elementFiles = "other"};
  const ProgramResult result = run(first.text() + second.text());
  EXPECT_THAT(splitLines(result.output), ElementsAre(kBanner, HasSubstr(kEndMessage + "listing")));
  EXPECT_THAT(together, SizeIs(testing::Ge(2u)));
  EXPECT_EQ(readListing(), together);
  EXPECT_FALSE(std::filesystem::exists(second.output.substr(0, 40)));
}

TEST_F(Orbivant, EachRunOfAChainHasTheMagnitudesOfItsOwnSelection) {
  writeFile("elements", ElementText{}.text() + ElementText{.ncat = 54321, .node = 120}.text());
  writeFile("magnitudes", MagnitudeText{12345, 'a', "98067A", "First", "1.0", "", "",
                                        "A comment of more than 23 bytes"}
                                  .text() +
                              MagnitudeText{54321, 'b', "99001B", "Second", "2.0"}.text());
  // The last run's format serves for all, whichever the first has.
  for (const auto& [firstFormat, lastFormat] : {std::pair("A", "A   D"), {"A   D", "A"}}) {
    // A single run over both satellites sets the listing that the chain must match byte for byte.
    // With extra text a comment has 23 columns, without it 32, so the first run must hold enough
    // for either.
    run(ControlText{.format = lastFormat}.text());
    const std::string together = readFile("listing");
    ASSERT_THAT(together, testing::AllOf(HasSubstr("A comment"), HasSubstr("Second")));
    const ControlText first{
        .selection = "a", .format = firstFormat, .elementFiles = "elements\ncombine"};
    EXPECT_EQ(run(first.text() + ControlText{.selection = "b", .format = lastFormat}.text()).status,
              0);
    EXPECT_EQ(readFile("listing"), together);
  }
}

TEST_F(Orbivant, HeldPredictionsKeepTheirDateAndValuesInARunOfAnotherMonth) {
  const ControlText alone{.hours = "0 24 A", .zone = "-8 PST 24", .elementFiles = "one"};
  const std::vector<Listed> expected = listingOf(alone.text());
  ASSERT_THAT(expected, Not(IsEmpty()));
  ControlText first = alone;
  // The first run asks for format R, yet the result has to match format A, so the held predictions
  // must carry values that R doesn't print.
  first.format = "R";
  first.elementFiles = "one\ncombine";
  for (const char* dates : {"2018 2\n1", "2017 12\n1", "2099 12\n1"}) {
    ControlText second = alone;
    second.dates = dates;
    // With 90 as the third limit the second run adds nothing of its own.
    second.limits = "2000\n12\n90\n1";
    EXPECT_EQ(listingOf(first.text() + second.text()), expected) << dates;
  }
}

TEST_F(Orbivant, HeldPredictionsArePrintedWhenTheNextRunComesToNothing) {
  run(ControlText{.elementFiles = "one"}.text());
  ASSERT_THAT(readListing(), Not(IsEmpty()));
  const std::string expected = readFile("listing");
  // Status 1 marks a next run that can't go ahead, 0 one that works but finds nothing: in June at
  // latitude 70 the sun doesn't set. The other zone and formats given here must not reach the
  // listing, which stays as the lone first run prints it.
  const std::pair<std::string, int> cases[] = {
      {"", 1},
      {ControlText{.dates = "2018 2\n1", .zone = "3 MSK 24", .format = "?"}.text(), 1},
      {ControlText{.dates = "2100 1\n1"}.text(), 1},
      {ControlText{.format = "B", .elementFiles = "gone"}.text(), 1},
      {ControlText{.dates = "2018 6\n1 2", .site = "70 0 0"}.text(), 0}};
  for (const auto& [next, status] : cases) {
    EXPECT_EQ(run(ControlText{.elementFiles = "one\ncombine"}.text() + next).status, status)
        << next;
    EXPECT_EQ(readFile("listing"), expected) << next;
  }
}

TEST_F(Orbivant, AnEmptyWindowIsReportedAndTheStartDayIsAlwaysTried) {
  // Hour 12 is day 15.50 and hour 6 is 15.25, so the window is empty. The last day, 3, is before
  // the first, yet day 15 is still tried.
  const ProgramResult result = run(ControlText{.dates = "2018 1\n15 3", .hours = "12 6 A"}.text());
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(splitLines(result.output),
              ElementsAre(kBanner, "Day 15 Start time 15.50 is greater than end time 15.25",
                          StartsWith("    0" + kEndMessage)));
}

TEST_F(Orbivant, GivingUpFailsAndLeavesAnOldListingAlone) {
  const std::string noElements = "(or the input file did not contain CR characters)\n";
  const std::pair<ControlText, std::string> cases[] = {
      {{.dates = "2018 0"}, "Invalid month number:  0\n"},
      {{.dates = "1949 12\n1"}, "Year cannot be less than 1950\nError\n"},
      {{.dates = "2100 1\n1"}, "Year cannot be greater than 2099\nError\n"},
      {{.output = ""}, "No output file name given - exit\n"},
      {{.elementFiles = ""}, "No input file name given - exit\n"},
      {{.selection = "z"}, noElements},
      {{.reading = "F\nT", .selection = "z"}, noElements},
      {{.hours = "12 6 A", .reading = "F\nF", .elementFiles = "gone\nmagnitudes"}, noElements}};
  // No case may touch this file, so it is compared once after all of them.
  writeFile("listing", "old");
  for (const auto& [control, lastWords] : cases) {
    const ProgramResult result = run(control.text());
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, testing::EndsWith(lastWords));
  }
  EXPECT_EQ(support::runBuilt("orbivant", "gone.ctl").status, 1);
  EXPECT_EQ(readFile("listing"), "old");
}

TEST_F(Orbivant, TheListingNeverReplacesAnInputFile) {
  writeFile("override", "99999");
  std::filesystem::create_symlink("one", "link");
  ControlText control{.magnitudeFiles = "magnitudes\noverride", .elementFiles = "elements\none"};
  // `./orbivant.ctl` and the link are other names for input files, so comparing names as text
  // would not catch them.
  for (const char* input : {"./orbivant.ctl", "magnitudes", "override", "link"}) {
    control.output = input;
    // The control file is written here and not by `run`, as `before` must be read between the
    // writing and the program's start.
    writeFile("orbivant.ctl", control.text());
    const std::string before = readFile(input);
    const ProgramResult result = support::runBuilt("orbivant");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, HasSubstr("cannot write \"" + control.output + "\": it is "));
    EXPECT_TRUE(readFile(input) == before) << input;
  }
  // `none` among the magnitude files means no file, so it is free as an output name.
  EXPECT_EQ(run(ControlText{.output = "none", .elementFiles = "one"}.text()).status, 0);
}

TEST_F(Orbivant, TheFatalReportSaysWhatCouldNotBeReadOrWritten) {
  std::filesystem::create_directory("folder");
  // `/dev/full` opens but refuses every write. A long listing and a short one are both tried,
  // since a short one may stay in a buffer until it is flushed at the end.
  const std::pair<std::string, std::string> cases[] = {
      {"2018 1\n21\n0 0\n", "\"orbivant.ctl\": it ends before the site"},
      {ControlText{.selection = "prompt"}.text(), "\"Enter next NCAT number\""},
      {ControlText{.output = "/dev/full"}.text(), "\"/dev/full\": No space left"},
      {ControlText{.output = "/dev/full", .elementFiles = "one"}.text(),
       "\"/dev/full\": No space left"},
      {ControlText{.output = "gone/listing"}.text(), "write \"gone/listing\""},
      {ControlText{.output = "folder"}.text(), "write \"folder\""},
      {ControlText{.magnitudeFiles = "folder\nnone"}.text(), "read \"folder\""},
      {ControlText{.elementFiles = "folder"}.text(), "read \"folder\""}};
  for (const auto& [control, report] : cases) {
    const ProgramResult result = run(control);
    EXPECT_EQ(result.status, 1) << report;
    EXPECT_THAT(result.errors, HasSubstr(report));
    // A failed run must not also claim to have written its predictions.
    EXPECT_THAT(result.output, Not(HasSubstr(kEndMessage)));
  }
}

}  // namespace
}  // namespace passpred
