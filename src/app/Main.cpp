#include "app/Main.h"

#include "base/NotBuilt.h"

void Main::AdmobReward() {
  NotBuilt();
}
