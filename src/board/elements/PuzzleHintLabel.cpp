/*
 * Registers the label as a service for as long as the component lives, and fills, shows or hides
 * its text on request.
 */
#include "board/elements/PuzzleHintLabel.h"

#include "engine/core/Node.h"
#include "frame/director/Director.h"
#include "frame/services/ServiceDescriptor.h"
#include "services/advertising/ITutorialState.h"

namespace plenora {

void PuzzleHintLabel::Awake() {
  if (auto* container = Director::Container())
    ServiceContainerExtension::CreateServiceDescriptor(*container, this).BindTo<PuzzleHintLabel>().Add();
}

void PuzzleHintLabel::OnDestroy() {
  if (auto* container = Director::Container()) container->RemoveService(this);
}

void PuzzleHintLabel::Initialize(const std::string& hint) {
  auto* tutorial = Director::TutorialState();
  // Without a tutorial state the hint counts as unavailable, and the text is cleared rather than
  // left from an earlier level.
  const bool available = tutorial && tutorial->IsTextHintAvailable();
  if (auto* l = Label()) l->SetText(available ? hint : std::string());
}

void PuzzleHintLabel::Show() {
  if (auto* g = Group()) g->alpha = 1.0f;
}

void PuzzleHintLabel::Hide() {
  if (auto* g = Group()) g->alpha = 0.0f;
}

engine::Text* PuzzleHintLabel::Label() {
  // A failed lookup is not remembered: the next call searches again, so callers check for null
  // each time.
  if (!label) label = GetComponent<engine::Text>();
  return label;
}

engine::CanvasGroup* PuzzleHintLabel::Group() {
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  return canvasGroup;
}

}  // namespace plenora
