/*
 * Carries out a replacement with raw POSIX calls, because fsync needs a file descriptor. Each step
 * up to the rename touches only the temporary file, so a failure there removes it and leaves
 * through one logging helper that answers false.
 */
#include "engine/platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/log/Log.h"

namespace plenora::engine {
namespace {

// The reason is taken from errno, so a caller that cleans up first has to put the failing step's
// value back.
bool Fail(const std::filesystem::path& target, const std::string& step) {
  Log::Error("[AtomicFile] cannot replace " + target.string() + ": " + step + ": " +
             std::strerror(errno));
  return false;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      // A signal came before any byte was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // write may take less than it was given: if 4 of 10 bytes went out, the loop goes on with the
    // other 6.
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool AtomicFile::TryReplace(const std::filesystem::path& target, std::string_view content) {
  const std::filesystem::path temp = target.string() + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(target, "create " + temp.filename().string());

  bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  int savedErrno = errno;
  // close can report a late write error, but it only counts when no earlier step failed; otherwise
  // the first errno is kept.
  if (::close(fd) != 0 && written) {
    written = false;
    savedErrno = errno;
  }
  if (!written) {
    ::unlink(temp.c_str());
    errno = savedErrno;
    return Fail(target, "write " + temp.filename().string());
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    savedErrno = errno;
    ::unlink(temp.c_str());
    errno = savedErrno;
    return Fail(target, "rename");
  }
  // The rename is durable only once the folder itself is on disk.
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace plenora::engine
