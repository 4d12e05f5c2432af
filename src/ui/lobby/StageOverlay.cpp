/*
 * Restarts the window's animation and plays its sound at each opening, and closes the window when
 * the animation completes.
 */
#include "ui/lobby/StageOverlay.h"

#include "app/SoundMgr.h"
#include "engine/animation/Skeleton.h"

void StageOverlay::Open() {
  INGUIWin::Open();
  const auto banner = Find<engine::Skeleton>("LineText");
  banner->Restart("animation", false);
  banner->OnComplete([this](const std::string&) { Close(); });
  SoundMgr::Inst().PlayOneShot(m_Sound);
}
