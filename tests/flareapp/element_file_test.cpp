/*
 * Feeds lines of two-line element sets to ElementFile and checks which sets come out, what is
 * warned about and how the numbers are converted. The fixture joins lines into a file, calls next
 * until it returns nothing, and keeps the elements of the last set for the conversion test. A
 * separate helper passes a catalogue number and a name to identifyIridium, which decides whether a
 * satellite is searched and under which label.
 */
#include "flareapp/element_file.h"

#include <gmock/gmock.h>

#include "flareapp/iridium_numbers.h"
#include "tests/support/desk.h"
#include "tests/support/element_sets.h"

namespace flareapp {
namespace {

using testing::ElementsAre;

struct Elements : testing::Test, support::Desk {
  /// "catalogue:name" of each set in a file of `lines`.
  std::vector<std::string> read(const std::vector<std::string>& lines, const char* lineEnd = "\n") {
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd;
    support::writeFile("sets", text);
    ElementFile file("sets", shown.console);
    std::vector<std::string> names;
    while (const auto set = file.next()) {
      names.push_back(std::to_string(set->NoradNumber) + ":" + set->NameLine);
      // Overwritten by each set, so a test that looks at last should read a file with a single
      // set.
      last = set->elements;
    }
    return names;
  }

  /// The Iridium number and the status letter, or "skipped".
  std::string identify(int catalogue, const std::string& name) {
    // The elements are left empty because the answer here rests on the name and catalogue number
    // alone.
    const auto label = identifyIridium({name, catalogue, {}}, shown.console);
    return label ? label->IrdNumber + label->StatusLetter : "skipped";
  }

