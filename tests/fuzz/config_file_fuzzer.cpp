#include "flareapp/config_file.h"
#include "flareapp/sub_menus.h"
#include "platform/fatal.h"
#include "tests/fuzz/flare_desk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name = "GLINTREX.CFG";
  FlareDesk desk(name, data, size);
  try {
    READCONFIG(name, /*quiet=*/false, desk.settings, desk.screen);
  } catch (const platform::FatalError&) {
    return 0;  // An unreadable number.
  }

  // Whatever was loaded can be saved, and what is saved loads again.
  saveConfiguration(name, desk.settings, desk.screen);
  flare::Settings reloaded;
  if (!READCONFIG(name, /*quiet=*/false, reloaded, desk.screen)) std::abort();

  desk.user << platform::kF4 << platform::kF5 << platform::kEnter << platform::kEnter;
  TIMEMENU(desk.settings.run, desk.screen);
  LOCATION(desk.settings.site, desk.screen);
  desk.search();
  return 0;
}
