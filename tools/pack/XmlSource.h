// A parsed XML source that knows the line of each node, for error messages.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "pack/Context.h"

namespace pack {

class XmlSource {
 public:
  // Both throw SourceError when the XML is malformed.
  explicit XmlSource(const std::filesystem::path& file);
  // Text that a step made: all its nodes are blamed on `origin`.
  XmlSource(const Place& origin, std::string text);

  pugi::xml_node Root() const { return m_Document.document_element(); }
  Place PlaceOf(pugi::xml_node node) const;
  [[noreturn]] void Fail(pugi::xml_node node, std::string_view message) const;

 private:
  Place PlaceAt(std::ptrdiff_t offset) const;

  Place m_Origin;
  std::string m_Text;
  pugi::xml_document m_Document;
};

// The node and all below it, without indentation.
std::string ToXml(pugi::xml_node node);

}  // namespace pack
