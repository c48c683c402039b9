#include "engine/platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/log/Log.h"

namespace plenora::engine {
namespace {

bool Fail(std::string& error, const std::filesystem::path& target, const std::string& step, int code) {
  error = "cannot replace " + target.string() + ": " + step + ": " + std::strerror(code);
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

int OpenTemporary(const std::filesystem::path& temp) {
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // A kill can leave nothing worse than a stale temporary file, which O_TRUNC reuses; an empty
  // folder in its place holds nothing either, so it goes too. Anything else is left alone.
  if (fd < 0 && errno == EISDIR) {
    if (::rmdir(temp.c_str()) != 0) {
      errno = EISDIR;
      return -1;
    }
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  return fd;
}

}  // namespace

bool AtomicFile::TryReplace(const std::filesystem::path& target, std::string_view content) {
  std::string error;
  if (TryReplace(target, content, error)) return true;
  Log::Error("[AtomicFile] " + error);
  return false;
}

bool AtomicFile::TryReplace(const std::filesystem::path& target, std::string_view content, std::string& error) {
  const std::filesystem::path temp = target.string() + ".tmp";
  int fd = OpenTemporary(temp);
  if (fd < 0) return Fail(error, target, "create " + temp.filename().string(), errno);

  bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    savedErrno = errno;
  }
  if (!written) {
    ::unlink(temp.c_str());
    return Fail(error, target, "write " + temp.filename().string(), savedErrno);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    savedErrno = errno;
    ::unlink(temp.c_str());
    return Fail(error, target, "rename", savedErrno);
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
