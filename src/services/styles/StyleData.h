#pragma once
// The rows of the style selectors: each names the style it belongs to, then the values that
// style gives its target.
#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace plenora {

namespace engine {
class Particles;
class Texture;
}  // namespace engine

// What a particle system draws with: its texture and its colour over a particle's life.
struct ParticleMaterial {
  std::shared_ptr<engine::Texture> texture;
  engine::Color startColor = engine::Color::White();
  engine::Color endColor = engine::Color::White().WithAlpha(0.0f);
};

// Puts `material` on `system`; particles already flying keep what they were born with.
void ApplyParticleMaterial(engine::Particles& system, const ParticleMaterial& material);

struct ColorStyleData {
  std::string style;
  engine::Color color;
};

struct ImageStyleData {
  std::string style;
  std::shared_ptr<engine::Texture> sprite;
};

struct MaterialStyleData {
  std::string style;
  ParticleMaterial material;
};

struct FloatStyleData {
  std::string style;
  float value = 0;
};

struct PuzzleViewStyleData {
  std::string style;
  engine::Color linesColor;
};

// The desktop draws its cups (a tinted disc until the month's picture loads): a style gives
// the drawn cup's locked and achieved colours.
struct ChallengeCupStyleData {
  std::string style;
  engine::Color lockedColor;
  engine::Color achivedColor;
};

struct ToggleButtonStyleData {
  std::string style;
  std::shared_ptr<engine::Texture> activeSprite;
  engine::Color activeFontColor;
  std::shared_ptr<engine::Texture> inactiveSprite;
  engine::Color inactiveFontColor;
};

}  // namespace plenora
