/*
 * Builds the screen shown when a level is finished: the picture in its frame, title, rewards,
 * confetti, the continue button and the gem counter. Each helper makes one part under the root and
 * stores its pointers in UILevelCompleteScreen, which drives them afterwards. Parts that fade in
 * are created at zero alpha, and the "Show" clip, built last, raises them by node name. A renamed
 * node therefore loses its animation, and a hidden part without a step in that clip stays
 * invisible unless other code reveals it.
 */
#include "scenes/complete/LevelCompleteTemplate.h"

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
#include "frame/ui/UIScreenTemplates.h"
#include "meta/complete/KeysViewComponent.h"
#include "meta/complete/RewardsStripLayout.h"
#include "meta/complete/RewardsViewComponent.h"
#include "meta/complete/UILevelCompleteScreen.h"
#include "meta/complete/UILevelCompleteScreenModel.h"
#include "meta/complete/UILevelCompleteScreenModelController.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "meta/counters/NumbericTextAnimator.h"
#include "meta/ranks/UpdatedUserRankView.h"
#include "scenes/complete/RewardIcons.h"
#include "scenes/gifts/GiftTemplates.h"
#include "scenes/gameplay/GameplayLook.h"
#include "scenes/rewards/RewardsParts.h"
#include "scenes/ui/Palette.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/Shapes.h"
#include "scenes/ui/UIPalette.h"
#include "scenes/ui/Styling.h"

