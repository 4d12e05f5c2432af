// Reads a packed <rig>: one whose bases, variables and named poses the packer has already written out.
#pragma once

#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "engine/animation/Rig.h"

namespace engine {

struct RigError : std::runtime_error {
  RigError(pugi::xml_node where, const std::string& message) : std::runtime_error(message), node(where) {}

  pugi::xml_node node;
};

// Throws RigError.
Rig ReadRig(pugi::xml_node root);

}  // namespace engine
