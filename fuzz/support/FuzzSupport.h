#pragma once
// What the fuzz targets share: a quiet log, a scratch folder of their own for the run, and the
// input read as JSON the way the game reads outside data (no exceptions, a discarded value).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace plenora::fuzz {

inline void Quiet() {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
}

// Removed at exit; one per process, so parallel runs do not share files.
inline const std::filesystem::path& ScratchFolder(std::string_view target) {
  static const auto folder = [&] {
    auto path = std::filesystem::temp_directory_path() /
                ("plenora-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    std::atexit([] { std::filesystem::remove_all(ScratchFolder("")); });
    return path;
  }();
  return folder;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline nlohmann::json ParseJson(const uint8_t* data, size_t size) {
  return nlohmann::json::parse(data, data + size, nullptr, false);
}

}  // namespace plenora::fuzz
