/*
 * Lays out text lazily and draws it line by line. Reading Text() resolves the key for the current
 * language, and Layout() rebuilds only when the text or one of the fields in Shape has changed, so
 * public fields can be set freely without notifying the label. Sizes, line boxes and drawing all
 * rest on that cached layout. Typewriter merely moves the label's VisibleLetters, so the layout
 * stays the same while letters appear.
 */
#include "engine/widgets/Label.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/platform/Texts.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Shares of the font size.
constexpr float kOutlineWidth = 0.11f;
constexpr float kBaselineBelowMiddle = 0.35f;

}  // namespace

const std::string& Label::Text() const {
  if (!m_Key.empty() && m_Language != Language()) {
    m_Language = Language();
    m_Text = Localized(m_Key);
    m_LaidOutFor.reset();
  }
  return m_Text;
}

void Label::Text(std::string text) {
  m_Key.clear();
  if (text == m_Text) return;
  m_Text = std::move(text);
  m_LaidOutFor.reset();
}

void Label::Key(std::string key) {
  if (key.empty()) return Text("");
  if (key == m_Key) return;
  m_Key = std::move(key);
  // Marks the text as stale; the lookup waits until Text() is next read.
  m_Language.clear();
}

const TextLayout& Label::Layout() const {
  // Must come before the comparison, since a change of language resets m_LaidOutFor here.
  const std::string& text = Text();
  const Shape shape{Size, FontSize, Typeface, Fit, Markup};
  if (m_LaidOutFor != shape) {
    m_Layout = TextLayout::Make(text, Markup, FontSize, Size, Fit, *Typeface);
    m_LaidOutFor = shape;
  }
  return m_Layout;
}

std::string Label::PlainText() const {
  std::u32string characters;
  for (const TextLayout::Letter& letter : Layout().letters) characters += letter.character;
  return ::Text::Encode(characters);
}

Rect Label::Box() const {
  if (Fit == TextLayout::Fit::Shrink) return BoxAround(Pivot, Size);
  return BoxAround(Pivot, {Fit == TextLayout::Fit::Tall ? Size.x : TextSize().x, TextSize().y});
}

Rect Label::Bounds() const {
  // Leaves room for the outline even when there is none: 2.64 on each side at font size 24 and
  // weight 1.
  return Box().Grown(FontSize * kOutlineWidth * std::max(OutlineWeight, 1.0f));
}

Rect Label::LineBox(int index) const {
  const TextLayout& layout = Layout();
  const Rect box = Box();
  const float width = layout.lines[index].width;
  const float left = box.min.x + (box.Width() - width) * Align.x;
  // Y points up. In a box 100 high, text 60 high with Align.y 0.5 starts 40 * 0.5 = 20 below the
  // top.
  const float top = box.max.y - (box.Height() - layout.size.y) * (1 - Align.y) - layout.LineHeight() * index;
  return Rect::Around({left + width / 2, top - layout.LineHeight() / 2}, {width, layout.fontSize});
}

std::vector<Rect> Label::LineBoxes() const {
  std::vector<Rect> boxes;
  for (int i = 0; i < Count(Layout().lines); ++i) {
    // m_Layout is current here because the loop condition has just called Layout().
    if (m_Layout.lines[i].width > 0) boxes.push_back(LineBox(i));
  }
  return boxes;
}

void Label::Draw(Canvas& canvas) const {
  if (Tint.a <= 0) return;
  // All outlines go first, so that none covers the face of a neighbouring letter.
  if (Outlined) DrawLetters(canvas, Layout().fontSize * kOutlineWidth * OutlineWeight);
  DrawLetters(canvas, 0);
  if (ShowsCaret) {
    const Rect last = LineBox(Count(Layout().lines) - 1);
    canvas.FillRect({{last.max.x + 1, last.min.y}, {last.max.x + 3, last.max.y}}, Tint);
  }
}

void Label::DrawLetters(Canvas& canvas, float outline) const {
  const TextLayout& layout = Layout();
  for (int index = 0; index < Count(layout.lines); ++index) {
    const Rect box = LineBox(index);
    Vec2 pen{box.min.x, box.Centre().y - layout.fontSize * kBaselineBelowMiddle - Sunk};
    // VisibleLetters counts through the whole text, not per line, so later lines stay empty until
    // earlier ones are complete.
    for (int i = layout.lines[index].begin; i < std::min(layout.lines[index].end, VisibleLetters); ++i) {
      const auto& [character, code] = layout.letters[i];
      Color color = code ? code->WithAlpha(code->a * Tint.a) : Tint;
      // `color` already carries the tint's alpha, so the outline fades along with its letter.
      if (outline > 0) color = OutlineColor.WithAlpha(OutlineColor.a * color.a);
      if (character != ' ') canvas.DrawGlyph(character, pen, layout.fontSize, color, outline, *Typeface);
      pen.x += Typeface->Advance(character, layout.fontSize);
    }
  }
}

void Typewriter::Restart() {
  m_Typed = 0;
  Owner().Require<Label>()->VisibleLetters = 0;
}

void Typewriter::Finish() {
  Owner().Require<Label>()->VisibleLetters = Label::kAllLetters;
}

bool Typewriter::IsTyping() const {
  const Ref<Label> label = Owner().Require<Label>();
  return label->VisibleLetters < Count(label->Layout().letters);
}

void Typewriter::OnStep() {
  if (!IsTyping()) return Finish();
  // Keeps the fraction between frames: at 20 characters a second, a frame of 1/60 s adds only a
  // third of a letter.
  m_Typed += CharactersPerSecond * Time::RealDelta();
  Owner().Require<Label>()->VisibleLetters = ToInt(m_Typed);
}

}  // namespace engine
