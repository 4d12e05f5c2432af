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

  const XmlSource& Source() const { return source_; }
  const std::filesystem::path& Path() const { return path_; }
  const ArtFile* Outer() const { return outer_; }
  const std::string& Style() const { return style_; }
  // The top-level symbols.
  const std::vector<pugi::xml_node>& Pictures() const { return pictures_; }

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

  XmlSource source_;
  std::filesystem::path path_;
  const ArtFile* outer_;
  std::string style_;
  std::map<std::string, std::string, std::less<>> palette_;
  std::map<std::string, pugi::xml_node, std::less<>> ids_;
  std::vector<pugi::xml_node> pictures_;
};

}  // namespace pack
