/*
 * Assembles the gameplay screen in code: one canvas holding a background, the board with its touch
 * layer, and an overlay of bars, pop-ups and an off-screen arrow. Helpers create nodes, add the
 * behaviour components and fill their public fields with pointers to the buttons, labels and
 * animators just made, so the wiring is done while building. Sibling order decides what is drawn
 * on top and what gets a touch first, so the order of the build calls matters. Registration must
 * come before the scene is built, because the board refers to its vertex template by name.
 */
#include "scenes/gameplay/GameplayScene.h"

#include <string>

#include "board/buttons/HintButton.h"
#include "board/buttons/HintButtonFXIndicator.h"
#include "board/buttons/PauseView.h"
#include "board/buttons/ReturnButton.h"
#include "board/buttons/UndoButton.h"
#include "board/buttons/ZoomButton.h"
#include "board/controller/PuzzleController.h"
#include "board/elements/PuzzleHintLabel.h"
#include "board/input/PuzzleInput.h"
#include "board/overlay/GameplayOverlay.h"
#include "board/pointers/PuzzleOffscreenHelper.h"
#include "board/view/PuzzleView.h"
#include "board/view/StylesPuzzleViewSelector.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/ui/UiClips.h"
#include "engine/core/Build.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/shop/ShopHintsPopUp.h"
#include "frame/ui/safearea/SafeAreaHelper.h"
#include "scenes/gameplay/GameplayLook.h"
#include "scenes/gameplay/GameplayTemplates.h"
#include "scenes/gameplay/ShopHintsTemplate.h"
#include "scenes/rewards/FacetShape.h"
#include "scenes/tutorials/TutorialTemplates.h"
#include "scenes/ui/Styling.h"
#include "services/audio/ButtonFeedback.h"

