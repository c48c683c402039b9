/*
 * Walks a finished node tree and adds colour selectors to texts and untextured images whose colour
 * has a dark counterpart. A flag travels down the walk to tell whether a node sits on an accent,
 * where colours must not change. Styled joins this walk to a builder, so the tree exists before it
 * is searched.
 */
#include "scenes/ui/Styling.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ui/Palette.h"
#include "services/styles/StylesGraphicColorSelector.h"
#include "services/styles/StylesTextColorSelector.h"

namespace plenora::styling {
namespace {

template <class Selector>
void AddRows(engine::Node& node, engine::Color current, engine::Color dark) {
  // Keeps a selector the builder set up itself, and makes a second Attach harmless to existing
  // rows.
  if (node.GetComponent<Selector>()) return;
  auto* selector = node.AddComponent<Selector>();
  selector->styles = {{"default", current}, {"dark", dark}};
}

void Walk(engine::Node& node, bool onAccent) {
  // Returning here leaves out the children too, not just the marked node.
  if (node.GetComponent<KeepLook>()) return;
  bool childrenOnAccent = onAccent;
  if (auto* text = node.GetComponent<engine::Text>()) {
    const auto dark = palette::DarkOf(text->GetColor(), true);
    if (dark && !onAccent) AddRows<StylesTextColorSelector>(node, text->GetColor(), *dark);
  } else if (auto* image = node.GetComponent<engine::Image>(); image && !image->GetTexture()) {
    const engine::Color colour = image->GetColor();
    const auto dark = palette::DarkOf(colour, false);
    if (dark && !onAccent) AddRows<StylesGraphicColorSelector>(node, colour, *dark);
    // A white shape or a dark label on a coloured button stays as it is on that button.
    if (!dark && colour.a > 0.5f) childrenOnAccent = true;
  }
  // Once set, the flag holds for the whole branch, while siblings still get their parent's value.
  for (const auto& child : node.Children()) Walk(*child, childrenOnAccent);
}

}  // namespace

void Attach(engine::Node& root) { Walk(root, false); }

engine::NodeBuilder Styled(engine::NodeBuilder build) {
  return [build = std::move(build)](engine::Node& root) {
    build(root);
    Attach(root);
  };
}

}  // namespace plenora::styling
