#pragma once
// File helpers that answer errors instead of throwing. Writes replace the file atomically.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/storage/IFileStore.h"

namespace plenora::engine {

class Files {
 public:
  static bool Exists(const std::filesystem::path& path);
  // Reads the whole file, telling a file that is not there from one that cannot be read.
  static ReadOutcome Read(const std::filesystem::path& path, std::string& content, std::string& error);
  // Reads the whole file; on failure answers false with the reason in `error`.
  static bool TryRead(const std::filesystem::path& path, std::string& content, std::string& error);
  // Replaces the file atomically (AtomicFile); the reason of a failure is logged.
  static bool TryWrite(const std::filesystem::path& path, std::string_view content);
  // Answers true when the file is gone afterwards (also when it never existed).
  static bool TryDelete(const std::filesystem::path& path);
  // Moves an unreadable file out of the way of the fresh one, to "<name>.corrupt", or
  // "<name>.corrupt-2", "-3"... when earlier copies are there: no kept copy is ever replaced.
  // Answers the kept path, or false with the reason in `error` (the file then stays in place).
  static bool TryKeepAside(const std::filesystem::path& path, std::filesystem::path& kept, std::string& error);
};

}  // namespace plenora::engine
