#include "pack/pictures/ArtFile.h"

#include <fmt/format.h>

#include <cctype>
#include <set>
#include <sstream>

namespace pack {

namespace {

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

size_t EndOfName(std::string_view text, size_t start) {
  while (start < text.size() && IsNameCharacter(text[start])) ++start;
  return start;
}

bool IsKnownElement(std::string_view name) {
  static const std::set<std::string_view> kKnown = {
      "svg",     "symbol", "defs",     "g",        "use",    "path", "rect",           "circle",
      "ellipse", "line",   "polyline", "polygon",  "text",   "tspan", "linearGradient", "radialGradient",
      "stop",    "mask",   "pattern",  "clipPath", "filter", "style", "palette",        "emoji"};
  return kKnown.contains(name) || name.starts_with("fe");
}

}  // namespace

ArtFile::ArtFile(const Place& origin, std::string text, const ArtFile* outer)
    : source_(origin, std::move(text)), path_(origin.file), outer_(outer) {
  const pugi::xml_node root = source_.Root();
  if (std::string_view(root.name()) != "svg") source_.Fail(root, "the root must be <svg>");
  ReadPalettesAndStyles();
  Prepare(root);
  for (const pugi::xml_node child : root.children()) {
    const std::string_view name = child.name();
    if (name == "symbol") {
      if (!*child.attribute("id").value()) source_.Fail(child, "a picture needs an id");
      pictures_.push_back(child);
    } else if (name != "style" && name != "palette" && name != "defs" && !child.attribute("id")) {
      source_.Fail(child, "this would never be drawn: put it in a <symbol>");
    }
  }
}

void ArtFile::ReadPalettesAndStyles() {
  for (const pugi::xml_node palette : source_.Root().children("palette")) {
    for (const pugi::xml_attribute color : palette.attributes()) {
      palette_[color.name()] = WithColors(color.value(), palette);
    }
  }
  for (const pugi::xml_node style : source_.Root().children("style")) style_ += WithColors(style.text().get(), style);
}

void ArtFile::Prepare(pugi::xml_node element) {
  Check(element);
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    if (value.find('$') != value.npos) attribute.set_value(WithColors(value, element).c_str());
  }
  if (const auto id = element.attribute("id"); id && !ids_.emplace(id.value(), element).second) {
    source_.Fail(element, fmt::format("the id \"{}\" is used twice", id.value()));
  }
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) Prepare(child);
  }
}

// The rasteriser passes over most mistakes in silence, so the common ones are caught here.
void ArtFile::Check(pugi::xml_node element) const {
  if (!IsKnownElement(element.name())) source_.Fail(element, fmt::format("unknown element <{}>", element.name()));

  std::set<std::string_view> seen;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (!seen.insert(attribute.name()).second) source_.Fail(element, fmt::format("{} is given twice", attribute.name()));
  }

  const std::string_view path = element.attribute("d").value();
  if (const size_t bad = path.find_first_not_of("MmLlHhVvCcSsQqTtAaZz0123456789eE+-., \t\r\n"); bad != path.npos) {
    source_.Fail(element, fmt::format("bad path data at \"{}\"", path.substr(bad, 12)));
  }

  if (const auto classes = element.attribute("class")) {
    std::istringstream names(classes.value());
    for (std::string name; names >> name;) {
      if (!HasClass(name)) source_.Fail(element, fmt::format("no style defines the class \"{}\"", name));
    }
  }
}

bool ArtFile::HasClass(std::string_view name) const {
  for (size_t dot = style_.find('.'); dot != style_.npos; dot = style_.find('.', dot + 1)) {
    if (style_.compare(dot + 1, EndOfName(style_, dot + 1) - dot - 1, name) == 0) return true;
  }
  return outer_ && outer_->HasClass(name);
}

const std::string* ArtFile::FindColor(std::string_view name) const {
  if (const auto color = palette_.find(name); color != palette_.end()) return &color->second;
  return outer_ ? outer_->FindColor(name) : nullptr;
}

std::string ArtFile::WithColors(std::string_view text, pugi::xml_node where) const {
  std::string result;
  for (size_t mark = text.find('$'); mark != text.npos; mark = text.find('$')) {
    const size_t end = EndOfName(text, mark + 1);
    const std::string_view name = text.substr(mark + 1, end - mark - 1);
    const std::string* color = FindColor(name);
    if (!color) source_.Fail(where, fmt::format("no palette has the colour \"{}\"", name));
    result.append(text.substr(0, mark)).append(*color);
    text.remove_prefix(end);
  }
  return result.append(text);
}

ArtFile::Element ArtFile::FindById(std::string_view id) const {
  if (const auto found = ids_.find(id); found != ids_.end()) return {this, found->second};
  return outer_ ? outer_->FindById(id) : Element{};
}

std::string_view ArtFile::Setting(pugi::xml_node picture, const char* name) const {
  const pugi::xml_attribute own = picture.attribute(name);
  return (own ? own : source_.Root().attribute(name)).value();
}

}  // namespace pack
