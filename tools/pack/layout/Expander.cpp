/*
 * Turns parsed layout files into plain elements, with loops, conditions, styles, macros and
 * includes worked out. The constructor collects the macros and styles that each file can see;
 * ExpandAll then walks the files. TopLevel expands a file once and keeps the result, Expand runs
 * the rounds of a loop, and ExpandOnce handles one element and may pass it to CallMacro or
 * Include, which lead back to Expand and TopLevel. The definitions are pointers into the sources,
 * which must outlive the Expander unchanged.
 */
#include "pack/layout/Expander.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"

namespace pack::layout {
namespace {

constexpr int kDeepestNesting = 100;
constexpr float kMostRepeats = 2000;

bool IsDefinition(const Element& element) {
  for (const char* tag : {"define", "style", "color", "tag", "import"}) {
    if (element.tag == tag) return true;
  }
  return false;
}

bool IsRepeatAttribute(std::string_view name) {
  return name == "repeat" || name == "each" || name == "as";
}

bool IsTrue(const std::string& value) {
  return !value.empty() && value != "0" && value != "false";
}

bool Contains(const Element& element, std::string_view tag) {
  return element.tag == tag ||
         std::ranges::any_of(element.children, [tag](const Element& child) { return Contains(child, tag); });
}

// The variables of each round of a repeated element.
std::vector<Attributes> Rounds(const Element& source, const Attributes& variables) {
  // For example, each="Mail|3,Shop|5" gives two rounds: i = 0, n = 1, a = Mail, b = 3, then i = 1,
  // n = 2, a = Shop, b = 5.
  std::vector<std::string> items;
  if (source.Has("each")) {
    items = Text::Split(Substitute(source.Get("each"), variables, source), ',');
  } else {
    const std::optional<float> count = Text::ParseFloat(Substitute(source.Get("repeat"), variables, source));
    if (!count || *count < 0 || *count > kMostRepeats) source.Fail("'repeat' needs a count");
    items.resize(static_cast<size_t>(*count));
  }
  std::vector<Attributes> rounds;
  for (const std::string& item : items) {
    Attributes round = variables;
    // `i` is set even when 'as' names another variable, so a loop hides the `i` of the loop around
    // it.
    round["i"] = round[source.Get("as", "i")] = std::to_string(rounds.size());
    round["n"] = std::to_string(rounds.size() + 1);
    if (source.Has("each")) {
      char name = 'a';
      for (const std::string& field : Text::Split(item, '|')) round[std::string(1, name++)] = Text::Trim(field);
    }
    rounds.push_back(std::move(round));
  }
  return rounds;
}

}  // namespace

Expander::Expander(const Sources& sources) : m_Sources(sources) {
  Definitions theme;
  for (const auto& [path, root] : sources) {
    if (path.starts_with("theme/")) Define(root, theme);
  }
  for (const auto& [path, root] : sources) {
    // Later definitions replace earlier ones: the file's own beat imported ones, and those beat
    // the theme. The key is the file's place, which ExpandOnce looks up through the scope.
    Definitions& own = m_Definitions[root.place.file] = theme;
    for (const Element& import : root.children) {
      if (import.tag != "import") continue;
      const auto found = sources.find(import.Require("file"));
      if (found == sources.end()) import.Fail(fmt::format("no layout file '{}'", import.Get("file")));
      Define(found->second, own);
    }
    Define(root, own);
  }
}

void Expander::Define(const Element& root, Definitions& definitions) {
  for (const Element& element : root.children) {
    const bool isMacro = element.tag == "define";
    if (!isMacro && element.tag != "style") continue;
    // A new name gets a null slot. A theme file meets its own elements twice, first for the theme
    // and then as its own definitions, which is why the same address is no duplicate.
    const Element*& slot =
        isMacro ? definitions.macros[element.Require("tag")] : definitions.styles[element.Require("name")];
    // A file may shadow a name of the theme, so that a new theme macro breaks nobody.
    if (slot && slot != &element && slot->place.file == element.place.file) {
      element.Fail(fmt::format("already defined on line {}", slot->place.line));
    }
    slot = &element;
  }
}

std::vector<Element> Expander::ExpandAll() {
  Elements roots;
  for (const auto& [path, root] : m_Sources) {
    for (const Element& element : TopLevel(path, root)) {
      if (element.tag == "scene" || element.Has("path")) {
        roots.push_back(element);
      } else if (!element.Has("stack")) {
        element.Fail("at the top of a file, give a template its 'path' and a window its 'stack'");
      }
    }
  }
  return roots;
}

const std::vector<Element>& Expander::TopLevel(const std::string& path, const Element& where) {
  if (const auto done = m_Expanded.find(path); done != m_Expanded.end()) return done->second;
  const auto source = m_Sources.find(path);
  if (source == m_Sources.end()) where.Fail(fmt::format("no layout file '{}'", path));
  // A path that was started but has no result yet is still being expanded further up the call
  // chain.
  if (!m_Started.insert(path).second) where.Fail("an include contains itself");
  Elements elements;
  for (const Element& child : source->second.children) {
    if (!IsDefinition(child)) Expand(child, Scope{{}, child.place.file}, {}, elements);
  }
  return m_Expanded[path] = std::move(elements);
}

void Expander::Expand(const Element& source, const Scope& scope, const Attributes& overrides, Elements& out) {
  if (++m_Depth > kDeepestNesting) source.Fail("a macro contains itself");
  if (source.Has("repeat") || source.Has("each")) {
    Scope round = scope;
    for (Attributes& variables : Rounds(source, scope.variables)) {
      round.variables = std::move(variables);
      ExpandOnce(source, round, overrides, out);
    }
  } else {
    ExpandOnce(source, scope, overrides, out);
  }
  --m_Depth;
}

void Expander::ExpandOnce(const Element& source, const Scope& scope, const Attributes& overrides, Elements& out) {
  Element element{source.tag, {}, {}, (scope.blamed ? *scope.blamed : source).place};
  for (const auto& [name, value] : source.attributes) {
    if (!IsRepeatAttribute(name)) element.attributes[name] = Substitute(value, scope.variables, element);
  }
  // Comes before the children and the macro call, so a macro can call itself under a condition
  // that ends the recursion. An 'if' that comes out empty drops the element, while a missing one
  // does not.
  if (!IsTrue(element.Take("if").value_or("1")) || IsTrue(element.Take("unless").value_or(""))) return;

  const Definitions& definitions = m_Definitions.at(scope.file);
  ApplyStyles(element, definitions);
  // Styles only fill gaps, while the attributes from a macro call replace what is there, so the
  // caller has the last word.
  for (const auto& [name, value] : overrides) element.attributes[name] = value;
  // Children are expanded before a macro receives them, so they see the variables of the place
  // where they are written.
  for (const Element& child : source.children) Expand(child, scope, {}, element.children);

  const auto macro = definitions.macros.find(element.tag);
  if (macro != definitions.macros.end()) {
    CallMacro(*macro->second, std::move(element), out);
  } else if (element.tag == "children") {
    if (!scope.passedChildren) element.Fail("<children/> belongs inside a <define>");
    out.insert(out.end(), scope.passedChildren->begin(), scope.passedChildren->end());
  } else if (element.tag == "include") {
    Include(std::move(element), out);
  } else if (element.tag == "block") {
    if (!element.attributes.empty()) element.Fail("<block> takes only repeat, each, as, if and unless");
    std::ranges::move(element.children, std::back_inserter(out));
  } else {
    // Giving an attribute as "" thus removes what a style would have set.
    std::erase_if(element.attributes, [](const auto& attribute) { return attribute.second.empty(); });
    out.push_back(std::move(element));
  }
}

void Expander::ApplyStyles(Element& element, const Definitions& definitions) const {
  std::vector<std::string> names = Text::Words(element.Take("style").value_or(""));
  // insert keeps what is there, so the last style must go first: in style="a b", b beats a, and
  // the element's own attributes beat both.
  std::ranges::reverse(names);
  for (const std::string& name : names) {
    const auto style = definitions.styles.find(name);
    if (style == definitions.styles.end()) element.Fail(fmt::format("unknown style '{}'", name));
    for (const auto& attribute : style->second->attributes) {
      if (attribute.first != "name") element.attributes.insert(attribute);
    }
  }
}

void Expander::CallMacro(const Element& macro, Element call, Elements& out) {
  // The body starts with the macro's parameters alone, not the caller's variables. Errors are
  // blamed on the call if it lies in another file. The scope points into `call`, which therefore
  // has to stay alive until the body is done.
  Scope scope{macro.attributes, macro.place.file, macro.place.file == call.place.file ? nullptr : &call,
              &call.children};
  scope.variables.erase("tag");
  for (auto& [name, value] : scope.variables) value = call.Take(name).value_or(value);

  // What the macro does not declare goes to the first element that it yields.
  const size_t first = out.size();
  // A body element that yields nothing, for example because of its 'if', leaves the attributes to
  // the next.
  for (const Element& body : macro.children) {
    Expand(body, scope, out.size() == first ? call.attributes : Attributes{}, out);
  }
  if (out.size() > first && !Contains(macro, "children")) {
    std::ranges::move(call.children, std::back_inserter(out[first].children));
  }
}

void Expander::Include(Element include, Elements& out) {
  Elements found;
  if (const std::optional<std::string> folder = include.Take("folder")) {
    for (const auto& [path, root] : m_Sources) {
      if (!path.starts_with(*folder + "/")) continue;
      std::ranges::copy_if(TopLevel(path, include), std::back_inserter(found),
                           [](const Element& element) { return element.Has("stack"); });
    }
  } else {
    std::ranges::copy_if(TopLevel(include.Require("file"), include), std::back_inserter(found),
                         [](const Element& element) { return element.Has("stack"); });
    if (found.empty()) include.Fail("that file has no element with a 'stack'");
    include.Take("file");
  }
  if (!include.attributes.empty()) include.Fail("<include> takes 'folder' or 'file', and nothing else");
  // The lowest 'stack' comes first; equal ones keep the order in which they were found.
  std::ranges::stable_sort(found, {}, [](const Element& element) { return element.Number("stack", 0); });
  for (Element& element : found) {
    // If an included copy at the top of a file kept its 'path', ExpandAll would return it as a
    // second template.
    element.Take("path");
    out.push_back(std::move(element));
  }
}

}  // namespace pack::layout
