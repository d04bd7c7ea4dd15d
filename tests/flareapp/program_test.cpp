// The built program in batch mode and from a script.
#include <gmock/gmock.h>

#include "flareapp/glintrex.h"
#include "platform/fatal.h"
#include "tests/support/desk.h"
#include "tests/support/element_sets.h"
#include "tests/support/program.h"
#include "tests/support/reference_flares.h"

namespace flareapp {
namespace {

using support::projectFile;
using support::readFile;
using support::runBuilt;
using support::writeFile;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The bases are constructed before the constructor body runs, so each test starts with the January
// 2018 elements already on disk. Tests either run the built program with runBuilt, or call IRIDIUM
// in this process, where `user` supplies the keys and `shown` keeps the screen.
struct Glintrex : testing::Test, support::Desk {
  Glintrex() { writeFile("iridium.tle", readFile(projectFile("tests/data/iridium-2018-01.tle"))); }

  /// The example's configuration with `changes` after it.
  static void configure(const std::string& changes) {
    // The text starts from the example again at each call, so changes do not pile up over a loop.
    // They come last, and a key that the example also sets must therefore take its later value.
    writeFile("GLINTREX.CFG", readFile(projectFile("examples/GLINTREX.CFG")) + changes);
  }
};

TEST_F(Glintrex, ABatchReportsTheReferenceFlaresInTimeOrder) {
  // The 10 characters and 54 letters make 64, one less than the name refused as too long further
  // down. The blanks, `;` and `>` would give other files if the name ever went through a shell.
  const std::string report = "a; rm b > " + std::string(54, 'c');
  configure("Brief=No\nReportFile=" + report);
  const auto [status, output, errors] = runBuilt("glintrex", "", "\x1b");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(errors, "");
  EXPECT_THAT(output, EndsWith("Batch execution of GLINTREX 2.1 complete.\x1b[1;37m\x1b[0m\n"));
  EXPECT_THAT(support::listFolder(), ElementsAre("GLINTREX.CFG", report, "iridium.tle"));

  std::vector<std::string> lines = support::splitLines(readFile(report));
  // A flare line has two columns, a weekday of three letters and then the year, as in "  Mon
  // 2018-", which puts " 2018-" at index 5. Headings and other lines fail this test. The two
  // leading columns are cut off again before the comparison.
  std::erase_if(lines, [](const std::string& line) { return line.find(" 2018-") != 5; });
  const auto rows = support::readCsv("flares.csv");
  // This has to stop the test on a mismatch, since the loop indexes both lists with one counter.
  ASSERT_EQ(lines.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) support::expectFlare(lines[i].substr(2), rows[i]);
}

TEST_F(Glintrex, TheWeekTakesAbout103000Steps) {
  configure("");
  IRIDIUM({}, shown.console, user);
  // The keyboard is polled as the search steps along, so the count of polls measures its work; the
  // tolerance is about one percent.
  EXPECT_NEAR(user.polls, 103000, 1000);
  const std::vector<std::string> screenLines = support::splitLines(shown.text());
  // That is 84 in all. The header's own one is in "Ir#", and the two warnings have two each.
  EXPECT_EQ(std::ranges::count(shown.text(), '#'),
            79 + 1 + 2 * 2);  // Satellites, header, warnings.
  EXPECT_EQ(screenLines.at(2),
            "Ir#   Date   Local Time Azm El  Rng N Ill SunEl M FlrAng Mag Max Flare Location");
}

TEST_F(Glintrex, ASearchEndedByEscapeStillGivesItsReport) {
  configure("");
  // The key arrives at poll 5000 of some 103000, and the unchanged count afterwards shows that the
  // search stops at that very poll.
  user.atPoll = {{5000, platform::kEscape}};  // Iridium 5 is done by then.
  IRIDIUM({}, shown.console, user);
  EXPECT_EQ(user.polls, 5000);
  // The last digit of the seconds is left off, so 18:31:50 to 18:31:59 all match.
  EXPECT_THAT(readFile("glintrex.out"), HasSubstr("Mon 2018- 1-22 18:31:5"));
}

TEST_F(Glintrex, AScriptDrivesTheMenus) {
  configure("Batch=No\nReport=No\nSearchDur=0");
  // The keys are F4, a duration of 2, F10, a blank to leave the result, ESC, ENTER to save, ENTER
  // for the file name and `y` to exit. Each CR LF must count as one ENTER, or the LF would answer
  // the next question.
  const auto result = runBuilt("glintrex", "", "\x1bOS2\r\n\x1b[21~ \x1b\r\n\r\ny");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output, HasSubstr("18- 1-22 18:31:5"));
  EXPECT_THAT(readFile("GLINTREX.CFG"), HasSubstr("SearchDur=  2.000"));
  EXPECT_THAT(support::listFolder(), ElementsAre("GLINTREX.CFG", "iridium.tle"));
}

TEST_F(Glintrex, FailuresNameTheFile) {
  std::filesystem::create_directory("folder");
  // /dev/full opens normally and refuses only the writing, so the last case covers a failure that
  // comes after a successful open.
  const std::pair<const char*, const char*> cases[] = {
      {"EphemFile=folder", "\"folder\": Is a directory"},
      {"ReportFile=folder", "\"folder\": Is a directory"},
      {"ReportFile=/dev/full", "\"/dev/full\": No space left on device"}};
  for (const auto& [change, report] : cases) {
    configure(change);
    EXPECT_THAT([&] { IRIDIUM({}, shown.console, user); },
                testing::ThrowsMessage<platform::FatalError>(HasSubstr(report)));
  }
  // `shown` gathers the output of all three runs, so one check after the loop covers them.
  EXPECT_THAT(shown.text(), Not(HasSubstr("complete")));
}

TEST_F(Glintrex, ARefusedBatchNamesTheCauseAndTouchesNothing) {
  writeFile("empty", "");
  writeFile("others", readFile(projectFile("examples/bright.tle")));
  writeFile("plomat.cty", "sites");
  writeFile("glintrex.out", "last week's");
  // "./iridium.tle" spells the element file's name differently, so comparing the names as text
  // would not find the clash.
  const std::pair<std::string, const char*> cases[] = {
      {"EphemFile=missing", "TLE file not found: \"missing\""},
      {"EphemFile=empty", "no Iridium satellite to search in \"empty\""},
      {"EphemFile=others", "no Iridium satellite to search in \"others\""},
      {"StartDate=18/1/21", "impossible start date (StartDate)"},
      {"ReportFile=./iridium.tle", "\"./iridium.tle\" (ReportFile) is the TLE file"},
      {"ReportFile=GLINTREX.CFG", "is the configuration file"},
      {"ReportFile=plomat.cty", "is the City File"},
      {"ReportFile=" + std::string(65, 'n'), "is too long a name"}};
  // Names and contents are joined into one string, so a file that is added, removed or altered
  // changes it.
  const auto contents = [] {
    std::string all;
    for (const std::string& name : support::listFolder()) all += name + readFile(name);
    return all;
  };
  for (const auto& [change, cause] : cases) {
    configure(change);
    // Taken only after configure, which itself rewrites GLINTREX.CFG.
    const std::string before = contents();
    EXPECT_THAT([&] { IRIDIUM({}, shown.console, user); },
                testing::ThrowsMessage<platform::FatalError>(EndsWith(cause)));
    // Compared outside the matcher, so a failure prints the change and not the contents of the
    // whole folder twice.
    EXPECT_TRUE(contents() == before) << change;
  }
}

TEST_F(Glintrex, AFileWithoutSatellitesLeadsBackToTheMenu) {
  writeFile("page", "<html>\nNot found\n</html>\n");
  configure("Batch=No\nSearchDur=2\nEphemFile=page");
  // F10 fails on the page, F1 takes the new file name, and the second F10 searches. The blank
  // leaves the result, then ESC, `n` and `y` exit without saving.
  user << platform::kF10 << platform::kF1 << "iridium.tle\n"
       << platform::kF10 << ' ' << platform::kEscape << "ny";
  IRIDIUM({}, shown.console, user);
  EXPECT_THAT(shown.bytes.str(), HasSubstr(kRed + std::string("Cannot compute: no Iridium")));
  EXPECT_THAT(readFile("glintrex.out"), HasSubstr("Mon 2018- 1-22 18:31:5"));
}

TEST_F(Glintrex, ElementsMayComeThroughAPipe) {
  const std::vector<std::string> set = support::realSet(24795);
  // Only the two element lines are written, without the name line set[0] and without a final line
  // end.
  writeFile("one", set[1] + "\n" + set[2]);
  configure("EphemFile=pipe");
  // Opening a FIFO for writing blocks until a reader opens it, so `cat` must run in the
  // background. A pipe cannot be rewound either, so the elements have to be taken in one pass.
  EXPECT_EQ(runBuilt("glintrex", "", "", "mkfifo pipe; (cat one >pipe &)").status, 0);
  EXPECT_THAT(readFile("glintrex.out"), HasSubstr("Mon 2018- 1-22 18:31:5"));
}

TEST_F(Glintrex, TheEndOfTheInputAtAPromptExitsWith4) {
  // There is no GLINTREX.CFG, so the program asks its first questions. The one line answers the
  // site, and the time zone prompt meets the end of the input.
  const auto [status, output, errors] = runBuilt("glintrex", "", "10 20\n");
  EXPECT_EQ(status, 4);
  EXPECT_EQ(errors, "glintrex: cannot read \"standard input\": it ended before the answer\n");
}

TEST_F(Glintrex, AnImpossibleDateLeavesTheOldReport) {
  configure("StartDate=2018/13/1");
  writeFile("glintrex.out", "last week's");
  user << platform::kEscape << "ny";
  IRIDIUM({}, shown.console, user);
  EXPECT_EQ(readFile("glintrex.out"), "last week's");
}

TEST_F(Glintrex, AFullDiskLeavesTheOldConfiguration) {
  // The foreign section makes the file larger than `ulimit -f 40` allows, whether the shell counts
  // blocks of 512 bytes (20480) or of 1024 (40960).
  configure("Batch=No\n[other]\n" + std::string(50000, 'x'));
  const std::string before = readFile("GLINTREX.CFG");
  const auto [status, output, errors] = runBuilt("glintrex", "", "\x1b\n\ny", "ulimit -f 40");
  EXPECT_EQ(status, 4);
  EXPECT_THAT(errors, HasSubstr("cannot write \"GLINTREX.CFG\""));
  EXPECT_THAT(output, Not(HasSubstr("saved")));
  EXPECT_EQ(readFile("GLINTREX.CFG"), before);
  // The failed attempt must not leave a half-written file beside the old one either.
  EXPECT_THAT(support::listFolder(), ElementsAre("GLINTREX.CFG", "iridium.tle"));
}

}  // namespace
}  // namespace flareapp
