#include "meta/multiplier/MoneyMultiplierCellComponent.h"

#include <sstream>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"

namespace plenora {

void MoneyMultiplierCellComponent::SetUp(float value) {
  multiplyValue = value;
  // The shortest text that reads back as the value: 2 as "x2", 2.5 as "x2.5".
  std::ostringstream out;
  out << value;
  if (label) label->SetText("x" + out.str());
}

engine::Vec2 MoneyMultiplierCellComponent::GetPosition() const { return Transform().WorldPosition(); }

}  // namespace plenora
