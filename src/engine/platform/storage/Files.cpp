/*
 * Wraps filesystem and stream calls so that failures come back as false. Reading hands the reason
 * to the caller as text, while deleting logs it here.
 */
#include "engine/platform/storage/Files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/storage/AtomicFile.h"

namespace plenora::engine {

bool Files::Exists(const std::filesystem::path& path) {
  std::error_code error;
  // A path that cannot be examined counts as missing, and so does a directory.
  return std::filesystem::is_regular_file(path, error);
}

bool Files::TryRead(const std::filesystem::path& path, std::string& content, std::string& error) {
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) {
    error = std::filesystem::exists(path, code) ? "not a regular file: " + path.string()
                                                : "no such file: " + path.string();
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  std::ostringstream buffer;
  // For an empty file nothing is inserted, which sets the fail bit of `buffer`, not of `in`; the
  // result is then an empty text and success.
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "cannot read " + path.string();
    return false;
  }
  // `content` is assigned only here, so a failed read leaves the caller's text as it was.
  content = std::move(buffer).str();
  return true;
}

bool Files::TryWrite(const std::filesystem::path& path, std::string_view content) {
  return AtomicFile::TryReplace(path, content);
}

bool Files::TryDelete(const std::filesystem::path& path) {
  std::error_code error;
  // A missing file sets no error. An empty directory at this path would be removed too.
  std::filesystem::remove(path, error);
  if (error) {
    Log::Error("[Files] cannot delete " + path.string() + ": " + error.message());
    return false;
  }
  return true;
}

}  // namespace plenora::engine
