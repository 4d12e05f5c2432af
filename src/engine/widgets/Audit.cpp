/*
 * Examines the screen through its draw list and words each finding as a line of text. Texts are
 * first reduced to the line boxes that can be seen, then tested for overflow, missing glyphs and
 * overlap; buttons come from the hit test and are tested for size and position. The order of the
 * draw list matters, since a later item is taken to lie in front of an earlier one.
 */
#include "engine/widgets/Audit.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Listener.h"
#include "engine/widgets/Motion.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

constexpr float kSmallestButton = 56;
constexpr float kTolerance = 1;
// Compared with the product of tint and item alpha: 0.5 * 0.1 = 0.05 counts as unseen.
constexpr float kFaintestText = 0.1f;

using Findings = std::vector<std::string>;

// A label with the visible parts of its lines in screen coordinates. CollectTexts keeps no label
// without such a line.
struct ShownText {
  const Label* label;
  std::vector<Rect> lines;
};

std::string Describe(const Label& label) {
  return fmt::format("{} (\"{}\")", label.Owner().Path(), label.PlainText());
}

// Tells whether the item covers the point. Only a textured sprite that is at least half opaque
// can, and only if it is a backing, spans the screen's width or sits on an object with a Listener;
// other sprites do not count as covering text.
bool Hides(const DrawItem& item, Vec2 point) {
  const auto* sprite = dynamic_cast<const Sprite*>(item.drawable);
  if (!sprite || !sprite->Texture() || item.alpha * sprite->Tint.a < 0.5f) return false;
  // Bounds gives an upright box, so a turned sprite also covers the corners around it.
  const Rect box = item.toScreen.Bounds(sprite->Box());
  const bool isBackdrop = box.Width() >= Screen::kWidth - kTolerance;
  return (sprite->IsBacking() || isBackdrop || sprite->Owner().Get<Listener>()) && box.Contains(point) &&
         item.clip.Contains(point);
}

std::vector<ShownText> CollectTexts(std::span<const DrawItem> items) {
  std::vector<ShownText> texts;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto* label = dynamic_cast<const Label*>(items[i].drawable);
    if (!label || label->Tint.a * items[i].alpha < kFaintestText) continue;
    ShownText text{label, {}};
    for (const Rect& line : label->LineBoxes()) {
      const Rect shown = items[i].toScreen.Bounds(line).Intersection(items[i].clip).Intersection(Screen::Bounds());
      // Only the centre of the visible part is tested, so a sprite over just one end of a line
      // does not hide it.
      const auto hidesLine = [&](const DrawItem& item) { return Hides(item, shown.Centre()); };
      // Looks only at the items after this one, which are those in front of it.
      if (!shown.IsEmpty() && std::ranges::none_of(items.subspan(i + 1), hidesLine)) text.lines.push_back(shown);
    }
    if (!text.lines.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

bool Overlap(const ShownText& a, const ShownText& b) {
  if (a.label->Floating || b.label->Floating) return false;
  return std::ranges::any_of(a.lines, [&](const Rect& line) {
    // One box is shrunk first, so that lines which merely touch or overlap slightly are not
    // reported.
    return std::ranges::any_of(b.lines, [&](const Rect& other) { return line.Grown(-3 * kTolerance).Overlaps(other); });
  });
}

void AuditTexts(std::span<const DrawItem> items, Findings& findings) {
  const std::vector<ShownText> texts = CollectTexts(items);
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    const Label& label = *text->label;
    if (label.Layout().overflows) findings.push_back(Describe(label) + " overflows its box");
    for (const TextLayout::Letter& letter : label.Layout().letters) {
      // Spaces and control characters need no glyph.
      if (letter.character <= ' ' || label.Typeface->HasGlyph(letter.character)) continue;
      findings.push_back(fmt::format("{} lacks the glyph U+{:04X}", Describe(label), uint32_t{letter.character}));
      // One missing glyph is enough; a label in an unsupported script would otherwise give a
      // finding for each letter.
      break;
    }
    // Compares with earlier texts only, so that each pair is tested once and no text against
    // itself.
    for (auto other = texts.begin(); other != text; ++other) {
      if (Overlap(*text, *other)) findings.push_back(Describe(label) + " overlaps " + Describe(*other->label));
    }
  }
}

void AuditButtons(std::span<const DrawItem> items, Findings& findings) {
  for (const HitArea& button : ReachableButtons(items)) {
    const Object& object = button.listener->Owner();
    const Vec2 size = button.box.Size();
    // The shorter side decides, and with the tolerance 55 still passes while 54 is reported.
    if (std::min(size.x, size.y) < kSmallestButton - kTolerance) {
      findings.push_back(fmt::format("{} is too small to tap: {:.0f} x {:.0f}", object.Path(), size.x, size.y));
    }
    // Backdrops, rows of lists and things in the field are meant to reach past the edge.
    const bool mayLeave =
        size.x >= Screen::kWidth || object.GetAbove<ScrollView>() || !object.Get<Widget>() || button.listener->InWorld;
    if (!mayLeave && !Screen::Bounds().Grown(kTolerance).Contains(button.box)) {
      findings.push_back(object.Path() + " is partly off the screen");
    }
  }
}

}  // namespace

std::vector<std::string> Audit() {
  for (const Object* root : World::Roots()) {
    // Has to come before the draw list is collected, since both audits take their positions from
    // that list.
    for (const Ref<Motion>& motion : root->GetAllBelow<Motion>()) motion->Settle();
  }
  const std::vector<DrawItem> items = CollectDrawList();
  Findings findings;
  AuditTexts(items, findings);
  AuditButtons(items, findings);
  return findings;
}

}  // namespace engine
