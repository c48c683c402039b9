#pragma once
// Breaks coloured spans into lines: at '\n' always, and when wrapping at spaces, between CJK
// characters (which have no spaces), and inside a word that alone is wider than the line.
// Widths come from `measure`, so the breaking is testable without a font.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/TextMarkup.h"

namespace plenora::engine {

struct TextRun {
  std::string text;
  std::optional<Color> color;
  float x = 0;  // from the start of the line
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
};

using MeasureText = std::function<float(std::string_view)>;

// maxWidth <= 0 wraps nothing (only explicit line breaks).
std::vector<TextLine> LayoutText(const std::vector<TextSpan>& spans, float maxWidth, const MeasureText& measure);

}  // namespace plenora::engine
