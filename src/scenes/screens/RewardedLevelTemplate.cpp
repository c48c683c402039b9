/*
 * Builds the rewarded-level offer under a root node and ties it to the UIRewardedLevelScreen
 * component it adds there. The component comes first, because the helpers for the picture, the
 * reward and the watch button store pointers to what they build in its fields. The level picture
 * starts inactive beside a placeholder and the reward text starts empty, so both wait for later
 * code to fill them. Clicks on the watch button and the cross go to the component's own methods.
 */
#include "scenes/screens/RewardedLevelTemplate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "meta/rewarded/LevelIconGlare.h"
#include "meta/rewarded/UIRewardedLevelScreen.h"
#include "scenes/rewards/FacetShape.h"
#include "scenes/screens/ScreensLook.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/Shapes.h"
#include "scenes/ui/UIPalette.h"
#include "scenes/ui/Styling.h"

namespace plenora::screens_templates {

using engine::Build;
using engine::Color;
using engine::Vec2;
using shapes::Rounded;
using namespace ui_palette;
namespace look = screens_look;

namespace {

// Places the shape at `at` from the parent's centre. It ignores raycasts so that a shape laid on a
// button, such as the play triangle, leaves the touch to the button.
FacetShape* Shape(engine::Node& parent, const char* name, std::vector<Facet> facets, Color colour, Vec2 size, Vec2 at) {
  FacetShape* shape = nullptr;
  Build(parent, name).Anchor(Vec2::Half()).Size(size).Position(at).With<FacetShape>([&](FacetShape& s) {
    s.SetFacets(std::move(facets));
    s.SetColor(colour);
    s.SetRaycastTarget(false);
    shape = &s;
  });
  return shape;
}

// A four-pointed twinkle with a soft middle, white so that the particles tint it.
std::shared_ptr<engine::Texture> Sparkle() {
  // The static is filled on the first call and later calls share the same texture, so the pixel
  // loop runs once.
  static const std::shared_ptr<engine::Texture> sparkle = [] {
    constexpr int kSize = 32;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Distance from the middle on each axis, taken at pixel centres: x = 0 gives about 0.97
        // and x = 16 about 0.03, so the four quarters mirror each other.
        const float u = std::fabs((x + 0.5f) / kSize * 2 - 1), v = std::fabs((y + 0.5f) / kSize * 2 - 1);
        // A ray drops to zero 1/7 away from its axis, which makes it four pixels wide here, and
        // the other factor fades it towards the tip.
        const float rays = std::max(0.0f, 1 - u * 7) * (1 - v) + std::max(0.0f, 1 - v * 7) * (1 - u);
        const float glow = std::max(0.0f, 1 - std::sqrt(u * u + v * v) * 2.2f);
        // Near the middle rays and glow add up to about 2.4, so the sum is clamped before it is
        // scaled to a byte.
        pixels[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(std::clamp(rays + glow, 0.0f, 1.0f) * 255);
      }
    }
    return engine::Texture::FromRgba(kSize, kSize, std::move(pixels));
  }();
  return sparkle;
}

// Three triangles in the picture colours while the picture loads.
engine::Node& Placeholder(engine::Node& tile) {
  engine::Node& holder = *tile.CreateChild("Loader");
  Build(holder).Anchor(Vec2::Half()).Size({300, 260});
  Shape(holder, "Left", FacetShape::TriangleUp(), kTriangleA, {150, 130}, {-75, -65});
  Shape(holder, "Right", FacetShape::TriangleUp(), kTriangleB, {150, 130}, {75, -65});
  Shape(holder, "Top", FacetShape::TriangleUp(), kTriangleC, {150, 130}, {0, 65});
  return holder;
}

void Picture(engine::Node& card, UIRewardedLevelScreen& screen) {
  engine::Node& tile = Rounded(card, "PictureTile", {660, 660}, {0, 100}, look::kTile, 56.0f);
  screen.loaderImage = &Placeholder(tile);
  Build picture(tile, "LevelImage");
  // The level's picture (and its glare) load later: a style leaves them as drawn.
  picture.Anchor(Vec2::Half()).Size({560, 560}).Active(false).Add<KeepLook>().With<engine::Image>([&](engine::Image& i) {
    i.SetRaycastTarget(false);
    screen.levelImage = &i;
  });
  // A child of the picture, so it stays hidden as long as the picture's node is inactive.
  Build(picture.GetNode(), "Glare").Stretch().With<LevelIconGlare>([&](LevelIconGlare& g) { screen.levelGlare = &g; });
  Build(tile, "Stars").Anchor(Vec2::Half()).Size({560, 560}).With<engine::Particles>([&](engine::Particles& p) {
    p.rate = 5.0f;
    p.lifetime = 1.8f;
    p.speedMin = 60.0f;
    p.speedMax = 170.0f;
    p.gravity = {0, 0};
    p.startColor = look::kSparkle;
    // The same colour at zero alpha, so a sparkle fades out without changing its hue.
    p.endColor = look::kSparkle.WithAlpha(0.0f);
    p.startSize = 44.0f;
    p.endSize = 10.0f;
    p.SetTexture(Sparkle());
    screen.starsParticle = &p;
  });
}

void Reward(engine::Node& card, UIRewardedLevelScreen& screen) {
  engine::Node& pill = Rounded(card, "RewardPill", {560, 120}, {0, -330}, kQuiet, 60.0f);
  popup_parts::Label(pill, "Caption", "通关奖励", 44.0f, kMutedInk, {240, 100}, {-120, 0});
  Shape(pill, "Gem", FacetShape::Gem(), look::kGem, {72, 64}, {36, 2});
  // Left-aligned in a box that starts at x = 92 (182 - 90), so the number keeps 20 units from the
  // gem, whose right edge is at 72, however many digits it has.
  screen.rewardLabel = popup_parts::Label(pill, "Reward", "", 56.0f, kInk, {180, 100}, {182, 0});
  screen.rewardLabel->SetAlignment(engine::Text::HorizontalAlign::Left, engine::Text::VerticalAlign::Middle);
  screen.rewardLabelFormat = "+{0}";
}

void WatchButton(engine::Node& card, UIRewardedLevelScreen& screen) {
  // Under the button: seen only while no video is ready and the button is away.
  popup_parts::Label(card, "NoVideo", "视频还没准备好，请稍后再来", 42.0f, kMutedInk, {760, 160}, {0, -535});
  engine::Button* watch =
      popup_parts::BigButton(card, "WatchButton", "看视频 开始玩", look::kVideo, Color::White(), {640, 160}, {0, -535});
  engine::Node& node = *watch->GetNode();
  // The caption moves right to make room for the play triangle at -220. This relies on BigButton
  // having put a Text under the button, as the result is used unchecked.
  node.GetComponentInChildren<engine::Text>()->GetNode()->Transform().SetAnchoredPosition({40, 0});
  Shape(node, "Play", FacetShape::TriangleRight(), Color::White(), {46, 54}, {-220, 0});
  watch->OnClick().AddListener(&screen, &UIRewardedLevelScreen::OnButtonClick);
  screen.rvButton = watch;
}

}  // namespace

void BuildRewardedLevelScreen(engine::Node& root) {
  popup_parts::Canvas(root, 0);  // the stack sets the depth
  auto* screen = root.AddComponent<UIRewardedLevelScreen>();
  popup_parts::Backdrop(root);
  engine::Node& card = popup_parts::Card(root, {900, 1380});
  popup_parts::Label(card, "Title", "奖励关卡", 72.0f, kInk, {700, 110}, {0, 580});
  popup_parts::Label(card, "Subtitle", "看一段视频，就能画这幅特别的画", 42.0f, kMutedInk, {800, 70}, {0, 490});
  Picture(card, *screen);
  Reward(card, *screen);
  WatchButton(card, *screen);
  // The cross sits in the card's top right corner: 386 + 48 = 434 of the half width 450, and 624 +
  // 48 = 672 of the half height 690.
  engine::Button* close =
      popup_parts::BigButton(card, "CloseButton", "\xC3\x97", kQuiet, kMutedInk, {96, 96}, {386, 624});
  close->OnClick().AddListener(screen, &UIRewardedLevelScreen::Hide);

  screen->animator = popup_parts::ShowHideAnimator(root);
}

}  // namespace plenora::screens_templates
