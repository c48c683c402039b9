#pragma once
// A fresh data folder per test, and a Director that is unconfigured again afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/storage/DataFolder.h"
#include "frame/director/Director.h"
#include "frame/host/ObfuscationUtils.h"
#include "progress/Inventory.h"

namespace plenora::testing {

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "plenora-save-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    engine::DataFolder::Use(folder_);
    Director::Destroy();
  }
  void TearDown() override {
    Director::Destroy();
    engine::DataFolder::Use({});
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path File(const std::string& name) const { return folder_ / name; }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  // The JSON text of the save file on disk.
  std::string SavedJson() const { return ObfuscationUtils::DeobfuscateBase64(Read(Inventory::DataPath())); }

  std::filesystem::path folder_;
};

}  // namespace plenora::testing
