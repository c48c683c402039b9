#pragma once
// Designer texts with one placeholder: "{0}" stands for the value, as often as it appears.
#include <string>
#include <string_view>

namespace plenora {

inline std::string CompositeFormat(std::string_view format, std::string_view value) {
  std::string out;
  out.reserve(format.size() + value.size());
  for (std::size_t i = 0; i < format.size();) {
    if (format.compare(i, 3, "{0}") == 0) {
      out += value;
      i += 3;
    } else {
      out += format[i++];
    }
  }
  return out;
}

}  // namespace plenora
