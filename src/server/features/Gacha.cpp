#include "base/NotBuilt.h"
#include "server/features/Features.h"

namespace server {

void AddGacha(Routes&) {
  NotBuilt();
}

}  // namespace server
