/*
 * Reads, deletes and sets aside whole files and reports failures through return values; writing is
 * left to AtomicFile. Read keeps Missing apart from Failed because a caller may start afresh over
 * a missing file but would lose data by writing over one it merely could not read. RenameNoReplace
 * leaves its reason in errno, which TryKeepAside examines at once.
 */
#include "engine/platform/storage/Files.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/storage/AtomicFile.h"

namespace plenora::engine {
namespace {

// A rename that refuses to replace what is at `to`.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two codes mean that the flag or the call is not supported, and only they lead to the
  // fallback. Others, EEXIST among them, go back to the caller in errno.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: nothing else writes to the data folder meanwhile.
  std::error_code code;
  // symlink_status does not follow links, so even a dangling link counts as taken; the plain
  // rename below would replace it.
  if (std::filesystem::exists(std::filesystem::symlink_status(to, code))) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

ReadOutcome Files::Read(const std::filesystem::path& path, std::string& content, std::string& error) {
  std::error_code code;
  const auto status = std::filesystem::status(path, code);
  // Tested before the error code, which may be set for a missing file as well. A link whose target
  // is gone also counts as missing.
  if (status.type() == std::filesystem::file_type::not_found) {
    error = "no such file: " + path.string();
    return ReadOutcome::Missing;
  }
  if (code) {
    error = "cannot reach " + path.string() + ": " + code.message();
    return ReadOutcome::Failed;
  }
  // Opening a folder as a stream can succeed on Linux, and opening a pipe can block, so both are
  // turned away here.
  if (status.type() != std::filesystem::file_type::regular) {
    error = "not a regular file: " + path.string();
    return ReadOutcome::Failed;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return ReadOutcome::Failed;
  }
  std::ostringstream buffer;
  // For an empty file this sets the fail bit on the buffer, not on the input, so the result is
  // Read with empty content.
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "cannot read " + path.string();
    return ReadOutcome::Failed;
  }
  content = std::move(buffer).str();
  return ReadOutcome::Read;
}

bool Files::TryRead(const std::filesystem::path& path, std::string& content, std::string& error) {
  return Read(path, content, error) == ReadOutcome::Read;
}

bool Files::TryWrite(const std::filesystem::path& path, std::string_view content) {
  return AtomicFile::TryReplace(path, content);
}

bool Files::TryDelete(const std::filesystem::path& path) {
  std::error_code error;
  // Removing a file that is not there sets no error, so it counts as deleted.
  std::filesystem::remove(path, error);
  if (error) {
    Log::Error("[Files] cannot delete " + path.string() + ": " + error.message());
    return false;
  }
  return true;
}

bool Files::TryKeepAside(const std::filesystem::path& path, std::filesystem::path& kept, std::string& error) {
  // For prefs.json the names tried are prefs.json.corrupt, then prefs.json.corrupt-2 and so on up
  // to -999, so earlier copies are never overwritten.
  for (int number = 1; number < 1000; ++number) {
    kept = path;
    kept += number == 1 ? ".corrupt" : ".corrupt-" + std::to_string(number);
    if (RenameNoReplace(path, kept)) return true;
    // Only a taken name is worth another number; any other failure would most likely repeat, so it
    // ends the search.
    if (errno != EEXIST) {
      error = "cannot keep " + path.filename().string() + " as " + kept.filename().string() + ": " +
              std::strerror(errno);
      return false;
    }
  }
  error = "too many kept copies of " + path.filename().string();
  return false;
}

}  // namespace plenora::engine
