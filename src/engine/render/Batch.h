// Gathers clipped polygons into as few draw calls as their textures and blends allow.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Sdl.h"

namespace engine {

class Batch {
 public:
  explicit Batch(Display& display) : m_Display(display) {}

  // A convex polygon of three or four corners, in pixels and texture coordinates.
  void Add(SDL_Texture* texture, Blend blend, std::span<const Vertex> corners, const Rect& clip);
  void Flush();

 private:
  void Append(std::span<const Vertex> corners);

  Display& m_Display;
  SDL_Texture* m_Texture = nullptr;
  Blend m_Blend = Blend::Normal;
  std::vector<SDL_Vertex> m_Vertices;
  std::vector<int> m_Indices;
};

}  // namespace engine
