#include "passpred/element_file.h"

#include <cmath>

#include "passpred/day_number.h"
#include "passpred/io_units.h"
#include "passpred/magnitude_table.h"
#include "passpred/run_control.h"
#include "passpred/src/fields.h"
#include "passpred/src/rest.h"
#include "platform/text.h"

namespace passpred {
namespace {

using platform::columns;
using platform::textColumns;

/// Two-digit years from this one on are of the twentieth century.
constexpr int kPivotYear = 55;

/// Whether `line` ends before `lastColumn`. What is left of a field would still read as a number.
bool isCutShort(std::string_view line, std::size_t lastColumn) {
  return platform::trimmed(line).size() < lastColumn;
}

/// Moves the epoch of `set` back to the perigee that it passed `revolutions` before.
ElementRecord referredToPerigee(ElementRecord set, float revolutions) {
  // By Kepler's third law the semi-major axis falls with the 2/3 power of the mean motion: 8
  // revolutions a day give 6.622951 / 4 Earth radii, about 10561 km. This needs the mean motion at
  // the epoch, before it is changed below.
  const float semiMajorKm = 6.622951f / std::pow(set.MeanMotion, 0.6666667f) * 6378.388f;
  const SecularRates rates = dradw(set.Inclination, semiMajorKm, set.Eccentricity);
  set.NodeRate = rates.node * kTwoPi;
  set.PerigeeRate = rates.perigee * kTwoPi;

  // A quarter revolution at 15 revolutions a day moves the epoch back by 0.25 / 15, about 0.0167
  // day. The other elements then go back by their rates over the same stretch, with HalfNdot
  // doubled to give the full daily change.
  const float days = revolutions / set.MeanMotion;
  set.EpochFraction -= days;
  set.MeanMotion -= 2 * set.HalfNdot * days;
  set.NodeRa -= revolutions * set.NodeRate;
  set.ArgPerigee -= revolutions * set.PerigeeRate;
  return set;
}

}  // namespace

SecularRates dradw(float inclination, float semiMajorKm, float eccentricity) {
  const float e2 = eccentricity * eccentricity;
  const float q = std::sqrt(1 - e2);
  const float p = (1 - e2) * semiMajorKm;
  const float p2 = p * p;
  const float a = 66081.0f / p2;               // The second zonal harmonic.
  const float b = 15556500480.0f / (p2 * p2);  // The fourth.
  const float s = std::sin(inclination);
  const float c = std::cos(inclination);
  const float s2 = s * s;
  const float s4 = s2 * s2;
  const float c4 = c * c * c * c;

  const float nodeSecondOrder =
      1.5f + e2 / 6 - 2 * q - (1.6666667f - (0.2083333f * e2 + 3 * q)) * s2;
  const float perigeeSecondOrder =
      2 + 0.5f * e2 - 2 * q - (1.7916667f - (0.0208333f * e2 + 3 * q)) * s2;
  return {-a * c * (1 + a * nodeSecondOrder) - b * c * (0.8571429f - 1.5f * s2) * (1 + 1.5f * e2),
          a * (2 - 2.5f * s2) * (1 + a * perigeeSecondOrder) - 0.4166667f * a * a * e2 * c4 +
              b * (1.714286f + 5.25f * s4 - 6.642857f * s2 +
                   e2 * (1.928571f + 5.0625f * s4 - 6.75f * s2))};
}

std::optional<ElementRecord> ElementFile::elems2() {
  errorFileShown_ = false;
  std::optional<std::string> name;
  std::optional<ElementRecord> begun;
  while (const std::optional<std::string> line = file_.readLine()) {
    const std::string lineKind = columns(*line, 1, 2);
    if (lineKind == "1 ") {
      begun = readLine1(*line, name);
      name.reset();
    } else if (lineKind == "2 ") {
      if (auto set = begun ? readLine2(*line, *begun) : std::nullopt) return set;
      name.reset();
      begun.reset();
    } else if (std::string text = textColumns(*line, 1, kSatNameWidth); !platform::isBlank(text)) {
      name = std::move(text);
      begun.reset();
    }
  }
  return std::nullopt;
}

std::optional<ElementRecord> ElementFile::readLine1(const std::string& line,
                                                    const std::optional<std::string>& name) {
  const auto ncat = getval<int>(line, 3, 7);
  if (!ncat) return formatError();
  // The choice is made before the other fields are read, so bad fields in the rest of an unwanted
  // set draw no message.
  if (*ncat == 0 || !isWanted_(*ncat)) return std::nullopt;

  const auto year = getval<int>(line, 19, 20);
  const auto day = getval<int>(line, 21, 23);
  const auto fraction = getval<float>(line, 24, 30);
  const auto halfNdot = getval<float>(line, 33, 42);
  if (!year || !day || !fraction || !halfNdot || isCutShort(line, 42)) return formatError();

  // Year 55 becomes 1955 and 54 becomes 2054. All results lie within the range of cnvtym(), so
  // value() below cannot fail. As cnvtym() gives day 0 of January, adding the day of the year
  // gives the epoch's day.
  const int fullYear = *year + (*year < kPivotYear ? 2000 : 1900);
  return ElementRecord{.SatName = name ? *name : textColumns(line, 10, 18),
                       .Ncat = *ncat,
                       .EpochMjd = cnvtym(fullYear, 1).value() + *day,
                       .EpochFraction = *fraction,
                       .HalfNdot = *halfNdot};
}

std::optional<ElementRecord> ElementFile::readLine2(const std::string& line, ElementRecord set) {
  const auto inclination = getval<float>(line, 9, 15);
  const auto node = getval<float>(line, 18, 24);
  const auto eccentricity = getval<float>(line, 27, 32);
  const auto perigee = getval<float>(line, 35, 41);
  const auto meanAnomaly = getval<float>(line, 44, 50);
  const auto meanMotion = getval<float>(line, 53, 61);
  const bool readable = inclination && node && eccentricity && perigee && meanAnomaly && meanMotion;
  if (!readable || isCutShort(line, 61) || getval<int>(line, 3, 7) != set.Ncat) {
    return formatError();
  }
  // A slow orbit is not an error, so it is passed over without a message. The check also keeps the
  // divisions by the mean motion away from zero.
  if (*meanMotion <= kSlowestMotion) return std::nullopt;

  set.Inclination = *inclination * kRadiansPerDegree;
  // A field of "001234" reads as 1234 and becomes 0.001234; one written with its point is below 1
  // and stays as it is.
  set.NodeRa = *node * kRadiansPerDegree;
  // The published form leaves out the point.
  set.Eccentricity = *eccentricity >= 1 ? *eccentricity * 1e-6f : *eccentricity;
  set.ArgPerigee = *perigee * kRadiansPerDegree;
  set.MeanMotion = *meanMotion;
  // The mean anomaly is still in degrees here, so dividing by 360 gives the part of a revolution
  // since perigee.
  return referredToPerigee(std::move(set), *meanAnomaly / 360);
}

// Names the file only at the first error within one elems2() call. The nullopt_t result converts
// to any optional, so a reader can report and give up in one return.
std::nullopt_t ElementFile::formatError() {
  if (!std::exchange(errorFileShown_, true)) {
    console_.line("Error in elements file " + platform::fit(file_.name(), kFileNameWidth));
  }
  console_.line("Format error in elements file at line" + inMessage(file_.lineNumber(), 5));
  return std::nullopt;
}

}  // namespace passpred
