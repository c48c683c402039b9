/*
 * Steps an Animator in fixed frames and checks the values its clips put on the nodes and the
 * events it sends. The fixture builds one screen node with a Panel child and two clips, Show and
 * Hide; a test sets a trigger, steps some frames and reads the result. The first frame after a
 * trigger shows the clip at time zero, so after n frames it stands at (n - 1) * 0.125 s. The
 * expected numbers all rest on that.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/log/Log.h"

namespace plenora::engine {
namespace {

// An exact binary fraction, so steps add up to 0.25 and 0.5 without rounding and clip ends fall on
// whole frames.
constexpr float kDt = 0.125f;

// Hears events without being added as a listener: it implements the interface and sits on the
// animator's node.
struct Screen : Component, IAnimatorEventListener {
  std::vector<std::string> heard;
  void OnAnimatorEvent(const std::string& name) override { heard.push_back(name); }
};

// No component, so it has to be registered as an object with a member function. The prefix shows
// which route an event took.
struct Owner {
  std::vector<std::string> heard;
  void OnEvent(const std::string& name) { heard.push_back("owner:" + name); }
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    // The engine member is already built when this body runs, and the scene is created in it.
    node = Scenes::CreateScene("s").Root()->CreateChild("screen");
    node->CreateChild("Panel");
    screen = node->AddComponent<Screen>();
    animator = node->AddComponent<Animator>();
    // The slide ends at 0.25 s and the scale at 0.5 s, so the end event waits for the longer
    // track.
    animator->Clip("Show")
        .Add(clips::Scale({1, 1}, 0.5f, Ease::Linear, Vec2{0, 0}))
        .Add(clips::Slide({0, -100}, {0, 0}, 0.25f, Ease::Linear).On("Panel"))
        .OnEnd("Animator_OnShown");
    // Gives no start value, so the scale begins from whatever it is when the trigger comes.
    animator->Clip("Hide").Add(clips::Scale({0, 0}, 0.5f, Ease::Linear)).OnEnd("Animator_OnHidden");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kDt);
  }
  Vec2 Scale() const { return node->Transform().LocalScale(); }

  Engine engine;
  Node* node;
  Screen* screen;
  Animator* animator;
};

TEST_F(AnimatorTest, TriggerPlaysItsClipAndNamesTheEndOnce) {
  Owner owner;
  animator->AddListener(&owner, &Owner::OnEvent);
  std::vector<std::string> byLambda;
  const int id = animator->AddListener([&](const std::string& e) { byLambda.push_back(e); });

  animator->SetTrigger("Show");
  EXPECT_EQ(animator->CurrentTrigger(), "Show");
  Frames(1);
  EXPECT_EQ(Scale(), Vec2(0, 0)) << "the start shows in the frame of the trigger";
  Frames(2);  // 0.25 s
  // 0.25 s of 0.5 s is half way from 0 to 1; the 0.25 s slide has just finished.
  EXPECT_FLOAT_EQ(Scale().x, 0.5f);
  EXPECT_FLOAT_EQ(node->Find("Panel")->Transform().AnchoredPosition().y, 0.0f) << "tracks reach child nodes";
  EXPECT_TRUE(screen->heard.empty()) << "no event before the clip ends";
  Frames(2);  // 0.5 s
  EXPECT_EQ(Scale(), Vec2(1, 1));
  EXPECT_EQ(screen->heard, (std::vector<std::string>{"Animator_OnShown"}));
  EXPECT_EQ(owner.heard, (std::vector<std::string>{"owner:Animator_OnShown"}));
  EXPECT_EQ(byLambda, (std::vector<std::string>{"Animator_OnShown"}));
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->CurrentTrigger(), "");

  // A member function is removed by the same object and method, a lambda by the id it got. The
  // counts below stay at 1 while the screen still hears the hide.
  animator->RemoveListener(&owner, &Owner::OnEvent);
  animator->RemoveListener(id);
  animator->SetTrigger("Hide");
  Frames(6);
  EXPECT_EQ(Scale(), Vec2(0, 0));
  EXPECT_EQ(screen->heard.back(), "Animator_OnHidden");
  EXPECT_EQ(owner.heard.size(), 1u);
  EXPECT_EQ(byLambda.size(), 1u);
}

TEST_F(AnimatorTest, NewTriggerTakesOverFromWhereTheClipStands) {
  animator->SetTrigger("Show");
  Frames(3);  // scale 0.5
  animator->SetTrigger("Hide");
  Frames(1);
  EXPECT_FLOAT_EQ(Scale().x, 0.5f) << "the hide starts from the current scale";
  Frames(2);
  // The hide runs from 0.5 to 0 in 0.5 s, so 0.25 s in it stands at 0.25.
  EXPECT_FLOAT_EQ(Scale().x, 0.25f);
  Frames(3);
  EXPECT_EQ(screen->heard, (std::vector<std::string>{"Animator_OnHidden"})) << "the replaced clip sends nothing";
}

TEST_F(AnimatorTest, ClipsGoOnWhileInactiveAndStopWithTheAnimator) {
  animator->SetTrigger("Hide");
  node->SetActive(false);
  // Six frames reach 0.625 s, past the 0.5 s end, although the node is inactive throughout.
  Frames(6);
  EXPECT_EQ(screen->heard, (std::vector<std::string>{"Animator_OnHidden"}));

  node->SetActive(true);
  animator->SetTrigger("Show");
  Frames(2);
  // The show stands at 0.125 s here, a scale of 0.25; six more frames would have finished it and
  // sent a second event.
  engine.Destroy(animator);
  Frames(6);
  EXPECT_EQ(screen->heard.size(), 1u);
  EXPECT_LT(Scale().x, 1.0f) << "the clip stopped with its animator";
}

TEST_F(AnimatorTest, StopCanCompleteTheClip) {
  animator->SetTrigger("Show");
  Frames(1);
  // Stopping with true jumps to the end values and sends the end event at once; the plain Stop
  // below sends nothing.
  animator->Stop(true);
  EXPECT_EQ(Scale(), Vec2(1, 1));
  EXPECT_EQ(screen->heard, (std::vector<std::string>{"Animator_OnShown"}));
  animator->SetTrigger("Hide");
  animator->Stop();
  Frames(6);
  EXPECT_EQ(screen->heard.size(), 1u);
}

TEST_F(AnimatorTest, BadClipDataIsLoggedAndHarmless) {
  LogCapture log;
  animator->SetTrigger("Dance");
  EXPECT_TRUE(log.Contains("no clip for trigger \"Dance\""));
  // The track's node does not exist, so the track is dropped with a log line and nothing is left
  // to play.
  animator->Clip("Pulse").Add(clips::ScalePop(0.5f).On("Missing/Child")).OnEnd("Animator_OnPulsed");
  animator->SetTrigger("Pulse");
  EXPECT_TRUE(log.Contains("no node at \"Missing/Child\""));
  Frames(1);
  EXPECT_EQ(screen->heard, (std::vector<std::string>{"Animator_OnPulsed"})) << "an empty clip still ends";
}

TEST_F(AnimatorTest, ClipKindsShapeTheirValues) {
  animator->Clip("Pop").Add(clips::ScalePop(0.625f, 1.2f)).OnEnd("popped");
  animator->Clip("Turn").Add(clips::Rotate(90, 0.25f, Ease::Linear)).Then(clips::Rotate(0, 0.25f, Ease::Linear));
  animator->Clip("Nudge").Add(clips::Shake({20, 0}, 0.5f));
  int calls = 0;
  // Adds 1 only if the callback is given the animator's own node, so the count checks the argument
  // as well as the call.
  animator->Clip("Cue").Add(clips::Wait(0.25f)).Then(clips::Call([&](Node& n) { calls += n.Name() == "screen"; }));
  struct Case {
    const char* trigger;
    int frames;
    std::function<void()> check;
  };
  // Frame counts follow the (n - 1) * 0.125 s rule: Turn reaches 90 at 0.25 s after 3 frames, and
  // its second part is back at 0 at 0.5 s after 5.
  const Case cases[] = {
      {"Pop", 4, [&] { EXPECT_NEAR(Scale().x, 1.2f, 1e-4f); }},  // 0.375 s: the peak
      {"Pop", 6, [&] { EXPECT_NEAR(Scale().x, 1.0f, 1e-4f); }},
      {"Turn", 3, [&] { EXPECT_NEAR(node->Transform().Rotation(), 90, 1e-3f); }},
      {"Turn", 5, [&] { EXPECT_NEAR(node->Transform().Rotation(), 0, 1e-3f); }},
      {"Nudge", 6, [&] { EXPECT_NEAR(node->Transform().AnchoredPosition().x, 0, 1e-4f); }},
      {"Cue", 4, [&] { EXPECT_EQ(calls, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.trigger) + " after " + std::to_string(c.frames));
    // The first Pop case stops at its peak of 1.2, which would otherwise carry over into the next
    // one.
    node->Transform().SetLocalScale({1, 1});
    animator->SetTrigger(c.trigger);
    Frames(c.frames);
    c.check();
  }
}

}  // namespace
}  // namespace plenora::engine
