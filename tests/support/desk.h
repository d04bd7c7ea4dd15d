#pragma once

#include "flare/settings.h"
#include "flareapp/screen.h"
#include "tests/support/files.h"
#include "tests/support/scripted_terminal.h"

namespace support {

/// A scripted user of glintrex, at a screen and in an empty folder.
struct Desk {
  ScratchFolder folder;
  RecordedConsole shown;
  ScriptedTerminal user;
  flareapp::Screen screen{shown.console, user};
  flare::Settings settings;
};

}  // namespace support
