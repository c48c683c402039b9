// The chest room: the best reward on top, three keys, a grid of nine chests, and below them the
// tap hint, the video button for more keys and the no-thanks button.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClips.h"
#include "meta/chestroom/UIChestRoomGrid.h"
#include "meta/chestroom/UIChestRoomKey.h"
#include "meta/chestroom/UIChestRoomKeys.h"
#include "meta/chestroom/UIChestRoomRewardCell.h"
#include "meta/chestroom/UIChestRoomScreen.h"
#include "meta/chestroom/UIChestsRoomBestRewardView.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "scenes/complete/RewardIcons.h"
#include "scenes/gifts/GiftParts.h"
#include "scenes/gifts/GiftTemplates.h"
#include "scenes/rewards/RewardsParts.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/Shapes.h"
#include "scenes/ui/UIPalette.h"
#include "services/audio/ButtonFeedback.h"

namespace plenora::gift_templates {

namespace {
using engine::Build;
using engine::Color;
using engine::Vec2;
using namespace ui_palette;

// Chest() centres the columns with (column - 1), which suits three of them: they land at x = -300,
// 0 and 300. Another count here would also need a new offset there.
constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr Vec2 kChestSize{250, 230};
// The distance between chest centres, so the gap is the step less the chest: 300 - 250 = 50 across
// and 250 - 230 = 20 down. With kGridTop, the rows sit at y = 100, -150 and -400.
constexpr Vec2 kChestStep{300, 250};
constexpr float kGridTop = 100.0f;  // centre of the first row
constexpr float kKeySize = 110.0f;

// Lays out the card and leaves its view on the screen component. The node name "BestReward"
// matters, because the screen's "Show" clip finds the card by it.
void BestReward(engine::Node& root, UIChestRoomScreen& screen) {
  engine::Node& card = shapes::Rounded(root, "BestReward", {820, 230}, {0, 470}, kCard.WithAlpha(0.9f), 56.0f);
  card.AddComponent<engine::CanvasGroup>();
  popup_parts::Label(card, "Label", "最佳奖励藏在一个宝箱里", 40.0f, kMutedInk, {760, 60}, {0, 72});
  Build chest(card, "Chest");
  chest.Anchor(Vec2::Half()).Size({150, 130}).Position({-190, -28});
  reward_icons::Chest(chest.GetNode(), {150, 130});
  auto* view = card.AddComponent<UIChestsRoomBestRewardView>();
  // Both badges take the same spot beside the chest picture, which works because RewardBadge
  // builds them inactive. For each, the view gets the amount label as the result and the badge's
  // own node through the last argument.
  view->gemsLabel = gift_parts::RewardBadge(card, "Gems", true, 100.0f, {90, -28}, &view->gemsReward);
  view->hintsLabel = gift_parts::RewardBadge(card, "Hints", false, 100.0f, {90, -28}, &view->hintsReward);
  screen.bestRewardView = view;
}

// Stacks a golden key on a dark one and animates just the golden one, so the dark key stays
// visible as the empty slot. Indexes 0, 1 and 2 land at x = -150, 0 and 150 within the row.
UIChestRoomKey* Key(engine::Node& row, int index) {
  const std::string name = "Key" + std::to_string(index);
  Build key(row, name);
  key.Anchor(Vec2::Half()).Size({kKeySize, kKeySize}).Position({(index - 1) * (kKeySize + 40), 0});
  reward_icons::Key(key.GetNode(), "Dark", {}, kKeySize, false);
  engine::Node& golden = *reward_icons::Key(key.GetNode(), "Golden", {}, kKeySize, true)->GetNode();
  // Starts transparent, so the slot looks empty until "Show" is played.
  golden.AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
  auto* animator = key->AddComponent<engine::Animator>();
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, 0.25f, engine::Ease::OutQuad).On("Golden"))
      .Add(engine::clips::ScalePop(0.35f, 1.25f, 0.6f).On("Golden"));
  // The golden key shrinks from 1.3 to its normal size while it fades, so its scale is back at 1
  // for the next "Show".
  animator->Clip("Hide")
      .Add(engine::clips::Fade(0.0f, 0.3f, engine::Ease::InQuad).On("Golden"))
      .Add(engine::clips::Scale({1, 1}, 0.3f, engine::Ease::OutQuad, Vec2{1.3f, 1.3f}).On("Golden"));
  auto* component = key->AddComponent<UIChestRoomKey>();
  component->goldenImage = &golden;
  component->animator = animator;
  return component;
}