namespace plenora::complete_templates {

namespace {
using engine::Build;
using engine::Color;
using engine::Vec2;
using shapes::Rounded;
using namespace ui_palette;

// Low enough that the title's two lines stand clear of the card, also while it pops.
constexpr Vec2 kFrameCentre{0, 150};
constexpr float kFrameSide = 900.0f;
// Picture and frame share a centre, so the difference in size leaves a border of 50 on each side.
constexpr float kPictureSide = 800.0f;
constexpr float kKeySize = 96.0f;
// Used both to lay out the title and as the end of its slide in "Show", so that the animation
// lands where the layout put it.
constexpr Vec2 kTitlePosition{0, -130};

// Adds a group without looking for one and leaves its alpha alone; for nodes that are new and
// should not start hidden.
engine::CanvasGroup* Group(engine::Node& node) { return node.AddComponent<engine::CanvasGroup>(); }

// Everything the "Show" clip fades in starts hidden: the clip begins a frame after the screen
// opens, and a part whose fade starts later would otherwise show at full strength until then.
engine::CanvasGroup* Hidden(engine::Node& node) {
  // A node may already have a group, as one made by another helper can. Reusing it keeps a single
  // alpha per node, the one the clips change.
  engine::CanvasGroup* group = node.GetComponent<engine::CanvasGroup>();
  if (!group) group = Group(node);
  group->alpha = 0.0f;
  return group;
}

// Stacks glow, frame, picture and model around one centre. The order of creation is the drawing
// order, so the picture lies on the frame's face and the glow shows only around it.
void Frame(engine::Node& root, UILevelCompleteScreen& screen) {
  Build glow(root, "Glow");
  glow.Anchor(Vec2::Half()).Size({1160, 1160}).Position(kFrameCentre);
  Rounded(glow, kTriangleC.WithAlpha(0.20f), 560);
  Hidden(glow.GetNode());
  // A child of the glow, so it fades and scales with it. Where the two overlap, their alphas of
  // 0.20 and 0.18 add up to about 0.34, which makes the middle stronger than the rim.
  Build(glow.GetNode(), "Inner").Anchor(Vec2::Half()).Size({1000, 1000}).With<engine::Image>([](engine::Image& i) {
    i.SetColor(kTriangleC.WithAlpha(0.18f));
    i.SetLook(engine::Image::Look::Rounded);
    i.SetCornerRadius(480);
    i.SetRaycastTarget(false);
  });

  Build frame(root, "Frame");
  frame.Anchor(Vec2::Half()).Size({kFrameSide, kFrameSide}).Position(kFrameCentre);
  Build shadow(frame.GetNode(), "Shadow");
  shadow.Stretch().Position({0, -16});
  Rounded(shadow, Color{0.10f, 0.12f, 0.16f, 0.14f}, 64);
  Build face(frame.GetNode(), "Face");
  face.Stretch();
  Rounded(face, palette::kPictureMat, 64);  // tinted, so that the picture's white parts show
  screen.canvasGroupsMainElements.push_back(Hidden(frame.GetNode()));

  Build picture(root, "PuzzleRoot");
  picture.Anchor(Vec2::Half()).Size({kPictureSide, kPictureSide}).Position(kFrameCentre);
  screen.puzzleRoot = &picture.GetNode();
  // Not hidden, unlike the frame: "Show" has no step for this node, and the picture must be
  // visible from the first frame.
  screen.canvasGroupsMainElements.push_back(Group(picture.GetNode()));

  // The model road: the finished picture turning on its own, and by a finger.
  Build model(root, "Model");
  // Takes the same place as the flat picture and starts off, so that one can stand in for the
  // other without a jump.
  model.Anchor(Vec2::Half()).Size({kPictureSide, kPictureSide}).Position(kFrameCentre).Active(false);
  auto* controller = model->AddComponent<UILevelCompleteScreenModelController>();
  model.With<engine::Image>([&](engine::Image& i) {
    i.SetColor(Color::Clear());
    controller->image = &i;
  });
  Build turntable(model.GetNode(), "Turntable");
  turntable.Anchor(Vec2::Half()).Size({kPictureSide, kPictureSide});
  // The turning part is a child, so the intro's scaling doesn't touch the clear image on the
  // parent, which keeps its full size.
  auto* turning = turntable->AddComponent<UILevelCompleteScreenModel>();
  auto* intro = turntable->AddComponent<engine::Animator>();
  // The end event is a plain string, so it has to match the name its receiver handles.
  intro->Clip("Intro").Add(engine::clips::ScalePop(0.6f, 1.08f, 0.4f)).OnEnd("Animator_OnIntroEnded");
  turning->animator = intro;
  controller->model = turning;
  screen.modelController = controller;
}

// Sets up one source of paper strips, placed from the top centre of the screen; the strips fly
// when the "Show" clip calls Burst. Launched straight up at 1400 against a pull of 1500, a strip
// peaks after about 0.93 s, some 650 units up, and is 200 below its start when its 2 s run out.
// Fading to zero alpha by then hides its removal.
engine::Particles* Confetti(engine::Node& root, const char* name, Color colour, Vec2 position, float direction) {
  engine::Particles* confetti = nullptr;
  Build(root, name).Anchor({0.5f, 1}).Size({10, 10}).Position(position).With<engine::Particles>([&](engine::Particles& p) {
    p.lifetime = 2.0f;
    p.speedMin = 700.0f;
    p.speedMax = 1400.0f;
    p.direction = direction;
    p.spread = 70.0f;
    p.gravity = {0.0f, -1500.0f};
    p.startColor = colour;
    p.endColor = colour.WithAlpha(0.0f);
    p.startSize = 22.0f;
    p.endSize = 14.0f;
    p.aspect = 1.8f;  // paper strips, turning as they fly
    p.spinMax = 540.0f;
    p.spawnRadius = 90.0f;
    confetti = &p;
  });
  return confetti;
}

// The level label is left empty for the screen to fill. The title hangs from the top edge, while
// the frame is placed from the centre, so the space between them changes with the screen's height.
void Title(engine::Node& root, UILevelCompleteScreen& screen) {
  Build title(root, "Title");
  title.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 200}).Position(kTitlePosition);
  screen.levelLabel = popup_parts::Label(title.GetNode(), "Label", "", 92.0f, kInk, {1000, 130}, {0, 20});
  popup_parts::Label(title.GetNode(), "Subtitle", "作品完成！", 46.0f, kMutedInk, {1000, 70}, {0, -70});
  screen.canvasGroupsMainElements.push_back(Hidden(title.GetNode()));
}

