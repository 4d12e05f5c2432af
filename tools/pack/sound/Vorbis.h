// Compresses finished samples for the package.
#pragma once

#include <string>

#include "pack/sound/Synth.h"

namespace pack::sound {

// An Ogg Vorbis file that decodes to exactly as many samples.
std::string EncodeVorbis(const Samples& samples);

}  // namespace pack::sound
