#pragma once
// An invisible watcher that reports every new highest gem total to the channel statistics.
#include "engine/core/Component.h"

namespace plenora {

class CurrencyNotification : public engine::Component {
 public:
  int lastCurrentAmount = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnMoneyChanged(const int& total);
  bool subscribed_ = false;
};

}  // namespace plenora