void RewardsStrip(engine::Node& root, UILevelCompleteScreen& screen) {
  Build strip(root, "Rewards");
  strip.Anchor(Vec2::Half()).Size({920, 270}).Position({0, -470});
  auto* view = strip->AddComponent<RewardsViewComponent>();
  // Added with Group because "Show" has no step that would bring this strip back from zero alpha.
  view->root = Group(strip.GetNode());
  Build card(strip.GetNode(), "Card");
  card.Stretch();
  Rounded(card, kCard.WithAlpha(0.85f), 56);
  view->label = popup_parts::Label(strip.GetNode(), "Label", "奖励", 44.0f, kMutedInk, {600, 60}, {0, 90})->GetNode();

  Build row(strip.GetNode(), "Row");
  // The three rewards are all made at the row's centre, and spreading them out is left to the
  // layout component. Their widths of 280, 328 and 150 come to 758, so they fit into 900 with 142
  // to spare.
  row.Anchor(Vec2::Half()).Size({900, 150}).Position({0, -25}).Add<RewardsStripLayout>();

  Build gems(row.GetNode(), "Gems");
  gems.Anchor(Vec2::Half()).Size({280, 150});
  view->gemsContainer = Group(gems.GetNode());
  reward_icons::Gem(gems.GetNode(), {-80, 0}, 120);
  engine::Text* amount = popup_parts::Label(gems.GetNode(), "Amount", "0", 76.0f, kInk, {170, 120}, {60, 0});
  auto* counter = amount->GetNode()->AddComponent<NumbericTextAnimator>();
  counter->text = amount;
  view->gemsCounter = counter;

  Build keys(row.GetNode(), "Keys");
  keys.Anchor(Vec2::Half()).Size({3 * kKeySize + 40, 150});
  view->keysContainer = Group(keys.GetNode());
  auto* keysView = keys->AddComponent<KeysViewComponent>();
  for (int i = 0; i < 3; ++i) {
    // Keys stand 116 apart, at -116, 0 and 116. With their own width of 96 they span 328, which is
    // just the container's 3 * 96 + 40.
    const Vec2 at{(i - 1) * (kKeySize + 20), 0};
    const std::string index = std::to_string(i);
    KeyView key;
    // The unlit and the lit key share one spot. The lit one is made second and covers the other,
    // so a key can light up without moving.
    key.Inactive = reward_icons::Key(keys.GetNode(), ("Unlit" + index).c_str(), at, kKeySize, false);
    key.Active = reward_icons::Key(keys.GetNode(), ("Lit" + index).c_str(), at, kKeySize, true);
    keysView->keyImages.push_back(key);
  }
  view->keysViewComponent = keysView;

  Build gift(row.GetNode(), "Gift");
  gift.Anchor(Vec2::Half()).Size({150, 150});
  view->giftContainer = Group(gift.GetNode());
  // A node inside the container, so the image can be moved or scaled on its own while the
  // container's group handles the fade.
  Build giftImage(gift.GetNode(), "Image");
  giftImage.Anchor(Vec2::Half()).Size({130, 130});
  reward_icons::Gift(giftImage.GetNode(), 130);
  view->giftImage = &giftImage.GetNode();

  screen.rewardsView = view;
  screen.canvasGroupsMainElements.push_back(view->root);
}

void NextButton(engine::Node& root, UILevelCompleteScreen& screen) {
  engine::Button* next =
      popup_parts::BigButton(root, "NextLevelButton", "继续", kAccent, Color::White(), {620, 170}, {0, 0});
  engine::Node& node = *next->GetNode();
  // BigButton places the button from the centre; here it is tied to the bottom edge instead. The
  // anchors are set first because the position is measured from them.
  node.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
  node.Transform().SetAnchoredPosition({0, 230});
  screen.nextLevelButton = next;
  // The result is used at once, so BigButton must have made a child called "Caption".
  screen.nextLevelButtonLabel = node.Find("Caption")->GetComponent<engine::Text>();
  screen.canvasGroupsMainElements.push_back(Hidden(node));
}

