#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "base/Text.h"
#include "engine/assets/Package.h"
#include "engine/render/GlyphRaster.h"
#include "engine/render/Sdl.h"

namespace engine {
namespace {

// Large enough for whole pixels to be exact measures.
constexpr int kMeasuringSize = 1000;
constexpr float kLineHeight = 1.2f;

class Face {
 public:
  Face() {
    if (TTF_Init() != 0) sdl::Fail("start the font library");
    m_Font = TTF_OpenFont((Package::Root() / "font.ttf").c_str(), kMeasuringSize);
    if (!m_Font) sdl::Fail("open the font");
    TTF_SetFontHinting(m_Font, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(m_Font);
    TTF_Quit();
  }

  operator TTF_Font*() const { return m_Font; }

 private:
  TTF_Font* m_Font;
};

TTF_Font* MeasuringFace() {
  static const Face face;
  return face;
}

// The smallest box of pixels around the ink; empty when there is none.
SDL_Rect InkOf(const Bitmap& bitmap) {
  SDL_Point first{bitmap.Width(), bitmap.Height()};
  SDL_Point last{-1, -1};
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), y};
    }
  }
  return {first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

// The ink with a clear pixel all round, which gives its edges room to fade.
GlyphRaster Trimmed(const Bitmap& line, Vec2 topLeft) {
  const SDL_Rect ink = InkOf(line);
  if (SDL_RectEmpty(&ink)) return {};
  Bitmap glyph(ink.w + 2, ink.h + 2);
  for (int y = 0; y < ink.h; ++y) std::copy_n(&line.At(ink.x, ink.y + y), ink.w, &glyph.At(1, y + 1));
  return {std::move(glyph), topLeft + Vec2{ink.x - 1.f, 1.f - ink.y}};
}

}  // namespace

// The font lists every Hangul syllable but leaves the rare ones blank.
bool Font::HasGlyph(char32_t character) {
  if (!TTF_GlyphIsProvided32(MeasuringFace(), character)) return false;
  if (character < U'가' || character > U'힣') return true;
  int left = 0;
  int right = 0;
  TTF_GlyphMetrics32(MeasuringFace(), character, &left, &right, nullptr, nullptr, nullptr);
  return right > left;
}

float Font::Advance(char32_t character, float size) {
  static std::unordered_map<char32_t, int> advances;
  const auto [entry, added] = advances.try_emplace(character, 0);
  if (added) TTF_GlyphMetrics32(MeasuringFace(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
  return entry->second * size / kMeasuringSize;
}

float Font::Measure(std::string_view text, float size) {
  float width = 0;
  for (const char32_t character : Text::Decode(text)) width += Advance(character, size);
  return width;
}

// This puts the middle of capitals, digits and Hangul on the middle of the line.
float Font::Ascent(float size) {
  return (kLineHeight / 2 + 0.36f) * size;
}

float Font::LineHeight(float size) {
  return kLineHeight * size;
}

GlyphRaster RasteriseGlyph(char32_t character, int size, int outline) {
  static const Face face;
  TTF_SetFontOutline(face, 0);
  TTF_SetFontSize(face, size);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
  // The library moves the pen to make room for ink left of it or above the line, and for the outline.
  const Vec2 topLeft{float(std::min(left, 0) - outline), float(std::max(top, TTF_FontAscent(face)) + outline)};

  TTF_SetFontOutline(face, outline);
  const sdl::Owned<SDL_Surface> line(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
  return line ? Trimmed(Bitmap(*line), topLeft) : GlyphRaster{};
}

}  // namespace engine
