/*
 * Builds the notice shown when an advertisement can't be played. The screen component gets a table
 * of texts by case and two empty labels to put them in, so the layout doesn't depend on the case.
 * The close button and the dim backdrop both lead to the same Hide, and the animator made last
 * moves the card.
 */
#include "scenes/screens/AdvertisingInfoTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/UIPalette.h"
#include "services/advertising/UIAdvertisingInfoScreen.h"

namespace plenora::screens_templates {

using namespace ui_palette;

void BuildAdvertisingInfoScreen(engine::Node& root) {
  popup_parts::Canvas(root, 0);  // the stack sets the depth
  auto* screen = root.AddComponent<UIAdvertisingInfoScreen>();
  // Each entry pairs a case with its header and its text. A new case needs a row here but no
  // change to the layout.
  screen->data = {
      {UIAdvertisingInfoScreenType::RewardedVideoNotLoaded, "视频还没准备好",
       "奖励视频暂时无法播放，\n请稍后再试。"},
  };
  engine::Button* backdrop = popup_parts::Backdrop(root);
  engine::Node& card = popup_parts::Card(root, {880, 700});

  // The card is 700 high, so a centre at 350 lies on its top edge and half of the 150 badge stands
  // out above it. The corner radius of 75 makes it a circle.
  engine::Node* badge = nullptr;
  engine::Build(card, "Badge")
      .Anchor(engine::Vec2::Half())
      .Size({150, 150})
      .Position({0, 350})
      .With<engine::Image>([](engine::Image& i) {
        i.SetLook(engine::Image::Look::Rounded);
        i.SetCornerRadius(75.0f);
        i.SetColor(kTriangleA);
        i.SetRaycastTarget(false);
      })
      .Ref(badge);
  popup_parts::Label(*badge, "Mark", "!", 96.0f, engine::Color::White(), {150, 150}, {0, 4});

  screen->headerLabel = popup_parts::Label(card, "Header", "", 64.0f, kInk, {780, 100}, {0, 170});
  screen->textLabel = popup_parts::Label(card, "Text", "", 46.0f, kMutedInk, {760, 180}, {0, 10});
  engine::Button* close =
      popup_parts::BigButton(card, "CloseButton", "知道了", kAccent, engine::Color::White(), {440, 140}, {0, -220});
  backdrop->OnClick().AddListener(screen, &UIAdvertisingInfoScreen::Hide);
  close->OnClick().AddListener(screen, &UIAdvertisingInfoScreen::Hide);

  screen->animator = popup_parts::ShowHideAnimator(root);
}

}  // namespace plenora::screens_templates
