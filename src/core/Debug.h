// The game's diagnostics, printed under --verbose and dropped otherwise. Account identifiers and save codes are
// credentials: never pass them here.
#pragma once

#include <string_view>

#include "base/Format.h"

namespace Debug {

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

template <class... Arguments>
void LogFormat(std::string_view format, const Arguments&... arguments) {
  Log(Format(format, arguments...));
}

}  // namespace Debug

namespace Log {

inline void Error(std::string_view message) {
  Debug::LogError(message);
}

}  // namespace Log
