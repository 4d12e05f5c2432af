/*
 * Keeps the state that windows share: whether Init has run, how often the window was opened, and
 * which font its labels use. Destroy only clears MemInit, so the next InitOnce runs Init again.
 */
#include "app/INGUIWin.h"

#include "engine/platform/Texts.h"
#include "engine/widgets/Label.h"
#include "player/PlayerMgr.h"

void INGUIWin::Init() {
  MemInit = true;
  MemOpen = 0;
  ChangeFonts();
  // The fonts are also set once above, but SetLocalizing waits for the first change of language.
  engine::OnLanguageChange({this, &INGUIWin::ChangeFonts});
  engine::OnLanguageChange({this, &INGUIWin::SetLocalizing});
}

// Rows cloned later from the window's own templates take their font along.
void INGUIWin::ChangeFonts() {
  if (!MemWin) return;
  for (const Ref<engine::Label>& label : MemWin->GetAllBelow<engine::Label>(engine::Search::All)) {
    PlayerMgr::ChangeUIFont(*label);
  }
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
