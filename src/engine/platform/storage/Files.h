#pragma once
// File helpers that answer errors instead of throwing. Writes replace the file atomically.
#include <filesystem>
#include <string>
#include <string_view>

namespace plenora::engine {

class Files {
 public:
  static bool Exists(const std::filesystem::path& path);
  // Reads the whole file; on failure answers false with the reason in `error`.
  static bool TryRead(const std::filesystem::path& path, std::string& content, std::string& error);
  // Replaces the file atomically (AtomicFile); the reason of a failure is logged.
  static bool TryWrite(const std::filesystem::path& path, std::string_view content);
  // Answers true when the file is gone afterwards (also when it never existed).
  static bool TryDelete(const std::filesystem::path& path);
};

}  // namespace plenora::engine
