#pragma once
// Simple particles for rewards and celebrations: bursts and a steady rate from the node's pivot,
// each particle flying at a random speed within a cone, pulled by gravity, its colour and size
// blended from start to end over its life. Drawn as quads (textured if a texture is set) in the
// node's local space. Every random choice goes through the seeded engine random.
#include <memory>
#include <vector>

#include "engine/ui/Graphic.h"

namespace plenora::engine {

class Particles : public Graphic {
 public:
  Particles() { SetRaycastTarget(false); }

  float rate = 0.0f;           // particles per second while playing
  float lifetime = 1.0f;       // seconds
  float speedMin = 200.0f;     // units per second
  float speedMax = 400.0f;
  float direction = 90.0f;     // degrees, counter-clockwise from +x (90 is up)
  float spread = 360.0f;       // the cone's full angle
  Vec2 gravity{0.0f, -900.0f};  // units per second squared
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0.0f);
  float startSize = 24.0f;
  float endSize = 8.0f;
  int maxParticles = 512;
  // Confetti: born anywhere within this radius of the pivot, each piece turning at up to this
  // many degrees a second, pieces this many times as wide as they are high.
  float spawnRadius = 0.0f;
  float spinMax = 0.0f;
  float aspect = 1.0f;

  void Burst(int count);
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  void Clear();
  int AliveCount() const { return static_cast<int>(particles_.size()); }

  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const Texture* MainTexture() const override { return texture_.get(); }

 protected:
  void Update(float deltaTime) override;
  void PopulateMesh(UiMesh& mesh) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float angle = 0;  // radians
    float spin = 0;   // radians per second
  };
  void Emit();

  std::vector<Particle> particles_;
  std::shared_ptr<Texture> texture_;
  bool playing_ = false;
  float pending_ = 0;
};

}  // namespace plenora::engine
