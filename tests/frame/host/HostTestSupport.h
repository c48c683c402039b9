#pragma once
// A fresh host per test: settings given by the test (logging mask, initializers), a scripted
// clock for the task scheduler, and a loop that pumps the main thread until a task ends.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include <unistd.h>

#include "engine/task/TaskScheduler.h"
#include "frame/host/AppHostSettings.h"
#include "services/host/AppHost.h"

namespace plenora::testing {

inline std::shared_ptr<AppHostSettings> SettingsWithMask(std::int32_t mask) {
  auto settings = std::make_shared<AppHostSettings>();
  settings->debugLoggingMask = mask;
  return settings;
}

// Moves the scheduler's clocks forward and runs one "resume tasks" step.
inline void Advance(double seconds) {
  static double now = 0;
  now += seconds;
  engine::TaskScheduler::Main().SetClock(now, now);
  engine::TaskScheduler::Main().ResumeDue();
}

// Pumps the main thread in real time until `done` holds; answers false after `limit`.
template <class Done>
bool PumpUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Advance(0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppHost::Reset();
    AppHostSettings::Use(SettingsWithMask(-1));
  }
  void TearDown() override {
    AppHost::Reset();
    AppHostSettings::Use(SettingsWithMask(0));
  }
};

// A data folder of its own for one test.
class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("plenora-host-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
};

}  // namespace plenora::testing
