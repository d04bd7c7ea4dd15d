/*
 * Carries whole days out of the seconds, one per pass, moving Jd0 and the date together.
 */
#include "flare/search_clock.h"

namespace flare {

SearchClock FIXTIME(SearchClock clock) {
  while (clock.Seconds < 0 || clock.Seconds >= astro::kSecondsPerDay) {
    const int step = clock.Seconds < 0 ? -1 : +1;
    clock.Seconds -= step * astro::kSecondsPerDay;
    clock.Jd0 += step;
    clock.date = DATEPM1(clock.date, step);
  }
  return clock;
}

}  // namespace flare
