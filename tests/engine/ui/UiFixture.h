#pragma once
// A small headless world for UI tests: an engine, a 216 x 384 offscreen screen (0.2 pixels per
// canvas unit) and one scene with a root canvas.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/InputState.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"

namespace plenora::engine {

class UiFixture : public testing::Test {
 protected:
  UiFixture() : backend(HeadlessOptions{216, 384}) {
    Input::Write() = InputState{};
    UiEventSystem::Reset();
    backend.Attach(engine);
    backend.SetBackgroundColor(Color{0, 0, 1, 1});
    root = Scenes::CreateScene("ui-test").Root();
    canvas = root->AddComponent<Canvas>();
    backend.Resize(216, 384);  // sets the screen again after the reset above
  }

  // A node with an Image covering [x, x + w] x [y, y + h] of its parent (canvas units, y up).
  Node* Panel(Node* parent, const char* name, float x, float y, float w, float h, Color color = Color::White()) {
    Node* node = parent->CreateChild(name);
    node->Transform().SetAnchors({0, 0}, {0, 0});
    node->Transform().SetPivot({0, 0});
    node->Transform().SetAnchoredPosition({x, y});
    node->Transform().SetSizeDelta({w, h});
    node->AddComponent<Image>()->SetColor(color);
    return node;
  }

  // Screen pixel of a canvas point.
  static Vec2 Screen(float x, float y) { return Vec2{x * 0.2f, 384 - y * 0.2f}; }

  Rgba8 PixelAt(Vec2 screen) {
    std::vector<std::uint8_t> rgba;
    PixelSize size;
    EXPECT_TRUE(backend.GetRenderer().ReadPixels(rgba, size));
    if (screen.x < 0 || screen.y < 0 || screen.x >= size.width || screen.y >= size.height) {
      ADD_FAILURE() << "pixel " << screen.x << "," << screen.y << " is off the screen";
      return Rgba8{};
    }
    const std::size_t i = (static_cast<std::size_t>(screen.y) * size.width + static_cast<std::size_t>(screen.x)) * 4;
    return Rgba8{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }

  Engine engine;
  HeadlessBackend backend;
  Node* root = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace plenora::engine
