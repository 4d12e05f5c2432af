/*
 * Gathers the tags and colours that the sources declare and holds expanded trees to them. The
 * constructor reads the declarations directly below each root, so m_Tags maps a tag to its
 * attributes and the kind of value each takes. Check walks a tree, looks up that kind and leaves
 * the value to Fits, which also puts a colour's value in place of its name.
 */
#include "pack/layout/Schema.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "pack/layout/Placement.h"

namespace pack::layout {
namespace {

bool IsHexColor(const std::string& text) {
  return (text.size() == 6 || text.size() == 8) &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
}

}  // namespace

Schema::Schema(const Sources& sources, Context& context) : m_Context(context) {
  for (const auto& [path, root] : sources) {
    for (const Element& element : root.children) {
      if (element.tag == "color") {
        if (!IsHexColor(element.Get("value"))) element.Fail("a colour is RRGGBB or RRGGBBAA");
        if (!m_Colors.emplace(element.Require("name"), element.Get("value")).second) element.Fail("already defined");
      } else if (element.tag == "tag") {
        Element declaration = element;
        const std::string name = declaration.Take("is").value_or("");
        // The base must come earlier, in the same source or in one whose path sorts before it. The
        // insert skips names that are there already, so the tag's own kinds win over those of its
        // base.
        if (const std::optional<std::string> base = declaration.Take("like")) {
          if (!m_Tags.contains(*base)) element.Fail(fmt::format("unknown tag <{}>", *base));
          declaration.attributes.insert(m_Tags[*base].begin(), m_Tags[*base].end());
        }
        m_Tags[name] = declaration.attributes;
      }
    }
  }
}

void Schema::Check(Element& element) const {
  if (element.tag == "component") {
    element.Require("type");
    return;
  }
  const auto tag = m_Tags.find(element.tag);
  if (tag == m_Tags.end()) element.Fail(fmt::format("unknown tag <{}>", element.tag));
  for (auto& [name, value] : element.attributes) {
    const auto kind = tag->second.find(name);
    if (kind == tag->second.end()) element.Fail(fmt::format("<{}> has no attribute '{}'", element.tag, name));
    // A kind such as "@picture" marks a reference: the context is asked for a thing of that sort
    // under this name.
    if (kind->second.starts_with('@')) {
      m_Context.Require(kind->second.substr(1), value, element.place);
    } else if (!Fits(element, name, kind->second, value)) {
      element.Fail(fmt::format("{}=\"{}\": expected {}", name, value, kind->second));
    }
  }
  if (element.tag == "grid" && (element.children.size() != 1 || !element.Has("cell"))) {
    element.Fail("a list needs the size of a 'cell', and one child: its row");
  }
  for (Element& child : element.children) {
    if (child.Has("path")) child.Fail("only an element at the top of a file has a 'path'");
    Check(child);
  }
}

bool Schema::Fits(const Element& element, const std::string& name, const std::string& kind, std::string& value) const {
  if (kind == "text") return true;
  if (kind == "flag") return value == "1" || value == "0" || value == "true" || value == "false";
  if (kind == "side") return ToSide(value).has_value();
  if (kind == "number") return element.Numbers(name).size() == 1;
  if (kind == "numbers") return element.Numbers(name).size() <= 3;
  if (kind == "list") return !element.Numbers(name).empty();
  if (kind == "group") return value == "siblings" || element.Numbers(name).size() == 1;
  if (kind == "point") return element.Numbers(name).size() == 2 || element.Numbers(name).size() == 3;
  if (kind == "color") {
    // A defined name is tried first and its value written back into the element, so the packed
    // tree holds hex digits.
    if (const auto named = m_Colors.find(value); named != m_Colors.end()) value = named->second;
    return IsHexColor(value);
  }
  // Any other kind lists the permitted words, as in "left|right".
  const std::vector<std::string> choices = Text::Split(kind, '|');
  return std::ranges::find(choices, value) != choices.end();
}

}  // namespace pack::layout
