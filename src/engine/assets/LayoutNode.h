#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace engine {

// An element of a packed layout. An attribute that is absent reads as the fallback.
struct LayoutNode {
  // Throws when the XML is malformed.
  static LayoutNode Parse(std::string_view xml);

  bool Has(std::string_view name) const { return attributes.contains(name); }
  std::string String(std::string_view name, std::string_view fallback = {}) const;
  bool Flag(std::string_view name, bool fallback = false) const;
  int Int(std::string_view name, int fallback = 0) const;
  float Float(std::string_view name, float fallback = 0) const;
  std::vector<float> Floats(std::string_view name) const;
  // One number stands for all axes; of two, z is the fallback's.
  Vec2 Pair(std::string_view name, Vec2 fallback = {}) const;
  Vec3 Vector(std::string_view name, Vec3 fallback = {}) const;
  Color Colour(std::string_view name, Color fallback = {}) const;

  // The value whose place in the enumeration is that of the attribute among `words`.
  template <class Enum>
  Enum Choice(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) const {
    int index = 0;
    for (const std::string_view word : words) {
      if (word == String(name)) return static_cast<Enum>(index);
      ++index;
    }
    return fallback;
  }

  std::string tag;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<LayoutNode> children;
};

}  // namespace engine
