// One SVG source: its pictures, styles, palette and the elements that others may refer to. See docs/art.md.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack/XmlSource.h"

namespace pack {

class ArtFile {
 public:
  struct Element {
    const ArtFile* file = nullptr;
    pugi::xml_node node;
  };

  // `outer` is the nearest shared file, whose styles, palette and definitions this one sees too. Throws SourceError.
  ArtFile(const Place& origin, std::string text, const ArtFile* outer);

  const XmlSource& Source() const { return m_Source; }
  const std::filesystem::path& Path() const { return m_Path; }
  const ArtFile* Outer() const { return m_Outer; }
  const std::string& Style() const { return m_Style; }
  // The top-level symbols.
  const std::vector<pugi::xml_node>& Pictures() const { return m_Pictures; }

  // Searches this file and then the shared ones; the result's file is null when none has it.
  Element FindById(std::string_view id) const;
  // An attribute of a picture, or else of the file's root.
  std::string_view Setting(pugi::xml_node picture, const char* name) const;

 private:
  void ReadPalettesAndStyles();
  void Prepare(pugi::xml_node element);
  void Check(pugi::xml_node element) const;
  bool HasClass(std::string_view name) const;
  const std::string* FindColor(std::string_view name) const;
  std::string WithColors(std::string_view text, pugi::xml_node where) const;

  XmlSource m_Source;
  std::filesystem::path m_Path;
  const ArtFile* m_Outer;
  std::string m_Style;
  std::map<std::string, std::string, std::less<>> m_Palette;
  std::map<std::string, pugi::xml_node, std::less<>> m_Ids;
  std::vector<pugi::xml_node> m_Pictures;
};

}  // namespace pack
