/*
 * Lights a row of key images in two steps: Set puts each key into its unlit state and records how
 * many to light, then Show fades the lit images in one by one. Show takes its range from the count
 * that Set stored.
 */
#include "meta/complete/KeysViewComponent.h"

#include "engine/core/Node.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace plenora {

namespace {
// A key may be drawn from several pieces: fade them together through one group.
engine::CanvasGroup& GroupOf(engine::Image& image) {
  engine::Node& node = *image.GetNode();
  auto* group = node.GetComponent<engine::CanvasGroup>();
  return group ? *group : *node.AddComponent<engine::CanvasGroup>();
}
}  // namespace

void KeysViewComponent::Set(int countKeys) {
  // Three keys give 2, and Show's inclusive loop lights indices 0, 1 and 2; zero keys give -1 and
  // light none.
  count = countKeys - 1;
  for (const KeyView& key : keyImages) {
    if (key.Inactive) key.Inactive->GetNode()->SetActive(true);
    if (key.Active) key.Active->GetNode()->SetActive(false);
  }
}

void KeysViewComponent::Show() {
  engine::Tweens::Kill(this);
  for (int i = 0; i <= count && i < static_cast<int>(keyImages.size()); ++i) {
    const KeyView& key = keyImages[i];
    if (key.Inactive) key.Inactive->GetNode()->SetActive(true);
    engine::Image* active = key.Active;
    if (!active) continue;
    active->GetNode()->SetActive(true);
    engine::CanvasGroup& group = GroupOf(*active);
    group.alpha = 0.0f;
    engine::Handle<engine::CanvasGroup> target(&group);
    // Staggered by one fade each: with the default 0.3 the third key starts at 0.6.
    engine::Tweens::Float(0.0f, 1.0f, durationFadeIn, [target](float a) {
      if (auto* g = target.Get()) g->alpha = a;
    })
        ->SetDelay(static_cast<float>(i) * durationFadeIn)
        ->SetOwner(this)
        ->SetLink(*active->GetNode());
  }
}

void KeysViewComponent::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace plenora
