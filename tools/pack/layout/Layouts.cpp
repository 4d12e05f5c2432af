// Packs assets/layouts into one file of plain trees, which engine/assets/Layouts builds objects from.
#include <fmt/format.h>

#include <sstream>

#include "base/Files.h"
#include "pack/Steps.h"
#include "pack/XmlSource.h"
#include "pack/layout/Placement.h"
#include "pack/layout/Schema.h"

namespace pack {
namespace {

using layout::Element;

// A missing index gives an empty map. The step that packs the pictures writes into the same
// package folder and so has to come before this one; otherwise an element with an image takes its
// parent's size instead of the picture's.
layout::Pictures ReadPictures(const Context& context) {
  layout::Pictures pictures;
  std::istringstream index(Files::Read(context.Package() / "pictures/index.tsv").value_or(""));
  for (std::string name, measures; std::getline(index, name, '\t') && std::getline(index, measures);) {
    layout::Box& box = pictures[name];
    std::istringstream(measures) >> box.size.x >> box.size.y >> box.pivot.x >> box.pivot.y;
    // The index gives the pivot in the picture's own units, while a Box wants fractions of its
    // size: a line with 40 20 10 5 ends up with the pivot (0.25, 0.25).
    box.pivot = {box.pivot.x / box.size.x, box.pivot.y / box.size.y};
  }
  return pictures;
}

void Append(const Element& element, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(element.tag.c_str());
  for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
  for (const Element& child : element.children) Append(child, node);
}

}  // namespace

void PackLayouts(Context& context) {
  layout::Sources sources;
  for (const std::filesystem::path& file : context.Sources("layouts", ".xml")) {
    sources[context.NameOf(file, "layouts")] = layout::Parse(file);
  }
  const layout::Pictures pictures = ReadPictures(context);
  const layout::Schema schema(sources, context);

  pugi::xml_document packed;
  const pugi::xml_node all = packed.append_child("layouts");
  for (Element& root : layout::Expander(sources).ExpandAll()) {
    context.Try(root.place, [&] {
      context.Define(root.tag == "scene" ? "scene" : "layout", root.Require(root.tag == "scene" ? "name" : "path"),
                     root.place);
      // Check has to come before Arrange, which removes 'dock', 'width', 'gap' and others and
      // turns rows and columns into groups.
      schema.Check(root);
      layout::Arrange(root, pictures);
      Append(root, all);
    });
  }
  context.Write("layouts.xml", ToXml(all));
}

}  // namespace pack
