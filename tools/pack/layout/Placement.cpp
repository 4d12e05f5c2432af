/*
 * Replaces docks, rows, columns and relative lengths by plain numbers. Placer::Position finds an
 * element's size from that of its parent, places the children inside it, and docks the element
 * last, when its final box is known. For a row or column LineUp places the children, and the room
 * they take becomes the size. Moves are added to 'at', so an 'at' from the source stays as an
 * offset. Points are measured from a box's pivot, with y growing upwards.
 */
#include "pack/layout/Placement.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"

namespace pack::layout {
namespace {

constexpr Vec2 kScreen{720, 1280};
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr float kLabelMargin = 16;
constexpr float kLineHeight = 1.3f;

bool IsArranged(const Element& element) {
  return element.tag == "row" || element.tag == "column";
}

Vec2 SideOf(const Element& element, std::string_view name, Vec2 fallback) {
  return ToSide(element.Get(name)).value_or(fallback);
}

// One number serves for both axes, since the comparison indexes 0 or 1: "8" gives (8, 8) and "8 4"
// gives (8, 4).
Vec2 PairOf(const Element& element, std::string_view name, float fallback) {
  const std::vector<float> numbers = element.Numbers(name);
  return numbers.empty() ? Vec2{fallback, fallback} : Vec2{numbers[0], numbers[numbers.size() > 1]};
}

std::string PairText(Vec2 pair) {
  return NumberText(pair.x) + " " + NumberText(pair.y);
}

void Shift(Element& element, Vec2 by) {
  if (element.tag == "component") return;
  std::vector<float> at = element.Numbers("at");
  // Missing numbers count as 0, and a third one is kept: "10 5 2" moved by (3, -1) becomes "13 4
  // 2".
  at.resize(3);
  element.attributes["at"] = PairText({at[0] + by.x, at[1] + by.y}) + (at[2] != 0 ? " " + NumberText(at[2]) : "");
}

// A number, or '*' for the parent's length with an optional difference ("*-32").
float Length(const Element& element, const std::string& text, float parent) {
  if (text == "*") return parent;
  // As an offset the flag skips just the '*': "*-32" in a parent of 720 parses -32 and gives 688.
  // A plain negative length fails, while a relative one that falls below zero becomes 0.
  const bool relative = text.starts_with("*-") || text.starts_with("*+");
  const std::optional<float> number = Text::ParseFloat(std::string_view(text).substr(relative));
  if (!number || (!relative && *number < 0)) element.Fail(fmt::format("'{}' is not a length", text));
  return std::max(0.0f, *number + (relative ? parent : 0));
}

Vec2 GivenSize(const Element& element, Vec2 size, Vec2 parent) {
  if (element.Has("size")) {
    const std::vector<std::string> words = Text::Words(element.Get("size"));
    if (words.empty() || words.size() > 2) element.Fail("'size' is a width and a height");
    if (words.size() == 1 && element.tag == "label") element.Fail("'size' is a label's box; its letters take 'font'");
    size = {Length(element, words.front(), parent.x), Length(element, words.back(), parent.y)};
  }
  // These come after 'size' and so override one side of it; a side that nothing names keeps the
  // length passed in.
  if (element.Has("width")) size.x = Length(element, element.Get("width"), parent.x);
  if (element.Has("height")) size.y = Length(element, element.Get("height"), parent.y);
  return size;
}

// The box as its parent sees it.
Box Scaled(const Element& element, Box box) {
  const Vec2 scale = PairOf(element, "scale", 1);
  box.size = {box.size.x * std::abs(scale.x), box.size.y * std::abs(scale.y)};
  return box;
}

// An unnamed group, row or column that only places its children makes no object.
bool OnlyPlaces(const Element& element) {
  // Runs on elements that Position has finished, so rows and columns are groups by now and their
  // 'gap' or 'dock' is gone. Any other attribute, such as a name, makes the object stay.
  return element.tag == "group" &&
         std::ranges::all_of(element.attributes,
                             [](const auto& attribute) {
                               return attribute.first == "at" || attribute.first == "size" ||
                                      attribute.first == "pivot";
                             }) &&
         std::ranges::none_of(element.children, [](const Element& child) { return child.tag == "component"; });
}

void DissolveChildren(Element& parent) {
  std::vector<Element> kept;
  for (Element& child : parent.children) {
    if (!OnlyPlaces(child)) {
      kept.push_back(std::move(child));
      continue;
    }
    for (Element& grandchild : child.children) {
      // The grandchildren take over the offset: a group at "100 0" with a child at "10 5" leaves
      // that child at "110 5". One level is enough, since a group here has already dissolved those
      // inside it.
      Shift(grandchild, PairOf(child, "at", 0));
      kept.push_back(std::move(grandchild));
    }
  }
  parent.children = std::move(kept);
}

class Placer {
 public:
  explicit Placer(const Pictures& pictures) : m_Pictures(pictures) {}