namespace plenora {

using namespace engine;
namespace look = gameplay_look;

namespace {
// Space the bars take from the canvas; the board gets the rest.
constexpr float kTopBar = 220.0f;
// The board and the off-screen pointer are both laid out from the two bar heights, so changing one
// here moves them together with the bar.
constexpr float kBottomBar = 330.0f;

// The label takes no touches, so a press on a button's text reaches the button beneath. The
// returned reference is to the component on the builder's node, which callers store in component
// fields.
Text& Label(Build& b, const std::string& text, float size, Color colour) {
  Text* label = nullptr;
  b.With<Text>([&](Text& t) {
    t.SetText(text);
    t.SetFontSize(size);
    t.SetColor(colour);
    t.SetAlignment(Text::HorizontalAlign::Center, Text::VerticalAlign::Middle);
    t.SetRaycastTarget(false);
    label = &t;
  });
  return *label;
}

void BuildBoard(Build& canvas) {
  canvas.Child("Puzzle", [](Build& puzzle) {
    puzzle.Stretch().Add<PuzzleController>();
    puzzle.Child("Board", [](Build& board) {
      // On a stretched node the size is added to the parent's, so negative values shrink it. The
      // height loses 220 + 330 = 550, and the centre moves up by (330 - 220) / 2 = 55. On a canvas
      // 1920 high the board is 1370 high, from 330 to 1700 above the bottom, exactly between the
      // bars.
      board.Stretch().Size({-40.0f, -(kTopBar + kBottomBar)}).Position({0, (kBottomBar - kTopBar) * 0.5f});
      board.With<PuzzleView>([](PuzzleView& view) {
        // Only the template's name is stored here, so it has to match the name under which the
        // vertex view is registered.
        view.vertexViewTemplate = std::string(GameplayTemplates::kVertexView);
        view.lineColor = look::kLine;
        view.incorrectLineColor = look::kWrongLine;
        view.lineWidth = look::kLineWidth;
        view.markerRadius = look::kMarkerRadius;
        view.markerLook = look::MarkerLook();
        view.cameraMovementCurve = Ease::InOutCubic;
        view.cameraMovementDuration = 0.6f;
      });
      board.With<StylesPuzzleViewSelector>([](StylesPuzzleViewSelector& lines) {
        lines.styles = {{"default", look::kLine}, {"dark", palette::dark::kLine}};
      });
    });
    // Over the board and under the buttons: touches on a button never reach the board.
    puzzle.Child("Input", [](Build& input) {
      // The image is fully transparent and exists to be hit: unlike the decorative images, it
      // keeps its raycast target on, which gives the input component an area to receive touches.
      input.Stretch().With<Image>([](Image& i) { i.SetColor(Color::Clear()); }).Add<PuzzleInput>();
    });
  });
}

// Creates the child, places it and leaves size, look and animator to the shared button template.
// The node is returned so that each caller can add its own behaviour. Position is an offset from
// the anchor: with anchor x 1 and -130, a 150-wide button ends 55 short of the bar's right edge.
Node* RoundButton(Build& parent, const char* name, const char* label, Vec2 anchor, Vec2 position, float fontSize = 40.0f) {
  Node* node = nullptr;
  parent.Child(name, [&](Build& b) {
    b.Anchor(anchor).Position(position);
    GameplayTemplates::BuildRoundButton(b.GetNode(), label, fontSize);
    node = &b.GetNode();
  });
  return node;
}

// The shared button is built first and then recoloured and extended, since its image must exist
// before it can be changed. The badge holds two overlapping contents, a number and a plus sign,
// and the hint component receives the root of each so that it can switch between them.
HintButton* BuildHintButton(Build& bar) {
  Node* node = RoundButton(bar, "HintButton", "提示", {1, 0.5f}, {-130, 0});
  node->GetComponent<Image>()->SetColor(look::kHint);
  auto* hint = node->AddComponent<HintButton>();
  Build b(*node);
  b.Child("Count", [&](Build& badge) {
    badge.Anchor({1, 1}).Size({64, 64}).Position({-12, -12}).With<Image>([](Image& i) {
      i.SetLook(Image::Look::Rounded);
      i.SetCornerRadius(32.0f);
      i.SetColor(look::kInk);
      i.SetRaycastTarget(false);
    });
    badge.Child("Available", [&](Build& a) {
      a.Stretch();
      hint->hintsCounter = &Label(a, "0", 30.0f, Color::White());
      hint->availableRoot = &a.GetNode();
    });
    badge.Child("Unavailable", [&](Build& u) {
      u.Stretch();
      Label(u, "+", 38.0f, Color::White());
      hint->unavailableRoot = &u.GetNode();
    });
    // This animator sits on the badge, apart from the one the shared template gave the button, so
    // the count can pop without scaling the button.
    auto* counter = badge->AddComponent<Animator>();
    counter->Clip("HighlightIncrease").Add(clips::ScalePop(0.35f, 1.35f, 1.0f));
    hint->counterAnimator = counter;
  });
  b.Child("Increase", [&](Build& fx) {
    // Starts inactive and takes no touches, so it never blocks the button or the board while it
    // floats. The hint component and the indicator share the same label, and the indicator's path
    // rises 90 units, from y 20 to y 110.
    fx.Anchor({0.5f, 1}).Size({160, 60}).Active(false);
    auto* group = fx->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Text& label = Label(fx, "", 40.0f, look::kInk);
    hint->hintsIncreaseLabel = &label;
    auto* indicator = fx->AddComponent<HintButtonFXIndicator>();
    indicator->targetCanvasGroup = group;
    indicator->targetRectTransform = &fx.GetNode();
    indicator->label = &label;
    indicator->from = {0, 20};
    indicator->to = {0, 110};
    indicator->positionCurve = Ease::OutQuad;
  });
  return hint;
}

void BuildZoomButtons(Build& bar) {
  bar.Child("ZoomButton", [](Build& zoom) {
    // Two 150-wide buttons and a gap of 30 make 330. Each button's centre lies 75 in from its end,
    // which leaves exactly the 30 between them.
    zoom.Anchor({0.5f, 0.5f}).Size({2 * look::kButtonSize + 30, look::kButtonSize});
    Node* plus = RoundButton(zoom, "ZoomIn", "+", {1, 0.5f}, {-look::kButtonSize * 0.5f, 0}, 64.0f);
    Node* minus = RoundButton(zoom, "ZoomOut", "-", {0, 0.5f}, {look::kButtonSize * 0.5f, 0}, 64.0f);
    auto* buttons = zoom->AddComponent<ZoomButton>();
    buttons->increaseButton = plus->GetComponent<Button>();
    buttons->decreaseButton = minus->GetComponent<Button>();
    // Placed on the common parent, so both buttons scale as a pair. Highlight loops back and forth
    // without end, so it runs until something else stops or replaces it.
    auto* animator = zoom->AddComponent<Animator>();
    animator->Clip("Show").Add(clips::ScalePop(0.3f)).OnEnd("Animator_OnShown");
    animator->Clip("Default").Add(clips::Scale({1, 1}, 0.15f));
    animator->Clip("Highlight").Add(clips::Scale({1.1f, 1.1f}, 0.35f, Ease::InOutSine)).Loop(-1, LoopType::Yoyo);
  });
}

void BuildPauseView(Build& overlay) {
  overlay.Child("PauseView", [](Build& panel) {
    // The dimming image covers the whole overlay and keeps its raycast target, so touches beside
    // the card do not fall through to the bars or the board.
    panel.Stretch().With<Image>([](Image& i) { i.SetColor({0.10f, 0.12f, 0.16f, 0.45f}); });
    auto* pause = panel->AddComponent<PauseView>();
    panel.Child("Card", [&](Build& card) {
      card.Anchor({0.5f, 0.5f}).Size({840, 560}).With<Image>([](Image& i) {
        i.SetLook(Image::Look::Rounded);
        i.SetCornerRadius(48.0f);
        i.SetColor(Color::White());
      });
      card.Child("Title", [](Build& t) {
        t.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({-80, 200}).Position({0, -50});
        Label(t, "要离开这幅作品吗？\n画好的线会保留。", 46.0f, look::kInk);
      });
      // Builds one button of the card and returns its component for the view's fields. With a
      // width of 330 and x at -190 and 190, the two span -355 to -25 and 25 to 355, leaving 50
      // between them.
      auto button = [&](const char* name, const char* text, float x, Color colour, Color ink) {
        Button* made = nullptr;
        card.Child(name, [&](Build& b) {
          b.Anchor({0.5f, 0}).Size({330, 130}).Position({x, 130}).With<Image>([&](Image& i) {
            i.SetLook(Image::Look::Rounded);
            i.SetCornerRadius(65.0f);
            i.SetColor(colour);
          });
          made = b->AddComponent<Button>();
          b.Add<ButtonFeedback>();
          b.Child("Label", [&](Build& l) {
            l.Stretch();
            Label(l, text, 44.0f, ink);
          });
        });
        return made;
      };
      pause->cancelBtn = button("Stay", "继续画", -190, {0.92f, 0.93f, 0.95f}, look::kInk);
      pause->exitBtn = button("Leave", "离开", 190, look::kSelected, Color::White());
    });
  });
}

// With no hint left the hint button opens the shop, whose purchases fly up from the button.
void BuildShop(Build& overlay, HintButton& hint) {
  ShopHintsPopUp* shop = BuildShopHints(overlay.GetNode());
  // The indicator's node was built inactive, hence the search with true. The hint button must be
  // complete before this runs, or there would be no indicator to find.
  shop->indicator = hint.GetNode()->GetComponentInChildren<HintButtonFXIndicator>(true);
  hint.OnShopRequested().AddListener(shop, &ShopHintsPopUp::Show);
}

// An arrow inside the board's edge toward the nearest vertex that still needs lines but lies
// outside the view; it only shows while the board is zoomed in far enough to hide one.
void BuildOffscreenPointer(Build& overlay) {
  // Kept clear of notches and rounded corners.
  Build safe = overlay.Child("PointerSafeArea");
  // The safe area is a node of its own because the pointer area inside it sets its own size and
  // offset.
  safe.Stretch().Add<SafeAreaHelper>();
  safe.Child("OffscreenPointer", [](Build& area) {
    // The same layout as the board's, but 40 smaller in each direction, which keeps the arrow a
    // further 20 inside each edge.
    area.Stretch().Size({-80.0f, -(kTopBar + kBottomBar) - 40.0f}).Position({0, (kBottomBar - kTopBar) * 0.5f});
    auto* helper = area->AddComponent<PuzzleOffscreenHelper>();
    helper->vertexType = VertexType::Closest;
    area.Child("Arrow", [&](Build& arrow) {
      arrow.Anchor(engine::Vec2::Half()).Size({64, 64});
      auto* group = arrow->AddComponent<CanvasGroup>();
      // Starts invisible but active: the clips below change its alpha and do not activate it.
      group->alpha = 0.0f;
      group->blocksRaycasts = false;
      arrow.With<FacetShape>([](FacetShape& head) {
        head.SetFacets(FacetShape::TriangleUp());
        head.SetColor(look::kSelected);
        head.SetRaycastTarget(false);
      });
      helper->pointer = &arrow.GetNode();
    });
    auto* animator = area->AddComponent<Animator>();
    // The clips live on the area and reach the arrow by its child name, so renaming the node means
    // changing these paths too.
    animator->Clip("Show")
        .Add(clips::Fade(1.0f, 0.2f).On("Arrow"))
        .Add(clips::ScalePop(0.25f, 1.15f, 0.6f).On("Arrow"))
        .OnEnd("Animator_OnShowed");
    animator->Clip("Hide").Add(clips::Fade(0.0f, 0.15f, Ease::InQuad).On("Arrow")).OnEnd("Animator_OnHidden");
    helper->animator = animator;
  });
}

// The pointer is built first, so it lies under the bars. The pause view follows the bars and the
// shop comes last, so each covers what was built before it.
void BuildOverlay(Build& canvas) {
  canvas.Child("Overlay", [](Build& overlay) {
    HintButton* hint = nullptr;
    overlay.Stretch().Add<GameplayOverlay>();
    BuildOffscreenPointer(overlay);
    overlay.Child("TopBar", [](Build& top) {
      top.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, kTopBar});
      Node* back = RoundButton(top, "ReturnButton", "<", {0, 0.5f}, {120, -10}, 60.0f);
      back->AddComponent<ReturnButton>()->button = back->GetComponent<Button>();
      back->AddComponent<ButtonFeedback>();
      top.Child("HintLabel", [](Build& l) {
        // The width of -480 leaves 240 free on each side. The return button ends at 120 + 75 =
        // 195, so a long hint wraps before it reaches the button.
        l.Anchors({0, 0.5f}, {1, 0.5f}).Size({-480, 160}).Position({0, -10});
        Text& text = Label(l, "", 38.0f, look::kInk);
        text.SetWordWrap(true);
        l->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        l.Add<PuzzleHintLabel>();
      });
    });
    overlay.Child("BottomBar", [&](Build& bottom) {
      bottom.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size({0, kBottomBar}).Position({0, 0});
      Node* undo = RoundButton(bottom, "UndoButton", "撤销", {0, 0.5f}, {130, 0}, 38.0f);
      undo->AddComponent<UndoButton>();
      BuildZoomButtons(bottom);
      // Sets the pointer that the shop needs below. The bottom bar must therefore be built before
      // the shop, which dereferences it without a check.
      hint = BuildHintButton(bottom);
    });
    BuildPauseView(overlay);
    BuildShop(overlay, *hint);
  });
}
}  // namespace

// The builder class is written with its namespace here because inside this struct the plain name
// means this very method. The background goes in first, to lie beneath everything, and ignores
// touches.
void GameplayScene::Build(Node& root) {
  engine::Build canvas(root, "GameplayCanvas");
  canvas.Add<Canvas>().Child("Background", [](engine::Build& bg) {
    bg.Stretch().With<Image>([](Image& i) {
      i.SetColor(look::kBackground);
      i.SetRaycastTarget(false);
    });
  });
  BuildBoard(canvas);
  BuildOverlay(canvas);
}

// The templates are registered along with the scene, so loading it by its address finds them
// ready. The scene's builder is wrapped by the styling helper rather than registered bare.
void GameplayScene::Register() {
  GameplayTemplates::Register();
  tutorial_templates::Register();
  Scenes::Register(std::string(kAddress), styling::Styled(&GameplayScene::Build));
}

}  // namespace plenora
