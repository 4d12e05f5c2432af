#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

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
  explicit Face(const char* file) {
    if (TTF_Init() != 0) sdl::Fail("start the font library");
    m_Font = TTF_OpenFont((Package::Root() / file).c_str(), kMeasuringSize);
    if (!m_Font) {
      TTF_Quit();
      sdl::Fail(std::string("open the font ") + file);
    }
    TTF_SetFontHinting(m_Font, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(m_Font);
    TTF_Quit();
  }

  operator TTF_Font*() const { return m_Font; }

  // Either change empties the library's store of the face's glyphs, so only real changes are passed on.
  void Size(int size) {
    if (std::exchange(m_Size, size) != size) TTF_SetFontSize(m_Font, size);
  }
  void Outline(int outline) {
    if (std::exchange(m_Outline, outline) != outline) TTF_SetFontOutline(m_Font, outline);
  }

 private:
  TTF_Font* m_Font;
  int m_Size = kMeasuringSize;
  int m_Outline = 0;
};

enum class Use { Measuring, Drawing };

int openedFiles = 0;

// Each file is opened once for measuring and once for drawing, whichever fonts share it. Drawing keeps faces of its
// own, since it keeps changing their size.
Face& FaceOf(const std::string& file, Use use) {
  static std::unordered_map<std::string, std::unique_ptr<Face>> faces[2];
  std::unique_ptr<Face>& face = faces[static_cast<int>(use)][file];
  if (!face) {
    face = std::make_unique<Face>(file.c_str());
    if (use == Use::Measuring) ++openedFiles;
  }
  return *face;
}

// A face may list a syllable and leave it blank.
bool Draws(TTF_Font* face, char32_t character) {
  if (!TTF_GlyphIsProvided32(face, character)) return false;
  if (character < U'가' || character > U'힣') return true;
  int left = 0;
  int right = 0;
  TTF_GlyphMetrics32(face, character, &left, &right, nullptr, nullptr, nullptr);
  return right > left;
}

// The main face lacks the rarer Hangul syllables, which players may still put in their names.
const std::vector<std::string> kDefaultFiles{"fonts/main.ttf", "fonts/fallback.ttf"};

// What an East Asian face is for: kana, kanji and their signs. Letters, digits and Hangul keep the default's look,
// whatever the language, since a face made for those scripts sets Latin and Cyrillic in wide, thin cells.
bool IsEastAsian(char32_t character) {
  const bool isHangul =
      (character >= U'\u3130' && character <= U'\u318F') || (character >= U'가' && character <= U'\uD7FF');
  return character >= U'\u2E80' && !isHangul;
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

// Without this, a fading letter would show its dark outline through itself.
void CutOut(GlyphRaster& outline, const GlyphRaster& letter) {
  const int left = RoundToInt(letter.topLeft.x - outline.topLeft.x);
  const int top = RoundToInt(outline.topLeft.y - letter.topLeft.y);
  for (int y = std::max(0, -top); y < std::min(letter.bitmap.Height(), outline.bitmap.Height() - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(letter.bitmap.Width(), outline.bitmap.Width() - left); ++x) {
      if (letter.bitmap.At(x, y).a == 255) outline.bitmap.At(left + x, top + y).a = 0;
    }
  }
}

// The face draws the digit 0 much like the letter O, and players must tell them apart in codes and names, so the
// digit gets a dot in its middle; with an outline, the dot gets one too. The sizes are the face's stroke, roughly.
void DotZero(GlyphRaster& glyph, Vec2 centre, int size, int outline) {
  const float across = 0.055f * size + outline;
  const float up = 0.075f * size + outline;
  const float middleX = centre.x - glyph.topLeft.x;
  const float middleY = glyph.topLeft.y - centre.y;
  const int top = std::max(0, FloorToInt(middleY - up));
  const int bottom = std::min(glyph.bitmap.Height(), CeilToInt(middleY + up) + 1);
  const int left = std::max(0, FloorToInt(middleX - across));
  const int right = std::min(glyph.bitmap.Width(), CeilToInt(middleX + across) + 1);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const float dx = (x + 0.5f - middleX) / across;
      const float dy = (y + 0.5f - middleY) / up;
      const float inside = (1 - std::sqrt(dx * dx + dy * dy)) * std::min(across, up) + 0.5f;
      Pixel& pixel = glyph.bitmap.At(x, y);
      pixel = {255, 255, 255, std::max(pixel.a, uint8_t(RoundToInt(std::clamp(inside, 0.f, 1.f) * 255)))};
    }
  }
}

