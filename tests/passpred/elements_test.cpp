/*
 * Checks how the text of orbital element sets becomes ElementRecords, and which sets are dropped,
 * reported or replaced on the way. The fixture writes the text to a file, builds an ElementSource
 * with its own selection and magnitudes, and walks through the sets only if load succeeds. The
 * options choose between holding all sets in memory and reading them in sequence, and several
 * tests run both ways because the results differ. An ElementText is one set of a name and two
 * lines, with defaults for the fields a test does not give.
 */
#include "passpred/element_source.h"
#include "platform/text.h"
#include "tests/passpred/fixtures.h"

namespace passpred {
namespace {

using platform::fit;
using support::writeFile;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr ElementOptions kInMemory{.LoadIntoMemory = true};
constexpr ElementOptions kInSequence{};

std::string textOf(const std::vector<ElementText>& sets) {
  std::string text;
  for (const ElementText& set : sets) text += set.text();
  return text;
}

Lines namesOf(const ElementTable& sets) {
  Lines names;
  for (const ElementRecord& set : sets) names.push_back(platform::trimmed(set.SatName));
  return names;
}

class Elements : public ConsoleTest {
 protected:
  /// The sets of one day.
  ElementTable setsOf(const Lines& files, const ElementOptions& options) {
    ElementSource source({files}, options, selection_, magnitudes_, console_);
    ElementTable sets;
    // A failed load yields an empty table, which is how a test sees that nothing was usable.
    if (source.load()) source.elems([&](const ElementRecord& set) { sets.push_back(set); });
    return sets;
  }

  ElementTable read(const std::string& text, const ElementOptions& options = kInMemory) {
    writeFile("elements", text);
    return setsOf({"elements"}, options);
  }

