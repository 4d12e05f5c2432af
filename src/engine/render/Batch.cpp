/*
 * Clips polygons to a rectangle, splits them into triangles and hands them to the display in
 * groups. Add cuts what sticks out and appends the rest to the shared vertex and index lists. A
 * change of texture or blend flushes these first, which keeps the drawing order. The owner must
 * call Flush after the last Add, or the final group stays undrawn.
 */
#include "engine/render/Batch.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/Display.h"

namespace engine {
namespace {

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f);
}

// Cuts the polygon along the four sides of the rectangle in turn, each cut working on what the
// last one left. It takes at most four corners and may end with none.
class ClippedPolygon {
 public:
  ClippedPolygon(std::span<const Vertex> corners, const Rect& clip) : m_Count(corners.size()) {
    std::ranges::copy(corners, m_Corners.begin());
    Cut([&](Vec2 point) { return point.x - clip.min.x; });
    Cut([&](Vec2 point) { return clip.max.x - point.x; });
    Cut([&](Vec2 point) { return point.y - clip.min.y; });
    Cut([&](Vec2 point) { return clip.max.y - point.y; });
  }

  std::span<const Vertex> Corners() const { return {m_Corners.data(), m_Count}; }

 private:
  // Keeps the side on which `depth` is not negative.
  void Cut(const auto& depth) {
    // A copy, since Keep overwrites m_Corners while the old corners are still being read.
    const auto corners = m_Corners;
    const size_t count = std::exchange(m_Count, 0);
    for (size_t i = 0; i < count; ++i) {
      const Vertex& from = corners[i];
      const Vertex& to = corners[(i + 1) % count];
      const float fromDepth = depth(from.position);
      const float toDepth = depth(to.position);
      if (fromDepth >= 0) Keep(from);
      // Only an edge that truly crosses gets a new corner; one that ends on the line has a product
      // of 0, and its end is kept as it is. Depths of 3 and -1 give t = 3 / 4, three quarters of
      // the way along.
      if (fromDepth * toDepth < 0) {
        const float t = fromDepth / (fromDepth - toDepth);
        Keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
      }
    }
  }

  void Keep(const Vertex& corner) {
    if (m_Count < m_Corners.size()) m_Corners[m_Count++] = corner;
  }

  std::array<Vertex, 8> m_Corners;  // each cut adds at most one to the four
  size_t m_Count;
};

}  // namespace

void Batch::Add(SDL_Texture* texture, Blend blend, std::span<const Vertex> corners, const Rect& clip) {
  if (texture != m_Texture || blend != m_Blend) {
    Flush();
    m_Texture = texture;
    m_Blend = blend;
  }
  // Polygons wholly inside skip the clipping.
  if (std::ranges::all_of(corners, [&](const Vertex& corner) { return clip.Contains(corner.position); })) {
    Append(corners);
  } else {
    Append(ClippedPolygon(corners, clip).Corners());
  }
}

void Batch::Append(std::span<const Vertex> corners) {
  // Nothing is left to fill when the polygon lay outside the clip.
  if (corners.size() < 3) return;
  // Indices count from the start of the whole group, so they are offset by the vertices already
  // there.
  const int first = Count(m_Vertices);
  for (const auto& [position, uv, color] : corners) {
    m_Vertices.push_back({{position.x, position.y},
                          {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                          {Clamp01(uv.x), Clamp01(uv.y)}});
  }
  // A fan around the first corner, which is right only for convex shapes. Four corners from index
  // 4 give 4, 5, 6 and 4, 6, 7.
  for (int corner = first + 2; corner < Count(m_Vertices); ++corner) {
    for (const int index : {first, corner - 1, corner}) m_Indices.push_back(index);
  }
}

void Batch::Flush() {
  if (!m_Indices.empty()) m_Display.Draw(m_Texture, m_Blend, m_Vertices, m_Indices);
  m_Vertices.clear();
  m_Indices.clear();
}

}  // namespace engine
