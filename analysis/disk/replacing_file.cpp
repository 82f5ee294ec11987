#include "disk/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

namespace volterna {
namespace {

// The entry at the name itself, a link not followed; nothing when there is
// none. Looked at without opening it: an opened FIFO would wait for a writer.
std::optional<struct stat> EntryAt(const std::string& path) {
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0) return std::nullopt;
  return entry;
}

// Why a file cannot take the place of `entry`; empty when it can.
std::string Refusal(const struct stat& entry) {
  if (S_ISDIR(entry.st_mode)) return "Në këtë emër është një dosje, jo një skedar";
  if (S_ISFIFO(entry.st_mode)) return "Në këtë emër është një kanal FIFO, jo një skedar";
  if (S_ISSOCK(entry.st_mode)) return "Në këtë emër është një soket, jo një skedar";
  if (S_ISCHR(entry.st_mode) || S_ISBLK(entry.st_mode)) {
    return "Në këtë emër është një pajisje, jo një skedar";
  }
  return {};
}

WriteFailure SystemError() { return {{}, errno}; }

// A name for the new file in the folder of `path`, at random. It is short
// whatever the target's: the target's own name may already be as long as the
// file system allows.
std::string SiblingName(const std::string& path, std::random_device& random) {
  char name[16];
  std::snprintf(name, sizeof name, ".%08x.tmp", static_cast<unsigned>(random()));
  const std::size_t slash = path.rfind('/');
  return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
}

// A new file beside `path`, created exclusively with the permissions a new
// file gets, under `name`: an entry already there, a link among them, is
// never opened. Its descriptor, or -1 (errno set).
int CreateSibling(const std::string& path, std::string& name) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = SiblingName(path, random);
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
    // A rare clash of names: try another.
  }
  return -1;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)) {}

ReplacingFile::~ReplacingFile() {
  if (temporary_.empty()) return;
  if (descriptor_ >= 0) ::close(descriptor_);
  ::unlink(temporary_.c_str());
}

std::optional<WriteFailure> ReplacingFile::Open() {
  const std::optional<struct stat> entry = EntryAt(path_);
  if (entry) {
    std::string refusal = Refusal(*entry);
    if (!refusal.empty()) return WriteFailure{std::move(refusal), 0};
  }
  std::string name;
  descriptor_ = CreateSibling(path_, name);
  if (descriptor_ < 0) return SystemError();
  temporary_ = std::move(name);
  // A replaced file keeps its permissions; a link's target lends none.
  if (entry && S_ISREG(entry->st_mode)) ::fchmod(descriptor_, entry->st_mode & 0777);
  return std::nullopt;
}

std::optional<WriteFailure> ReplacingFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return SystemError();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

std::optional<WriteFailure> ReplacingFile::Commit(bool syncToDisk) {
  if (syncToDisk && ::fsync(descriptor_) != 0) return SystemError();
  // A file system may report a failed write only when the file is closed.
  const int closed = ::close(descriptor_);
  descriptor_ = -1;
  if (closed != 0) return SystemError();
  // POSIX rename replaces the entry at the name in one step, a link itself
  // rather than its target.
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) return SystemError();
  temporary_.clear();
  return std::nullopt;
}

std::optional<WriteFailure> ReplaceFile(const std::string& path, std::string_view bytes,
                                        bool syncToDisk) {
  ReplacingFile file(path);
  if (std::optional<WriteFailure> failure = file.Open()) return failure;
  if (std::optional<WriteFailure> failure = file.Write(bytes)) return failure;
  return file.Commit(syncToDisk);
}

}  // namespace volterna
