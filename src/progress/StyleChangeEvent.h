/*
 * Plain event payload that carries one style as a string.
 */
#pragma once
#include <string>

namespace plenora {

struct StyleChangeEvent {
  std::string Style;
};

}  // namespace plenora
