/*
 * Builds the leave-the-game dialog on its own canvas depth, closed from the start, and hands its
 * note, three buttons and canvas group to the ExitView component. No click is wired here, not even
 * on the backdrop, so what the buttons do is up to that component.
 */
#include "scenes/ui/ExitViewTemplate.h"

#include "engine/core/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/UIPalette.h"
#include "scenes/ui/UITemplates.h"
#include "services/panels/ExitView.h"

namespace plenora::ui_templates {

using namespace ui_palette;

void BuildExitView(engine::Node& root) {
  popup_parts::Canvas(root, kExitViewDepth);
  engine::Build(root).Stretch();  // fills its parent too when placed inside another canvas
  auto* group = root.AddComponent<engine::CanvasGroup>();
  // Opening has to change all three values: alpha only hides the dialog, while the two flags keep
  // the unseen buttons and backdrop from taking touches meant for the game.
  group->alpha = 0.0f;  // closed until the back key opens it
  group->interactable = false;
  group->blocksRaycasts = false;
  auto* view = root.AddComponent<ExitView>();
  view->canvasGroup = group;
  popup_parts::Backdrop(root);
  engine::Node& card = popup_parts::Card(root, {900, 640});
  popup_parts::Label(card, "Title", "要退出游戏吗？", 68.0f, kInk, {800, 100}, {0, 180});
  view->note = popup_parts::Label(card, "Note", ExitView::kSavedText, 46.0f, kMutedInk, {800, 80}, {0, 70});
  view->cancelBtn = popup_parts::BigButton(card, "StayButton", "再玩一会", kAccent, engine::Color::White(), {360, 140}, {-200, -160});
  view->exitBtn = popup_parts::BigButton(card, "ExitButton", "退出", kQuiet, kInk, {360, 140}, {200, -160});
  view->closeBtn = popup_parts::BigButton(card, "CloseButton", "\xC3\x97", kQuiet, kMutedInk, {96, 96}, {386, 254});
}

}  // namespace plenora::ui_templates
