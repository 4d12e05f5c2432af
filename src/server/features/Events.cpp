#include "base/NotBuilt.h"
#include "server/features/Features.h"

namespace server {

std::optional<int64_t> RunningEvent(const Call&, EventSubType) {
  NotBuilt();
  return std::nullopt;
}

void AddEvents(Routes&) {
  NotBuilt();
}

}  // namespace server
