// The language of playtest scripts, which docs/playtest.md describes.
#pragma once

#include <iosfwd>
#include <string_view>

namespace playtest {

class Driver;

// Checks all lines, then runs them in order. Throws Failure at the first that fails, as "NAME:LINE: command: why".
// `tree` and `print` write to `out`.
void RunScript(Driver& driver, std::string_view script, std::string_view name, std::ostream& out);

}  // namespace playtest
