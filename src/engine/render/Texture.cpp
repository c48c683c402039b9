/*
 * Builds pictures as tightly packed RGBA bytes in main memory. Encoded bytes are decoded into an
 * SDL surface, FromSurface converts that to RGBA32 and drops row padding, and FromRgba checks the
 * sizes before a texture is constructed. A failure at any of these steps is logged and answered
 * with a null pointer.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <limits>

#include "engine/log/Log.h"

namespace plenora::engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

Texture::~Texture() {
  // The token is needed as well as the pointer, because uploaded_ stays non-null after the
  // renderer has gone.
  if (uploaded_ != nullptr && !uploadedBy_.expired()) SDL_DestroyTexture(uploaded_);
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, std::vector<std::uint8_t> pixels) {
  constexpr int kMaxSide = 16384;
  // At the limit, 16384 * 16384 * 4 is 1073741824 bytes, which still fits a 32-bit size_t. A 2x3
  // picture needs exactly 24 bytes.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    Log::Error("Texture: " + std::to_string(width) + "x" + std::to_string(height) + " with " +
               std::to_string(pixels.size()) + " bytes of pixels is not a valid picture");
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::FromImageBytes(std::span<const std::uint8_t> bytes,
                                                 const std::string& nameForLog) {
  // SDL_RWFromConstMem takes its length as an int, so a longer span would not survive the cast
  // below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Error("Texture: " + nameForLog + " is empty or too large (" + std::to_string(bytes.size()) + " bytes)");
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, even when decoding fails, so only the surface is left
  // to free.
  SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (decoded == nullptr) {
    Log::Error("Texture: cannot decode " + nameForLog + ": " + IMG_GetError());
    return nullptr;
  }
  auto texture = FromSurface(decoded);
  SDL_FreeSurface(decoded);
  return texture;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (rgba == nullptr) {
    Log::Error(std::string("Texture: cannot convert a surface to RGBA: ") + SDL_GetError());
    return nullptr;
  }
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // SDL may pad rows, so they are copied one by one: with a width of 3 and a pitch of 16, 12
    // bytes are taken and 4 skipped.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  const int w = rgba->w, h = rgba->h;
  SDL_FreeSurface(rgba);
  return FromRgba(w, h, std::move(pixels));
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white =
      std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
  return white;
}

}  // namespace plenora::engine
