#include "tests/fuzz/flare_desk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FlareDesk desk("iridium.tle", data, size);
  // With limits this wide, most orbits that rise give lines to lay out.
  desk.settings.options = {
      .MaxMirror = 30, .Brief = size % 2 == 0, .NightMagLim = 50, .DayMagLim = 50};
  desk.search();
  return 0;
}
