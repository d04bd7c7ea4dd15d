#include "flareapp/sub_menus.h"
#include "tests/fuzz/flare_desk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FlareDesk desk("plomat.cty", data, size);
  desk.settings.site.SiteName.clear();
  // Accept the first site on offer, if there is one, and add it to the file again.
  desk.user << platform::kF7 << platform::kEnter << platform::kF8 << platform::kEnter;
  LOCATION(desk.settings.site, desk.screen);
  desk.search();
  return 0;
}
