// Puts rigs in the package, with the pictures of the costume parts that they wear.
#pragma once

#include "engine/animation/Rig.h"
#include "pack/rigs/RigSources.h"
#include "pack/rigs/Wardrobe.h"

namespace pack::rigs {

struct PackedRig {
  engine::Rig rig;
  Variables variables;
  std::vector<std::string> skins;
};

class RigPacker {
 public:
  explicit RigPacker(Context& context) : m_Context(context), m_Sources(context), m_Wardrobe(context) {}

  const std::map<std::string, RigSource>& Sources() const { return m_Sources.All(); }

  // Packs the source with all its skins under `name`, and gives its usual look. Throws SourceError.
  PackedRig Pack(const std::string& name, const RigSource& source, int grade);
  // Adds the picture `name`: the figure at rest, framed by its bone "portrait".
  void AddPortrait(const std::string& name, const PackedRig& packed, const Place& origin);

 private:
  PackedRig PackSkin(const std::string& name, const RigSource& source, int grade, std::string_view skin);
  std::string ImageFor(std::string picture, const Variables& variables, const Place& place);

  Context& m_Context;
  RigSources m_Sources;
  Wardrobe m_Wardrobe;
};

}  // namespace pack::rigs
