#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Text in a box. It wraps where the box has room for more lines, and shrinks until it fits.
class Label : public Widget {
 public:
  static constexpr int kAllLetters = std::numeric_limits<int>::max();

  const std::string& Text() const;
  // Drops the key, if there was one. Setting the same text again costs nothing.
  void Text(std::string text);
  // Shows the text of this localisation key, in whatever language is current.
  void Key(std::string key);

  // The room that the letters take.
  Vec2 TextSize() const { return Layout().size; }
  // The text without its colour codes.
  std::string PlainText() const;
  // The box of each line that has letters, in local units.
  std::vector<Rect> LineBoxes() const;
  const TextLayout& Layout() const;

  Rect Box() const override;
  Rect Bounds() const override;
  void Draw(Canvas& canvas) const override;

  float FontSize = 24;
  // Never null.
  const Font* Typeface = &Font::Default();
  TextLayout::Fit Fit = TextLayout::Fit::Shrink;
  // Where the text keeps to in the box, measured like Pivot.
  Vec2 Align{0.5f, 0.5f};
  bool Outlined = false;
  // How heavy the outline is, 1 being the usual.
  float OutlineWeight = 1;
  Color OutlineColor = Color::Hex(0x1b1530);
  // Off for text that players wrote, so that brackets in it show as they are.
  bool Markup = true;
  // It flies over other things, so an audit lets it overlap them.
  bool Floating = false;
  int VisibleLetters = kAllLetters;
  bool ShowsCaret = false;

 private:
  struct Shape {
    Vec2 box;
    float fontSize = 0;
    const Font* typeface = nullptr;
    TextLayout::Fit fit{};
    bool markup = false;

    bool operator==(const Shape&) const = default;
  };

  Rect LineBox(int index) const;
  void DrawLetters(Canvas& canvas, float outline) const;

  std::string m_Key;
  mutable std::string m_Language;
  mutable std::string m_Text;
  mutable TextLayout m_Layout;
  mutable std::optional<Shape> m_LaidOutFor;
};

// Reveals the label on its object letter by letter, in real time, from the start whenever it is enabled.
class Typewriter : public Component {
 public:
  void Restart();
  void Finish();
  bool IsTyping() const;

  float CharactersPerSecond = 20;

 private:
  void OnEnable() override { Restart(); }
  void OnStep() override;

  float m_Typed = 0;
};

}  // namespace engine
