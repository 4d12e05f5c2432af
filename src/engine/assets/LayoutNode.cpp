/*
 * Turns layout XML into a tree of plain nodes and reads typed values out of their attributes.
 * Parse copies names and values into the nodes, so the tree does not depend on the XML buffer
 * afterwards. The numeric readers go through Floats, which splits an attribute into words and
 * throws on one that is not a number.
 */
#include "engine/assets/LayoutNode.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/widgets/TextLayout.h"

namespace engine {
namespace {

LayoutNode Convert(pugi::xml_node element) {
  LayoutNode node{element.name(), {}, {}};
  for (const pugi::xml_attribute attribute : element.attributes())
    node.attributes[attribute.name()] = attribute.value();
  for (const pugi::xml_node child : element.children()) node.children.push_back(Convert(child));
  return node;
}

}  // namespace

LayoutNode LayoutNode::Parse(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw std::runtime_error(Format("a packed layout is damaged: {0}", result.description()));
  return Convert(document.document_element());
}

std::string LayoutNode::String(std::string_view name, std::string_view fallback) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string(fallback) : found->second;
}

bool LayoutNode::Flag(std::string_view name, bool fallback) const {
  // Any other value is true, even an empty one.
  return Has(name) ? String(name) != "0" && String(name) != "false" : fallback;
}

int LayoutNode::Int(std::string_view name, int fallback) const {
  // Going through Float lets a fraction such as "2.6" be rounded instead of refused.
  return Has(name) ? RoundToInt(Float(name)) : fallback;
}

float LayoutNode::Float(std::string_view name, float fallback) const {
  const std::vector<float> numbers = Floats(name);
  return numbers.empty() ? fallback : numbers.front();
}

std::vector<float> LayoutNode::Floats(std::string_view name) const {
  std::vector<float> numbers;
  for (const std::string& word : ::Text::Words(String(name))) {
    const std::optional<float> number = ::Text::ParseFloat(word);
    if (!number) throw std::runtime_error(Format("<{0} {1}>: \"{2}\" is not a number", tag, name, word));
    numbers.push_back(*number);
  }
  return numbers;
}

Vec2 LayoutNode::Pair(std::string_view name, Vec2 fallback) const {
  return Vector(name, Vec3::From(fallback)).XY();
}

Vec3 LayoutNode::Vector(std::string_view name, Vec3 fallback) const {
  const std::vector<float> numbers = Floats(name);
  // "3" gives (3, 3, 3) and "3 4" gives (3, 4, fallback.z); numbers after the third are ignored.
  if (numbers.size() < 2) return numbers.empty() ? fallback : Vec3::All(numbers[0]);
  return {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : fallback.z};
}

Color LayoutNode::Colour(std::string_view name, Color fallback) const {
  // Where ParseColor finds no colour the fallback is used, unlike a malformed number, which
  // throws.
  return ParseColor(String(name)).value_or(fallback);
}

}  // namespace engine
