#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "UiFixture.h"

namespace plenora::engine {
namespace {

class RoundedImage : public UiFixture {};

// A picture on a rounded card (a month's icon in the calendar): its soft rim reaches a pixel past
// the rect, yet the picture still draws, plain or from a region of its texture.
TEST_F(RoundedImage, DrawsItsTextureWithTheSoftRim) {
  const std::vector<std::uint8_t> red = [] {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 4 * 4; ++i) pixels.insert(pixels.end(), {255, 0, 0, 255});
    return pixels;
  }();
  for (const Rect region : {Rect{0, 0, 1, 1}, Rect{0.5f, 0.5f, 0.5f, 0.5f}}) {
    Node* card = Panel(canvas->GetNode(), "card", 300, 600, 400, 400);
    auto* image = card->GetComponent<Image>();
    image->SetTexture(Texture::FromRgba(4, 4, red), region);
    image->SetLook(Image::Look::Rounded);
    image->SetCornerRadius(60);
    backend.Run(engine, 1);
    const Rgba8 centre = PixelAt(Screen(500, 800));
    EXPECT_EQ(centre.r, 255) << region.x;
    EXPECT_EQ(centre.b, 0) << region.x;
    engine.DestroyImmediate(card);
    backend.Run(engine, 1);
  }
}

}  // namespace
}  // namespace plenora::engine
