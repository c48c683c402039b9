#pragma once
// A rank badge: the icon, name and progress toward the next rank of the player's experience.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

class ProgressBarStrecthRect;
struct UserRank;

class UserRankView : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::Text* nameLabel = nullptr;
  engine::Text* progressLabel = nullptr;
  ProgressBarStrecthRect* progressBar = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  std::string iconsResourcesFormat = "{0}";  // asset address of an icon from its iconName
  engine::Node* flareRect = nullptr;
  engine::Node* flarePoint = nullptr;
  float flareSlideDuration = 0.25f;
  engine::Vec2 flareStartPosition;
  engine::Vec2 flareEndPosition;
  bool isUseCustomPercent = false;

  // Icon, name and (unless a caller set it) the bar, from the stored experience.
  void OnUpdatedRank();
  void UpdateIcon();
  void SetProgressValue(float percent);
  void SetAlpha(float alpha);
  float GetProgressPercent() const;
  void ShowFlare(std::function<void()> onCompleted);

  // The rank of the stored experience total; null outside a running game.
  static const UserRank* CurrentRank();
  // "13%": the floor of the share in percent.
  static std::string PercentText(float value);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowPercent(float value);
  std::string loadedIconName_;
  bool hasLoadedIcon_ = false;
  int barListener_ = 0;
};

}  // namespace plenora
