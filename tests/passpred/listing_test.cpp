/*
 * Checks the printed listing by column, first through the functions that make one line and then
 * through whole files. The line tests share one basic prediction, settings and magnitude table, so
 * a difference in text comes from the format or the value a test changes. The `Printing` fixture
 * adds predictions to a store, prints each batch and reads the file back, which shows paging,
 * passes, repeats and order.
 */
#include "passpred/listing.h"

#include <algorithm>
#include <random>

#include "platform/text.h"
#include "tests/passpred/fixtures.h"

namespace passpred {
namespace {

using platform::columns;
using testing::ElementsAre;
using testing::StartsWith;

// `kEvening` below is UT on day 22 at 03:05:07.5; the zone's -8 hours make it 19:05:07 on day 21.
// The half second keeps the printed second clear of rounding error.
constexpr double kSecond = 1.0 / 86400;

/// 19:05:07 on January 21 in the zone of the settings.
constexpr double kEvening = 22 + (3 * 3600 + 5 * 60 + 7.5) * kSecond;

// The two fractions are hours UT that the page heading shows in local time: 1.99 is 01:59, printed
// as `1759`, and 14.14 is 14:08, printed as ` 6 8`.
ListingSettings settingsFor(const PrintFormat& format) {
  return {{kJanuary2018, 825, 1.99f, 14.14f, {-8, "PST", 24}}, format, {}};
}

const MagnitudeTable kTable({{3, "", "", 'x'},
                             {4, "Sized", "", 'r', 20, " 9.0 0.0 0.0", "  12"},
                             {5, "Bright", "98067A", 's', -1.5f},
                             {8, "Remarked", "", 'p', 20, " 0.0 3.0 0.0", " 1.5", "Tumbles "}},
                            0);

// Altitude and azimuth are in radians, right ascension in hours and the range in miles. The tests
// see them converted: 550 miles print as 885 km, and 5.51 hours, or 5 h 30.6 min, print as ` 531`.
Prediction predictionOf(int ncat, double time = kEvening,
                        const std::string& name = "FROM ELEMENTS") {
  return {time,
          {.Satellite = kTable.lkup(ncat, name),
           .Ncat = ncat,
           .Direction = 270,
           .Altitude = 30 * kDegree,
           .Azimuth = 90 * kDegree,
           .RightAscension = 5.51f,
           .Declination = -60,
           .Height = 412,
           .ShadowDepth = -35,
           .RangeMiles = 550,
           .PhaseAngle = 101,
           .ElementAge = 12,
           .RevTenth = 7,
           .TimeUncertainty = 0.26f,
           .PredictedMag = 3.14f}};
}

TEST(ListingLines, EachFormatIsRightToTheColumn) {
  // clang-format off
  const std::pair<PrintFormat, Lines> cases[] = {
      {{'A', 'P'}, {" H  M  S  Tim Al Azi C Dir  Mag Dys F  Hgt Shd  Rng  EW Phs  R A   Dec",
                    "19  5  7  0.3 30  90 C 270  3.1  12 7  412 -35  885 0.9 101  531 -60.0"}},
      {{'B'},      {" H  M  S Tim Azi ElC Dir  Mag Dys F  Hgt Shd  Rng  R A  Dec RCS  Name",
                    "19  5  7 0.3  90 30C 270  3.1  12 7  412 -35  885  531-60.0"}},
      {{'C', 'P'}, {" H  M  S Tim Al AziC Dir  Mag Dys F  Hgt Shd Phs  R A  Dec RCS  Name",
                    "19  5  7 0.3 30  90C 270  3.1  12 7  412 -35 101  531-60.0"}},
      {{'D', ' ', ' ', 'A'},
                   {" H  M  S  Tim Azi El C Dir  Mag Dys F  Hgt Shd  Rng  EW Phs  R A   Dec",
                    "19  5  7  0.3 270 30 C 270  3.1  12 7  412 -35  885 0.9 101  531 -60.0"}},
      {{'E', ' ', ' ', 'A'},
                   {" H  M  S  Tim    Azi    El C Dir  Mag Dys F  Hgt Shd  Rng  EW Phs  R A   Dec",
                    "19  5  7  0.3  90.00 30.00 C 270  3.1  12 7  412 -35  885 0.9 101  531 -60.0"}},
      {{'R'},      {" H  M  S  Tim Al Azi C Dys F  Hgt  Rng",
                    "19  5  7  0.3 30  90 C  12 7  412  885"}}};
  // clang-format on
  for (const auto& [format, lines] : cases) {
    EXPECT_EQ(lines,
              (Lines{columnHeadings(format), recordLine(predictionOf(1), settingsFor(format))}));
  }
}

// Rounding comes before wrapping: 359.6 degrees becomes 360 and prints as 0, and 23 h 59.7 min
// becomes ` 0 0`. A shadow depth of -1000 needs five characters, so its four columns are filled
// with asterisks. The range prints in miles, while the height stays 412.
TEST(ListingLines, ValuesWrapAndOverflowWithinTheirFields) {
  ListingSettings settings = settingsFor({'A'});
  settings.Options.Miles = true;
  Prediction prediction = predictionOf(1);
  PredictionRecord& record = prediction.Record;
  record.PointState = PassPoint::kForward;
  record.Altitude = 29.6 * kDegree;
  record.Azimuth = 359.6 * kDegree;
  record.RightAscension = 23 + 59.7f / 60;
  record.ShadowDepth = -1000;
  EXPECT_EQ(recordLine(prediction, settings),
            "19  5  7  0.3 30   0   270  3.1  12 7  412****  550 1.6 101  0 0 -60.0");
}

TEST(ListingLines, ATimeBeforeDayZeroKeepsItsDateAndHour) {
  ListingSettings february = settingsFor({'A'});
  // Day zero is now January 31, so the local time is about -9.2 days. It must be rounded down to
  // -10, which is January 21; truncating to -9 would give the 22nd.
  february.Time.DayZero += 31;
  EXPECT_EQ(pageOf(kEvening - 31, february.Time), (Page{kJanuary2018 + 21, false}));
  EXPECT_THAT(recordLine(predictionOf(1, kEvening - 31), february), StartsWith("19  5  7"));
}

TEST(ListingLines, SatellitesAreIdentifiedByWhatIsKnownOfThem) {
  const struct {
    PrintFormat format;
    int ncat;
    const char* elementName;
    const char* expected;
  } cases[] = {// clang-format off
      {{'A'}, 1, "    X", "    1"},
      {{'A'}, 2, "OWN",   "    2 OWN           "},
      {{'A'}, 3, "",      "    3 NONE                           x"},
      {{'D'}, 3, "OWN",   "    3 OWN                            x"},
      {{'E'}, 4, "OWN",   "    4 Sized          9.0          12 r"},
      {{'A'}, 5, "OWN",   "    5 Bright                         s-1.5"},
      {{'A'}, 8, "OWN",   "    8 Remarked       0.0 3.0     1.5 p20.0 Tumbles "},
      {{'A', ' ', 'D'},
              5, "OWN",   "    5 Bright         98067A                   s-1.5"},
      {{'R'}, 5, "OWN",   "    5 Bright         s"},
      {{'R'}, 8, "OWN",   "    8 Remarked       p  Tumbles "},
      {{'B'}, 1, "",      "           1"},
      {{'B'}, 2, "OWN",   "      OWN           "},
      {{'C'}, 4, "OWN",   "  12 rSized         "}};
  // clang-format on
  for (const auto& c : cases) {
    // A name in the table wins over that of the element set, which serves when the table has none:
    // number 5 prints `Bright`, number 2 `OWN`.
    EXPECT_EQ(identification(kTable.lkup(c.ncat, c.elementName), c.format), c.expected);
  }

  // The extra text leaves a comment 23 columns, and the last of them is half a letter here.
  MagnitudeRecord remarked = kTable.lkup(8, "");
  // Twenty-two bytes stand before the two-byte é, so the cut at 23 would keep only its first byte;
  // a blank is printed in its place.
  remarked.CommentText = "Flashes every second, été 2017";
  EXPECT_THAT(identification(remarked, {'A', ' ', 'D'}),
              testing::EndsWith(" Flashes every second,  "));
}

TEST(ListingLines, TheHeaderShowsTheSiteAsGiven) {
  RunControl run;
  run.Parameters = {
      .Latitude = -33.7602f, .Longitude = -151.25f, .HeightFt = 16, .StepThroughPass = true};
  run.Label.Name = "Hill";
  run.Listing.BlankLine = true;
  EXPECT_EQ(siteHeaderLine(run),
            " -33.760-151.250   16.   Hill                     1950 12.0 15 F F T F T");
}

class Printing : public ConsoleTest {
 protected:
  /// The lines after the header, when each of `batches` is printed in turn.
  Lines print(const std::vector<std::vector<Prediction>>& batches) {
    Listing listing("listing", {});
    PredictionStore store;
    for (const std::vector<Prediction>& batch : batches) {
      for (const Prediction& prediction : batch) store.add(prediction);
      listing.prntem(store, settings_);
    }
    listing.close();
    count_ = listing.PredictionCount();
    const Lines lines = support::splitLines(support::readFile("listing"));
    return {lines.begin() + 1, lines.end()};
  }

