#include "base/NotBuilt.h"
#include "protocol/Rewards_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

void RockScissorsPaper(Call&, const RequestMiniGame4T&, ResponseMiniGame4T&) {
  NotBuilt();
}

}  // namespace

void AddMinigames(Routes& routes) {
  routes.On(RockScissorsPaper);
}

}  // namespace server
