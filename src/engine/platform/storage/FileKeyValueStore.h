#pragma once
// The key-value store kept as one JSON object in a file of the data folder ("prefs.json").
// Every change asks for a write at once (SavedFile): the game has no orderly shutdown to save at.
#include <filesystem>
#include <memory>

#include "engine/platform/storage/IFileStore.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/platform/storage/SavedFile.h"

namespace plenora::engine {

class FileKeyValueStore : public MemoryKeyValueStore {
 public:
  static constexpr const char* FileName = "prefs.json";

  // Reads `path`. A corrupt file gives an empty store, a logged error and the bad bytes kept
  // beside (Files::TryKeepAside); a file that cannot be read gives an empty store too and is
  // never written over in this run.
  explicit FileKeyValueStore(std::filesystem::path path,
                             std::shared_ptr<IFileStore> files = std::make_shared<DiskFileStore>());

  // Hands what is pending to the worker now, without waiting for the disk; false when the file
  // is known not to be saved (it is protected, or its last write failed).
  bool Save() override;
  const std::filesystem::path& FilePath() const { return file_.Path(); }

 protected:
  void OnChanged() override;

 private:
  void Load(IFileStore& files);
  SavedFile file_;
};

}  // namespace plenora::engine
