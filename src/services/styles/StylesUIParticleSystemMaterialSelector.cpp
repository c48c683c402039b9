/*
 * Passes the matching row's material to ApplyParticleMaterial; ApplyRow may dereference the target
 * because Apply returns early without one.
 */
#include "services/styles/StylesUIParticleSystemMaterialSelector.h"

#include "engine/ui/Particles.h"

namespace plenora {

void StylesUIParticleSystemMaterialSelector::Awake() {
  if (!targetSystem) targetSystem = GetComponent<engine::Particles>();
}

void StylesUIParticleSystemMaterialSelector::ApplyRow(const MaterialStyleData& row) { ApplyParticleMaterial(*targetSystem, row.material); }

}  // namespace plenora
