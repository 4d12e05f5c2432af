// The game's typefaces. Measures scale exactly with the size and do not depend on the window, so text is laid out
// the same everywhere. Canvas::DrawGlyph draws them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct GlyphRaster;

class Font {
 public:
  // Latin and Hangul, which every label starts with.
  static const Font& Default();
  // The face "fonts/NAME.ttf" of the package, which draws only kana, kanji and their signs (from U+2E80, Hangul
  // aside), opened at its first use and kept for the run. The default draws everything else, and what the face lacks.
  static const Font& EastAsian(std::string_view name);
  // How many font files have been opened so far.
  static int OpenedFiles();

  Font(const Font&) = delete;
  ~Font();

  bool HasGlyph(char32_t character) const;
  // How far the pen moves after the character.
  float Advance(char32_t character, float size) const;

  // From the top of a line down to its baseline. The same for every face, so that a change of face moves no text.
  static float Ascent(float size);
  static float LineHeight(float size);

  // Which file draws the character: small and unique, for the atlas's keys, so that fonts which draw a character
  // from one file share its glyphs.
  int FileOf(char32_t character) const;

  struct Facts;

 private:
  friend GlyphRaster RasteriseGlyph(const Font& font, char32_t character, int size, int outline);

  explicit Font(std::vector<std::string> files);
  const Facts& FactsOf(char32_t character) const;

  // Its own file first, then those that stand behind it, with their numbers among all files.
  std::vector<std::string> m_Files;
  std::vector<int> m_FileNumbers;
  struct Known;
  std::unique_ptr<Known> m_Known;
};

}  // namespace engine
