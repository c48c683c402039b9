/*
 * Shows a gem total as text and plays gems flying into it. The shown number lives in
 * currentAmount_, which starts from the inventory and then changes in three ways: through
 * inventory events while subscribed, through the setter, or through arriving gems. Each change
 * ends in UpdateView. AnimateExplosion only moves the display and never writes to the inventory,
 * so the caller has to do the paying.
 */
#include "meta/counters/MoneyDefaultCounter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/random/Random.h"
#include "engine/task/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "meta/counters/CompositeFormat.h"
#include "progress/Inventory.h"

namespace plenora {
namespace {
// Easing out along a quarter circle, sampled: the engine's eases have no circular one.
engine::AnimationCurve OutCircle() {
  engine::AnimationCurve curve;
  constexpr int kSteps = 12;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float u = 1.0f - t;
    const float value = std::sqrt(std::max(0.0f, 1.0f - u * u));
    // The slope of the arc is u / value: at t = 0.5 the value is about 0.866 and the slope about
    // 0.577. At t = 0 the value is 0 and the arc is vertical, so a finite 12 stands in for the
    // division by zero.
    const float slope = value > 1e-3f ? u / value : 12.0f;
    curve.AddKey({t, value, slope, slope});
  }
  return curve;
}

std::shared_ptr<engine::ValueTween<engine::Vec2>> MoveWorld(engine::Node* node, engine::Vec2 to, float duration) {
  auto tween = std::make_shared<engine::ValueTween<engine::Vec2>>(
      [node] { return node->Transform().WorldPosition(); }, [node](engine::Vec2 p) { node->Transform().SetWorldPosition(p); },
      to, duration);
  // The getter and setter hold a raw node pointer, so the tween is tied to the node's life.
  tween->SetLink(*node);
  return tween;
}
}  // namespace

void MoneyDefaultCounter::Awake() {
  if (auto* inventory = Director::Inventory()) currentAmount_ = inventory->Money();
}

void MoneyDefaultCounter::OnEnable() {
  auto* inventory = Director::Inventory();
  // The flag keeps the callback from being added twice and tells OnDisable whether there is one to
  // remove.
  if (isSubscribeUpdates && inventory && !subscribed_) {
    inventory->OnMoneyChanged.Add(Callback<int>(this, &MoneyDefaultCounter::OnMoneyChanged));
    subscribed_ = true;
  }
  UpdateView();
}

void MoneyDefaultCounter::OnDisable() {
  if (!subscribed_) return;
  if (auto* inventory = Director::Inventory()) inventory->OnMoneyChanged.Remove(Callback<int>(this, &MoneyDefaultCounter::OnMoneyChanged));
  subscribed_ = false;
}

void MoneyDefaultCounter::OnDestroy() { engine::Tweens::Kill(this, true); }

void MoneyDefaultCounter::OnMoneyChanged(const int& total) {
  currentAmount_ = total;
  UpdateView();
}

void MoneyDefaultCounter::CurrentAmount(float amount) {
  currentAmount_ = amount;
  UpdateView();
}

// Gems add fractions, so the number is rounded, not cut: 9.9999 shows as 10 instead of 9.
int MoneyDefaultCounter::ShownAmount() const { return static_cast<int>(std::nearbyint(currentAmount_)); }

void MoneyDefaultCounter::UpdateView() {
  if (!text) return;
  const std::string number = std::to_string(ShownAmount());
  text->SetText(useFormat ? CompositeFormat(format, number) : number);
}

// Searches the node only once, so a counter without an animator does not repeat the lookup for
// each gem.
engine::Animator* MoneyDefaultCounter::FindAnimator() {
  if (!animator && !animatorLooked_) {
    animator = GetComponent<engine::Animator>();
    animatorLooked_ = true;
  }
  return animator;
}

void MoneyDefaultCounter::Arrive(engine::Node* gem, double worth) {
  currentAmount_ += worth;
  UpdateView();
  if (auto* a = FindAnimator(); a && a->HasClip("Gain")) a->SetTrigger("Gain");
  engine::Destroy(gem);
}

engine::Task<void> MoneyDefaultCounter::AnimateExplosion(engine::Vec2 position, float minRadius, float maxRadius,
                                                         float scatterTime, int amount, int gemsCount) {
  if (gemsCount <= 0) co_return;
  // The cap limits the nodes created, not the sum: the worth below is computed from the capped
  // count.
  gemsCount = std::min(gemsCount, kMaxFlyingGems);
  const engine::Vec2 destination = icon ? icon->Transform().WorldPosition() : Transform().WorldPosition();
  const float worth = static_cast<float>(amount) / static_cast<float>(gemsCount);
  // Float steps of amount / gemsCount need not add up to amount: the last gem carries the rest.
  const double last = static_cast<double>(amount) - static_cast<double>(worth) * (gemsCount - 1);
  static const engine::AnimationCurve kOutCircle = OutCircle();

  auto sequence = engine::Tweens::CreateSequence();
  sequence->SetOwner(this);
  for (int i = 0; i < gemsCount; ++i) {
    engine::Node* gem = GetNode()->CreateChild("FlyingGem");
    if (gemTemplate) gemTemplate(*gem);
    gem->Transform().SetWorldPosition(position);
    gem->SetActive(false);

    const float radius = engine::Random::Range(minRadius, maxRadius) * radiusUnit;
    const float u = engine::Random::Value();
    const float v = engine::Random::Value();
    const engine::Vec2 scatter = position + engine::Vec2{2 * u - 1, 2 * v - 1}.Normalized() * radius;
    // Spreads the starts evenly over scatterTime: 5 gems in 0.35 seconds start at 0, 0.0875,
    // 0.175, 0.2625 and 0.35. A single gem starts at 0, which avoids dividing by zero.
    const float start = gemsCount == 1 ? 0.0f : scatterTime * static_cast<float>(i) / static_cast<float>(gemsCount - 1);

    sequence->InsertCallback(start, [gem] { gem->SetActive(true); });
    sequence->Insert(start, MoveWorld(gem, scatter, kScatterSeconds)->SetCurve(kOutCircle));
    sequence->Insert(start + kScatterSeconds, MoveWorld(gem, destination, kCollectSeconds)->SetEase(engine::Ease::InSine));
    // For 10 gems' worth in 3 flights, two carry the float nearest 3.3333 and the last carries 10
    // minus those two, so the display rises by the full 10.
    const double carried = i + 1 == gemsCount ? last : worth;
    sequence->InsertCallback(start + kScatterSeconds + kCollectSeconds, [this, gem, carried] { Arrive(gem, carried); });
  }
  // Returns once the sequence has finished or been killed. The token ties the wait to this
  // component, whose raw pointer the arrival callbacks also use; OnDestroy kills the sequence
  // through its owner.
  const auto life = LifetimeToken();
  while (sequence->IsActive()) co_await engine::NextFrame(life);
}

}  // namespace plenora
