#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "passpred/control_line.h"
#include "passpred/io_units.h"
#include "passpred/run_control.h"
#include "platform/text_file.h"

namespace passpred {

/// The control file, read run after run: each calls for the four readers in the order below.
/// Whichever gives nothing has said why on the console. A file that ends too soon is a FatalError.
class ControlFile {
 public:
  /// Opens the file that the program's `arguments` name, or else "orbivant.ctl", or else the one
  /// that the user names when asked.
  static std::optional<ControlFile> open(const std::vector<std::string>& arguments,
                                         const IoUnits& io);

  /// Reads the parameter lines, asking at the console for what they leave to the user.
  std::optional<RunControl> getinp();

  /// Reads the lines that name the two magnitude files.
  MagnitudeFileNames readMagnitudeFileNames();

  /// Reads the line that names the listing. In the `firstRun`, whose name alone is used, one that
  /// runs past column 40 is a FatalError: cut short, it could be that of another file, which the
  /// listing would replace.
  std::optional<std::string> readOutputName(bool firstRun);

  /// Reads the lines that name the element files, and the keyword that ends them.
  std::optional<ElementFileList> readElementFileList();

  const std::string& name() const { return file_.name(); }

 private:
  ControlFile(platform::TextReader file, const IoUnits& io) : file_(std::move(file)), io_(io) {}

  bool readDays(RunParameters& parameters);
  bool readHours(RunParameters& parameters, SiteLabel& label);
  bool readSite(RunParameters& parameters, SiteLabel& label);
  bool readZone(TimeZone& zone);
  bool readLimits(RunParameters& parameters);
  bool readSwitch(std::string_view subject, bool& value);
  bool readStepping(RunParameters& parameters);
  bool readSelection(RunControl& run);
  bool askForNumbers(std::vector<int>& numbers);
  bool readAltAzWindow(AltAzWindow& window);
  bool readRaDecWindow(RaDecWindow& window);
  bool readFormat(PrintFormat& format);

  /// The next line, which must be there and holds `subject`.
  std::string nextLine(std::string_view subject);

  /// Takes the line's next token into `value`, or reports it as invalid.
  bool take(int& value) { return accept(line_.getint(), value, "integer"); }
  bool take(float& value) { return accept(line_.getflt(), value, "numeric"); }
  bool take(bool& value) { return accept(line_.getlog(), value, "logical"); }
  bool take(std::string& value) { return accept(line_.getText(), value, "text"); }

  template <typename Value>
  bool accept(const std::optional<Value>& token, Value& value, std::string_view kind) {
    if (!token) return refuseToken(kind);
    value = *token;
    return true;
  }

  /// These write their message, and below it the `line` at fault if there is one, and are false.
  bool refuseToken(std::string_view kind);
  bool refuse(std::string_view message, std::string_view line = {});

  platform::TextReader file_;
  IoUnits io_;
  ControlLine line_;
};

}  // namespace passpred
