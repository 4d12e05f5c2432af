#pragma once

#include <string>
#include <vector>

namespace engine {

// What a player would frown at on the screen as it is now, one line for each: text that overflows its box, overlaps
// other text or lacks a glyph, and buttons that are too small or partly off the screen. Text that is clipped away or
// lies behind a board or cover does not count, nor does a button that cannot be reached.
std::vector<std::string> Audit();

}  // namespace engine
