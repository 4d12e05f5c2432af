#include "base/NotBuilt.h"
#include "server/features/Features.h"

namespace server {

void AddIdentity(Routes&) {
  NotBuilt();
}

}  // namespace server
