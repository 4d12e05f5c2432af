#include "base/NotBuilt.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

void FillSnapshot(Call&, ResponseUserInfoT& snapshot) {
  Attach(snapshot.AttendEx);
}

}  // namespace

void AddAttendance(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);

  NotBuilt();
}

}  // namespace server
