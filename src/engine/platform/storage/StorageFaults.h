#pragma once
// Which files of player data cannot be written right now, and the one notice the player gets
// about it: play goes on in memory whatever the disk does, so the player must at least know.
// The notice is owed when the first file starts failing and is given once, to the listener
// there is or to the first one that comes (a failure at start comes before any screen); it is
// owed again only after every file has been written again. Main thread only.
#include <filesystem>
#include <functional>
#include <string>

namespace plenora::engine {

class StorageFaults {
 public:
  static constexpr const char* kNoticeText = "进度无法保存";

  // A write of `file` failed (logged once per run of failures) or was refused on purpose.
  static void Failed(const std::filesystem::path& file, const std::string& reason);
  // `file` was written again.
  static void Recovered(const std::filesystem::path& file);
  static bool IsFailing();
  static bool IsFailing(const std::filesystem::path& file);

  // Answers an id for RemoveNoticeListener. A notice owed already is given at once.
  static int AddNoticeListener(std::function<void()> listener);
  static void RemoveNoticeListener(int id);

  // Forgets every fault and listener (between tests).
  static void Reset();
};

}  // namespace plenora::engine
