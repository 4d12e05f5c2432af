/*
 * Sends each message to Logger::Detail by way of Log, warnings and errors with a prefix.
 */
#include "core/Debug.h"

#include "base/Log.h"

namespace Debug {

void Log(std::string_view message) {
  Logger::Detail(message);
}

void LogWarning(std::string_view message) {
  LogFormat("warning: {0}", message);
}

void LogError(std::string_view message) {
  LogFormat("error: {0}", message);
}

}  // namespace Debug