  // Index 0 is the name line, 1 and 2 are the numbered lines, so an index matches the line number
  // within a set.
  const std::vector<std::string> a = support::realSet(24793);
  const std::vector<std::string> b = support::realSet(24794);
  const std::vector<std::string> c = support::realSet(24795);
  astro::MeanElements last;
};

TEST_F(Elements, AreConvertedForThePropagator) {
  read(b);
  const astro::MeanElements expected = support::realElements(24794);
  using M = astro::MeanElements;
  for (const auto element : {&M::EpochDay, &M::Ecc0, &M::Incl0, &M::Node0, &M::ArgPerigee0,
                             &M::MeanAnomaly0, &M::MeanMotion0, &M::Bstar}) {
    // Compares a ratio with 1, which makes the tolerance relative and fit for both large and tiny
    // elements.
    EXPECT_NEAR(last.*element / expected.*element, 1, 1e-14);
  }
  EXPECT_EQ(last.EpochYear, 2017);
  EXPECT_NEAR(last.NdotOver2 * 1440 * 229.1831180523293, 0.33479621, 1e-12);
  // The factors scale the stored value back before it is compared. This term takes one factor of
  // 1440 more than the one above, since time enters it once more.
  EXPECT_NEAR(last.NddotOver6 * 1440 * 1440 * 229.1831180523293, -0.16083e-5, 1e-16);
}

TEST_F(Elements, NameLinesAreOptional) {
  EXPECT_THAT(read({a[1], a[2], b[1], b[2], "a remark", "name", c[1], c[2], a[0], a[1]}),
              ElementsAre("24793:", "24794:", "24795:name"));
  EXPECT_EQ(shown.text(), "");
}

TEST_F(Elements, TheZeroOfTheThreeLineFormIsNotPartOfTheName) {
  // Only a zero followed by a blank is removed, which leaves 007 whole.
  EXPECT_THAT(read({"0 IRIDIUM 7", a[1], a[2], "0 ", b[1], b[2], "007", c[1], c[2]}),
              ElementsAre("24793:IRIDIUM 7", "24794:", "24795:007"));
}

TEST_F(Elements, AnUnreadableLineCostsOnlyItsOwnSet) {
  // Columns count from 1, as they do in the element set format.
  const auto spoil = [](std::string line, int column) { return line.replace(column - 1, 1, "x"); };
  EXPECT_THAT(read({"a", spoil(a[1], 63), a[2], b[1], b[2],  // Line 1 is spoilt,
                    "c", c[1], spoil(c[2], 55),              // line 2 is,
                    "a", a[1], b[0], b[1], b[2]}),           // and line 2 is missing.
              ElementsAre("24794:", "24794:" + b[0]));
  EXPECT_EQ(shown.text(),
            "\rWarning: cannot read line 2 of TLE file; element set skipped.\n\n"
            "\rWarning: cannot read line 8 of TLE file; element set skipped.\n\n"
            "\rWarning: cannot read line 11 of TLE file; element set skipped.\n\n");
}

TEST_F(Elements, ALineCutShortOrLeftEmptyIsNotLostInSilence) {
  EXPECT_THAT(read({a[1].substr(0, 60), a[2], b[1], "", b[2], c[1], c[2]}), ElementsAre("24795:"));
  EXPECT_THAT(shown.text(), testing::ContainsRegex("cannot read line 1 .*cannot read line 4 "));
}

TEST_F(Elements, TheMeanMotionMustBeThereToItsLastColumn) {
  // The mean motion ends in column 63: a line of 62 characters is refused, one of 63 is enough
  // even without the columns after it.
  EXPECT_THAT(read({a[1], a[2].substr(0, 62), b[1], b[2].substr(0, 63)}), ElementsAre("24794:"));
  EXPECT_EQ(shown.text(), "\rWarning: cannot read line 2 of TLE file; element set skipped.\n\n");
}

TEST_F(Elements, StrayLineFeedsDrawOneWarning) {
  // Here an empty line follows each line from the first on, so the blanks inside a set are passed
  // over and the warning comes once, not six times.
  EXPECT_THAT(read({"a", a[1], a[2], "b", b[1], b[2]}, "\r\n\n"),
              ElementsAre("24793:a", "24794:b"));
  EXPECT_EQ(shown.text(), "\rWarning: TLE file contains extra line-feeds.\n\n");
}

TEST_F(Elements, OnlyIridiumSatellitesAreSearched) {
  // A known catalogue number supplies the Iridium number when the name is empty, as 24792 gives 8,
  // but 27450 needs a numbered name. With two status markers the later one counts: "? man" gives M
  // and "att?" gives a question mark. An Iridium name does not help a foreign catalogue number
  // such as 20580.
  const struct {
    int catalogue;
    const char* name;
    const char* expected;
  } cases[] = {{24792, "IRIDIUM 8 [+]", " 8  "},
               {24792, "", " 8  "},
               {25778, "IRIDIUM 21 tum", "21 T"},
               {25778, "IRIDIUM 21 ? man", "21 M"},
               {25778, "IRIDIUM 21 att?", "21 ?"},
               {25778, "IRIDIUM 21 Tumbling att", "21 A"},
               {27450, "Iridium 97", "97  "},
               {27450, "IRIDIUM R/B", "skipped"},
               {27450, "", "skipped"},
               {24842, "IRIDIUM 911", "skipped"},
               {24871, "IRIDIUM 920", "skipped"},
               {24836, "IRIDIUM 914", "skipped"},
               {20580, "IRIDIUM 1", "skipped"}};
  for (const auto& [catalogue, name, expected] : cases) {
    EXPECT_EQ(identify(catalogue, name), expected) << catalogue << ' ' << name;
  }
  EXPECT_EQ(shown.text(), "");

  // When name and catalogue number disagree, the name's number is used and the user is told.
  EXPECT_EQ(identify(24792, "IRIDIUM 12"), "12  ");
  EXPECT_EQ(shown.text(),
            "\rWarning: incorrect Iridium # for NORAD #24792 in TLE file.\n"
            "Iridium 12 should be  8.  Output will use (incorrect) Iridium 12.\n\n");
}

}  // namespace
}  // namespace flareapp
