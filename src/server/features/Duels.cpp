#include "base/NotBuilt.h"
#include "server/features/Features.h"

namespace server {

void AddDuels(Routes&) {
  NotBuilt();
}

}  // namespace server
