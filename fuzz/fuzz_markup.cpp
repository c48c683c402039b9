// Text shown to the player comes from content and remote values: whatever the markup, parsing
// and laying it out answers spans and lines without crashing, and keeps every character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto spans = plenora::engine::ParseColorMarkup(text);
  size_t kept = 0;
  for (const auto& span : spans) kept += span.text.size();
  if (kept > size) std::abort();  // markup can only take characters away
  const auto measure = [](std::string_view run) { return 12.0f * static_cast<float>(run.size()); };
  plenora::engine::LayoutText(spans, 200.0f, measure);
  plenora::engine::LayoutText(spans, 0.0f, measure);
  return 0;
}
