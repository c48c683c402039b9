#pragma once
// A fresh player data folder for one test: made unique, used as the game's data folder while it
// lives, and removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/storage/DataFolder.h"

namespace plenora::testing {

class TempDataFolder {
 public:
  explicit TempDataFolder(const std::string& prefix = "plenora-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    path_ = mkdtemp(pattern.data());
    engine::DataFolder::Use(path_);
  }
  ~TempDataFolder() {
    engine::DataFolder::Use({});
    std::filesystem::remove_all(path_);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace plenora::testing
