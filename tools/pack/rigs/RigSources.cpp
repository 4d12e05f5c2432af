/*
 * Reads the rig XML files into one index by name, and writes one entry out with everything it
 * inherits. The lineage is put in order first, bases before heirs; then the variables are gathered
 * from it, and only then are elements copied, because copying fills in the $names at once. Later
 * rigs win: named bones merge attribute by attribute, while poses and animations are replaced
 * whole. Index entries point into the loaded files, which therefore must stay where they are in
 * memory.
 */
#include "pack/rigs/RigSources.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Text.h"

namespace pack::rigs {
namespace {

bool Is(pugi::xml_node node, std::string_view name) {
  return node.name() == name;
}

// Replaces an attribute that exists, which is how a later rig overrides an earlier one.
void Set(pugi::xml_node node, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = node.attribute(name);
  (attribute ? attribute : node.append_attribute(name)).set_value(value.c_str());
}

// Lays the rigs of a lineage over one another, oldest first.
class Flattening {
 public:
  Flattening(FlatRig& flat, const RigSource& source) : m_Flat(flat), m_Root(Append(flat.document, "rig", source)) {
    for (const char* name : {"unit", "fade"}) {
      if (std::string value = flat.variables.Get(name); !value.empty()) Set(m_Root, name, value);
    }
  }

  void Add(const RigSource& rig) {
    for (pugi::xml_node node : rig.node.children()) {
      RigSource source{rig.file, node};
      if (Is(node, "bone")) {
        AddBone(source, m_Root);
      } else if (Is(node, "pose")) {
        m_Poses[node.attribute("name").value()] = source;
      } else if (Is(node, "animation")) {
        for (const std::string& name : Text::Words(node.attribute("name").as_string("animation"))) {
          m_Animations[name] = source;
        }
      } else if (!Is(node, "skin")) {
        rig.file->Fail(node, "a rig holds only <bone>, <pose>, <animation> and <skin>");
      }
    }
  }

  // Comes last, so that a rig's own poses show in the animations that it inherits.
  void WriteAnimations() {
    for (const auto& [name, source] : m_Animations) {
      pugi::xml_node animation = Append(m_Root, "animation", source);
      CopyAttributes(source, animation);
      // The copied name may list several, so it is overwritten: name="walk run" gives two
      // animations with one name each.
      Set(animation, "name", name);
      for (pugi::xml_node node : source.node.children()) {
        CopyPose({source.file, node}, Append(animation, node.name(), {source.file, node}), 0);
      }
    }
  }

 private:
  pugi::xml_node Append(pugi::xml_node parent, const char* name, const RigSource& origin) {
    pugi::xml_node node = parent.append_child(name);
    m_Flat.origins[node] = origin;
    return node;
  }

  void CopyAttributes(const RigSource& source, pugi::xml_node to) const {
    for (pugi::xml_attribute attribute : source.node.attributes()) {
      try {
        Set(to, attribute.name(), m_Flat.variables.Fill(attribute.value()));
      } catch (const std::runtime_error& error) {
        source.file->Fail(source.node, error.what());
      }
    }
  }

  // A bone whose name is known changes that bone, wherever it hangs.
  void AddBone(const RigSource& source, pugi::xml_node parent) {
    std::string name = source.node.attribute("name").value();
    pugi::xml_node& bone = m_Bones[name];
    if (name.empty() || !bone) bone = Append(parent, source.node.name(), source);
    // A copy, because `bone` refers into the map and a nameless child would overwrite the shared
    // empty-name slot, hanging later siblings on the wrong parent.
    pugi::xml_node added = bone;
    m_Flat.origins[added] = source;
    CopyAttributes(source, added);
    for (pugi::xml_node child : source.node.children()) AddBone({source.file, child}, added);
  }

