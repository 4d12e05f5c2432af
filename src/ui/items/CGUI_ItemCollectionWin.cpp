#include "ui/items/CGUI_ItemCollectionWin.h"

#include "base/NotBuilt.h"

void CGUI_ItemCollectionWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
