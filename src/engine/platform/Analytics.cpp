/*
 * Writes usage events as single lines of the detail log, marked "analytics:", and keeps no state,
 * so the calls here depend on no order.
 */
#include "engine/platform/Analytics.h"

#include "base/Format.h"
#include "base/Log.h"

namespace engine::Analytics {

void StartSession() {
  Logger::Detail("analytics: start");
}

void EndSession() {
  Logger::Detail("analytics: end");
}

void Retention(std::string_view event, std::string_view detail) {
  Logger::Detail(Format("analytics: {0} {1}", event, detail));
}

void FirstTime(std::string_view event, std::string_view detail) {
  Logger::Detail(Format("analytics: first {0} {1}", event, detail));
}

}  // namespace engine::Analytics
