/*
 * Turns a drawable's calls into textured quads and triangles in pixels of the target. Each call
 * asks the atlas for a region, maps the corners through m_ToPixels and hands them to the batch
 * with the current blend and clip. Begin must set that state before a drawable draws, and EndFrame
 * comes after the last one.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <array>

#include "engine/render/Atlas.h"
#include "engine/render/Batch.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

// Smooth sampling blends two pixels each way, so it shimmers when a picture is shrunk much further than that.
constexpr float kMostShrinking = 2.05f;

// Glyphs are kept in a few sizes, and drawn from one that is comfortably larger than they appear.
int GlyphSizeFor(float pixels) {
  for (const int size : {16, 24, 32, 48, 64, 96, 128, 192}) {
    // At 30 pixels the bar is 40.2, so 48 is taken. Past about 143 pixels no listed size is enough
    // and 256 serves, however large the glyph.
    if (size >= 1.34f * pixels) return size;
  }
  return 256;
}

float Area(const Rect& rect) {
  return std::abs(rect.Width() * rect.Height());
}

float Area(Vec2 a, Vec2 b, Vec2 c) {
  return std::abs(Affine{b - a, c - a}.Determinant()) / 2;
}

// Where the three slices along one axis begin and end, on the target and on the picture.
struct Slices {
  Slices(float from, float to, float before, float after, float pictureLength) {
    // With borders of 30 and 30 on a target 40 long, fit is 2/3: the borders take 20 each and
    // nothing is left for the middle. The uv cuts ignore fit, so a border is squeezed, not
    // cropped.
    const float fit = before + after > to - from ? (to - from) / (before + after) : 1;
    target = {from, from + before * fit, to - after * fit, to};
    uv = {0, before / pictureLength, 1 - after / pictureLength, 1};
  }

  std::array<float, 4> target;
  std::array<float, 4> uv;
};

}  // namespace

// The header declares m_Batch before m_Atlas, so the batch exists before the atlas gets a callback
// that uses it, and outlives it.
Canvas::Canvas(Display& display)
    : m_Batch(std::make_unique<Batch>(display)),
      m_Atlas(std::make_unique<Atlas>(display, [this] { m_Batch->Flush(); })) {}

Canvas::~Canvas() = default;

void Canvas::Begin(const Affine& localToPixels, const Rect& clip, float alpha) {
  m_ToPixels = localToPixels;
  m_Clip = clip;
  m_Alpha = alpha;
  // Keeps one drawable's SetBlend from reaching the next.
  m_Blend = Blend::Normal;
}

void Canvas::EndFrame() {
  // Gathered vertices still refer to atlas textures, so they are drawn before any is released.
  m_Batch->Flush();
  m_Atlas->ReleaseUnused();
}

const Region& Canvas::RegionFor(const Image& image, float pixelArea) {
  float pictureArea = Area(image.Bounds()) * image.Density * image.Density;
  int halvings = 0;
  // Halving both sides quarters the area. A 400 by 400 picture drawn over 100 by 100 pixels has
  // 160000 against a limit of 42025, so it is halved once, to 40000.
  for (; halvings < Atlas::kMostHalvings && pictureArea > pixelArea * kMostShrinking * kMostShrinking; ++halvings) {
    pictureArea /= 4;
  }
  return m_Atlas->Picture(image, halvings);
}

const Region& Canvas::RegionAtOwnSize(const Image& image, const Affine& toPixels) {
  return RegionFor(image, Area(image.Bounds()) * std::abs(toPixels.Determinant()));
}

void Canvas::AddQuad(const Region& region, const Affine& toPixels, const Rect& target, const Rect& part, Color color) {
  color.a *= m_Alpha;
  if (!region.texture || color.a <= 0 || Area(target) == 0) return;
  const Vertex corners[] = {
      {toPixels * target.min, region.At(part.min), color},
      {toPixels * Vec2{target.max.x, target.min.y}, region.At({part.max.x, part.min.y}), color},
      {toPixels * target.max, region.At(part.max), color},
      {toPixels * Vec2{target.min.x, target.max.y}, region.At({part.min.x, part.max.y}), color},
  };
  m_Batch->Add(region.texture, m_Blend, corners, m_Clip);
}

void Canvas::DrawImage(const Image& image, const Rect& target, Color color) {
  DrawImagePart(image, target, kWhole, color);
}

void Canvas::DrawImagePart(const Image& image, const Rect& target, const Rect& part, Color color) {
  // Dividing by the part's area gives the pixels the whole picture would cover: a quarter of it on
  // 1000 pixels counts as 4000.
  const float pixelArea = Area(target) * std::abs(m_ToPixels.Determinant()) / Area(part);
  AddQuad(RegionFor(image, pixelArea), m_ToPixels, target, part, color);
}

void Canvas::DrawPlaced(const Image& image, const Affine& placement, Color color) {
  const Affine toPixels = m_ToPixels * placement;
  AddQuad(RegionAtOwnSize(image, toPixels), toPixels, image.Bounds(), kWhole, color);
}

void Canvas::DrawSliced(const Image& image, const Rect& target, Color color) {
  if (target.IsEmpty()) return;
  const Region& region = RegionAtOwnSize(image, m_ToPixels);
  const Slices across(target.min.x, target.max.x, image.Border.left, image.Border.right, image.Size.x);
  const Slices up(target.min.y, target.max.y, image.Border.bottom, image.Border.top, image.Size.y);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddQuad(region, m_ToPixels, {{across.target[x], up.target[y]}, {across.target[x + 1], up.target[y + 1]}},
              {{across.uv[x], up.uv[y]}, {across.uv[x + 1], up.uv[y + 1]}}, color);
    }
  }
}

void Canvas::DrawTiled(const Image& image, const Rect& target, Color color) {
  // The slack keeps rounding from adding a sliver of a tile.
  constexpr float kSlack = 0.001f;
  const Region& region = RegionAtOwnSize(image, m_ToPixels);
  const Vec2 tile = image.Size;
  for (int row = 0; row < target.Height() / tile.y - kSlack; ++row) {
    for (int column = 0; column < target.Width() / tile.x - kSlack; ++column) {
      const Vec2 corner{target.min.x + column * tile.x, target.max.y - (row + 1) * tile.y};
      const Rect piece = Rect{corner, corner + tile}.Intersection(target);
      // Rows run down from the top, so a cut tile keeps its top left: with tiles 10 high, a last
      // piece 5 high shows v from 0.5 to 1.
      AddQuad(region, m_ToPixels, piece, {{0, 1 - piece.Height() / tile.y}, {piece.Width() / tile.x, 1}}, color);
    }
  }
}

void Canvas::DrawTriangles(const Image& image, std::span<const Vertex> vertices) {
  float area = 0;
  float uvArea = 0;
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    area += Area(vertices[i].position, vertices[i + 1].position, vertices[i + 2].position);
    uvArea += Area(vertices[i].uv, vertices[i + 1].uv, vertices[i + 2].uv);
  }
  // If uvArea is 0 the quotient is infinite or not a number, so RegionFor's comparison fails and
  // the picture is not halved.
  const Region& region = RegionFor(image, area * std::abs(m_ToPixels.Determinant()) / uvArea);
  if (!region.texture) return;
  const auto placed = [&](const Vertex& vertex) {
    return Vertex{m_ToPixels * vertex.position, region.At(vertex.uv), vertex.color.WithAlpha(vertex.color.a * m_Alpha)};
  };
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const Vertex corners[] = {placed(vertices[i]), placed(vertices[i + 1]), placed(vertices[i + 2])};
    m_Batch->Add(region.texture, m_Blend, corners, m_Clip);
  }
}

void Canvas::FillRect(const Rect& target, Color color) {
  AddQuad(m_Atlas->Picture(Image::White(), 0), m_ToPixels, target, kWhole, color);
}

void Canvas::DrawGlyph(char32_t character, Vec2 pen, float size, Color color, float outline, const Font& font) {
  if (size <= 0) return;
  // The root of the determinant is the mean scale: stretched 2 by 8, a size of 10 counts as 40
  // pixels and takes the raster of 64.
  const int rasterSize = GlyphSizeFor(size * std::sqrt(std::abs(m_ToPixels.Determinant())));
  const float unit = size / rasterSize;
  // The width in raster pixels. It is at least 1, since 0 would ask for the plain letter instead
  // of its outline.
  const int rasterOutline = outline > 0 ? std::clamp(RoundToInt(outline / unit), 1, rasterSize / 2) : 0;
  const Region& region = m_Atlas->Glyph(font, character, rasterSize, rasterOutline);
  AddQuad(region, m_ToPixels, {pen + region.glyphBox.min * unit, pen + region.glyphBox.max * unit}, kWhole, color);
}

}  // namespace engine
