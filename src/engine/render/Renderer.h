#pragma once
// The one drawing interface of the game, over an SDL_Renderer (the GPU renderer of the window or
// the software renderer of the headless backend). Triangles with the same texture and clip are
// batched into one SDL_RenderGeometry call; a texture or clip change flushes the batch.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"

struct SDL_Renderer;

namespace plenora::engine {

class Texture;

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);  // not owned; must outlive this object
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  PixelSize OutputSize() const;

  void Clear(Rgba8 color);
  // Indices address `vertices`; a null texture draws flat vertex colours.
  void DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                     std::span<const int> indices);
  // Clips later drawing to `rect` (none = the whole output).
  void SetClip(std::optional<PixelRect> rect);
  void Flush();

  // Reads the output back as RGBA after flushing; answers false (logged) when the backend cannot.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, PixelSize& size);
  bool SavePng(const std::string& path);

  // SDL_RenderGeometry calls since the last ResetStats (batching shows here).
  int DrawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = 0; }

 private:
  void* Upload(const Texture& texture);

  SDL_Renderer* renderer_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  const Texture* batchTexture_ = nullptr;
  std::vector<RenderVertex> batchVertices_;
  std::vector<int> batchIndices_;
  bool batchOpaque_ = true;
  std::vector<int> remap_;  // a mesh's vertex -> its place in the run (reused)
  std::optional<PixelRect> clip_;
  int drawCalls_ = 0;
  bool geometryFailureLogged_ = false;
};

}  // namespace plenora::engine
