/*
 * Builds the map's block and tutorial prefabs and registers them, with the level button and the
 * locked-block notice, under the names other code asks for. Each builder adds a view component to
 * the root and fills its pointers with the nodes it draws. The templates refer to one another by
 * name, so they must all be registered before one is instantiated.
 */
#include "scenes/collection/CollectionTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/UIScreenTemplates.h"
#include "meta/collection/CollectionTutorialView.h"
#include "meta/collection/LevelButton.h"
#include "meta/collection/LevelsBlockView.h"
#include "meta/collection/UICompleteToUnlockScreen.h"
#include "scenes/collection/CollectionLook.h"
#include "scenes/collection/CollectionParts.h"
#include "scenes/ui/Styling.h"

namespace plenora::collection_templates {
namespace {

using engine::Build;
using engine::Vec2;
using namespace collection_look;
using collection_parts::Label;
using collection_parts::Rounded;

}  // namespace

void BuildLevelsBlock(engine::Node& root) {
  auto* view = root.AddComponent<LevelsBlockView>();
  view->levelButtonTemplate = kLevelButton;
  Build b(root);
  Build title = b.Child("Title");
  // The width is the parent's less two paddings, and the left pivot starts it one padding in, so
  // both margins are equal.
  title.Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Size({-2 * LevelsGrid::kPadding, 110})
      .Position({LevelsGrid::kPadding, -48});
  view->titleLabel = Label(title, "", 62, kInk, false);

  Build condition = b.Child("Condition");
  condition.Anchor({1, 1}).Pivot({1, 1}).Size({250, 84}).Position({-LevelsGrid::kPadding, -60});
  Rounded(condition, kCard, 42);
  collection_parts::Lock(condition.GetNode(), 30, kMutedInk, kCard, {-76, 0});
  Build count = condition.Child("Count");
  count.Stretch().Position({24, 0});
  view->conditionLabel = Label(count, "", 40, kInk);
  view->conditionRoot = &condition.GetNode();
  // Looked up by name, so it must follow the Lock call and relies on that node being called
  // "Lock".
  view->conditionLock = condition->Find("Lock");

  Build buttons = b.Child("Buttons");
  // The root has no height of its own; it only marks where the buttons begin, just under the
  // block's header.
  buttons.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0}).Position({0, -LevelsGrid::kHeaderHeight});
  view->levelButtonsRoot = &buttons.GetNode();
}

void BuildTutorialView(engine::Node& root) {
  Build b(root);
  b.Stretch();
  auto* view = root.AddComponent<CollectionTutorialView>();
  // The pointer shows a real level button, made from the same template as the map's. The hand is
  // added after it so that it draws on top.
  engine::Node* copy = engine::Templates::Instantiate(kLevelButton, &root);
  if (copy) view->levelButton = copy->GetComponent<LevelButton>();
  Build hand = b.Child("Hand");
  view->Hand = collection_parts::Hand(hand);
}

void Register() {
  engine::Templates::Register(kLevelButton, styling::Styled(&BuildLevelButton));
  engine::Templates::Register(kLevelsBlock, styling::Styled(&BuildLevelsBlock));
  engine::Templates::Register(kTutorialView, styling::Styled(&BuildTutorialView));
  UIScreenTemplates::Register<UICompleteToUnlockScreen>(kCompleteToUnlock, styling::Styled(&BuildCompleteToUnlock));
}

}  // namespace plenora::collection_templates
