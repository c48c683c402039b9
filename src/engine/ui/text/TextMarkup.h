#pragma once
// Colour markup of text labels: <color=#RRGGBB>...</color> (or #RRGGBBAA), nestable. An unclosed
// tag colours to the end; a tag with a bad colour, and a closing tag with nothing open, stay in
// the text as written, so a typo shows instead of swallowing words.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace plenora::engine {

struct TextSpan {
  std::string text;
  std::optional<Color> color;  // none: the label's own colour
  bool operator==(const TextSpan&) const = default;
};

std::vector<TextSpan> ParseColorMarkup(std::string_view text);

}  // namespace plenora::engine