  // Left empty, the selection lets every satellite through. Tests that set it do so before they
  // read.
  SatelliteSelection selection_;
  MagnitudeTable magnitudes_;
};

TEST(SecularRates, HoldForAnEccentricOrbit) {
  // At 0.5 radians, or 28.6 degrees, the inclination is below the critical 63.4, so the node moves
  // backwards and the perigee forwards.
  const SecularRates rates = dradw(0.5f, 10000, 0.3f);
  EXPECT_NEAR(rates.node, -7.013904e-4, 1e-9);
  EXPECT_NEAR(rates.perigee, 11.389477e-4, 1e-9);
}

TEST_F(Elements, AreReferredToThePerigeeBeforeTheirEpoch) {
  // The trailing 9s lie beyond the digits that are read and must have no effect. A mean anomaly of
  // 180 degrees puts the perigee half a revolution earlier, 0.5 / 15.5 = 0.0323 days, so the epoch
  // fraction falls from 0.25 to 0.2177.
  const ElementRecord set = read(textOf({{.epoch = "00162.25000099",
                                          .halfNdot = "-.01000009",
                                          .inclination = 51.6009,
                                          .eccentricity = "0005009",
                                          .meanAnomaly = 180,
                                          .meanMotion = 15.5}}))
                                .at(0);
  EXPECT_EQ(set.EpochMjd, 51705);
  EXPECT_FLOAT_EQ(set.EpochFraction, 0.25f - 0.5f / 15.5f);
  EXPECT_FLOAT_EQ(set.HalfNdot, -0.01f);
  // The mean motion changes by twice HalfNdot a day. Going back 0.5 / 15.5 days at -0.02 a day
  // therefore adds 0.01 / 15.5.
  EXPECT_FLOAT_EQ(set.MeanMotion, 15.5f + 0.01f / 15.5f);
  EXPECT_NEAR(set.Inclination, 51.6 * kDegree, 1e-6);
  EXPECT_FLOAT_EQ(set.Eccentricity, 0.0005f);
  EXPECT_NEAR(set.NodeRate, -0.00558588, 1e-7);
  EXPECT_NEAR(set.PerigeeRate, 0.00416396, 1e-7);
  // The rates are per revolution, so half of each is taken back: the node, which moves backwards,
  // gains and the perigee loses.
  EXPECT_NEAR(set.NodeRa, 100 * kDegree + 0.00558588 / 2, 1e-6);
  EXPECT_NEAR(set.ArgPerigee, 90 * kDegree - 0.00416396 / 2, 1e-6);
}

TEST_F(Elements, TwoDigitYearsTurnAt55AndAnEccentricityMayHaveItsPoint) {
  const ElementTable sets = read(textOf(
      {{.epoch = "54001.00000000"}, {.epoch = "55001.00000000", .eccentricity = ".000120"}}));
  // The year 54 is 2054 and 55 is 1955, so the set written first is almost a century later.
  EXPECT_EQ(sets.at(0).EpochMjd, 71268);
  EXPECT_EQ(sets.at(1).EpochMjd, 35108);
  EXPECT_FLOAT_EQ(sets.at(1).Eccentricity, 0.00012f);
}

TEST_F(Elements, SomeSetsAreDroppedSilentlyAndNoneTakesAnothersName) {
  const Lines halfSet = support::splitLines(ElementText{.name = "HALF"}.text());
  // Number 0 and a mean motion of 4 are dropped, but 4.01 is kept and finds its name SLOW across
  // the blank lines. The lines of HALF come in the wrong order and make no set. The last set has
  // no name, and must show its designator and not HALF.
  const std::string text =
      textOf({{.name = "A NAME THAT IS LONG"}, {.ncat = 0}, {.meanMotion = 4}}) + "\nSLOW\n\n" +
      textOf({{.name = "", .meanMotion = 4.01}}) + joined({halfSet[2], halfSet[0], halfSet[1]}) +
      textOf({{.name = ""}});
  EXPECT_THAT(namesOf(read(text)), ElementsAre("A NAME THAT IS", "SLOW", "98067A"));
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Elements, ANameIsCutAtAWholeCharacter) {
  // Names hold 14 bytes, and é takes two. In the first name it would fill bytes 14 and 15 and is
  // dropped whole; in the second it ends exactly at byte 14 and only the `!` is lost.
  EXPECT_THAT(namesOf(read(textOf({{"Station spatié"}, {"Station spaté!"}}))),
              ElementsAre("Station spati", "Station spaté"));
}

TEST_F(Elements, ABadFieldCostsItsSetAndIsReportedByLine) {
  Lines lines =
      support::splitLines(textOf({{}, {}, {.name = "GOOD"}, {}, {.halfNdot = "1e-5      "}}));
  // This set loses its catalogue number, and the next one gets a second line whose number differs
  // from its first.
  platform::place(lines[1], 3, "     ");
  platform::place(lines[5], 3, "54321");
  lines[11].resize(50);
  EXPECT_THAT(namesOf(read(joined(lines))), ElementsAre("GOOD"));
  const std::string file = "Error in elements file " + fit("elements", 40);
  const std::string line = "Format error in elements file at line";
  // The file is named once for a run of bad sets, and again when a good set has come in between.
  EXPECT_THAT(messages(), ElementsAre(file, line + "    2", line + "    6",  //
                                      file, line + "   12", line + "   14"));
}

TEST_F(Elements, ALineMustReachTheLastColumnThatIsRead) {
  Lines lines = support::splitLines(textOf({{}, {}, {.name = "JUST WHOLE"}}));
  // The first line of a set must reach column 42 and the second column 61. Two sets miss this by
  // one column, and the third just meets it.
  lines[1].resize(41);
  lines[5].resize(60);
  lines[7].resize(42);
  lines[8].resize(61);
  EXPECT_THAT(namesOf(read(joined(lines))), ElementsAre("JUST WHOLE"));
  EXPECT_THAT(messages(), ElementsAre(testing::_, "Format error in elements file at line    2",
                                      "Format error in elements file at line    6"));
}

TEST_F(Elements, AreSelectedByNumberOrByFlag) {
  const std::string text = textOf({{"ONE", 11}, {"TWO", 22}, {"THREE", 33}});
  magnitudes_ = MagnitudeTable({{.Ncat = 11, .Flag = 'a'}, {.Ncat = 22, .Flag = 'b'}}, 0);
  // The sets come in the order of the file, not in that of the numbers asked for.
  selection_ = {{33, 11}, ""};
  EXPECT_THAT(namesOf(read(text)), ElementsAre("ONE", "THREE"));
  // Flags are compared with their case, so `A` does not select the `a` of ONE. THREE has no flag
  // at all.
  selection_ = {{}, "Ab"};
  EXPECT_THAT(namesOf(read(text)), ElementsAre("TWO"));
}

TEST_F(Elements, TheNewestSetWinsAmongAllInMemoryAndAmongNeighboursInSequence) {
  const std::string later = "18022.10000000";
  writeFile("first", textOf({{"OLD 1", 1}, {"NEW 2", 2, later}, {"OLD 2", 2}, {"OLD 3", 3}}));
  writeFile("second", textOf({{"NEW 3", 3, later}, {"SAME 3", 3, later}, {"NEW 1", 1, later}}));
  const Lines files = {"first", "second"};
  // In memory a newer set takes the place of the older one, so NEW 1 comes first although it was
  // read last. A set of equal age does not replace the one already there, so SAME 3 is dropped.
  EXPECT_THAT(namesOf(setsOf(files, {true, true})), ElementsAre("NEW 1", "NEW 2", "NEW 3"));
  // In sequence only the preceding set is compared, even across the end of a file: NEW 3 replaces
  // OLD 3, but OLD 1 and NEW 1 are too far apart and both remain.
  EXPECT_THAT(namesOf(setsOf(files, {false, true})),
              ElementsAre("OLD 1", "NEW 2", "NEW 3", "NEW 1"));
  EXPECT_THAT(setsOf(files, kInMemory), SizeIs(7));
}

TEST_F(Elements, AMissingFileIsPassedOver) {
  const std::string missing = "Input file " + fit("gone", 40) + " not found";
  writeFile("there", ElementText{}.text());
  EXPECT_THAT(setsOf({"gone", "there"}, kInSequence), SizeIs(1));
  EXPECT_THAT(setsOf({"gone", "there"}, kInMemory), SizeIs(1));
  EXPECT_THAT(setsOf({"gone"}, kInMemory), IsEmpty());
  // The first run reads in sequence and its message has no "exit". The second one says "exit" but
  // still loads the next file; only the third is left without elements.
  EXPECT_THAT(messages(), ElementsAre(missing, missing + " - exit", missing + " - exit",
                                      "Error: no elements were loaded (none matched flags?)",
                                      "(or the input file did not contain CR characters)"));
}

TEST_F(Elements, MemoryHoldsTwoThousandAndSequentialReadingAnyNumber) {
  std::string text;
  for (int ncat = 1; ncat <= 30000; ++ncat) text += ElementText{.ncat = ncat}.text();
  EXPECT_THAT(read(text, kInSequence), SizeIs(30000));
  EXPECT_THAT(read(text, kInMemory), SizeIs(2000));
  // The numbers count up from 1, so the set that no longer fits is number 2001. It is reported
  // once, not again for each of the sets after it.
  EXPECT_THAT(messages(), ElementsAre("Hit limit of 2000 element sets at NCAT =  2001"));
}

}  // namespace
}  // namespace passpred
