/*
 * Gives a test its own directory under the system's temporary path, with helpers to write and read
 * files in it as raw bytes.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace plenora::engine::testing {

class TempFolder {
 public:
  TempFolder() {
    std::random_device device;
    // Two random numbers in the name keep test processes running side by side apart.
    path = std::filesystem::temp_directory_path() /
           ("plenora-test-" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path, ignored);
  }
  // A copy would delete the folder while the other object still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path / name; }

  void Write(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << content;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    std::ostringstream text;
    // A missing file reads as an empty string, not as an error.
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path path;
};

}  // namespace plenora::engine::testing
