/*
 * Passes the matching row's material to ApplyParticleMaterial; the dereference in ApplyRow relies
 * on Apply having checked HasTarget.
 */
#include "services/styles/StylesParticleSystemMaterialSelector.h"

#include "engine/ui/Particles.h"

namespace plenora {

void StylesParticleSystemMaterialSelector::Awake() {
  if (!targetRenderer) targetRenderer = GetComponent<engine::Particles>();
}

void StylesParticleSystemMaterialSelector::ApplyRow(const MaterialStyleData& row) { ApplyParticleMaterial(*targetRenderer, row.material); }

}  // namespace plenora
