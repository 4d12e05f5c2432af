#include "base/NotBuilt.h"
#include "server/features/Features.h"

namespace server {

void AddRebirth(Routes&) {
  NotBuilt();
}

}  // namespace server