void Clips(engine::Node& root, UILevelCompleteScreen& screen, std::vector<engine::Particles*> confetti) {
  auto* animator = root.AddComponent<engine::Animator>();
  // The background fades in over the board, which the screen takes over in the clip's first
  // frame, so the picture never leaves the screen.
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, 0.3f, engine::Ease::OutQuad, 0.0f).On("Background"))
      .Add(engine::clips::Fade(1.0f, 0.3f, engine::Ease::OutQuad, 0.0f).On("MoneyCounter"))
      .Add(engine::clips::Fade(1.0f, 0.5f, engine::Ease::OutQuad, 0.0f).On("Glow"))
      .Add(engine::clips::Scale({1, 1}, 0.8f, engine::Ease::OutBack, Vec2{0.6f, 0.6f}).On("Glow"))
      .Add(engine::clips::Fade(1.0f, 0.35f, engine::Ease::OutQuad, 0.0f).On("Frame"))
      .Add(engine::clips::ScalePop(0.45f, 1.04f, 0.9f).On("Frame"))
      .Add(engine::clips::Fade(1.0f, 0.4f, engine::Ease::OutQuad, 0.0f).On("Title"))
      .Add(engine::clips::Slide(kTitlePosition, 0.5f, engine::Ease::OutBack, Vec2{0, 0}).On("Title"))
      .Add(engine::clips::Call([confetti](engine::Node&) {
             // The list is captured by value, since the builder's own vector is gone by the time
             // the clip plays. Each of the three sources throws 45 strips, 135 in all.
             for (engine::Particles* p : confetti) p->Burst(45);
           }).At(0.3f))
      .Add(engine::clips::Fade(1.0f, 0.3f, engine::Ease::OutQuad, 0.0f).On("NextLevelButton").At(0.5f))
      .Add(engine::clips::ScalePop(0.4f, 1.08f, 0.6f).On("NextLevelButton").At(0.5f))
      .OnEnd("Animator_OnShown");
  // The map's own counter shows through as the screen fades: this one goes first, so that two
  // counters never stand one under the other.
  animator->Clip("Hide")
      .Add(engine::clips::Fade(0.0f, kHideSeconds + 0.1f, engine::Ease::InQuad))
      .Add(engine::clips::Fade(0.0f, 0.1f, engine::Ease::OutQuad).On("MoneyCounter"))
      .OnEnd("Animator_OnHidden");
  screen.animator = animator;
}

}  // namespace

// Puts the parts together from back to front. Helpers that store pointers need the screen
// component, so it is added before them.
void BuildLevelCompleteScreen(engine::Node& root) {
  popup_parts::Canvas(root, 0);  // the stack sets the depth
  auto* screen = root.AddComponent<UILevelCompleteScreen>();
  screen->zoomOutDuration = 0.5f;
  screen->previouslyCompletedLevelButtonText = "返回地图";
  Build background(root, "Background");
  background.Stretch().With<engine::Image>([](engine::Image& i) { i.SetColor(gameplay_look::kBackground); });
  Hidden(background.GetNode());

  Frame(root, *screen);
  Title(root, *screen);
  RewardsStrip(root, *screen);
  NextButton(root, *screen);

  // The outer two mirror each other, at 300 to either side and with directions 20 degrees either
  // way from the middle one's 90.
  std::vector<engine::Particles*> confetti = {
      Confetti(root, "ConfettiA", kTriangleA, {-300, -560}, 110.0f),
      Confetti(root, "ConfettiB", kTriangleB, {300, -560}, 70.0f),
      Confetti(root, "ConfettiC", kTriangleC, {0, -520}, 90.0f),
  };
  // The screen keeps the nodes, while the clip keeps the Particles components themselves.
  for (engine::Particles* p : confetti) screen->particles.push_back(p->GetNode());

  screen->updateUserRankView = rewards_parts::BuildUpdatedUserRankView(root);
  // Made before the multiplier panel because the panel takes it as an argument. That would leave
  // it underneath, hence the move to last sibling below.
  MoneyDefaultCounter* counter = rewards_parts::BuildMoneyCounter(root, false);
  screen->moneyReward = rewards_parts::BuildMultiplierPanel(root, counter);
  screen->moneyCounter = counter;
  // Without a counter the rest of the screen is still built, and only this placing is skipped.
  if (counter) {
    // Top right, and over the panel, where the paid gems land.
    engine::Node& pill = *counter->GetNode();
    pill.Transform().SetAnchors({1, 1}, {1, 1});
    pill.Transform().SetAnchoredPosition({-200, -90});
    pill.SetAsLastSibling();
    Hidden(pill);
  }
  // Comes last, when the nodes named by the clips are in place.
  Clips(root, *screen, confetti);
}

void Register() {
  UIScreenTemplates::Register<UILevelCompleteScreen>(std::string(kLevelCompleteScreen), styling::Styled(&BuildLevelCompleteScreen));
  gift_templates::Register();  // the screens its gift and chest roads open
}

}  // namespace plenora::complete_templates
