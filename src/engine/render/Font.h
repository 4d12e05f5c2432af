// The game's typeface. Measures scale exactly with the size and do not depend on the window, so text is laid out
// the same everywhere. Canvas::DrawGlyph draws it.
#pragma once

#include <string_view>

namespace engine {

class Font {
 public:
  static bool HasGlyph(char32_t character);

  // How far the pen moves after the character.
  static float Advance(char32_t character, float size);

  // From the top of a line down to its baseline.
  static float Ascent(float size);
  static float LineHeight(float size);
};

}  // namespace engine
