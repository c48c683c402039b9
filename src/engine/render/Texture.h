#pragma once
// A picture kept as RGBA pixels on the CPU and uploaded lazily by whichever renderer draws it, so
// that game code can make textures (from PNG bytes or pixels) without a window.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Surface;

namespace plenora::engine {

class Renderer;

class Texture {
 public:
  // Pixels are width * height * 4 bytes, R G B A per pixel. Bad sizes answer nullptr (logged).
  static std::shared_ptr<Texture> FromRgba(int width, int height, std::vector<std::uint8_t> pixels);
  // Decodes a PNG (or any format SDL_image reads); bad bytes answer nullptr with a logged error.
  static std::shared_ptr<Texture> FromImageBytes(std::span<const std::uint8_t> bytes,
                                                 const std::string& nameForLog = "image");
  // Copies any SDL surface as RGBA (the surface stays the caller's); nullptr on failure.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  // A 1x1 white texture for elements that want a texture slot but flat colour.
  static const std::shared_ptr<Texture>& White();

  Texture(int width, int height, std::vector<std::uint8_t> pixels);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

 private:
  friend class Renderer;
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  // The GPU copy and the life token of the renderer that made it (the renderer frees its own
  // textures when it goes, so ours must not be destroyed twice).
  SDL_Texture* uploaded_ = nullptr;
  std::weak_ptr<int> uploadedBy_;
};

}  // namespace plenora::engine
