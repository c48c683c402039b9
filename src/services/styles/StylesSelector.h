#pragma once
// The part every style selector shares: a table of rows by style, applied to the target when
// the selector appears and whenever the active style changes while it is enabled. A style the
// table has no row for leaves the target as it is.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "frame/director/Director.h"
#include "frame/events/EventBusExtension.h"
#include "progress/StyleChangeEvent.h"
#include "services/styles/StylesManager.h"

namespace plenora {

template <class Row>
class StylesSelector : public engine::Component {
 public:
  std::vector<Row> styles;

  void Apply(const std::string& style) {
    if (!HasTarget()) return;
    for (const Row& row : styles) {
      if (row.style == style) {
        ApplyRow(row);
        return;
      }
    }
  }

 protected:
  virtual bool HasTarget() = 0;
  virtual void ApplyRow(const Row& row) = 0;

  void Start() override { ApplyActive(); }
  void OnEnable() override {
    ApplyActive();
    if (auto* manager = Director::Styles())
      EventBusExtension::SubscribeExact(manager->EventBus(), this, &StylesSelector::OnStyleChanged);
  }
  void OnDisable() override {
    if (auto* manager = Director::Styles())
      EventBusExtension::UnsubscribeExact(manager->EventBus(), this, &StylesSelector::OnStyleChanged);
  }

 private:
  void ApplyActive() {
    if (auto* manager = Director::Styles()) Apply(manager->ActiveStyle());
  }
  void OnStyleChanged(const StyleChangeEvent& event) { Apply(event.Style); }
};

}  // namespace plenora
