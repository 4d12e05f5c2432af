#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InCirc, OutBack, InOutBack, OutBounce, InOutBounce };

// How far along a motion is after the share `t` (0 to 1) of its time.
float Eased(Ease ease, float t);

}  // namespace engine