// The middle of the ink, from the pen, y up.
Vec2 MiddleOf(const GlyphRaster& glyph) {
  return glyph.topLeft + Vec2{glyph.bitmap.Width() / 2.f, -glyph.bitmap.Height() / 2.f};
}

}  // namespace

struct Font::Facts {
  size_t file = 0;
  bool exists = false;
  int advance = 0;
};

struct Font::Known {
  std::unordered_map<char32_t, Facts> facts;
};

Font::Font(std::vector<std::string> files) : m_Files(std::move(files)), m_Known(std::make_unique<Known>()) {
  static std::vector<std::string> numbered;
  for (const std::string& file : m_Files) {
    auto found = std::ranges::find(numbered, file);
    if (found == numbered.end()) found = numbered.insert(found, file);
    m_FileNumbers.push_back(static_cast<int>(found - numbered.begin()));
  }
}

Font::~Font() = default;

const Font& Font::Default() {
  static const Font font(kDefaultFiles);
  return font;
}

const Font& Font::EastAsian(std::string_view name) {
  static std::vector<std::pair<std::string, std::unique_ptr<Font>>> named;
  for (const auto& [each, font] : named) {
    if (each == name) return *font;
  }
  std::vector<std::string> files{"fonts/" + std::string(name) + ".ttf"};
  files.insert(files.end(), kDefaultFiles.begin(), kDefaultFiles.end());
  // Opened now, so that a missing file is reported where it is asked for.
  FaceOf(files.front(), Use::Measuring);
  return *named.emplace_back(std::string(name), std::unique_ptr<Font>(new Font(std::move(files)))).second;
}

int Font::OpenedFiles() {
  return openedFiles;
}

// A character that no file draws is measured in the last.
const Font::Facts& Font::FactsOf(char32_t character) const {
  const auto [entry, added] = m_Known->facts.try_emplace(character);
  Facts& facts = entry->second;
  if (added) {
    facts.file = m_Files.size() - 1;
    const size_t own = m_Files.size() - kDefaultFiles.size();
    for (size_t file = own > 0 && !IsEastAsian(character) ? own : 0; file < m_Files.size(); ++file) {
      if (Draws(FaceOf(m_Files[file], Use::Measuring), character)) {
        facts = {file, true, 0};
        break;
      }
    }
    TTF_GlyphMetrics32(FaceOf(m_Files[facts.file], Use::Measuring), character, nullptr, nullptr, nullptr, nullptr,
                       &facts.advance);
  }
  return facts;
}

int Font::FileOf(char32_t character) const {
  return m_FileNumbers[FactsOf(character).file];
}

bool Font::HasGlyph(char32_t character) const {
  return FactsOf(character).exists;
}

float Font::Advance(char32_t character, float size) const {
  return FactsOf(character).advance * size / kMeasuringSize;
}

// This puts the middle of capitals, digits and Hangul on the middle of the line.
float Font::Ascent(float size) {
  return (kLineHeight / 2 + 0.36f) * size;
}

float Font::LineHeight(float size) {
  return kLineHeight * size;
}

GlyphRaster RasteriseGlyph(const Font& font, char32_t character, int size, int outline) {
  Face& face = FaceOf(font.m_Files[font.FactsOf(character).file], Use::Drawing);
  face.Outline(0);
  face.Size(size);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
  // The library moves the pen to make room for ink left of it or above the line, and for the outline.
  const Vec2 topLeft{float(std::min(left, 0) - outline), float(std::max(top, TTF_FontAscent(face)) + outline)};

  face.Outline(outline);
  const sdl::Owned<SDL_Surface> line(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
  GlyphRaster glyph = line ? Trimmed(Bitmap(*line), topLeft) : GlyphRaster{};
  if (outline == 0) {
    if (character == U'0' && glyph.bitmap.Width() > 0) DotZero(glyph, MiddleOf(glyph), size, 0);
    return glyph;
  }
  const GlyphRaster letter = RasteriseGlyph(font, character, size, 0);
  if (character == U'0' && glyph.bitmap.Width() > 0) DotZero(glyph, MiddleOf(letter), size, outline);
  CutOut(glyph, letter);
  return glyph;
}

}  // namespace engine
