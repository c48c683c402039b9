/*
 * Simulates particles in local space: bursts and the steady rate add them through Emit, Update
 * ages and moves them, and PopulateMesh works out size and colour from age. Update returns early
 * when none are alive, so an idle emitter does not rebuild its mesh.
 */
#include "engine/ui/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random/Random.h"

namespace plenora::engine {

void Particles::Emit() {
  // At the cap new particles are dropped; old ones are not replaced.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const float angle = (direction + Random::Range(-0.5f, 0.5f) * spread) * std::numbers::pi_v<float> / 180.0f;
  const float speed = Random::Range(speedMin, speedMax);
  particles_.push_back(Particle{Vec2{}, Vec2{std::cos(angle), std::sin(angle)} * speed, 0.0f});
}

void Particles::Burst(int count) {
  for (int i = 0; i < count; ++i) Emit();
  SetVerticesDirty();
}

void Particles::Clear() {
  particles_.clear();
  pending_ = 0;
  SetVerticesDirty();
}

void Particles::Update(float dt) {
  if (playing_ && rate > 0) {
    pending_ += rate * dt;
    // The fraction carries over: rate 6 at dt 0.25 gives 1.5, so one particle now and two next
    // frame.
    for (; pending_ >= 1.0f; pending_ -= 1.0f) Emit();
  }
  if (particles_.empty()) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  SetVerticesDirty();
}

void Particles::PopulateMesh(UiMesh& mesh) {
  for (const Particle& p : particles_) {
    // A lifetime of zero counts as fully aged, which avoids dividing by zero.
    const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
    const float half = 0.5f * (startSize + (endSize - startSize) * t);
    const Color c = Color::Lerp(startColor, endColor, t) * GetColor();
    mesh.AddQuad(p.position - Vec2{half, half}, p.position + Vec2{half, half}, c);
  }
}

}  // namespace plenora::engine
