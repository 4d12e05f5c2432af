#include "app/INGUIWin.h"

#include "engine/platform/Texts.h"

void INGUIWin::Init() {
  MemInit = true;
  MemOpen = 0;
  engine::OnLanguageChange({this, &INGUIWin::SetLocalizing});
}

void INGUIWin::Destroy() {
  MemInit = false;
}

void INGUIWin::Open() {
  ++MemOpen;
  if (MemWin) MemWin->Active(true);
}

void INGUIWin::Close() {
  --MemOpen;
  if (MemWin) MemWin->Active(false);
}

void INGUIWin::InitOnce() {
  if (!MemInit) Init();
}
