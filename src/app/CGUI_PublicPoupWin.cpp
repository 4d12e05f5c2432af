#include "app/CGUI_PublicPoupWin.h"

#include "base/NotBuilt.h"

void CGUI_PublicPoupWin::Init() {
  NotBuilt();
}
void CGUI_PublicPoupWin::Open() {
  NotBuilt();
}
void CGUI_PublicPoupWin::Close() {
  NotBuilt();
}
void CGUI_PublicPoupWin::SetPopup(const std::string&, const std::string&, Action, Action, bool, bool) {
  NotBuilt();
}
void CGUI_PublicPoupWin::ReFreshText() {
  NotBuilt();
}
