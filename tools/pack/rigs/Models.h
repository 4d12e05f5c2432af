#pragma once

#include "pack/rigs/RigPacker.h"

namespace pack::rigs {

// Packs "Hero/<Model>" and the portrait for each row of the hero table, from the <character> that the model is named
// after, and checks that the model can fight as its row says: a battle would otherwise stall without a word.
void PackModels(Context& context, RigPacker& packer);

}  // namespace pack::rigs
