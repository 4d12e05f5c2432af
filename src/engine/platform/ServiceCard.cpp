#include "engine/platform/ServiceCard.h"

#include "base/NotBuilt.h"

namespace engine::ServiceCard {

void ShowNotice(std::string_view, std::string_view) {
  NotBuilt();
}

Task ShowVideo(int seconds) {
  NotBuilt();
  co_await RealSeconds(seconds);
}

}  // namespace engine::ServiceCard