  ListingSettings settings_ = settingsFor({'B'});
  long count_ = 0;
};

TEST_F(Printing, APassStaysOnThePageWhereItBegan) {
  settings_.Time.Zone.ClockFormat = 12;
  settings_.Options.BlankLine = true;
  // Local midnight: 8 hours UT on day 22 is 0 h PST. Number 8 is seen at 23:59 and 0:01, so its
  // second point stays on the evening page, ahead of number 2 at 0:00:30, which opens the morning
  // page.
  const double midnight = 22 + 8.0 / 24 + 0.5 * kSecond;
  const Lines lines =
      print({{predictionOf(2, midnight + 30 * kSecond), predictionOf(8, midnight + 60 * kSecond),
              predictionOf(8, midnight - 60 * kSecond)}});
  const std::string values = " 0.3  90 30C 270  3.1  12 7  412 -35  885  531-60.0";
  const auto headings = StartsWith(" H  M  S");
  EXPECT_THAT(
      lines,
      ElementsAre("", "***  2018 Jan  21  Sun evening  *** Times are PM PST  ***  1759  6 8", "",
                  headings, " ", "11 59  0" + values + " 1.5 pRemarked      ", "        Tumbles ",
                  "12  1  0" + values,  //
                  "", "***  2018 Jan  22  Mon morning  *** Times are AM PST  ***  1759  6 8", "",
                  headings, " ", "12  0 30" + values + "      FROM ELEMENTS "));
  // With this flag no comment line follows the prediction, so the last line is the prediction
  // itself, with 19 h shown as 7 on a 12-hour clock.
  settings_.Format.Column5Flag = 'N';
  EXPECT_THAT(print({{predictionOf(8)}}).back(), StartsWith(" 7  5  7"));
}

// A point 0.8 s later counts as a repeat, and so does the first point of the third batch, although
// an earlier call printed it. The point at an equal time from a set of another age is kept, which
// makes three in all. The new call still prints its page heading and satellite line again.
TEST_F(Printing, ARepeatIsPrintedOnceAndEachCallBeginsAnew) {
  settings_.Format = {'R'};
  Prediction fromOlderSet = predictionOf(2, kEvening + 60 * kSecond);
  fromOlderSet.Record.ElementAge = 13;
  const Lines lines =
      print({{},
             {predictionOf(2), predictionOf(2, kEvening + 0.8 * kSecond)},
             {predictionOf(2), predictionOf(2, kEvening + 60 * kSecond), fromOlderSet}});
  Lines beginnings;
  for (const std::string& line : lines) {
    if (!line.empty()) beginnings.push_back(columns(line, 1, 8));
  }
  EXPECT_THAT(beginnings, ElementsAre("***  201", " H  M  S", "    2 FR", "19  5  7",  //
                                      "***  201", " H  M  S", "    2 FR", "19  6  7", "19  6  7"));
  EXPECT_EQ(count_, 3);
}

/// The order of printing stated plainly, as each prediction's Height and whether it opens a pass.
std::vector<std::pair<int, bool>> orderByScanning(std::vector<Prediction> left) {
  std::vector<std::pair<int, bool>> order;
  Prediction last;
  while (!left.empty()) {
    // False sorts before true, so a point that continues the last pass comes before all others,
    // whatever its time. The limit of 0.014 day is about 20 minutes.
    const auto rank = [&](const Prediction& p) {
      const bool continues = p.Record.Ncat == last.Record.Ncat && p.Time - last.Time < 0.014;
      return std::pair(!continues, p.Time);
    };
    // Among equal ranks the first in the vector wins, so ties keep the order of adding.
    const auto best = std::min_element(
        left.begin(), left.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    // The rank depends on `last`, so it is taken before `last` changes.
    order.emplace_back(best->Record.Height, rank(*best).first);
    last = *best;
    left.erase(best);
  }
  return order;
}

TEST_F(Printing, AFullStoreComesOutInTheOrderThatAScanWouldGive) {
  std::mt19937 random(1);
  for (const unsigned satellites : {3, 60, 1000}) {
    // Times on a coarse grid make for many ties; no two predictions are of the same age.
    std::vector<Prediction> predictions;
    for (int i = 0; i < 1500; ++i) {
      const int ncat = 100 + static_cast<int>(random() % satellites);
      predictions.push_back(predictionOf(ncat, 22 + static_cast<double>(random() % 300) / 256));
      // The height identifies the printed line, and the differing ages keep equal times from being
      // dropped as repeats.
      predictions.back().Record.Height = predictions.back().Record.ElementAge = i;
    }
    std::vector<std::pair<int, bool>> printed;
    for (const std::string& line : print({predictions})) {
      if (columns(line, 9, 12) != " 0.3") continue;
      // The values of format B end at column 59; anything beyond is the satellite's
      // identification, which stands on the line that opens a pass.
      printed.emplace_back(std::stoi(columns(line, 36, 40)), line.size() > 59);
    }
    EXPECT_EQ(printed, orderByScanning(predictions)) << satellites;
  }
}

}  // namespace
}  // namespace passpred
