/*
 * Sets the strip up from the given counts and plays it as a chain of tweens. Show switches each
 * container on through Queue, or off, and fades the root in; when that ends the container fades
 * start, staggered, and each container's own effect runs once its fade completes. The fades and
 * the gift's bounce are owned by the component, so a new Show or its destruction kills them.
 */
#include "meta/complete/RewardsViewComponent.h"

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/complete/KeysViewComponent.h"
#include "meta/counters/NumbericTextAnimator.h"

namespace plenora {

namespace {
engine::TweenPtr FadeIn(engine::CanvasGroup& group, float duration, float delay, const void* owner) {
  engine::Handle<engine::CanvasGroup> target(&group);
  return engine::Tweens::Float(0.0f, 1.0f, duration,
                               [target](float a) {
                                 if (auto* g = target.Get()) g->alpha = a;
                               })
      ->SetDelay(delay)
      ->SetOwner(owner)
      ->SetLink(*group.GetNode());
}
}  // namespace

engine::Node* RewardsViewComponent::GemsRoot() const { return gemsContainer ? gemsContainer->GetNode() : nullptr; }

void RewardsViewComponent::Queue(engine::CanvasGroup* container, std::function<void()> onShown) {
  container->GetNode()->SetActive(true);
  activeObjectsSequence_.emplace_back(container, std::move(onShown));
}

void RewardsViewComponent::Show(int gems, int keys, bool gift, bool isWithActiveLabel) {
  // Stops the previous run, whose completion callback would otherwise start its fades alongside
  // this one.
  engine::Tweens::Kill(this);
  activeObjectsSequence_.clear();
  activeObjectsSequence_.reserve(3);
  if (label) label->SetActive(isWithActiveLabel);
  for (engine::CanvasGroup* container : {gemsContainer, keysContainer, giftContainer})
    if (container) container->alpha = 0.0f;

  engine::Handle<RewardsViewComponent> self(this);
  if (gemsCounter) gemsCounter->SetText(0, false);  // the count starts from nothing
  if (gemsContainer) {
    if (gems > 0) {
      Queue(gemsContainer, [self, gems] {
        if (auto* view = self.Get(); view && view->gemsCounter) view->gemsCounter->SetText(gems, 1.0f, 0.0f, {});
      });
    } else {
      gemsContainer->GetNode()->SetActive(false);
    }
  }
  if (keysContainer) {
    if (keys > 0) {
      // Set comes before the fade, so the row appears unlit and is lit only once it is in view.
      if (keysViewComponent) keysViewComponent->Set(keys);
      Queue(keysContainer, [self] {
        if (auto* view = self.Get(); view && view->keysViewComponent) view->keysViewComponent->Show();
      });
    } else {
      keysContainer->GetNode()->SetActive(false);
    }
  }
  if (giftContainer) {
    if (gift) {
      Queue(giftContainer, [self] {
        auto* view = self.Get();
        if (!view || !view->giftImage) return;
        const float s = view->scaleBounceGift;
        engine::Tweens::Scale(*view->giftImage, {s, s}, view->durationBounceGift)
            ->SetCurve(view->curveBounceGift)
            ->SetOwner(view);
      });
    } else {
      giftContainer->GetNode()->SetActive(false);
    }
  }

  if (!root) return;
  // With nothing to announce the whole strip is switched off; a replayed level, which pays no
  // gems, keys or gift, ends here.
  if (activeObjectsSequence_.empty()) {
    root->GetNode()->SetActive(false);
    return;
  }
  root->GetNode()->SetActive(true);
  root->alpha = 0.0f;
  // The callback works on its own copy, so a later change to the member does not reach it.
  const auto queued = activeObjectsSequence_;
  FadeIn(*root, duration, delay, this)->OnComplete([self, queued] {
    auto* view = self.Get();
    if (!view) return;
    for (size_t i = 0; i < queued.size(); ++i) {
      auto onShown = queued[i].second;
      // With the default 1.0 the fades start at 0, 1 and 2 after the root is in. A container left
      // out takes no slot: gems and a gift alone start at 0 and 1.
      FadeIn(*queued[i].first, view->durationRewardFadeIn, static_cast<float>(i) * view->durationRewardFadeIn, view)
          ->OnComplete([onShown] {
            if (onShown) onShown();
          });
    }
  });
}

void RewardsViewComponent::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace plenora
