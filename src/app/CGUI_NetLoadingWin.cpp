#include "app/CGUI_NetLoadingWin.h"

#include "base/NotBuilt.h"

void CGUI_NetLoadingWin::Open() {
  NotBuilt();
}
void CGUI_NetLoadingWin::Close() {
  NotBuilt();
}
void CGUI_NetLoadingWin::Update() {
  NotBuilt();
}
void CGUI_NetLoadingWin::CountDown() {
  NotBuilt();
}
void CGUI_StageNetLoadingWin::Init() {
  NotBuilt();
}
void CGUI_StageNetLoadingWin::Open() {
  NotBuilt();
}
void CGUI_StageNetLoadingWin::Close() {
  NotBuilt();
}
void CGUI_StageNetLoadingWin::CountDown() {
  NotBuilt();
}
