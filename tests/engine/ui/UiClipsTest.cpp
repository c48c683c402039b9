/*
 * Runs UI animation clips and particles on the headless engine by a fixed number of frames and
 * looks at the components afterwards. An Animator trigger starts the clips added under the same
 * name, and listeners collect the end events. The expected particle counts fit a frame of about
 * 1/60 s.
 */
#include "engine/ui/UiClips.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Particles.h"

namespace plenora::engine {
namespace {

class UiClips : public UiFixture {};

TEST_F(UiClips, FadeAndColourReachTheirEndsAndSendTheEndEvent) {
  Node* panel = Panel(canvas->GetNode(), "panel", 0, 0, 100, 100);
  Node* plain = canvas->GetNode()->CreateChild("plain");  // no group, no graphic
  auto* animator = panel->AddComponent<Animator>();
  animator->Clip("Hide").Add(clips::Fade(0.0f, 0.25f)).Add(clips::Colour(Color{1, 0, 0, 1}, 0.25f)).OnEnd("Animator_OnHidden");
  auto* plainAnimator = plain->AddComponent<Animator>();
  // The longest clip here takes 0.2 s against 0.25 s on the panel, which is why "Done" comes first
  // in the shared event list.
  plainAnimator->Clip("Hide").Add(clips::Fade(0.0f, 0.1f)).Add(clips::Colour(Color{1, 0, 0, 1}, 0.2f)).OnEnd("Done");
  std::vector<std::string> events;
  animator->AddListener([&](const std::string& e) { events.push_back(e); });
  plainAnimator->AddListener([&](const std::string& e) { events.push_back(e); });

  animator->SetTrigger("Hide");
  plainAnimator->SetTrigger("Hide");
  backend.Run(engine, 8);
  // Panel() adds only an Image, so the fade itself has to create the CanvasGroup.
  const float halfway = panel->GetComponent<CanvasGroup>()->alpha;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  backend.Run(engine, 12);
  EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.0f);
  EXPECT_EQ(panel->GetComponent<Image>()->GetColor(), (Color{1, 0, 0, 1}));
  // The node without a graphic still gets its group and its end event, on time.
  EXPECT_EQ(plain->GetComponent<CanvasGroup>()->alpha, 0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"Done", "Animator_OnHidden"}));
}

TEST_F(UiClips, ParticlesLiveTheirLifetimeThenGo) {
  auto* particles = canvas->GetNode()->CreateChild("burst")->AddComponent<Particles>();
  particles->lifetime = 0.5f;
  particles->maxParticles = 30;
  // Asking for 50 is capped by maxParticles at 30.
  particles->Burst(50);
  EXPECT_EQ(particles->AliveCount(), 30);
  backend.Run(engine, 20);
  EXPECT_EQ(particles->AliveCount(), 30);
  backend.Run(engine, 15);
  EXPECT_EQ(particles->AliveCount(), 0);
  particles->rate = 60;
  particles->Play();
  // At 60 particles a second, 10 frames give about 10, with one more or less allowed for rounding
  // at the edges.
  backend.Run(engine, 10);
  EXPECT_NEAR(particles->AliveCount(), 10, 1);
}

}  // namespace
}  // namespace plenora::engine
