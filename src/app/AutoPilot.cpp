#include "app/AutoPilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "frame/director/Director.h"
#include "engine/core/Scenes.h"
#include "meta/challenge/ChallengeRemote.h"
#include "meta/challenge/UIChallengeCell.h"
#include "meta/collection/LevelButton.h"
#include "meta/collection/UIBottomOverlayScreen.h"
#include "frame/ui/buttons/ToggleButton.h"
#include "progress/Inventory.h"
#include "puzzle/content/LevelConfig.h"
#include "tutorials/view/TutorialHand.h"

namespace plenora {
namespace {

// The buttons that move a player on, most wanted first: leave the finished level, take the
// reward as it is, go on past the rank view, play an offered level, close a notice, open the
// calendar; in the gift screens open a chest, watch a video for keys or the gift, take the gift,
// or decline.
constexpr std::array<std::string_view, 13> kButtonNames = {
    "NextLevelButton", "FreeButton",  "CancelButton",    "NextButton",      "SkipAdButton",
    "WatchButton",     "CloseButton", "ChallengeButton", "ChestButton",     "KeysVideoButton",
    "GiftVideoButton", "GotItButton", "NoThanksButton"};

bool IsVideo(std::string_view name) { return name == "KeysVideoButton" || name == "GiftVideoButton"; }

// A chest tap without a key is ignored by the room, so the pilot waits for the video instead.
bool Wanted(std::string_view name, const engine::Node* canvas, const engine::Node* videoWatchedOn) {
  if (name == "ChestButton") return Director::Inventory() && Director::Inventory()->Keys() > 0;
  if (IsVideo(name)) return canvas != videoWatchedOn;
  return true;
}

int Rank(std::string_view name) {
  const auto found = std::find(kButtonNames.begin(), kButtonNames.end(), name);
  return found == kButtonNames.end() ? -1 : static_cast<int>(found - kButtonNames.begin());
}

// The centre of `node` on the screen (it may lie outside it).
std::optional<engine::Vec2> ScreenCentre(engine::Node& node, const engine::Canvas& canvas) {
  const engine::Rect rect = node.Transform().GetRect();
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  return canvas.WorldToScreen(node.Transform().TransformPoint(rect.Center()));
}

bool OnScreen(engine::Vec2 point) {
  const engine::PixelSize size = engine::Input::Current().ScreenSize();
  return point.x >= 0 && point.y >= 0 && point.x < size.width && point.y < size.height;
}

// The centre of `node` on the screen, when a tap there reaches the node itself (nothing drawn
// above it catches the touch).
std::optional<engine::Vec2> TappablePoint(engine::Node& node, const engine::Canvas& canvas) {
  const std::optional<engine::Vec2> screen = ScreenCentre(node, canvas);
  if (!screen || !OnScreen(*screen)) return std::nullopt;
  const engine::RaycastResult hit = engine::Raycaster::RaycastTop(*screen);
  if (!hit.node || !hit.interactable || !hit.node->IsChildOf(&node)) return std::nullopt;
  return screen;
}

std::vector<engine::Canvas*> CanvasesTopmostFirst() {
  std::vector<engine::Canvas*> canvases = engine::Canvas::RootCanvasesInDrawOrder();
  std::reverse(canvases.begin(), canvases.end());
  return canvases;
}

std::optional<AutoPilot::Target> FindScreenButton(const engine::Node* videoWatchedOn) {
  std::optional<AutoPilot::Target> best;
  int bestRank = -1;
  for (engine::Canvas* canvas : CanvasesTopmostFirst()) {
    for (engine::Button* button : canvas->GetNode()->GetComponentsInChildren<engine::Button>()) {
      const std::string& name = button->GetNode()->Name();
      const int rank = Rank(name);
      if (rank < 0 || (bestRank >= 0 && rank >= bestRank) || !button->IsInteractable()) continue;
      if (!Wanted(name, canvas->GetNode(), videoWatchedOn)) continue;
      if (auto point = TappablePoint(*button->GetNode(), *canvas)) {
        best = AutoPilot::Target{name, *point, true, {}, IsVideo(name) ? canvas->GetNode() : nullptr};
        bestRank = rank;
      }
    }
  }
  return best;
}

// A button a tutorial hand points at (the hint button of the hint tutorial, say): the hand lets
// touches through, so a tap where it points reaches the button.
std::optional<AutoPilot::Target> FindPointedButton() {
  for (engine::Canvas* canvas : CanvasesTopmostFirst()) {
    for (TutorialHand* hand : canvas->GetNode()->GetComponentsInChildren<TutorialHand>()) {
      if (hand->State() != HandState::Shown || hand->IsMovementEnabled()) continue;
      const engine::Vec2 point = canvas->WorldToScreen(hand->Transform().WorldPosition());
      if (!OnScreen(point)) continue;
      const engine::RaycastResult hit = engine::Raycaster::RaycastTop(point);
      engine::Button* button = hit.node ? hit.node->GetComponentInParent<engine::Button>() : nullptr;
      if (!button || !hit.interactable || !button->IsInteractable()) continue;
      return AutoPilot::Target{"the " + button->GetNode()->Name() + " a tutorial points at", point, true, {}};
    }
  }
  return std::nullopt;
}

// A drag from the middle of the screen that brings `away` (a screen point) toward it.
std::optional<AutoPilot::Target> DragToward(const std::string& what, engine::Vec2 away) {
  const engine::PixelSize size = engine::Input::Current().ScreenSize();
  const engine::Vec2 centre{size.width * 0.5f, size.height * 0.5f};
  // Screen y grows downwards: a target below the screen needs the finger to move up.
  const float reach = size.height * 0.35f;
  const float dy = std::clamp(centre.y - away.y, -reach, reach);
  if (std::abs(dy) < 1.0f) return std::nullopt;
  return AutoPilot::Target{"drag " + what, centre, false, {0, dy}};
}

// The map's next level: the unlocked, shown, unfinished level of the lowest number. Its button
// (or the tutorial pointer's copy over it) is tapped when it is on the screen; otherwise the map
// is dragged toward it.
std::optional<AutoPilot::Target> FindNextLevel() {
  const Inventory* inventory = Director::Inventory();
  // The map's buttons stay in place under the daily tab, whose calendar a drag would move.
  if (!inventory || !LevelButton::isLevelTransitionAvailable() || !UIBottomOverlayScreen::isCollection())
    return std::nullopt;
  struct Candidate {
    LevelButton* button;
    engine::Canvas* canvas;
  };
  std::vector<Candidate> candidates;
  bool allBuiltDone = true;  // every level button built so far is finished
  bool anyBuilt = false;
  for (engine::Canvas* canvas : CanvasesTopmostFirst())
    for (LevelButton* button : canvas->GetNode()->GetComponentsInChildren<LevelButton>()) {
      if (!button->Config()) continue;
      anyBuilt = true;
      const bool done = inventory->IsLevelComplete(button->Config()->id);
      allBuiltDone = allBuiltDone && done;
      if (button->isUnlocked && !done) candidates.push_back({button, canvas});
    }
  if (candidates.empty()) {
    // The map builds only the blocks near the view; a returning player's map opens at the top,
    // over finished blocks, so the next level lies further down.
    if (!anyBuilt || !allBuiltDone) return std::nullopt;
    const float below = 2.0f * static_cast<float>(engine::Input::Current().ScreenSize().height);
    return DragToward("the map past the finished pictures", {0, below});
  }
  const int next = std::min_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
                     return a.button->Number() < b.button->Number();
                   })->button->Number();
  std::optional<engine::Vec2> away;
  for (const Candidate& c : candidates) {
    if (c.button->Number() != next) continue;
    const std::string what = "level " + std::to_string(next);
    if (auto point = TappablePoint(*c.button->GetNode(), *c.canvas)) return AutoPilot::Target{what, *point, true, {}};
    if (!away) away = ScreenCentre(*c.button->GetNode(), *c.canvas);
  }
  if (!away) return std::nullopt;
  return DragToward("the map toward level " + std::to_string(next), *away);
}

