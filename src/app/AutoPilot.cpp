#include "app/AutoPilot.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"

namespace plenora {
namespace {

// The buttons that move a player on, most wanted first: leave the finished level, take the
// reward as it is, go on past the rank view, close a notice.
constexpr std::array<std::string_view, 6> kButtonNames = {"NextLevelButton", "FreeButton", "CancelButton",
                                                          "NextButton",      "SkipAdButton", "CloseButton"};

int Rank(std::string_view name) {
  const auto found = std::find(kButtonNames.begin(), kButtonNames.end(), name);
  return found == kButtonNames.end() ? -1 : static_cast<int>(found - kButtonNames.begin());
}

// The centre of `node` on the screen, when a tap there reaches the node itself (nothing drawn
// above it catches the touch).
std::optional<engine::Vec2> TappablePoint(engine::Node& node, const engine::Canvas& canvas) {
  const engine::Rect rect = node.Transform().GetRect();
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  const engine::Vec2 screen = canvas.WorldToScreen(node.Transform().TransformPoint(rect.Center()));
  const engine::PixelSize size = engine::Input::Current().ScreenSize();
  if (screen.x < 0 || screen.y < 0 || screen.x >= size.width || screen.y >= size.height) return std::nullopt;
  const engine::RaycastResult hit = engine::Raycaster::RaycastTop(screen);
  if (!hit.node || !hit.interactable || !hit.node->IsChildOf(&node)) return std::nullopt;
  return screen;
}

}  // namespace

std::optional<engine::Vec2> AutoPilot::FindTarget(std::string& what) {
  std::vector<engine::Canvas*> canvases = engine::Canvas::RootCanvasesInDrawOrder();
  std::reverse(canvases.begin(), canvases.end());  // topmost first
  int bestRank = -1;
  std::optional<engine::Vec2> best;
  for (engine::Canvas* canvas : canvases) {
    for (engine::Button* button : canvas->GetNode()->GetComponentsInChildren<engine::Button>()) {
      const int rank = Rank(button->GetNode()->Name());
      if (rank < 0 || (bestRank >= 0 && rank >= bestRank) || !button->IsInteractable()) continue;
      if (auto point = TappablePoint(*button->GetNode(), *canvas)) {
        best = point;
        bestRank = rank;
        what = button->GetNode()->Name();
      }
    }
  }
  return best;
}

void AutoPilot::Update(float) {
  if (touch_ != Touch::None) return;
  std::string what;
  const std::optional<engine::Vec2> point = FindTarget(what);
  if (!point || what != target_ || (*point - point_).Length() > 2.0f) {
    // A new target, or one still moving in: wait until it has settled.
    target_ = point ? what : std::string();
    point_ = point.value_or(engine::Vec2{});
    settled_ = 0.0f;
    return;
  }
  settled_ += engine::Engine::Current()->UnscaledDeltaTime();  // screens also run over a paused game
  if (settled_ < settleSeconds) return;
  engine::Log::Info("autoplay: tap " + target_);
  touch_ = Touch::Down;
  settled_ = 0.0f;
  target_.clear();
}

void AutoPilot::Feed(engine::InputState& state) {
  switch (touch_) {
    case Touch::None:
      return;
    case Touch::Down:
      state.TouchDown(0, point_);
      touch_ = Touch::Up;
      return;
    case Touch::Up:
      state.TouchUp(0, point_);
      touch_ = Touch::None;
      return;
  }
}

}  // namespace plenora
