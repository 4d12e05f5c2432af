// The values that the attributes of a rig hold. Every parser throws std::invalid_argument, quoting the bad text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/animation/Curve.h"

namespace engine::rigvalue {

// One key of a list such as "0: 1, .2: 1.5 out".
struct TimedText {
  float time = 0;
  std::string value;
  Approach approach = Approach::Linear;
};

std::vector<float> Numbers(std::string_view text);
float Number(std::string_view text);
Vec2 Point(std::string_view text);
// One number for both axes, or two.
Vec2 Scale(std::string_view text);
// RRGGBB or RRGGBBAA, with or without '#'.
Color Colour(std::string_view text);
Approach Ease(std::string_view text);

inline bool IsKeyList(std::string_view text) {
  return text.find(':') != text.npos;
}
// A plain value reads as one key at time 0. `usual` is for the keys that name no ease.
std::vector<TimedText> Keys(std::string_view text, Approach usual);

}  // namespace engine::rigvalue
