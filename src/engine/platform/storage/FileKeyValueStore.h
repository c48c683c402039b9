#pragma once
// The key-value store kept as one JSON object in a file of the data folder ("prefs.json").
// Every change is written at once: the game has no orderly shutdown to save at.
#include <filesystem>

#include "engine/platform/storage/MemoryKeyValueStore.h"

namespace plenora::engine {

class FileKeyValueStore : public MemoryKeyValueStore {
 public:
  static constexpr const char* FileName = "prefs.json";

  // Reads `path`; an unreadable or corrupt file gives an empty store, a logged error and the bad
  // bytes kept beside as "<name>.corrupt".
  explicit FileKeyValueStore(std::filesystem::path path);

  bool Save() override;
  const std::filesystem::path& FilePath() const { return path; }

 protected:
  void OnChanged() override;

 private:
  void Load();
  std::string Text() const;
  std::filesystem::path path;
};

}  // namespace plenora::engine
