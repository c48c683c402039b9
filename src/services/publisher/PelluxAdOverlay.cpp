/*
 * Draws ads as nodes under the engine's kept root, so they are not tied to one scene. Open builds
 * a full-screen overlay and hands it the duration and the callback; Update counts down and
 * destroys the node at zero, and OnDestroy then calls back. The banner is a separate node with no
 * timer, tracked by a file-level handle and removed by CloseBanner.
 */
#include "services/publisher/PelluxAdOverlay.h"

#include <cmath>

#include "engine/core/Build.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace plenora {
namespace {
using engine::Build;
using engine::Color;
using engine::Text;

constexpr int kOverlayDepth = 10000;  // above every screen and loader
engine::Handle<engine::Node> banner;

void Label(Build& b, const std::string& text, float size, Color color) {
  b.With<Text>([&](Text& t) {
    t.SetText(text);
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(Text::HorizontalAlign::Center, Text::VerticalAlign::Middle);
  });
}
}  // namespace

bool PelluxAdOverlay::Open(const std::string& title, float duration, std::function<void()> onClosed) {
  auto* engineNow = engine::Engine::Current();
  // On false the callback has not been stored and will not be called from here, so the caller must
  // answer it.
  if (!engineNow) return false;
  auto* node = engineNow->KeptRoot()->CreateChild("PelluxAdOverlay");
  PelluxAdOverlay* overlay = nullptr;
  // The component has to be added before the Countdown child, whose builder writes through the
  // overlay pointer.
  Build(*node)
      .With<engine::Canvas>([](engine::Canvas& c) { c.SetCameraDepth(kOverlayDepth); })
      .With<PelluxAdOverlay>([&](PelluxAdOverlay& o) { overlay = &o; })
      .Child("Dim", [](Build& b) { b.Stretch().With<engine::Image>([](engine::Image& i) { i.SetColor({0.08f, 0.09f, 0.12f, 0.92f}); }); })
      .Child("Title", [&](Build& b) { b.Anchor({0.5f, 0.5f}).Size({900, 140}).Position({0, 80}); Label(b, title, 64, Color::White()); })
      .Child("Countdown", [&](Build& b) {
        b.Anchor({0.5f, 0.5f}).Size({900, 100}).Position({0, -60});
        Label(b, "", 44, Color::FromHex("#C9CED6"));
        b.Ref(overlay->countdown_);
      });
  overlay->remaining_ = duration;
  overlay->onClosed_ = std::move(onClosed);
  return true;
}

void PelluxAdOverlay::OpenBanner() {
  auto* engineNow = engine::Engine::Current();
  // At most one strip exists at a time; a second call while it is alive changes nothing.
  if (!engineNow || banner.IsAlive()) return;
  auto* node = engineNow->KeptRoot()->CreateChild("PelluxBanner");
  // One step below the overlay's depth, so a full-screen ad covers the banner.
  Build(*node)
      .With<engine::Canvas>([](engine::Canvas& c) { c.SetCameraDepth(kOverlayDepth - 1); })
      .Child("Strip", [](Build& b) {
        // Anchored to both bottom corners, so the strip spans the full width and is 150 high.
        b.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size({0, 150}).With<engine::Image>([](engine::Image& i) {
          i.SetColor(Color::FromHex("#2E3440"));
          i.SetRaycastTarget(false);
        });
        b.Child("Label", [](Build& l) { l.Stretch(); Label(l, "Advertisement", 40, Color::FromHex("#D8DEE9")); });
      });
  banner = engine::Handle<engine::Node>(node);
}

void PelluxAdOverlay::CloseBanner() {
  if (auto* node = banner.Get()) engine::Destroy(node);
  banner = {};
}

void PelluxAdOverlay::Update(float) {
  // Unscaled: an ad keeps its length whatever the game's time scale.
  remaining_ -= engine::Engine::Current()->UnscaledDeltaTime();
  // Rounded up, so 1.2 seconds left reads "closes in 2" and 0 appears only once the time is up.
  // The clamp keeps a last overshooting frame from giving a negative number.
  if (countdown_) countdown_->SetText("closes in " + std::to_string(static_cast<int>(std::ceil(std::max(0.0f, remaining_)))));
  if (remaining_ <= 0) engine::Destroy(GetNode());
}

void PelluxAdOverlay::OnDestroy() {
  // Closing by any road (time, a scene change, the engine ending) answers the caller once.
  if (auto done = std::move(onClosed_)) {
    // A moved-from std::function has an unspecified state, so it is emptied explicitly before the
    // callback runs.
    onClosed_ = nullptr;
    done();
  }
}

}  // namespace plenora
