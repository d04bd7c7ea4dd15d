#include "platform/replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/fatal.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Where `path` leads, even if nothing is there yet.
fs::path followLinks(fs::path path) {
  constexpr int kMostLinks = 40;
  std::error_code error;
  for (int link = 0; link < kMostLinks && fs::is_symlink(path, error); ++link) {
    path = path.parent_path() / fs::read_symlink(path, error);
  }
  return path;
}

}  // namespace

Replacement::Replacement(const std::string& name) : name_(name), target_(followLinks(name)) {
  // Renaming asks only for the right to write the folder, so the file's own is checked here.
  if (::access(name.c_str(), W_OK) != 0) {
    if (errno != ENOENT) throw FatalError::fromSystem("write", name);
  } else if (std::error_code error; !fs::is_regular_file(name, error)) {
    throw FatalError("replace", name, "not a regular file");
  }
}

Replacement::~Replacement() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void Replacement::openWithSuffix(std::string_view suffix) { open(fs::path(target_) += suffix); }

bool Replacement::tryOpen(const std::string& temporaryName) {
  try {
    open(target_.parent_path() / temporaryName);
    return true;
  } catch (const FatalError&) {
    return false;
  }
}

void Replacement::open(const fs::path& temporary) {
  std::error_code error;
  const fs::file_status present = fs::symlink_status(temporary, error);
  if ((fs::exists(present) && !fs::is_regular_file(present)) ||
      fs::equivalent(temporary, target_, error)) {
    throw FatalError("write", temporary.string(), "the name is taken");
  }
  writer_.emplace(TextWriter(temporary, O_WRONLY | O_CREAT | O_NOFOLLOW));
  temporary_ = temporary;
  writer_->name_ = name_;  // From here on a failure is one of the file that the user knows.
  writer_->truncate();

  if (struct stat old{}; ::stat(target_.c_str(), &old) == 0) {
    // Only root can give a file away; anyone else's new file is rightly their own.
    [[maybe_unused]] const int given = ::fchown(writer_->descriptor_, old.st_uid, old.st_gid);
    fs::permissions(temporary, static_cast<fs::perms>(old.st_mode) & fs::perms::mask, error);
  }
}

void Replacement::writeLine(std::string_view line) { writer_->writeLine(line); }

void Replacement::commit() {
  writer_->flush();
  if (::fsync(writer_->descriptor_) != 0) throw FatalError::fromSystem("write", name_);
  // The lock is still held, so nobody can empty the temporary file on its way.
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    throw FatalError::fromSystem("replace", name_);
  }
  temporary_.clear();
  writer_->close();
}

}  // namespace platform
