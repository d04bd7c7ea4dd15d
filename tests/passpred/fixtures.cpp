/*
 * Turns field-by-field fixtures into text in the layouts that the program reads. Control fields
 * are written one after another in a fixed order, while element sets and magnitude entries are
 * laid out by column. `joined` ends every line, the last included, so the texts can be chained.
 */
#include "tests/passpred/fixtures.h"

#include "platform/number_format.h"
#include "platform/text.h"

namespace passpred {

using platform::fit;
using platform::formatFixed;
using platform::formatZeroPadded;

std::string ControlText::text() const {
  // An empty field still takes a line, so the default selection gives a blank one.
  return joined({dates, hours, site, zone, limits, reading, shadowed, stepping, spacing, selection,
                 format, magnitudeFiles, output, elementFiles});
}

// The name brings its own line end, so an empty name adds no blank line.
std::string ElementText::text() const {
  const std::string number = formatZeroPadded(ncat, 5);
  return (name.empty() ? "" : name + '\n') +
         joined(
             {"1 " + number + "U 98067A   " + epoch + ' ' + halfNdot + "  00000-0  00000-0 0  9990",
              "2 " + number + formatFixed(inclination, 9, 4) + formatFixed(node, 9, 4) + ' ' +
                  eccentricity + formatFixed(perigee, 9, 4) + formatFixed(meanAnomaly, 9, 4) +
                  formatFixed(meanMotion, 12, 8) + "000010"});
}

std::string MagnitudeText::text() const {
  return formatZeroPadded(ncat, 5) + ' ' + flag + ' ' + fit(extra, 10) + fit(name, 15) +
         fit(magnitude, 5) + fit(size, 12) + fit(rcs, 5) + comment + '\n';
}

std::string joined(const Lines& lines, std::string_view lineEnd) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(lineEnd);
  return text;
}

Lines ConsoleTest::messages() {
  console_.endLine();
  Lines lines = support::splitLines(screen_.str());
  screen_.str("");
  return lines;
}

}  // namespace passpred
