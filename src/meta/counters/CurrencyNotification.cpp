/*
 * Keeps the highest gem total seen and reports a money change only when it beats that. From 100,
 * falling to 60 and rising to 90 stays silent; reaching 120 reports 120, the total and not the
 * gain.
 */
#include "meta/counters/CurrencyNotification.h"

#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {

void CurrencyNotification::Awake() {
  if (auto* inventory = Director::Inventory()) lastCurrentAmount = inventory->Money();
}

void CurrencyNotification::Start() {
  auto* inventory = Director::Inventory();
  if (!inventory || subscribed_) return;
  inventory->OnMoneyChanged.Add(Callback<int>(this, &CurrencyNotification::OnMoneyChanged));
  subscribed_ = true;
}

void CurrencyNotification::OnDestroy() {
  // Only a watcher that subscribed in Start has anything to remove.
  if (!subscribed_) return;
  if (auto* inventory = Director::Inventory())
    inventory->OnMoneyChanged.Remove(Callback<int>(this, &CurrencyNotification::OnMoneyChanged));
  subscribed_ = false;
}

void CurrencyNotification::OnMoneyChanged(const int& total) {
  if (total <= lastCurrentAmount) return;
  lastCurrentAmount = total;
  KivAdsManager::OnAddGem(total);
}

}  // namespace plenora
