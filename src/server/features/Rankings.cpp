#include "base/NotBuilt.h"
#include "server/features/Features.h"

namespace server {

void AddRankings(Routes&) {
  NotBuilt();
}

}  // namespace server
