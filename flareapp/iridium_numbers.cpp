/*
 * Decides whether an element set is a satellite to search, and under which number, status letter
 * and catalogue number it is reported. The catalogue number is looked up in a fixed table first;
 * the name line decides only for numbers beyond the table's end. For a listed satellite the name
 * line is still compared with the table.
 */
#include "flareapp/iridium_numbers.h"

#include <algorithm>
#include <array>

#include "platform/number_format.h"
#include "platform/text.h"

namespace flareapp {
namespace {

using platform::contains;
using platform::trimmed;

// `iridium` is three characters wide, padded with blanks, to match the three columns that
// numberInName takes from a name line.
struct NoradRow {
  int catalogue;
  std::string_view iridium;
};

// The rows ascend, and the last one must hold the largest number, since identifyIridium takes it
// as the end of the range that the table decides. The array size must equal the number of rows:
// spare elements would be zero, and the last number would then read as 0.
constexpr std::array<NoradRow, 79> NoradTable = {
    {{24792, " 8 "}, {24793, " 7 "}, {24794, " 6 "}, {24795, " 5 "}, {24796, " 4 "}, {24837, "12 "},
     {24838, " 9 "}, {24839, "10 "}, {24840, "13 "}, {24841, "16 "}, {24842, "911"}, {24869, "15 "},
     {24870, "17 "}, {24871, "920"}, {24872, "18 "}, {24903, "26 "}, {24904, "25 "}, {24905, "46 "},
     {24906, "23 "}, {24907, "22 "}, {24944, "29 "}, {24945, "32 "}, {24946, "33 "}, {24948, "28 "},
     {24949, "30 "}, {24950, "31 "}, {24965, "19 "}, {24966, "35 "}, {24967, "36 "}, {24968, "37 "},
     {24969, "34 "}, {25039, "43 "}, {25040, "41 "}, {25041, "40 "}, {25042, "39 "}, {25043, "38 "},
     {25077, "42 "}, {25104, "45 "}, {25106, "47 "}, {25108, "49 "}, {25169, "52 "}, {25170, "56 "},
     {25171, "54 "}, {25172, "50 "}, {25173, "53 "}, {25262, "51 "}, {25263, "61 "}, {25272, "55 "},
     {25273, "57 "}, {25274, "58 "}, {25275, "59 "}, {25276, "60 "}, {25285, "62 "}, {25286, "63 "},
     {25287, "64 "}, {25288, "65 "}, {25289, "66 "}, {25290, "67 "}, {25291, "68 "}, {25319, "69 "},
     {25342, "70 "}, {25343, "72 "}, {25344, "73 "}, {25345, "74 "}, {25346, "75 "}, {25431, " 3 "},
     {25432, "76 "}, {25467, "82 "}, {25468, "81 "}, {25469, "80 "}, {25471, "77 "}, {25527, " 2 "},
     {25528, "86 "}, {25530, "84 "}, {25531, "83 "}, {25577, "11 "}, {25578, "20 "}, {25777, "14 "},
     {25778, "21 "}}};

/// Iridium 911 and 920 are never searched.
constexpr std::array kLeftOut = {24842, 24871};

/// What a name line may say of its satellite, and the letter for it; the first that occurs counts.
constexpr std::pair<std::string_view, char> kStatusWords[] = {
    {"man", 'M'}, {"tum", 'T'}, {"?", '?'}, {"att", 'A'}};

// The order of kStatusWords decides, not the place in the name: a line with both "tum" and "man"
// gives 'M'. A line with none of the words gives a blank.
char statusLetter(std::string_view name) {
  for (const auto& [word, letter] : kStatusWords) {
    if (contains(name, word)) return letter;
  }
  return ' ';
}

/// The three characters after "IRIDIUM ".
std::string numberInName(std::string_view name) { return platform::columns(name, 9, 11); }

/// A "/" marks a rocket body, or an object that is not one satellite.
bool isNamedIridium(std::string_view name) {
  return platform::UPPERCASE(name).starts_with("IRIDIUM") && !contains(name, "/");
}

/// The table centres a single digit, which a name line does not.
bool agree(std::string_view listed, std::string_view named) {
  // Listed " 8 " agrees with named "8  ", as both blanks are there and the digits match. Named "80
  // " does not, because its second character is no blank.
  return listed == named || (listed[0] == ' ' && named[1] == ' ' && listed[1] == named[0]);
}

// An empty name line contradicts nothing, so the table's number is used without a warning.
std::string numberOfListed(const NoradRow& row, std::string_view name, platform::Console& console) {
  std::string named = numberInName(name);
  if (name.empty() || agree(row.iridium, named)) return std::string(row.iridium);
  showWarning(console, {"Warning: incorrect Iridium # for NORAD #" +
                            platform::formatInt(row.catalogue, 5) + " in TLE file.",
                        "Iridium " + trimmed(named) + " should be " + trimmed(row.iridium) +
                            ".  Output will use (incorrect) Iridium " + trimmed(named) + "."});
  return named;
}

}  // namespace

std::optional<flare::SatelliteLabel> identifyIridium(const ElementSet& set,
                                                     platform::Console& console) {
  const int catalogue = set.NoradNumber;
  // This has to come before the lookup, because both numbers also have rows in the table.
  if (std::ranges::count(kLeftOut, catalogue) > 0) return std::nullopt;

  const auto* row = std::ranges::find(NoradTable, catalogue, &NoradRow::catalogue);
  const bool listed = row != NoradTable.end();
  // Up to the table's last number, 25778, a missing row settles the matter: 25000 is refused
  // whatever its name line says. A larger number passes if its name line does.
  if (!listed && (catalogue < NoradTable.back().catalogue || !isNamedIridium(set.NameLine))) {
    return std::nullopt;
  }
  return flare::SatelliteLabel{.IrdNumber = listed ? numberOfListed(*row, set.NameLine, console)
                                                   : numberInName(set.NameLine),
                               .StatusLetter = statusLetter(set.NameLine),
                               .NoradNumber = catalogue};
}

}  // namespace flareapp