UIChestRoomKeys* Keys(engine::Node& root) {
  Build row(root, "Keys");
  // The width fits the keys exactly: 3 * 110 + 80 = 410, and the outer keys reach from -205 to
  // 205.
  row.Anchor(Vec2::Half()).Size({3 * kKeySize + 80, kKeySize}).Position({0, 280});
  auto* keys = row->AddComponent<UIChestRoomKeys>();
  // The list runs from left to right, in step with the names Key0 to Key2.
  for (int i = 0; i < 3; ++i) keys->keys.push_back(Key(row.GetNode(), i));
  return keys;
}

// Builds one chest and wires its cell. Children are added from back to front: the glow, the chest,
// the two badges, the sparks and the best mark.
UIChestRoomRewardCell* Chest(engine::Node& grid, int index) {
  // Indexes run row by row: 5 gives column 2 and row 1, so the chest sits at x = 300, y = 100 -
  // 250 = -150.
  const int column = index % kColumns, row = index / kColumns;
  // All the chests share this name, so tell them apart by their place in the grid's cells and not
  // by a lookup. The clear Image spans the whole button without being seen.
  Build chest(grid, "ChestButton");
  chest.Anchor(Vec2::Half())
      .Size(kChestSize)
      .Position({(column - 1) * kChestStep.x, kGridTop - row * kChestStep.y})
      .With<engine::Image>([](engine::Image& i) { i.SetColor(Color::Clear()); })
      .Add<engine::Button>()
      .Add<ButtonFeedback>();
  Build glow(chest.GetNode(), "Glow");
  glow.Anchor(Vec2::Half()).Size({230, 230});
  shapes::Rounded(glow, gift_parts::kGold.WithAlpha(0.35f), 110.0f);
  // Transparent until "Open" fades it in behind the chest.
  glow->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
  reward_icons::Chest(chest.GetNode(), {210, 190});

  auto* cell = chest->AddComponent<UIChestRoomRewardCell>();
  cell->gemsLabel = gift_parts::RewardBadge(chest.GetNode(), "Gems", true, 90.0f, {0, 10}, &cell->gemsReward);
  cell->hintsLabel = gift_parts::RewardBadge(chest.GetNode(), "Hints", false, 90.0f, {0, 10}, &cell->hintsReward);
  cell->openParticles = gift_parts::Sparks(chest.GetNode(), "Sparks", {0, 20}, 650.0f);
  engine::Node& mark = shapes::Rounded(chest.GetNode(), "BestMark", {170, 56}, {0, -92}, gift_parts::kGold, 26.0f);
  popup_parts::Label(mark, "Label", "最佳", 36.0f, Color::White(), {170, 56}, {0, 0});
  // Off from the start; the cell holds the node in bestMark to turn it on.
  mark.SetActive(false);
  cell->bestMark = &mark;

  // The clips below find "Box" and "Box/Lid" by path, and those nodes have to come from
  // reward_icons::Chest. The pause that ends the idle sway depends on the index: 0.4 s for chest 0
  // and 0.85 s for chest 3, so their loops last 2.8 s and 3.25 s and neighbours drift out of step.
  auto* animator = chest->AddComponent<engine::Animator>();
  // A slow sway about the chest's own centre, so that a finger (or the pilot) finds it in place.
  animator->Clip("Idle")
      .Add(engine::clips::Rotate(3.0f, 0.6f, engine::Ease::InOutSine, 0.0f).On("Box"))
      .Then(engine::clips::Rotate(-3.0f, 1.2f, engine::Ease::InOutSine).On("Box"))
      .Then(engine::clips::Rotate(0.0f, 0.6f, engine::Ease::InOutSine).On("Box"))
      .Then(engine::clips::Wait(0.4f + 0.15f * static_cast<float>(index % 4)))
      .Loop(-1);
  // First straightens the box, since the idle sway may have left it tilted. The shake fills the
  // first 0.25 s, then the lid flies off and the glow rises; the explosion event comes at 0.3 s,
  // while the lid is still moving. The captured cell sits on the same node as this animator.
  animator->Clip("Open")
      .Add(engine::clips::Rotate(0.0f, 0.1f).On("Box"))
      .Add(engine::clips::Shake({10, 0}, 0.25f, 12).On("Box"))
      .Add(engine::clips::Slide({0, 140}, 0.35f, engine::Ease::OutQuad).On("Box/Lid").At(0.25f))
      .Add(engine::clips::Fade(0.0f, 0.3f, engine::Ease::InQuad, 1.0f).On("Box/Lid").At(0.25f))
      .Add(engine::clips::Fade(0.35f, 0.3f).On("Box").At(0.35f))
      .Add(engine::clips::Fade(1.0f, 0.3f, engine::Ease::OutQuad, 0.0f).On("Glow").At(0.25f))
      .Add(engine::clips::Call([cell](engine::Node&) { cell->OnAnimatorEvent(UIChestRoomRewardCell::kExplosionEvent); })
               .At(0.3f))
      .Add(engine::clips::Wait(0.55f))
      .OnEnd(UIChestRoomRewardCell::kOpenedEvent);
  cell->animator = animator;
  cell->button = chest->GetComponent<engine::Button>();
  return cell;
}

