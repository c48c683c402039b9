/*
 * Builds the notice as a pill with one line of text, hidden at first through a CanvasGroup that
 * the StorageNotice component receives along with the label.
 */
#include "scenes/ui/StorageNoticeTemplate.h"

#include "engine/core/Build.h"
#include "engine/platform/storage/StorageFaults.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/ui/notice/StorageNotice.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/Shapes.h"
#include "scenes/ui/UIPalette.h"
#include "scenes/ui/UITemplates.h"

namespace plenora::ui_templates {

void BuildStorageNotice(engine::Node& root) {
  popup_parts::Canvas(root, kStorageNoticeDepth);
  engine::Build(root).Stretch();
  auto* group = root.AddComponent<engine::CanvasGroup>();
  group->alpha = 0.0f;
  group->interactable = false;
  group->blocksRaycasts = false;
  auto* notice = root.AddComponent<StorageNotice>();
  notice->group = group;

  engine::Build pill(root, "Pill");
  // Anchored to the middle of the top edge, so the distance from the top stays 260 on any screen
  // height.
  pill.Anchor({0.5f, 1.0f}).Size({760, 120}).Position({0, -260});
  // Radius 60 is half the height of 120, which makes the ends round.
  shapes::Rounded(pill, ui_palette::kInk, 60.0f);
  notice->label = popup_parts::Label(pill.GetNode(), "Text", engine::StorageFaults::kNoticeText, 50.0f,
                                     engine::Color::White(), {700, 100}, {0, 0});
}

}  // namespace plenora::ui_templates
