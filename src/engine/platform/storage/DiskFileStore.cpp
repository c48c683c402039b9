/*
 * Connects the file store interface to the real disk; replacing uses the AtomicFile variant that
 * returns the reason instead of logging it.
 */
#include "engine/platform/storage/AtomicFile.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/IFileStore.h"

namespace plenora::engine {

ReadOutcome DiskFileStore::Read(const std::filesystem::path& path, std::string& content, std::string& error) {
  return Files::Read(path, content, error);
}

bool DiskFileStore::Replace(const std::filesystem::path& path, std::string_view content, std::string& error) {
  return AtomicFile::TryReplace(path, content, error);
}

}  // namespace plenora::engine
