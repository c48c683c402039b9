/*
 * Collects triangles into one pending batch and submits it to SDL when the state they depend on
 * changes or the finished drawing is needed. The draw call fills the shared vertex, index and
 * texture members; the flush uploads the texture if needed, submits the lot and empties them.
 * Clearing, clipping and reading back all flush first, which keeps drawing in the order it was
 * asked for. The last batch of a frame stays queued until such a call, so it has to be flushed
 * before the frame is presented.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"

namespace plenora::engine {

// Flush casts the batch to SDL_Vertex, so a field added to or moved in RenderVertex has to stop
// the build here rather than garble the drawing.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, u) == offsetof(SDL_Vertex, tex_coord));

// Takes the larger of the near edges and the smaller of the far ones. Rectangles that do not meet
// give a zero extent, not a negative one: {0,0,10,10} with {20,0,5,5} has left 20 and right 10, so
// the result is {20,0,0,5}, which IsEmpty reports as empty.
PixelRect PixelRect::Intersect(const PixelRect& o) const {
  const int left = std::max(x, o.x), top = std::max(y, o.y);
  const int right = std::min(x + width, o.x + o.width), bottom = std::min(y + height, o.y + o.height);
  return PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
  // Flat triangles follow this draw blend mode. Blending is the resting state: Flush leaves it
  // only for an opaque run and then returns to it.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Triangles still queued are dropped, not drawn. Releasing life_ expires the token held by
// textures uploaded here, so a later renderer knows not to destroy their SDL copies.
Renderer::~Renderer() = default;

PixelSize Renderer::OutputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

void Renderer::Clear(Rgba8 color) {
  // Left in the batch, triangles queued before the clear would appear on top of the cleared frame.
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
  if (clip_) SetClip(clip_);
}

void Renderer::DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                             std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  // The batch keeps a raw pointer that Flush dereferences, so a texture must stay alive until its
  // batch is flushed. The assignment follows Flush because Flush resets batchTexture_.
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  const int count = static_cast<int>(vertices.size());
  const std::size_t used = indices.size() - indices.size() % 3;  // whole triangles only
  // Every index is checked before one is queued, so a bad mesh leaves no part of itself in the
  // batch.
  for (std::size_t i = 0; i < used; ++i) {
    // A bad index from a hand-built mesh would make SDL read past the batch.
    if (indices[i] < 0 || indices[i] >= count) {
      Log::Error("Renderer: triangle index " + std::to_string(indices[i]) + " outside a mesh of " +
                 std::to_string(count) + " vertices; mesh skipped");
      return;
    }
  }
  if (texture != nullptr) {
    // Textures carry their own alpha: always blended.
    const int base = static_cast<int>(batchVertices_.size());
    // Mesh indices count from the mesh's own first vertex, hence the base: with 4 vertices already
    // queued, index 2 becomes 6.
    batchOpaque_ = false;
    batchVertices_.insert(batchVertices_.end(), vertices.begin(), vertices.end());
    batchIndices_.reserve(batchIndices_.size() + used);
    for (std::size_t i = 0; i < used; ++i) batchIndices_.push_back(base + indices[i]);
    return;
  }
  // Flat triangles go in runs of the same kind, in order: opaque ones unblended, the rest
  // blended, so that a shape's soft rim does not make its whole body blend.
  remap_.assign(vertices.size(), -1);
  // Vertices are copied on first use in a run, so shared corners are stored once: with 10 vertices
  // queued, an opaque quad indexed 0 1 2 0 2 3 adds 4 vertices and the indices 10 11 12 10 12 13.
  for (std::size_t t = 0; t < used; t += 3) {
    const bool opaque = vertices[static_cast<std::size_t>(indices[t])].color.a == 255 &&
                        vertices[static_cast<std::size_t>(indices[t + 1])].color.a == 255 &&
                        vertices[static_cast<std::size_t>(indices[t + 2])].color.a == 255;
    if (batchIndices_.empty()) {
      batchOpaque_ = opaque;
    } else if (opaque != batchOpaque_) {
      Flush();
      batchTexture_ = nullptr;
      batchOpaque_ = opaque;
      // Flush emptied batchVertices_, so places noted for the previous run no longer exist; a
      // corner shared with it is copied again.
      std::fill(remap_.begin(), remap_.end(), -1);
    }
    for (std::size_t k = 0; k < 3; ++k) {
      const auto v = static_cast<std::size_t>(indices[t + k]);
      if (remap_[v] < 0) {
        remap_[v] = static_cast<int>(batchVertices_.size());
        batchVertices_.push_back(vertices[v]);
      }
      batchIndices_.push_back(remap_[v]);
    }
  }
}

void Renderer::SetClip(std::optional<PixelRect> rect) {
  // The queued triangles were issued under the old clip, so they go out before it changes.
  Flush();
  clip_ = rect;
  if (rect) {
    // An empty rectangle is still passed on as a clip; only an absent one removes clipping.
    const SDL_Rect r{rect->x, rect->y, std::max(0, rect->width), std::max(0, rect->height)};
    SDL_RenderSetClipRect(renderer_, &r);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

void Renderer::Flush() {
  if (!batchIndices_.empty()) {
    SDL_Texture* sdlTexture = batchTexture_ ? static_cast<SDL_Texture*>(Upload(*batchTexture_)) : nullptr;
    // If the upload failed, the batch is discarded: a null texture would draw flat shapes in place
    // of the picture.
    if (batchTexture_ == nullptr || sdlTexture != nullptr) {
      // Opaque flat triangles need no blending; the software renderer blends each triangle
      // through a temporary surface, so this is most of its cost.
      const bool unblended = batchTexture_ == nullptr && batchOpaque_;  // set per run (DrawTriangles)
      if (unblended) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      if (SDL_RenderGeometry(renderer_, sdlTexture, reinterpret_cast<const SDL_Vertex*>(batchVertices_.data()),
                             static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                             static_cast<int>(batchIndices_.size())) != 0 &&
          !geometryFailureLogged_) {
        geometryFailureLogged_ = true;  // once: it would repeat every frame
        Log::Error(std::string("[Renderer] a batch of triangles was not drawn: ") + SDL_GetError());
      }
      if (unblended) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      ++drawCalls_;
    }
  }
  batchVertices_.clear();
  batchIndices_.clear();
  batchTexture_ = nullptr;
}

void* Renderer::Upload(const Texture& texture) {
  auto& t = const_cast<Texture&>(texture);
  if (t.uploaded_ != nullptr) {
    // An expired token locks to null, which never equals life_, so a copy left by a dead renderer
    // is replaced without being destroyed.
    if (auto owner = t.uploadedBy_.lock(); owner == life_) return t.uploaded_;
    if (!t.uploadedBy_.expired()) SDL_DestroyTexture(t.uploaded_);  // made by another live renderer
    t.uploaded_ = nullptr;
  }
  SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        t.width_, t.height_);
  if (made == nullptr) {
    Log::Error(std::string("Renderer: cannot upload a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(made, nullptr, t.pixels_.data(), t.width_ * 4);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  t.uploaded_ = made;
  t.uploadedBy_ = life_;
  return made;
}

bool Renderer::ReadPixels(std::vector<std::uint8_t>& rgba, PixelSize& size) {
  Flush();
  size = OutputSize();
  if (size.width <= 0 || size.height <= 0) return false;
  rgba.assign(static_cast<std::size_t>(size.width) * size.height * 4, 0);
  // The clip rectangle limits read-back on some renderers; the whole frame is wanted.
  SDL_RenderSetClipRect(renderer_, nullptr);
  const int result = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.width * 4);
  // Restored before the result is checked, so a failed read keeps the clip too.
  if (clip_) SetClip(clip_);
  if (result != 0) {
    Log::Error(std::string("Renderer: cannot read the frame back: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool Renderer::SavePng(const std::string& path) {
  std::vector<std::uint8_t> rgba;
  PixelSize size;
  if (!ReadPixels(rgba, size)) return false;
  // The surface borrows the memory of rgba, which must therefore live until the PNG is written;
  // SDL_FreeSurface does not free it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), size.width, size.height, 32,
                                                            size.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Log::Error(std::string("Renderer: cannot wrap the frame for PNG: ") + SDL_GetError());
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) Log::Error("Renderer: cannot write the screenshot " + path + ": " + IMG_GetError());
  return saved;
}

}  // namespace plenora::engine
