/*
 * Pins the numeric helpers at the edges of their ranges, where a small change in rounding,
 * truncation or column counting would show first.
 */
#include <climits>
#include <cmath>
#include <optional>

#include "passpred/day_number.h"
#include "passpred/src/calendar_date.h"
#include "passpred/src/fields.h"
#include "passpred/src/rest.h"
#include "tests/passpred/fixtures.h"

namespace passpred {
namespace {

using testing::FieldsAre;
using testing::FloatEq;
using testing::Optional;

TEST(Angles, AreReducedSplitAndInverted) {
  EXPECT_FLOAT_EQ(mod2pi(-0.1f), kTwoPi - 0.1f);
  EXPECT_FLOAT_EQ(mod2pi(7), 7 - kTwoPi);
  // A negative whole turn gives a full turn, not zero.
  EXPECT_EQ(mod2pi(-kTwoPi), kTwoPi);
  // The upper bound is outside the range: 12 - 24 = -12.
  EXPECT_EQ(wrapdn(12, 12, 24), -12);
  EXPECT_THAT(splitx(-2.75f, kTwoPi), FieldsAre(-2, FloatEq(-0.75f * kTwoPi)));
  EXPECT_EQ(arccos(1), 0);
  // An argument just past -1, as rounding can give, yields pi and not NaN.
  EXPECT_EQ(arccos(-1.0000001f), kPi);
  EXPECT_NEAR(arccos(-0.8f), 2.4981, 1e-4);
}

TEST(WholePart, SaturatesWhereAnIntEnds) {
  EXPECT_EQ(wholePart(-2.9), -2);
  EXPECT_EQ(wholePart(3e9), INT_MAX);
  EXPECT_EQ(wholePart(-HUGE_VAL), INT_MIN);
  EXPECT_EQ(wholePart(NAN), 0);
}

TEST(DayNumbers, CountFromDayZeroOfAMonthOfTheYearsServed) {
  // The result is the day before the first of the month: 51603 for March 2000 is February 29, as
  // `caldat` confirms below.
  EXPECT_EQ(cnvtym(1950, 1), 33281);
  EXPECT_EQ(cnvtym(2000, 3), 51603);
  EXPECT_EQ(cnvtym(2000, 6), 51695);
  EXPECT_EQ(cnvtym(2099, 12), 88037);
  EXPECT_EQ(cnvtym(1949, 12), std::nullopt);
  EXPECT_EQ(cnvtym(2100, 1), std::nullopt);
  EXPECT_THAT(caldat(51544), FieldsAre(2000, "Jan ", 1, "Sat"));
  EXPECT_THAT(caldat(51603), FieldsAre(2000, "Feb ", 29, "Tue"));
  EXPECT_THAT(caldat(0), FieldsAre(1858, "Nov ", 17, "Wed"));
  EXPECT_FLOAT_EQ(sidtim(33281), 0.275249869f);
  EXPECT_NEAR(sidtim(51695), 0.69111, 1e-5);
}

TEST(Fields, AreReadFromTheirColumnsAlone) {
  // Columns 2 to 6 hold ` 1+2-`; the blank and the plus are passed over and the later minus
  // applies, giving -12.
  EXPECT_EQ(getval<int>("9 1+2-9", 2, 6), -12);
  EXPECT_EQ(getval<int>("12", 1, 5), 12);
  EXPECT_THAT(getval<float>(" -.0000117", 1, 10), Optional(FloatEq(-1.17e-5f)));
  // Digits after the seventh decimal are dropped, not rounded.
  EXPECT_THAT(getval<float>(".123456789", 1, 10), Optional(FloatEq(0.1234567f)));
  for (const char* bad : {"", " - ", "1.0", "1e3", "2147483648"}) {
    EXPECT_EQ(getval<int>(bad, 1, 10), std::nullopt) << bad;
  }
  EXPECT_EQ(getval<float>("9999999999", 1, 10), std::nullopt);
}

// The point belongs in the third column. `1.25` has it in the second and `-1.5` has a sign, so
// both give 0.
TEST(Fields, FourCharacterValuesNeedTheirPointInPlace) {
  const std::pair<const char*, float> cases[] = {{"12.5", 12.5f}, {" 3.2", 3.2f}, {"12. ", 12},
                                                 {"  .5", 0.5f},  {"1.25", 0},    {"-1.5", 0}};
  for (const auto& [field, value] : cases) EXPECT_FLOAT_EQ(getfvl(field), value) << field;
}

}  // namespace
}  // namespace passpred
