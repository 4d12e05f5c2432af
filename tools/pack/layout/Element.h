// One XML element of a layout source, and the small parsers its attribute values share.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/Context.h"

namespace pack::layout {

using Attributes = std::map<std::string, std::string, std::less<>>;

struct Element {
  std::string tag;
  Attributes attributes;
  std::vector<Element> children;
  Place place;

  bool Has(std::string_view name) const { return attributes.contains(name); }
  std::string Get(std::string_view name, std::string_view fallback = {}) const;
  // Removes the attribute and returns what it held.
  std::optional<std::string> Take(std::string_view name);
  std::string Require(std::string_view name) const;
  std::vector<float> Numbers(std::string_view name) const;
  float Number(std::string_view name, float fallback) const;

  [[noreturn]] void Fail(const std::string& message) const;
};

// Parses one source file and returns its root element.
Element Parse(const std::filesystem::path& file);

std::string NumberText(float number);

// Replaces $name and ${arithmetic} by their values; $$ is a dollar sign.
std::string Substitute(std::string_view text, const Attributes& variables, const Element& where);

}  // namespace pack::layout
