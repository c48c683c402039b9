#pragma once
// A child of a safe-area fitted rectangle that reaches back under the unsafe edge (a background
// that should run under the notch): after every refresh of the fitter its top edge moves up by
// what the fitter gave up at the top, or down by what it gave up at the bottom.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "frame/ui/safearea/SafeAreaCompensationMode.h"

namespace plenora {

class SafeAreaFitter;

class SafeAreaCompensator : public engine::Component {
 public:
  SafeAreaFitter* safeAreaFitter = nullptr;
  SafeAreaCompensationMode compensationMode = SafeAreaCompensationMode::Top;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<engine::Vec2> initialOffsetMax_;
  engine::Vec2 initialPosition_;
};

}  // namespace plenora