std::optional<AutoPilot::Target> Tap(const std::string& what, engine::Node& node) {
  engine::Canvas* canvas = node.GetComponentInParent<engine::Canvas>();
  if (!canvas) return std::nullopt;
  if (auto point = TappablePoint(node, *canvas->RootCanvas())) return AutoPilot::Target{what, *point, true, {}};
  return std::nullopt;
}

// Once the calendar is open, today's picture comes first: the daily tab, then today's cell
// (paying for it when it asks). With today's picture done the map's tab comes back.
struct DailyStep {
  bool handled = false;  // the calendar decides the next step, even if that is to wait
  std::optional<AutoPilot::Target> target;
};

DailyStep FindDailyStep() {
  const Inventory* inventory = Director::Inventory();
  engine::Scene scene = engine::Scenes::Find("Collection");
  if (!inventory || !inventory->IsChallengeUnlocked() || !scene || !LevelButton::isLevelTransitionAvailable()) return {};
  auto* overlay = scene.Root()->GetComponentInChildren<UIBottomOverlayScreen>();
  if (!overlay || !overlay->challengeToggle || !overlay->collectionToggle) return {};
  const auto today = FindTodaysPicture(challenge_remote::Challenges(), challenge_remote::Now(),
                                       inventory->FirstTimeOpenChallengeDate(), challenge_remote::TutorialLevelId());
  const bool wanted = today && !inventory->IsLevelComplete(today->levelId);
  const bool dailyShown = !UIBottomOverlayScreen::isCollection();
  if (!wanted) {
    if (!dailyShown) return {};
    return {true, Tap("the map tab", *overlay->collectionToggle->GetNode())};
  }
  if (!dailyShown) return {true, Tap("the daily tab", *overlay->challengeToggle->GetNode())};
  for (UIChallengeCell* cell : scene.Root()->GetComponentsInChildren<UIChallengeCell>()) {
    if (cell->Challenge() != today->challenge || cell->Index() != today->day) continue;
    const std::string what = "today's picture " + cell->MLevelId();
    if (cell->cellState == UIChallengeCellState::LockedByCurrency && cell->unlockByCureencyButton)
      return {true, Tap("pay for " + what, *cell->unlockByCureencyButton->GetNode())};
    if (auto tap = Tap(what, *cell->GetNode())) return {true, tap};
    // Scrolled away, or under the cup bar: the calendar is dragged toward it.
    engine::Canvas* canvas = cell->GetNode()->GetComponentInParent<engine::Canvas>();
    const auto away = canvas ? ScreenCentre(*cell->GetNode(), *canvas->RootCanvas()) : std::nullopt;
    return {true, away ? DragToward("the calendar toward " + what, *away) : std::nullopt};
  }
  // Its month was recycled away; today's month is the newest, at the top.
  const float above = -static_cast<float>(engine::Input::Current().ScreenSize().height);
  return {true, DragToward("the calendar toward today", {0, above})};
}

}  // namespace

