#include "base/NotBuilt.h"
#include "server/features/Features.h"

namespace server {

void AddAdventures(Routes&) {
  NotBuilt();
}

}  // namespace server
