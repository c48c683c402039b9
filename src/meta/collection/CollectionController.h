#pragma once
// The level map: a recycling list of the progression's blocks. On every arrival it decides
// whether to offer the rewarded level that follows the last one played, keeps its scroll
// position for the run, and points a first-time player at the next level.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiAction.h"
#include "frame/session/RunningGame.h"

namespace plenora {

namespace engine {
class Node;
class ScrollList;
}  // namespace engine

class CollectionTutorialView;
class LevelsBlockView;
struct LevelConfig;

class CollectionController : public engine::Component {
 public:
  // 1 is the top, 0 the bottom; kept for the life of the process.
  static float& scrollPosition() { return RunningGame::Current().scrollPosition; }  // state: frame/session/RunningGame.h
  static engine::UiAction& OnMoveFinished() { return RunningGame::Current().collectionMoveFinished; }  // state: frame/session/RunningGame.h

  engine::ScrollList* scroll = nullptr;
  std::string blockTemplate;
  std::string tutorialTemplate;
  std::vector<LevelsBlockView*> blocksViews;
  CollectionTutorialView* tutorialView = nullptr;
  engine::Node* canvas = nullptr;  // where the tutorial pointer goes
  bool isInitialized = false;

  void Initialize();
  void SaveScrollPosition();
  // Puts the map at the stored scroll position.
  void Move();
  float NormalizedScrollPosition() const;

  // The rewarded level to offer on arrival: the level right after the last one entered from the
  // map, in the same block, when it is rewarded, the offer is switched on and a video is ready.
  static LevelConfig* RewardedLevelToOffer();
  // The first level of the progression not yet finished (levels behind a video aside): the one
  // the first-visit pointer shows.
  static const LevelConfig* NextLevelToPlay();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;

 private:
  void FillBlocks();
  void CollectBlockViews();
  void OfferRewardedLevel();
  void ShowTutorial();

  bool movePending_ = false;
  float lastScroll_ = -1.0f;
};

}  // namespace plenora
