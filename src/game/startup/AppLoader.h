#pragma once
// The start-up component of the loading scene. Created: configures the Director (bus, gameplay
// container, save file, styles). When the loading emblem has been seen once, it runs the start
// sequence: the host's services, the Director's managers, the saved switches, first-launch and
// start-up analytics, and the first playground. A failing step stops the sequence, is logged,
// and the loading scene says so to the player instead of freezing; a few seconds later the game
// ends with a failed exit code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "frame/director/GlobalSettings.h"

namespace plenora::engine {
class Text;
}

namespace plenora {

class AppLoader : public engine::Component {
 public:
  AppLoader(GlobalSettings globalSettings, std::vector<std::string> essentialTemplates = {})
      : globalSettings_(std::move(globalSettings)), essentialTemplates_(std::move(essentialTemplates)) {}

  // Where the loading scene shows a start failure.
  void SetStatusLabel(engine::Text* label) { status_ = label; }
  // Called by the loading animation once the player has seen it.
  void Animator_OnReadyToLoadApp();
  // The first playground is entered another way (tests, the --level option): called with the
  // unload of the loading scene as its completion.
  using FirstPlayground = std::function<void(std::function<void(bool)> onEntered)>;
  void SetFirstPlayground(FirstPlayground enter) { firstPlayground_ = std::move(enter); }

  bool IsStarted() const { return started_; }
  bool HasFailed() const { return failed_; }

 protected:
  void Awake() override;

 private:
  engine::Task<void> Load();
  void CreateEssentialObjects();
  static void HandleFirstLaunch();
  static void HandleStartupAnalytics();
  void LoadInitialPlayground();
  void ShowFailure(const std::string& reason);
  static engine::Task<void> QuitAfterMessage();
  static constexpr double kFailureMessageSeconds = 5.0;

  GlobalSettings globalSettings_;
  std::vector<std::string> essentialTemplates_;
  engine::Text* status_ = nullptr;
  FirstPlayground firstPlayground_;
  bool started_ = false;
  bool failed_ = false;
};

}  // namespace plenora
