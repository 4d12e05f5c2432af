// What a Drawable draws on. Coordinates are the local units of the drawable's object, y up. The canvas applies the
// object's transform, the camera, and the alpha and clip of the panels above. Pictures and glyphs share one texture
// and clipping is done on the vertices, so only a change of blend or a very large picture starts a new draw call.
#pragma once

#include <memory>
#include <span>

#include "base/Geometry.h"
#include "engine/render/Font.h"

namespace engine {

class Atlas;
class Batch;
class Display;
struct Image;
struct Region;

enum class Blend { Normal, Additive };

struct Vertex {
  Vec2 position;
  Vec2 uv;  // (0, 0) is the picture's bottom left corner and (1, 1) its top right
  Color color;
};

class Canvas {
 public:
  explicit Canvas(Display& display);
  ~Canvas();

  // Lasts until the drawable's Draw returns.
  void SetBlend(Blend blend) { m_Blend = blend; }

  void DrawImage(const Image& image, const Rect& target, Color color);
  // `part` is a piece of the picture in uv coordinates.
  void DrawImagePart(const Image& image, const Rect& target, const Rect& part, Color color);
  // At its own size, with its pivot at the origin of `placement`.
  void DrawPlaced(const Image& image, const Affine& placement, Color color);
  // Stretches the middle and keeps the borders, which shrink only when the target is too small for them.
  void DrawSliced(const Image& image, const Rect& target, Color color);
  // Repeats the picture at its own size from the top left corner, cutting the last row and column.
  void DrawTiled(const Image& image, const Rect& target, Color color);
  // Three vertices to a triangle.
  void DrawTriangles(const Image& image, std::span<const Vertex> vertices);
  void FillRect(const Rect& target, Color color);

  // `pen` is on the baseline. With an `outline` width this draws only the glyph's outline: draw a text's outlines
  // first and then its letters, so that no outline covers a neighbour.
  void DrawGlyph(char32_t character, Vec2 pen, float size, Color color, float outline = 0,
                 const Font& font = Font::Default());

  // The renderer calls this before each drawable. `clip` is in pixels of the target.
  void Begin(const Affine& localToPixels, const Rect& clip, float alpha);
  // Hands what is still gathered to the display.
  void EndFrame();

 private:
  // The picture at a resolution that suits it when drawn that many pixels large.
  const Region& RegionFor(const Image& image, float pixelArea);
  const Region& RegionAtOwnSize(const Image& image, const Affine& toPixels);
  void AddQuad(const Region& region, const Affine& toPixels, const Rect& target, const Rect& part, Color color);

  std::unique_ptr<Batch> m_Batch;
  std::unique_ptr<Atlas> m_Atlas;
  Affine m_ToPixels;
  Rect m_Clip;
  float m_Alpha = 1;
  Blend m_Blend = Blend::Normal;
};

}  // namespace engine
