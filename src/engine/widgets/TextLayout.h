#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace engine {

class Font;

// A text broken into lines for a box, with its colour codes worked out.
struct TextLayout {
  enum class Fit {
    Shrink,  // wraps, and takes smaller letters until it fits the box
    Tall,    // wraps at the box's width and is as high as it needs
    Free,    // breaks only at line breaks and is as large as it needs
  };

  struct Letter {
    char32_t character = 0;
    std::optional<Color> color;
  };

  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
  };

  // [RRGGBB] and [RRGGBBAA] start a colour and [-] ends it, if `markup` is set.
  static TextLayout Make(std::string_view text, bool markup, float fontSize, Vec2 box, Fit fit, const Font& font);

  float LineHeight() const { return fontSize * 1.25f; }

  std::vector<Letter> letters;
  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size;
  // Even the smallest readable letters do not fit.
  bool overflows = false;
};

// RRGGBB or RRGGBBAA.
std::optional<Color> ParseColor(std::string_view hex);

}  // namespace engine
