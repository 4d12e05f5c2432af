// The named values of a rig, which its bones, keys and costume parts use as $name.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace pack::rigs {

class Variables {
 public:
  // Takes the node's attributes over those it holds. One written `name.5` counts from grade 5 on.
  void Add(pugi::xml_node node, int grade = 0);

  // Empty when there is none.
  std::string Get(std::string_view name) const;
  // Throws std::runtime_error for a variable that is unknown or that contains itself.
  std::string Fill(std::string_view text) const { return Fill(text, 0); }

 private:
  std::string Fill(std::string_view text, int depth) const;

  std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace pack::rigs
