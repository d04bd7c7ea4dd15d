#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/fatal.h"

namespace platform {
namespace {

constexpr std::size_t kWriteBufferBytes = 32768;

/// Removes the CR that a line ended by CR LF still has, and tells whether there was one.
bool dropCarriageReturn(std::string& line) {
  if (!line.ends_with('\r')) return false;
  line.pop_back();
  return true;
}

/// Devices and pipes can be written to, but are neither locked nor emptied.
bool isRegular(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

/// Takes the lock on the open file, and tells whether it is free and `path` still names it: the
/// writer who has just let go of the lock may have put another file in its place.
bool lock(int descriptor, const std::string& path) {
  // A file system without locks is no reason to refuse the file.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  struct stat opened {};
  struct stat named {};
  return ::fstat(descriptor, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

int openLocked(const std::string& name, int flags) {
  const int descriptor = ::open(name.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
  if (descriptor < 0) throw FatalError::fromSystem("write", name);
  if (isRegular(descriptor) && !lock(descriptor, name)) {
    ::close(descriptor);
    throw FatalError("write", name, "another program is writing it");
  }
  return descriptor;
}

}  // namespace

bool fileExists(const std::string& name) { return ::access(name.c_str(), F_OK) == 0; }

bool wouldReplace(const std::string& output, const std::string& other) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fileExists(output)) {
    return fs::is_regular_file(output, error) && fs::equivalent(output, other, error);
  }
  const auto resolved = [&](const std::string& name) {
    return fs::weakly_canonical(fs::absolute(name, error), error);
  };
  return resolved(output) == resolved(other) && !error;
}

std::optional<std::string> readLine(std::istream& input) {
  std::string line;
  if (!std::getline(input, line)) return std::nullopt;
  dropCarriageReturn(line);
  return line;
}

TextReader TextReader::open(const std::string& name) {
  TextReader reader(name);
  reader.file_.peek();  // A folder can be opened; only reading it fails.
  if (!reader.file_) throw FatalError::fromSystem("read", name);
  return reader;
}

std::optional<TextReader> TextReader::tryOpen(const std::string& name) {
  TextReader reader(name);
  if (!reader.file_) return std::nullopt;
  return reader;
}

std::optional<std::string> TextReader::readLine() {
  std::string line;
  if (!std::getline(file_, line)) {
    if (file_.bad()) throw FatalError::fromSystem("read", name_);
    return std::nullopt;
  }
  ++lineNumber_;
  afterCrLf_ = dropCarriageReturn(line);
  return line;
}

bool TextReader::skipStrayLineFeed() {
  if (!std::exchange(afterCrLf_, false) || file_.peek() != '\n') return false;
  file_.get();
  return true;
}

TextWriter::TextWriter(std::string name, int flags)
    : name_(std::move(name)), descriptor_(openLocked(name_, flags)) {}

TextWriter::TextWriter(TextWriter&& other) noexcept
    : name_(std::move(other.name_)),
      pending_(std::move(other.pending_)),
      descriptor_(std::exchange(other.descriptor_, -1)) {}

TextWriter::~TextWriter() {
  if (descriptor_ < 0) return;
  writePending();
  ::close(descriptor_);
}

TextWriter TextWriter::create(const std::string& name) {
  TextWriter writer(name, O_WRONLY | O_CREAT);
  writer.truncate();
  return writer;
}

TextWriter TextWriter::append(const std::string& name) {
  TextWriter writer(name, O_RDWR | O_APPEND);
  const off_t size = ::lseek(writer.descriptor_, 0, SEEK_END);
  char last = '\n';
  if (size > 0 && ::pread(writer.descriptor_, &last, 1, size - 1) != 1) {
    throw FatalError::fromSystem("read", name);
  }
  if (last != '\n') writer.pending_ = last == '\r' ? "\n" : "\r\n";
  return writer;
}

void TextWriter::writeLine(std::string_view line) {
  pending_.append(line).append("\r\n");
  if (pending_.size() >= kWriteBufferBytes) flush();
}

void TextWriter::flush() {
  if (!writePending()) throw FatalError::fromSystem("write", name_);
}

void TextWriter::close() {
  flush();
  if (::close(std::exchange(descriptor_, -1)) != 0) throw FatalError::fromSystem("write", name_);
}

void TextWriter::truncate() {
  if (isRegular(descriptor_) && ::ftruncate(descriptor_, 0) != 0) {
    throw FatalError::fromSystem("write", name_);
  }
}

bool TextWriter::writePending() noexcept {
  while (!pending_.empty()) {
    const ssize_t written = ::write(descriptor_, pending_.data(), pending_.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) pending_.erase(0, static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace platform
