/*
 * Breaks a text into lines for a box. ReadLetters strips the colour codes and gives each letter
 * its colour, then BreakLines fills lines greedily with the font's advances. Make runs it once, or
 * for Shrink again and again with smaller letters. Lines hold indices into the letters, so the
 * letters must not change afterwards.
 */
#include "engine/widgets/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "base/Text.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr float kSmallestFont = 15;
constexpr size_t kLongestCode = 8;

std::vector<TextLayout::Letter> ReadLetters(std::string_view utf8, bool markup) {
  const std::u32string text = ::Text::Decode(utf8);
  std::vector<TextLayout::Letter> letters;
  std::vector<Color> colors;
  // Colours nest: in "[FF0000]a[00FF00]b[-]c" the c is red again. Brackets that hold no code stay
  // as text.
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = markup && text[i] == '[' ? text.find(']', i) : text.npos;
    if (close != text.npos && close - i - 1 <= kLongestCode) {
      const std::string code = ::Text::Encode(text.substr(i + 1, close - i - 1));
      const std::optional<Color> color = ParseColor(code);
      if (color) colors.push_back(*color);
      if (code == "-" && !colors.empty()) colors.pop_back();
      if (color || code == "-") {
        i = close;
        continue;
      }
    }
    if (text[i] == '\r') continue;
    letters.push_back({text[i] == '\t' ? U' ' : text[i], colors.empty() ? std::nullopt : std::optional(colors.back())});
  }
  return letters;
}

// Returns false if it had to break inside a word.
bool BreakLines(TextLayout& layout, float width, const Font& font) {
  bool wordsWhole = true;
  layout.lines.clear();
  TextLayout::Line line;
  std::optional<TextLayout::Line> upToBlank;
  // Takes the line by value, because it overwrites both variables that callers pass.
  const auto finish = [&](TextLayout::Line done, int next) {
    layout.lines.push_back(done);
    line = {next, next, 0};
    upToBlank.reset();
  };
  while (line.end < Count(layout.letters)) {
    const char32_t character = layout.letters[line.end].character;
    if (character == '\n') {
      finish(line, line.end + 1);
      continue;
    }
    // Remembers the line without this blank. At width 5 with letters 1 wide, "abc def" breaks when
    // the e does not fit: the line is "abc" and the next starts at the d.
    if (character == ' ' && line.end > line.begin) upToBlank = line;
    const float advance = font.Advance(character, layout.fontSize);
    // A line's first letter is taken even if too wide, or the loop would never advance.
    if (line.width + advance <= width || line.end == line.begin) {
      line.width += advance;
      ++line.end;
    } else if (upToBlank) {
      finish(*upToBlank, upToBlank->end + 1);
    } else {
      wordsWhole = false;
      finish(line, line.end);
    }
  }
  // Added even when empty, so the maximum below has at least one line.
  layout.lines.push_back(line);
  layout.size = {std::ranges::max(layout.lines, {}, &TextLayout::Line::width).width,
                 layout.LineHeight() * Count(layout.lines)};
  return wordsWhole;
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, bool markup, float fontSize, Vec2 box, Fit fit, const Font& font) {
  TextLayout layout;
  layout.letters = ReadLetters(text, markup);
  layout.fontSize = fontSize;
  if (fit != Fit::Shrink) {
    BreakLines(layout, fit == Fit::Tall ? box.x : std::numeric_limits<float>::max(), font);
    return layout;
  }

  // Size 40 may shrink to 20 and 24 to 15, while 12 stays 12.
  const float smallest = std::min(fontSize, std::max(kSmallestFont, fontSize / 2));
  for (;; layout.fontSize = std::max(smallest, layout.fontSize - 1)) {
    const bool wordsWhole = BreakLines(layout, box.x, font);
    // The space above the first line and below the last may stick out.
    layout.overflows = !layout.letters.empty() && layout.size.y - layout.LineHeight() + layout.fontSize > box.y;
    // A broken word is accepted only at the smallest size.
    if ((wordsWhole && !layout.overflows) || layout.fontSize <= smallest) return layout;
  }
}

std::optional<Color> ParseColor(std::string_view hex) {
  uint32_t value = 0;
  const char* end = hex.data() + hex.size();
  if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, value, 16).ptr != end) return {};
  // With eight digits the lowest byte is the alpha: 80 gives 128 / 255, about half.
  return hex.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8).WithAlpha((value & 255) / 255.f);
}

}  // namespace engine
