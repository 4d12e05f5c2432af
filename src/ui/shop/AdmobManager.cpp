#include "ui/shop/AdmobManager.h"

#include "base/NotBuilt.h"

void AdmobManager::Initialize() {
  NotBuilt();
}

bool AdmobManager::CheckAD() const {
  NotBuilt();
  return {};
}

void AdmobManager::ShowAd() {
  NotBuilt();
}
