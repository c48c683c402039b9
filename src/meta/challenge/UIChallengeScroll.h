#pragma once
// The calendar's list of months, newest on top, recycled month by month. The cup bar follows
// the month whose header is nearest above the checker line, and the list keeps its place for
// the run.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "frame/session/RunningGame.h"
#include "meta/collection/LevelsBlockView.h"

namespace plenora {

namespace engine {
class ScrollList;
}

class UIChallengeCells;
class UIChallengeCups;
struct DailyChallenge;

class UIChallengeScroll : public engine::Component {
 public:
  // 1 is the top, 0 the bottom; kept for the life of the process.
  static float& scrollPosition() { return RunningGame::Current().challengeScrollPosition; }  // state: frame/session/RunningGame.h

  engine::ScrollList* scroll = nullptr;
  float challengeCheckerYPosition = 420.0f;  // the checker line, in units below the list's top
  std::vector<UIChallengeCells*> cellsList;  // shown month blocks, top first
  UIChallengeCups* cups = nullptr;
  const DailyChallenge* lastCupsChallenge = nullptr;
  bool isInitialized = false;

  // `challenges` in settings order; the newest goes on top.
  void Initialize(UIChallengeCups* cupBar, const std::vector<const DailyChallenge*>& challenges,
                  const std::string& cellsTemplate);
  void Clear();
  void ResetLayout();
  // The month the cup bar describes now.
  const DailyChallenge* ChallengeInView();
  float NormalizedScrollPosition() const;

 protected:
  void Update(float deltaTime) override;

 private:
  void CollectCells();
  void FollowMonthInView();
  std::vector<const DailyChallenge*> months_;  // top first
  std::vector<int> cellCounts_;
  LevelsGrid grid_;
  bool placePending_ = false;
  float lastScroll_ = -1.0f;
};

}  // namespace plenora
