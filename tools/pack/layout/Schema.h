// The tags and attributes that layouts may use, as the theme declares them, and the check of a tree against them.
#pragma once

#include <map>
#include <string>

#include "pack/layout/Expander.h"

namespace pack::layout {

class Schema {
 public:
  Schema(const Sources& sources, Context& context);

  // Fails on anything unknown or malformed, and replaces colour names by their values.
  void Check(Element& element) const;

 private:
  bool Fits(const Element& element, const std::string& name, const std::string& kind, std::string& value) const;

  std::map<std::string, Attributes> m_Tags;
  std::map<std::string, std::string> m_Colors;
  Context& m_Context;
};

}  // namespace pack::layout