  // Liked poses are written first and own attributes last, so with like="a b" b beats a, and the
  // pose itself beats both.
  void CopyPose(const RigSource& source, pugi::xml_node to, int depth) const {
    for (const std::string& name : Text::Words(source.node.attribute("like").value())) {
      auto pose = m_Poses.find(name);
      if (pose == m_Poses.end()) source.file->Fail(source.node, fmt::format("there is no pose \"{}\"", name));
      // A chain without repeats is no longer than the number of poses, so going deeper proves a
      // cycle.
      if (depth > std::ssize(m_Poses)) source.file->Fail(source.node, "the pose is like itself");
      CopyPose(pose->second, to, depth + 1);
    }
    CopyAttributes(source, to);
    to.remove_attribute("like");
    to.remove_attribute("name");
  }

  // Must stay declared before m_Root, whose initialiser already uses it through Append.
  FlatRig& m_Flat;
  pugi::xml_node m_Root;
  std::map<std::string, pugi::xml_node> m_Bones;
  std::map<std::string, RigSource> m_Poses;
  std::map<std::string, RigSource> m_Animations;
};

}  // namespace

RigSources::RigSources(Context& context) {
  if (auto shared = context.Assets() / "art/shared.svg"; std::filesystem::exists(shared)) {
    // Variables copies the strings, so this document may go once the palettes are read.
    const XmlSource art(shared);
    for (pugi::xml_node palette : art.Root().children("palette")) m_Palette.Add(palette);
  }
  for (const auto& file : context.Sources("rigs", ".xml")) context.Try({file}, [&] { Load(context, file); });
}

void RigSources::Load(Context& context, const std::filesystem::path& path) {
  // A deque does not move its elements when it grows at the end, so &file stays valid in m_ByName.
  const XmlSource& file = m_Files.emplace_back(path);
  for (pugi::xml_node node : file.Root().children()) {
    std::string name = node.attribute("name").value();
    if (!Is(node, "rig") && !Is(node, "base") && !Is(node, "character")) {
      context.Error(file.PlaceOf(node), "a <rig>, <base> or <character> was expected");
    } else if (name.empty() || Text::Contains(name, "..")) {
      context.Error(file.PlaceOf(node), "needs a plain name");
    } else if (auto [first, added] = m_ByName.try_emplace(name, RigSource{&file, node}); !added) {
      context.Error(file.PlaceOf(node), fmt::format("\"{}\" is also at {}", name, first->second.Where().ToString()));
    }
  }
}

void RigSources::CollectLineage(const RigSource& source, std::vector<RigSource>& lineage, int depth) const {
  if (depth > std::ssize(m_ByName)) source.file->Fail(source.node, "the rig is its own base");
  for (const std::string& name : Text::Words(source.node.attribute("base").value())) {
    auto base = m_ByName.find(name);
    if (base == m_ByName.end()) source.file->Fail(source.node, fmt::format("there is no base \"{}\"", name));
    CollectLineage(base->second, lineage, depth + 1);
  }
  // For c with bases a and b that both have base r, the order is r, a, b, c: r is met twice but
  // kept once, at its first place.
  if (std::ranges::count(lineage, source.node, &RigSource::node) == 0) lineage.push_back(source);
}

void RigSources::Flatten(const RigSource& source, int grade, std::string_view skin, FlatRig& flat) const {
  std::vector<RigSource> lineage;
  CollectLineage(source, lineage, 0);

  flat.variables = m_Palette;
  // Two passes, so that values on a file's root rank below those of every rig in the lineage, even
  // a base from another file.
  for (const RigSource& rig : lineage) flat.variables.Add(rig.file->Root());
  for (const RigSource& rig : lineage) flat.variables.Add(rig.node, grade);
  for (const RigSource& rig : lineage) {
    for (pugi::xml_node node : rig.node.children("skin")) {
      // The first skin is also the usual look.
      std::string name = node.attribute("name").value();
      // Needs flat.skins to be empty at the start. Without a skin name only the first skin counts;
      // a given name takes every skin so called, later rigs over earlier.
      if (skin.empty() ? flat.skins.empty() : name == skin) flat.variables.Add(node, grade);
      flat.skins.push_back(name);
    }
  }

  Flattening flattening(flat, source);
  for (const RigSource& rig : lineage) flattening.Add(rig);
  flattening.WriteAnimations();
}

}  // namespace pack::rigs
