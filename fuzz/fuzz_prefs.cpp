// The key-value store's file and the notification schedule are read back from the data folder,
// where anything may have been left: any bytes give a usable store or schedule, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/notifications/NotificationSchedule.h"
#include "engine/platform/storage/FileKeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (plenora::engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  static const auto folder = std::filesystem::temp_directory_path() / ("plenora-fuzz-prefs-" + std::to_string(::getpid()));
  static const bool made = (std::filesystem::create_directories(folder),
                            std::atexit([] { std::filesystem::remove_all(folder); }), true);
  (void)made;
  const auto file = folder / plenora::engine::FileKeyValueStore::FileName;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    plenora::engine::FileKeyValueStore store(file);
    store.GetInt("isSoundActive", 1);
    store.GetString("lastTimeEnterGameToday", "0001-01-01");
    store.SetInt("LevelStartToday", store.GetInt("LevelStartToday") + 1);
  }
  // Corrupt files are kept under numbered names; each input starts without the last one's.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind("prefs.json.corrupt", 0) == 0) std::filesystem::remove(entry.path());
  const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
  plenora::engine::NotificationSchedule schedule;
  std::string error;
  plenora::engine::NotificationSchedule::TryFromJson(json, schedule, error);
  return 0;
}
