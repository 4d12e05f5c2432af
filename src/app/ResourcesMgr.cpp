#include "app/ResourcesMgr.h"

#include "base/NotBuilt.h"

bool ResourcesMgr::Initialize() {
  return true;
}
engine::Task ResourcesMgr::AsycLoad() {
  NotBuilt();
  co_return;
}
Ref<engine::Object> ResourcesMgr::GetObject(std::string_view) {
  NotBuilt();
  return nullptr;
}
std::string ResourcesMgr::HeroKey(const DBHero&) {
  NotBuilt();
  return {};
}
