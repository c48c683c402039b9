#pragma once
// The developer panel's window: a tab per subject (player, levels, clock, console, ...) drawn
// with Dear ImGui each frame while the panel is shown.
#include <array>
#include <string>
#include <vector>

#include "devtools/DevActions.h"
#include "devtools/DevConsole.h"
#include "devtools/DevEventLog.h"

namespace plenora::engine {
class Backend;
}

namespace plenora::devtools {

class DevPanel {
 public:
  explicit DevPanel(engine::Backend* backend = nullptr) : backend_(backend) {}
  // The widgets of one frame.
  void Build();

 private:
  void PlayerTab();
  void LevelsTab();
  void ClockTab();
  void ConsoleTab();
  void RemoteTab();
  void AdsTab();
  void PerformanceTab();
  void EventsTab();
  void Sample();
  void Report(const DevResult& result);

  engine::Backend* backend_;
  DevConsole console_;
  DevEventLog events_;
  std::string eventFilter_;
  std::string remoteFilter_, remoteKey_, remoteValue_;
  std::vector<std::string> analyticsTail_;
  int framesSinceTail_ = 0;
  static constexpr int kSamples = 240;  // four seconds of frames
  std::array<float, kSamples> updateMs_{}, drawMs_{};
  int sample_ = 0;
  std::string consoleLine_;
  std::string levelId_;
  std::string day_;
  std::string now_;
  std::string style_;
  std::string tutorial_;
  std::string status_;
  bool statusOk_ = true;
};

}  // namespace plenora::devtools
