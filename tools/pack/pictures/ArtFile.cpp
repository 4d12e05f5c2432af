/*
 * Reads one SVG source into a form that pictures can be copied from, and fails early on mistakes.
 * The constructor collects palettes and styles first, then Prepare walks the elements to check
 * them, put colours in place of $names and record ids, and last the symbols are listed as
 * pictures. Lookups of classes, colours and ids try this file and then the chain of outer ones, so
 * an outer file has to outlive this one.
 */
#include "pack/pictures/ArtFile.h"

#include <fmt/format.h>

#include <cctype>
#include <set>
#include <sstream>

namespace pack {

namespace {

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

size_t EndOfName(std::string_view text, size_t start) {
  while (start < text.size() && IsNameCharacter(text[start])) ++start;
  return start;
}

bool IsKnownElement(std::string_view name) {
  static const std::set<std::string_view> kKnown = {
      "svg",     "symbol", "defs",     "g",        "use",    "path",  "rect",           "circle",
      "ellipse", "line",   "polyline", "polygon",  "text",   "tspan", "linearGradient", "radialGradient",
      "stop",    "mask",   "pattern",  "clipPath", "filter", "style", "palette",        "emoji"};
  return kKnown.contains(name) || name.starts_with("fe");
}

}  // namespace

ArtFile::ArtFile(const Place& origin, std::string text, const ArtFile* outer)
    : m_Source(origin, std::move(text)), m_Path(origin.file), m_Outer(outer) {
  const pugi::xml_node root = m_Source.Root();
  if (std::string_view(root.name()) != "svg") m_Source.Fail(root, "the root must be <svg>");
  // Must come before Prepare, which needs the palette for $names and the style text for its class
  // check.
  ReadPalettesAndStyles();
  Prepare(root);
  for (const pugi::xml_node child : root.children()) {
    const std::string_view name = child.name();
    if (name == "symbol") {
      if (!*child.attribute("id").value()) m_Source.Fail(child, "a picture needs an id");
      m_Pictures.push_back(child);
    } else if (name != "style" && name != "palette" && name != "defs" && !child.attribute("id")) {
      m_Source.Fail(child, "this would never be drawn: put it in a <symbol>");
    }
  }
}

void ArtFile::ReadPalettesAndStyles() {
  for (const pugi::xml_node palette : m_Source.Root().children("palette")) {
    for (const pugi::xml_attribute color : palette.attributes()) {
      // Each attribute is one colour, resolved as it is read, so it may use one before it:
      // base="#ff0000" edge="$base" gives both the same value.
      m_Palette[color.name()] = WithColors(color.value(), palette);
    }
  }
  for (const pugi::xml_node style : m_Source.Root().children("style")) m_Style += WithColors(style.text().get(), style);
}

void ArtFile::Prepare(pugi::xml_node element) {
  Check(element);
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    if (value.find('$') != value.npos) attribute.set_value(WithColors(value, element).c_str());
  }
  // Ids have to be unique within this file alone; an outer file may hold the same id, which this
  // one then hides.
  if (const auto id = element.attribute("id"); id && !m_Ids.emplace(id.value(), element).second) {
    m_Source.Fail(element, fmt::format("the id \"{}\" is used twice", id.value()));
  }
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) Prepare(child);
  }
}

// The rasteriser passes over most mistakes in silence, so the common ones are caught here.
void ArtFile::Check(pugi::xml_node element) const {
  if (!IsKnownElement(element.name())) m_Source.Fail(element, fmt::format("unknown element <{}>", element.name()));

  std::set<std::string_view> seen;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    // pugixml keeps repeated attributes and looks up the first, so a second value would be lost
    // without a word.
    if (!seen.insert(attribute.name()).second)
      m_Source.Fail(element, fmt::format("{} is given twice", attribute.name()));
  }

  const std::string_view path = element.attribute("d").value();
  // Tests the characters, not the grammar; an element without 'd' gives an empty path and passes.
  if (const size_t bad = path.find_first_not_of("MmLlHhVvCcSsQqTtAaZz0123456789eE+-., \t\r\n"); bad != path.npos) {
    m_Source.Fail(element, fmt::format("bad path data at \"{}\"", path.substr(bad, 12)));
  }

  if (const auto classes = element.attribute("class")) {
    std::istringstream names(classes.value());
    for (std::string name; names >> name;) {
      if (!HasClass(name)) m_Source.Fail(element, fmt::format("no style defines the class \"{}\"", name));
    }
  }
}

bool ArtFile::HasClass(std::string_view name) const {
  for (size_t dot = m_Style.find('.'); dot != m_Style.npos; dot = m_Style.find('.', dot + 1)) {
    // The whole name after a dot must match: ".leaf-dark" does not define "leaf".
    if (m_Style.compare(dot + 1, EndOfName(m_Style, dot + 1) - dot - 1, name) == 0) return true;
  }
  return m_Outer && m_Outer->HasClass(name);
}

const std::string* ArtFile::FindColor(std::string_view name) const {
  if (const auto color = m_Palette.find(name); color != m_Palette.end()) return &color->second;
  return m_Outer ? m_Outer->FindColor(name) : nullptr;
}

std::string ArtFile::WithColors(std::string_view text, pugi::xml_node where) const {
  std::string result;
  for (size_t mark = text.find('$'); mark != text.npos; mark = text.find('$')) {
    // The name runs as far as it can, '-' included: in "1 $edge-dark 2" it is "edge-dark". The
    // colour put in is not searched again, since palette values were resolved when they were read.
    const size_t end = EndOfName(text, mark + 1);
    const std::string_view name = text.substr(mark + 1, end - mark - 1);
    const std::string* color = FindColor(name);
    if (!color) m_Source.Fail(where, fmt::format("no palette has the colour \"{}\"", name));
    result.append(text.substr(0, mark)).append(*color);
    text.remove_prefix(end);
  }
  return result.append(text);
}

ArtFile::Element ArtFile::FindById(std::string_view id) const {
  // The file goes along with the node, because references inside the node have to be looked up
  // from there.
  if (const auto found = m_Ids.find(id); found != m_Ids.end()) return {this, found->second};
  return m_Outer ? m_Outer->FindById(id) : Element{};
}

std::string_view ArtFile::Setting(pugi::xml_node picture, const char* name) const {
  // An empty attribute of the picture still counts as its own; when neither has the attribute, the
  // result is empty.
  const pugi::xml_attribute own = picture.attribute(name);
  return (own ? own : m_Source.Root().attribute(name)).value();
}

}  // namespace pack
