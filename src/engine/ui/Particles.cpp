/*
 * Simulates short-lived particles and turns them into quads. Burst and Update both spawn through
 * Emit; Update then ages, moves and removes particles, and PopulateMesh reads the same list. Emit
 * leaves the mesh flag alone, so its callers mark the mesh dirty.
 */
#include "engine/ui/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random/Random.h"

namespace plenora::engine {

void Particles::Emit() {
  // At the cap a new particle is dropped, not queued.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  // Half the spread falls either side of direction: 90 with a spread of 60 gives 60 to 120
  // degrees.
  const float angle = (direction + Random::Range(-0.5f, 0.5f) * spread) * std::numbers::pi_v<float> / 180.0f;
  const float speed = Random::Range(speedMin, speedMax);
  Particle p{Vec2{}, Vec2{std::cos(angle), std::sin(angle)} * speed, 0.0f};
  if (spawnRadius > 0) {
    // Uniform over the disc, not bunched at its centre.
    const float at = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Area grows with the radius squared: a draw of 0.25 lands at half the radius, which encloses
    // a quarter of the disc.
    const float r = spawnRadius * std::sqrt(Random::Range(0.0f, 1.0f));
    p.position = Vec2{std::cos(at), std::sin(at)} * r;
  }
  if (spinMax > 0) {
    p.angle = Random::Range(0.0f, std::numbers::pi_v<float>);
    p.spin = Random::Range(-spinMax, spinMax) * std::numbers::pi_v<float> / 180.0f;
  }
  particles_.push_back(p);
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
    // The fraction carries over between frames: 1.5 pending emits one and keeps 0.5.
    for (; pending_ >= 1.0f; pending_ -= 1.0f) Emit();
  }
  // The update that removed the last particle already marked the mesh dirty.
  if (particles_.empty()) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  SetVerticesDirty();
}

void Particles::PopulateMesh(UiMesh& mesh) {
  for (const Particle& p : particles_) {
    // A lifetime of zero or less counts as fully aged, avoiding a division by zero.
    const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
    const float half = 0.5f * (startSize + (endSize - startSize) * t);
    const Color c = Color::Lerp(startColor, endColor, t) * GetColor();
    if (p.angle == 0 && aspect == 1.0f) {
      mesh.AddQuad(p.position - Vec2{half, half}, p.position + Vec2{half, half}, c);
      continue;
    }
    // A turning piece: its corners rotated about its centre.
    const Vec2 x = Vec2{std::cos(p.angle), std::sin(p.angle)} * (half * aspect);
    const Vec2 y = Vec2{-std::sin(p.angle), std::cos(p.angle)} * half;
    const int a = mesh.AddVertex(p.position - x - y, c, {0, 0});
    const int b = mesh.AddVertex(p.position - x + y, c, {0, 1});
    const int d = mesh.AddVertex(p.position + x + y, c, {1, 1});
    const int e = mesh.AddVertex(p.position + x - y, c, {1, 0});
    mesh.AddTriangle(a, b, d);
    mesh.AddTriangle(a, d, e);
  }
}

}  // namespace plenora::engine