UIChestRoomGrid* Grid(engine::Node& root, UIChestRoomKeys* keys) {
  Build grid(root, "Grid");
  grid.Anchor(Vec2::Half()).Size({kColumns * kChestStep.x, kRows * kChestStep.y});
  auto* component = grid->AddComponent<UIChestRoomGrid>();
  // Cells are stored in reading order, so cell i is the chest at row i / 3, column i % 3.
  for (int i = 0; i < kColumns * kRows; ++i) component->cells.push_back(Chest(grid.GetNode(), i));
  component->keys = keys;
  return component;
}

engine::Animator* TapHint(engine::Node& root) {
  Build hint(root, "TapHint");
  hint.Anchor(Vec2::Half()).Size({760, 90}).Position({0, -620});
  popup_parts::Label(hint.GetNode(), "Label", "点一个宝箱，用一把钥匙打开它", 44.0f, kInk, {760, 90}, {0, 0});
  hint->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
  auto* animator = hint->AddComponent<engine::Animator>();
  // The slide ends at -620, the same height as the Position above. Change both together, or the
  // hint will settle away from where it was laid out.
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, 0.3f, engine::Ease::OutQuad, 0.0f))
      .Add(engine::clips::Slide({0, -620}, 0.3f, engine::Ease::OutBack, Vec2{0, -660}));
  animator->Clip("Hide").Add(engine::clips::Fade(0.0f, 0.25f, engine::Ease::InQuad));
  return animator;
}

// Adds the screen's own clips. They address "Title", "BestReward" and "Grid" by name, so those
// nodes must keep their names, and the title's slide ends at the -200 that gift_parts::Title gives
// it.
void Clips(engine::Node& root, UIChestRoomScreen& screen) {
  auto* animator = root.AddComponent<engine::Animator>();
  UIChestRoomScreen* self = &screen;
  // The entrance is staggered from top to bottom. The tap hint event fires at 0.6 s, ahead of
  // "Animator_OnShown", so the hint begins to appear while the grid is still settling.
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, 0.3f, engine::Ease::OutQuad, 0.0f))
      .Add(engine::clips::Slide({0, -200}, 0.45f, engine::Ease::OutBack, Vec2{0, -60}).On("Title"))
      .Add(engine::clips::ScalePop(0.45f, 1.05f, 0.7f).On("BestReward").At(0.1f))
      .Add(engine::clips::ScalePop(0.5f, 1.04f, 0.6f).On("Grid").At(0.2f))
      .Add(engine::clips::Call([self](engine::Node&) { self->OnAnimatorEvent(UIChestRoomScreen::kTapHintEvent); }).At(0.6f))
      .Add(engine::clips::Wait(0.7f))
      .OnEnd("Animator_OnShown");
  animator->Clip("Hide").Add(engine::clips::Fade(0.0f, kHideSeconds + 0.1f, engine::Ease::InQuad)).OnEnd("Animator_OnHidden");
  screen.animator = animator;
}

}  // namespace

void BuildChestRoomScreen(engine::Node& root) {
  popup_parts::Canvas(root, 0);  // the stack sets the depth
  auto* screen = root.AddComponent<UIChestRoomScreen>();
  // Comes before the visible parts, so that the paper is drawn beneath them.
  gift_parts::Paper(root);
  gift_parts::Title(root, "宝箱屋", "");
  BestReward(root, *screen);
  screen->keys = Keys(root);
  // The grid keeps a pointer to the keys, so they have to be built first.
  screen->grid = Grid(root, screen->keys);
  screen->tapOnChestsAnimator = TapHint(root);
  // Shares the strip under the grid with the tap hint, at -640 against -620. Neither shows at
  // first: the hint is transparent and this button is inactive.
  screen->keysRewardedButton = gift_parts::VideoButton(root, "KeysVideoButton", "看视频 再得3把钥匙", {0, -640});
  screen->noThanksButton = gift_parts::NoThanks(root, {0, -820});

  MoneyDefaultCounter* counter = rewards_parts::BuildMoneyCounter(root, false);
  engine::Node& pill = *counter->GetNode();
  // Pins the counter to the top right corner, 200 units in from the side and 90 down, whatever
  // anchors its builder gave it.
  pill.Transform().SetAnchors({1, 1}, {1, 1});
  pill.Transform().SetAnchoredPosition({-200, -90});
  screen->moneyCounter = counter;
  Clips(root, *screen);
}

}  // namespace plenora::gift_templates
