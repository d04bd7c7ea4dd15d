/*
 * Lets the user switch the report on or off, name its file and choose brief or verbose output.
 * runSubMenu drives it with a function that draws and one that handles a key. Both work directly
 * on the caller's settings, so a change takes effect at once and leaving the menu undoes nothing.
 */
#include "flareapp/setting_text.h"
#include "flareapp/sub_menus.h"

namespace flareapp {
namespace {

constexpr int kColumn = 10;
constexpr int kPromptRow = 13;

void draw(const std::string& name, const flare::SearchOptions& options, Screen& screen) {
  screen.drawMenu({
      "",
      "",
      at(35, coloured(kGreen, "OUTPUT FILE MENU")),
      "",
      at(kColumn, "F1  Create output file: " + value(yesOrNo(options.Report))),
      at(kColumn, "F2  Output filename: " + value(name) + " " + overwriteTag(name)),
      at(kColumn, "F3  File output mode: " + value(options.Brief ? "Brief" : "Verbose")),
      at(kColumn, "ENT Return to Main Menu"),
  });
}

// A blank answer keeps the old name. One of excessive length is stored as typed, and the main menu
// refuses it when a search with a report is to start.
void askName(std::string& name, Screen& screen) {
  const std::string prompt = at(kColumn, "Enter output filename [" + name + "]: ");
  // Never cut short: it could become the name of another file, which the report would replace.
  const std::string answer = screen.askInPlace(prompt, std::string::npos);
  if (!answer.empty()) name = answer;
}

/// False for a key without a meaning.
bool handle(platform::Key key, std::string& name, flare::SearchOptions& options, Screen& screen) {
  // Enter does not arrive here, since runSubMenu returns on it. False makes runSubMenu ring the
  // bell and leave the menu as drawn.
  switch (key) {
    case platform::kF1: options.Report = !options.Report; break;
    case platform::kF2: askName(name, screen); break;
    case platform::kF3: options.Brief = !options.Brief; break;
    default: return false;
  }
  return true;
}

}  // namespace

void OUTPUTMENU(flare::RunSettings& run, flare::SearchOptions& options, Screen& screen) {
  // The functions capture by reference, which holds because runSubMenu uses them only until it
  // returns.
  screen.runSubMenu(
      kPromptRow, [&] { draw(run.ReportFile, options, screen); },
      [&](platform::Key key) { return handle(key, run.ReportFile, options, screen); });
}

}  // namespace flareapp