  // Returns the box after 'scale', which a row has to make room for, while 'size' gets the
  // unscaled one.
  Box Position(Element& element, const Box& parent) const {
    if (element.tag == "component") return {};
    if (element.tag == "label") AlignLabel(element);
    const Box natural = NaturalBox(element, parent.size);
    Box box{GivenSize(element, natural.size, parent.size), SideOf(element, "pivot", natural.pivot)};
    if (IsArranged(element)) {
      box.size = LineUp(element, box);
    } else {
      const Box inner = element.tag == "grid" ? Box{PairOf(element, "cell", 0)} : box;
      for (Element& child : element.children) Position(child, inner);
    }
    if (element.tag != "grid") DissolveChildren(element);

    const Box outer = Scaled(element, box);
    // Brings the same side of both boxes together: 100 by 50 docked "top-left" in the screen moves
    // by (-360, 640) - (-50, 25) = (-310, 615).
    if (const std::optional<Vec2> side = ToSide(element.Get("dock"))) {
      Shift(element, parent.Point(*side) - outer.Point(*side));
    }
    for (const char* used : {"dock", "width", "height", "lines", "gap", "wrap"}) element.Take(used);
    element.attributes["size"] = PairText(box.size);
    element.Take("pivot");
    if (box.pivot != kMiddle) element.attributes["pivot"] = PairText(box.pivot);
    if (element.Has("align")) element.attributes["align"] = PairText(SideOf(element, "align", kMiddle));
    return outer;
  }

 private:
  // Text keeps to the side that its label is docked to, and 'at' names the point that it is aligned with.
  static void AlignLabel(Element& label) {
    // Must run before the pivot is read. A label docked "top-left" gets "left" as 'align' and
    // 'pivot'; emplace leaves values from the source alone, and "top", with x in the middle, sets
    // no 'align'.
    const float docked = SideOf(label, "dock", kMiddle).x;
    if (docked != kMiddle.x) label.attributes.emplace("align", docked == 0 ? "left" : "right");
    if (label.Has("align")) label.attributes.emplace("pivot", label.Get("align"));
  }

  Box NaturalBox(const Element& element, Vec2 parent) const {
    if (element.tag == "label") {
      const float height = element.Number("font", 24) * kLineHeight * element.Number("lines", 1);
      return {{std::max(0.0f, parent.x - kLabelMargin), height}};
    }
    const auto picture = m_Pictures.find(element.Get("image"));
    return picture == m_Pictures.end() ? Box{parent} : picture->second;
  }

  // Lines the children up, and returns the room that they take.
  Vec2 LineUp(Element& element, const Box& given) const {
    // The pointers hold because Position changes a child's own children, not this list; dissolving
    // comes after LineUp.
    std::vector<std::pair<Element*, Box>> items;
    for (Element& child : element.children) {
      if (child.tag == "component") continue;
      if (child.Has("dock")) child.Fail("a row or column places its children; use 'align' on it instead of 'dock'");
      items.emplace_back(&child, Position(child, Box{given.size}));
    }
    const size_t wrap = element.tag == "column" ? 1 : static_cast<size_t>(std::max(1.0f, element.Number("wrap", 1e6f)));
    // There is at least one column, so the divisions below work without items too. Five items with
    // 'wrap' 2 make 2 columns and 3 lines.
    const size_t columns = std::clamp<size_t>(items.size(), 1, wrap);
    std::vector<float> widths(columns);
    std::vector<float> heights((items.size() + columns - 1) / columns);
    for (size_t i = 0; i < items.size(); ++i) {
      widths[i % columns] = std::max(widths[i % columns], items[i].second.size.x);
      heights[i / columns] = std::max(heights[i / columns], items[i].second.size.y);
    }
    const Vec2 gap = PairOf(element, "gap", 8);
    // Where item number `count` starts, with a gap after each length before it: widths 100 and 50
    // with gap 8 start at 0 and 108, and taking off the last gap leaves 158 in all.
    const auto offset = [](const std::vector<float>& lengths, size_t count, float space) {
      float sum = 0;
      for (size_t i = 0; i < count; ++i) sum += lengths[i] + space;
      return sum;
    };
    const Box whole{{offset(widths, columns, gap.x) - gap.x, offset(heights, heights.size(), gap.y) - gap.y},
                    given.pivot};
    const Vec2 align = SideOf(element, "align", kMiddle);
    for (size_t i = 0; i < items.size(); ++i) {
      const Box cell{{widths[i % columns], heights[i / columns]}, {0, 1}};
      const Vec2 corner{offset(widths, i % columns, gap.x), -offset(heights, i / columns, gap.y)};
      Shift(*items[i].first, whole.Point({0, 1}) + corner + cell.Point(align) - items[i].second.Point(align));
    }
    // As a group it can dissolve into its parent; 'align' was meant for the children and is used
    // up.
    element.tag = "group";
    element.Take("align");
    return whole.size;
  }

  const Pictures& m_Pictures;
};

}  // namespace

std::optional<Vec2> ToSide(const std::string& name) {
  static const std::map<std::string, Vec2> sides = {
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},    {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", kMiddle},   {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}}, {"bottom-right", {1, 0}}};
  const auto found = sides.find(name);
  return found == sides.end() ? std::nullopt : std::optional(found->second);
}

void Arrange(Element& root, const Pictures& pictures) {
  Placer(pictures).Position(root, Box{kScreen});
}

}  // namespace pack::layout
