#pragma once

#include <string>
#include <typeinfo>

// A type's name as it is written in the source.
std::string TypeName(const std::type_info& type);