std::optional<AutoPilot::Target> AutoPilot::FindTarget(const engine::Node* videoWatchedOn) {
  if (auto button = FindScreenButton(videoWatchedOn)) return button;
  const DailyStep daily = FindDailyStep();
  if (daily.handled) return daily.target;
  if (auto pointed = FindPointedButton()) return pointed;
  return FindNextLevel();
}

void AutoPilot::Update(float) {
  if (!steps_.empty()) return;
  const std::optional<Target> target = FindTarget(videoWatchedOn_.Get());
  const bool same = target && pending_ && target->what == pending_->what && target->tap == pending_->tap &&
                    (target->point - pending_->point).Length() <= 2.0f;
  if (!same) {
    // A new target, or one still moving in: wait until it has settled.
    pending_ = target;
    settled_ = 0.0f;
    return;
  }
  settled_ += engine::Engine::Current()->UnscaledDeltaTime();  // screens also run over a paused game
  if (settled_ < settleSeconds) return;
  Queue(*pending_);
  if (pending_->screen) videoWatchedOn_ = pending_->screen;
  pending_.reset();
  settled_ = 0.0f;
}

void AutoPilot::Queue(const Target& target) {
  engine::Log::Info("autoplay: " + (target.tap ? "tap " : std::string()) + target.what);
  steps_.push_back({Touch::Down, target.point});
  if (!target.tap) {
    // A slow drag, held still before the lift, so the map stops where the finger stops.
    constexpr int kDragFrames = 20;
    constexpr int kHoldFrames = 8;
    for (int i = 1; i <= kDragFrames; ++i)
      steps_.push_back({Touch::Move, target.point + target.drag * (static_cast<float>(i) / kDragFrames)});
    for (int i = 0; i < kHoldFrames; ++i) steps_.push_back({Touch::Move, target.point + target.drag});
  }
  steps_.push_back({Touch::Up, steps_.back().point});
}

void AutoPilot::Feed(engine::InputState& state) {
  if (steps_.empty()) return;
  const Step step = steps_.front();
  steps_.pop_front();
  switch (step.touch) {
    case Touch::Down:
      state.TouchDown(0, step.point);
      return;
    case Touch::Move:
      state.TouchMove(0, step.point);
      return;
    case Touch::Up:
      state.TouchUp(0, step.point);
      return;
  }
}

}  // namespace plenora
