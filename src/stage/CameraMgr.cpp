#include "stage/CameraMgr.h"

#include "base/NotBuilt.h"

bool CameraMgr::Initialize() {
  NotBuilt();
  return true;
}

void CameraMgr::Update() {
  NotBuilt();
}

void CameraMgr::Reset() {
  NotBuilt();
}

void CameraMgr::SetZoom(bool) {
  NotBuilt();
}

void CameraMgr::ShakeCamera(float, float) {
  NotBuilt();
}
