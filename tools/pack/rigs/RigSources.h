// The <rig> and <base> elements of assets/rigs, and how one is written out with all that it inherits.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "pack/XmlSource.h"
#include "pack/rigs/Variables.h"

namespace pack::rigs {

struct RigSource {
  const XmlSource* file = nullptr;
  pugi::xml_node node;

  Place Where() const { return file->PlaceOf(node); }
};

// A rig in the form that the game reads.
struct FlatRig {
  pugi::xml_document document;
  std::map<pugi::xml_node, RigSource> origins;
  Variables variables;
  std::vector<std::string> skins;
};

class RigSources {
 public:
  explicit RigSources(Context& context);

  const std::map<std::string, RigSource>& All() const { return m_ByName; }

  // The empty skin is the usual look. Throws SourceError.
  void Flatten(const RigSource& source, int grade, std::string_view skin, FlatRig& flat) const;

 private:
  void Load(Context& context, const std::filesystem::path& file);
  void CollectLineage(const RigSource& source, std::vector<RigSource>& lineage, int depth) const;

  std::deque<XmlSource> m_Files;
  std::map<std::string, RigSource> m_ByName;
  Variables m_Palette;
};

}  // namespace pack::rigs
