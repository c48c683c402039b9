#pragma once
// Replaces a file so that a process killed at any moment leaves the old content or the new one,
// never a torn file: write "<name>.tmp" beside it, flush and fsync, rename over, fsync the folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace plenora::engine {

class AtomicFile {
 public:
  // Answers false with a logged reason when any step fails; the old file is then untouched.
  static bool TryReplace(const std::filesystem::path& target, std::string_view content);
  // The same, with the reason in `error` instead of the log (the save workers report it once).
  static bool TryReplace(const std::filesystem::path& target, std::string_view content, std::string& error);
};

}  // namespace plenora::engine
