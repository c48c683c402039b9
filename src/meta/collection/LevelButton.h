#pragma once
// One level on the map: its number, its lock, a "continue" note for a level in progress, a video
// mark for rewarded levels and, once the level is finished, its picture. Pictures are held only
// while the button is near the screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/pool/PoolingObject.h"
#include "engine/core/Color.h"
#include "engine/platform/assets/AssetHandle.h"
#include "engine/ui/UiAction.h"
#include "frame/session/RunningGame.h"

namespace plenora {

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

class PuzzlePreset;
class UIPuzzleIconRenderer;
struct LevelConfig;

class LevelButton : public PoolingObject {
 public:
  // Only one level switch at a time: released once the level's playground is up.
  static bool& isLevelTransitionAvailable() { return RunningGame::Current().isLevelTransitionAvailable; }  // state: frame/session/RunningGame.h
  // A tap that goes on into a level (the map keeps its scroll position).
  static engine::UiAction& OnButtonClickEnterGame() { return RunningGame::Current().levelButtonEnterGame; }  // state: frame/session/RunningGame.h

  engine::Button* button = nullptr;  // the one on the button's node when not set
  UIPuzzleIconRenderer* iconRenderer = nullptr;
  engine::Text* numberLabel = nullptr;
  engine::Node* openRoot = nullptr;
  engine::Node* closedRoot = nullptr;
  engine::Node* incompleteRoot = nullptr;
  engine::Node* contentRoot = nullptr;
  engine::Node* videoIconRoot = nullptr;
  engine::Node* premiumIconRoot = nullptr;
  engine::Node* continueLabel = nullptr;
  engine::Color defaultColor = engine::Color::White();
  engine::Color videoColor = engine::Color::White();
  float visibilityOffset = 400.0f;  // how far beyond the screen pictures are kept, in local units

  bool isUnlocked = false;

  LevelConfig* Config() const { return config_; }
  int Number() const { return number_; }
  const std::shared_ptr<const plenora::PuzzlePreset>& PuzzlePreset() const { return puzzlePreset_; }

  // False (logged) for a level that the build has no preset for.
  bool Initialize(LevelConfig& config, int levelNumber, bool isUnlocked);
  // The same level, number and lock as `other` (the tutorial pointer's copy).
  bool Initialize(const LevelButton& other);

  template <class C>
  void AddOnClickListener(C* target, void (C::*method)()) {
    OnClick.AddListener(target, method);
  }
  template <class C>
  void RemoveOnClickListener(C* target, void (C::*method)()) {
    OnClick.RemoveListener(target, method);
  }

  void SwitchToLevel();
  void ShowIconRenderer();
  void HideIconRenderer();
  // Keeps the picture only while the button, grown by visibilityOffset, overlaps the screen.
  void CheckVisibility();
  bool IsNearScreen() const;

  void OnRelease() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate(float deltaTime) override;
  void OnDestroy() override;

 private:
  void Button_OnClick();
  bool QualifiesForPicture() const;
  void RequestPicture();
  void LoadJsonPicture();
  void OnPictureLoaded(std::uint64_t taskID);
  void ReleasePicture();

  engine::UiAction OnClick;
  LevelConfig* config_ = nullptr;
  int number_ = 0;
  std::shared_ptr<const plenora::PuzzlePreset> puzzlePreset_;
  engine::AssetHandle<std::string> load_;        // preset.json, when no usable preset.bin is beside it
  engine::AssetHandle<std::vector<std::uint8_t>> binaryLoad_;
  std::uint64_t taskID_ = 0;
};

}  // namespace plenora
