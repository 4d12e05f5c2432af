#pragma once

#include <map>
#include <string>

#include "engine/assets/Layouts.h"

namespace engine::Layouts {

// The builders of the engine's own tags.
std::map<std::string, Builder, std::less<>> EngineTags();

// Adds what the attributes ask for that any tag may have: order, taps and motion.
void AddCommonParts(Object& object, const LayoutNode& node);

}  // namespace engine::Layouts
