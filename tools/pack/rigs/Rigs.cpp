/*
 * Packs each source whose element is a rig, at its own grade or else 0, before the models are
 * packed with the same packer.
 */
#include "pack/Steps.h"
#include "pack/rigs/Models.h"

namespace pack {

void PackRigs(Context& context) {
  rigs::RigPacker packer(context);
  for (const auto& entry : packer.Sources()) {
    const rigs::RigSource& source = entry.second;
    if (source.node.name() != std::string_view("rig")) continue;
    context.Try(source.Where(), [&] { packer.Pack(entry.first, source, source.node.attribute("grade").as_int()); });
  }
  rigs::PackModels(context, packer);
}

}  // namespace pack
