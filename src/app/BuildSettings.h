// What whoever builds the game chooses in CMake. A link that was left empty opens nothing.
#pragma once

#include <string_view>

namespace BuildSettings {

std::string_view Version();
// The game's page in a store, the list of notices, and the scheme and host of the support site.
std::string_view StoreLink();
std::string_view BoardLink();
std::string_view SupportSite();

}  // namespace BuildSettings
