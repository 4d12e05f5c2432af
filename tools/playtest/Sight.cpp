/*
 * Tells what can be seen at one moment and finds objects in it by path. The constructor goes
 * through the engine's draw list once and fills m_Visible with the owners of what is drawn and
 * with their ancestors; searches, texts and the printed tree are then held against that set. It
 * keeps bare pointers and does not follow later changes, so make a new one after a frame has run.
 */
#include "playtest/Sight.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Listener.h"
#include "playtest/Game.h"

namespace playtest {

using engine::Object;

namespace {

// One part of a path, a name with an optional index: "Row[2]" gives "Row" and 2, while "Row[a]"
// holds no number and stays a name as a whole.
struct Segment {
  explicit Segment(std::string_view text) : name(text) {
    const size_t open = text.rfind('[');
    if (open == text.npos || !text.ends_with(']')) return;
    index = Text::ParseInt(text.substr(open + 1, text.size() - open - 2));
    if (index) name = text.substr(0, open);
  }

  bool Names(const Object& object) const {
    const std::string_view own = object.Name;
    // "Row" fits "Row" and "Row(Clone)", but not "Row2".
    return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)");
  }

  // A view into the text given to the constructor, which must outlive the segment.
  std::string_view name;
  std::optional<int> index;
};

// A widget that has faded away still counts if it takes taps.
bool IsFadedAway(const engine::Drawable& drawable) {
  const auto* widget = dynamic_cast<const engine::Widget*>(&drawable);
  return widget && widget->Alpha() <= 0 && !widget->Owner().Get<engine::Listener>();
}

std::string Details(const Object& object) {
  std::string details;
  if (const auto box = object.Get<engine::Drawable>() ? engine::ShownBox(object) : std::nullopt) {
    details +=
        fmt::format("  {:.0f},{:.0f} {:.0f}x{:.0f}", box->Centre().x, box->Centre().y, box->Width(), box->Height());
  }
  if (const auto label = object.Get<engine::Label>()) {
    // Written out as \n so that each object keeps to one line of the tree.
    details += fmt::format("  \"{}\"", Text::Replace(label->PlainText(), "\n", "\\n"));
  }
  if (const auto listener = object.Get<engine::Listener>(); listener && listener->Enabled()) {
    details += listener->IsButton() ? "  (button)" : "  (blocks taps)";
  }
  return details;
}

}  // namespace

Sight::Sight() {
  for (const engine::DrawItem& item : engine::CollectDrawList()) {
    if (IsFadedAway(*item.drawable)) continue;
    // The climb stops at the first object that is already in the set, since its ancestors went in
    // with it.
    const Object* object = &item.drawable->Owner();
    while (object && m_Visible.insert(object).second) object = object->Parent();
  }
}

std::vector<Object*> Sight::Matches(std::string_view path, bool visibleOnly) const {
  std::vector<Object*> scope(engine::World::Roots().begin(), engine::World::Roots().end());
  std::vector<Object*> matches;
  for (const std::string& text : Text::Split(path, '/')) {
    const Segment segment(text);
    matches.clear();
    for (const Object* top : scope) {
      // Searches the whole tree below, so "A/B" finds a B at whatever depth under A, not only a
      // direct child.
      for (Object* object : top->Tree(visibleOnly ? engine::Search::ActiveOnly : engine::Search::All)) {
        const bool fits = segment.Names(*object) && (!visibleOnly || m_Visible.contains(object));
        // When one match lies inside another, their scopes overlap and an object can come up
        // twice. It must be kept once, or the index would count it double.
        if (fits && std::ranges::find(matches, object) == matches.end()) matches.push_back(object);
      }
    }
    // The index counts from 0 over the matches of this part under all parents together. One out of
    // range leaves no match, so the path is not found.
    if (segment.index)
      matches = HasIndex(matches, *segment.index) ? std::vector{matches[*segment.index]} : std::vector<Object*>{};
    scope.clear();
    for (const Object* match : matches) scope.insert(scope.end(), match->ChildView().begin(), match->ChildView().end());
  }
  return matches;
}

Object* Sight::Find(std::string_view path) const {
  const std::vector<Object*> matches = Matches(path, true);
  return matches.empty() ? nullptr : matches.front();
}

Object& Sight::Require(std::string_view path) const {
  if (Object* object = Find(path)) return *object;
  // Searches again without regard to visibility, only to tell a wrong path from a hidden object.
  throw Failure(fmt::format("\"{}\" {}", path, Matches(path, false).empty() ? "does not exist" : "is not shown"));
}

std::vector<std::string> Sight::Texts(const Object& object) const {
  std::vector<std::string> texts;
  for (const Ref<engine::Label>& label : object.GetAllBelow<engine::Label>()) {
    if (m_Visible.contains(&label->Owner())) texts.push_back(label->PlainText());
  }
  return texts;
}

void Sight::Describe(const Object& object, int depth, std::string& out) const {
  // Nothing visible is cut off here, as the ancestors of a visible object are in the set too.
  if (!m_Visible.contains(&object)) return;
  // An empty string padded to the width 2 * depth makes the indent: six spaces at depth 3.
  out += fmt::format("{:{}}{}{}\n", "", 2 * depth, object.Name, Details(object));
  for (const Object* child : object.ChildView()) Describe(*child, depth + 1, out);
}

std::string Sight::Tree(std::string_view path) const {
  std::string out;
  if (!path.empty()) {
    Describe(Require(path), 0, out);
  } else {
    for (const Object* root : engine::World::Roots()) Describe(*root, 0, out);
  }
  return out;
}

}  // namespace playtest
