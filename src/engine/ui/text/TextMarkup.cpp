/*
 * Scans once from left to right with a stack of open colours: text between honoured tags becomes a
 * span in the colour on top, and a closing tag returns to the colour below.
 */
#include "engine/ui/text/TextMarkup.h"

namespace plenora::engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

void Append(std::vector<TextSpan>& spans, std::string_view text, const std::optional<Color>& color) {
  if (text.empty()) return;
  // Equal neighbours merge, so a tag pair around nothing leaves no split in the text.
  if (!spans.empty() && spans.back().color == color) {
    spans.back().text.append(text);
  } else {
    spans.push_back(TextSpan{std::string(text), color});
  }
}

// Only "#RRGGBB" and "#RRGGBBAA", with the '#': anything else is not a colour tag.
std::optional<Color> ParseTagColor(std::string_view hex) {
  Color color;
  // The length test comes first so that hex[0] is not read from an empty view.
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#' || !Color::TryParseHex(hex, color)) return std::nullopt;
  return color;
}

}  // namespace

std::vector<TextSpan> ParseColorMarkup(std::string_view text) {
  std::vector<TextSpan> spans;
  std::vector<Color> open;
  auto current = [&]() -> std::optional<Color> {
    if (open.empty()) return std::nullopt;
    return open.back();
  };
  std::size_t plainStart = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kOpen)) {
      const std::size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        if (auto color = ParseTagColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
          // The text before the tag is flushed before the push, so it keeps the outer colour;
          // plainStart then moves past the tag.
          Append(spans, text.substr(plainStart, i - plainStart), current());
          open.push_back(*color);
          i += end + 1;
          plainStart = i;
          continue;
        }
      }
    } else if (rest.starts_with(kClose) && !open.empty()) {
      Append(spans, text.substr(plainStart, i - plainStart), current());
      open.pop_back();
      i += kClose.size();
      plainStart = i;
      continue;
    }
    // plainStart stays put, so the tag is copied out with the text around it.
    ++i;  // not a tag we honour: it stays in the text
  }
  Append(spans, text.substr(plainStart), current());
  return spans;
}

}  // namespace plenora::engine
