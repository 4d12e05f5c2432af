// Turns a clip's notes into finished mono samples.
#pragma once

#include <vector>

#include "pack/sound/Score.h"

namespace pack::sound {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// The result has the clip's loudness, stays below full scale, and starts and ends at zero. What rings on past the
// end of a tune is heard at its start, so that it loops. Throws when the clip is silent.
Samples Render(const Clip& clip);

}  // namespace pack::sound
