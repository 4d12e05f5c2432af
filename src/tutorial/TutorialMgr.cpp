#include "tutorial/TutorialMgr.h"

#include "base/NotBuilt.h"

bool TutorialMgr::Initialize() {
  NotBuilt();
  return true;
}
