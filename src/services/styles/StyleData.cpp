/*
 * Copies a style row's texture and its start and end colours onto a particle system.
 */
#include "services/styles/StyleData.h"

#include "engine/ui/Particles.h"

namespace plenora {

void ApplyParticleMaterial(engine::Particles& system, const ParticleMaterial& material) {
  system.SetTexture(material.texture);
  system.startColor = material.startColor;
  system.endColor = material.endColor;
}

}  // namespace plenora
