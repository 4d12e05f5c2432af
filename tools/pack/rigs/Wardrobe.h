// The costume parts of assets/rigs: SVG groups whose colours are a rig's variables. Each part becomes one picture for
// every set of colours that it is worn in, so the game draws a figure without tinting and its outlines stay ink.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "pack/XmlSource.h"
#include "pack/rigs/Variables.h"

namespace pack::rigs {

class Wardrobe {
 public:
  explicit Wardrobe(Context& context);

  bool Has(const std::string& part) const { return m_Parts.contains(part); }
  // The part's SVG in those colours.
  std::string Drawing(const std::string& part, const Variables& colors);
  // The name of the picture of the part in those colours, which is added to the package.
  std::string Wear(const std::string& part, const Variables& colors);
  // Adds a picture of drawings to the package.
  void AddPicture(const Place& origin, std::string_view name, std::string_view viewBox, std::string_view content);

 private:
  struct Part {
    const XmlSource* file;
    pugi::xml_node node;
    std::string text;  // made when first worn
  };

  void Load(const std::filesystem::path& file);
  void AppendCopy(const Part& part, pugi::xml_node from, pugi::xml_node parent, int depth) const;

  Context& m_Context;
  std::deque<XmlSource> m_Files;
  std::map<std::string, Part> m_Parts;
  std::set<std::string> m_Worn;
};

}  // namespace pack::rigs
