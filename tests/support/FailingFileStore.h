#pragma once
// The disk, with the faults a test asks for: reads of one file refused (as for a file the
// player may not read, which root could read anyway), and writes that stop succeeding after a
// number of them (a disk that fills, or one mounted read-only).
#include <atomic>
#include <string>

#include "engine/platform/storage/IFileStore.h"

namespace plenora::testing {

class FailingFileStore : public engine::IFileStore {
 public:
  std::string refuseReadOf;           // a file name; its reads fail with `readError`
  std::string readError = "Permission denied";
  std::atomic<int> writesLeft{-1};    // -1: every write succeeds; 0: every write fails
  std::string writeError = "No space left on device";

  engine::ReadOutcome Read(const std::filesystem::path& path, std::string& content, std::string& error) override {
    if (!refuseReadOf.empty() && path.filename() == refuseReadOf) {
      error = "cannot open " + path.string() + ": " + readError;
      return engine::ReadOutcome::Failed;
    }
    return disk_.Read(path, content, error);
  }

  bool Replace(const std::filesystem::path& path, std::string_view content, std::string& error) override {
    int left = writesLeft.load();
    while (left > 0 && !writesLeft.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 0) {
      error = "cannot replace " + path.string() + ": write " + path.filename().string() + ".tmp: " + writeError;
      return false;
    }
    return disk_.Replace(path, content, error);
  }

 private:
  engine::DiskFileStore disk_;
};

}  // namespace plenora::testing
