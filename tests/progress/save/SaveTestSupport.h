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
#include "support/TempDataFolder.h"

namespace plenora::testing {

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::Destroy();
  }
  void TearDown() override {
    Director::Destroy();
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

  TempDataFolder folder_{"plenora-save"};
};

}  // namespace plenora::testing
