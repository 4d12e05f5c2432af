/*
 * Indexes the costume parts by id and turns a part into SVG text in given colours. The expansion
 * of a part is kept with its $names still unfilled, so one expansion serves all sets of colours.
 * Wearing a part adds a picture only when that part and drawing have not been met before.
 */
#include "pack/rigs/Wardrobe.h"

#include <fmt/core.h>

namespace pack::rigs {

Wardrobe::Wardrobe(Context& context) : m_Context(context) {
  for (const auto& file : context.Sources("rigs", ".svg")) context.Try({file}, [&] { Load(file); });
}

void Wardrobe::Load(const std::filesystem::path& path) {
  const XmlSource& file = m_Files.emplace_back(path);
  for (pugi::xml_node node : file.Root().children()) {
    std::string id = node.attribute("id").value();
    if (id.empty() || !m_Parts.try_emplace(id, Part{&file, node, {}}).second) {
      file.Fail(node, "a part needs an id of its own");
    }
  }
}

// A <use> becomes a group that holds a copy of its part, so that the copy takes the wearer's colours too.
void Wardrobe::AppendCopy(const Part& part, pugi::xml_node from, pugi::xml_node parent, int depth) const {
  if (from.type() != pugi::node_element) return void(parent.append_copy(from));
  bool isUse = from.name() == std::string_view("use");
  pugi::xml_node copy = parent.append_child(isUse ? "g" : from.name());
  for (pugi::xml_attribute attribute : from.attributes()) copy.append_copy(attribute);
  // Copies would repeat the id within one drawing, and href has no use on a group.
  copy.remove_attribute("id");
  copy.remove_attribute("href");
  for (pugi::xml_node child : from.children()) AppendCopy(part, child, copy, depth);
  if (!isUse) return;

  // "#hat" looks up "hat". A missing href looks up the empty id, which Load never stores, so it
  // fails as unknown.
  std::string_view target = from.attribute("href").as_string("#");
  auto used = m_Parts.find(std::string(target.substr(target.starts_with('#'))));
  if (used == m_Parts.end()) part.file->Fail(from, fmt::format("there is no part \"{}\"", target));
  // More levels than there are parts means that some part has come round again.
  if (depth > std::ssize(m_Parts)) part.file->Fail(from, "the part uses itself");
  AppendCopy(used->second, used->second.node, copy, depth + 1);
}

std::string Wardrobe::Drawing(const std::string& name, const Variables& colors) {
  // Throws std::out_of_range for an unknown part, so callers need Has first.
  Part& part = m_Parts.at(name);
  if (part.text.empty()) {
    pugi::xml_document document;
    pugi::xml_node defaults = document.append_child("g");
    // The file's root attributes move to the wrapping group, so that the part still inherits them.
    for (pugi::xml_attribute attribute : part.file->Root().attributes()) defaults.append_copy(attribute);
    defaults.remove_attribute("xmlns");
    AppendCopy(part, part.node, defaults, 0);
    part.text = ToXml(defaults);
  }
  return colors.Fill(part.text);
}

std::string Wardrobe::Wear(const std::string& name, const Variables& colors) {
  std::string drawing = Drawing(name, colors);
  // The hash covers the filled text, so colours that differ only in variables this part does not
  // use share one picture.
  std::string picture = fmt::format("worn/{}-{:x}", name, std::hash<std::string>()(drawing));
  const Part& part = m_Parts.at(name);
  if (m_Worn.insert(picture).second) AddPicture(part.file->PlaceOf(part.node), picture, "auto", drawing);
  return picture;
}

void Wardrobe::AddPicture(const Place& origin, std::string_view name, std::string_view viewBox,
                          std::string_view content) {
  m_Context.AddSheet(
      {origin, fmt::format(R"(<svg><symbol id="{}" viewBox="{}">{}</symbol></svg>)", name, viewBox, content)});
}

}  // namespace pack::rigs
