/*
 * Holds the helpers shared by the minigames; their widget lookups start from the window's root
 * object.
 */
#include "ui/rewards/BonusGame.h"

#include <utility>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "ui/common/Countdown.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/rewards/CGUI_BonusGameWin.h"

void BonusGame::Announce(std::string_view key) {
  const auto hud = Window<CGUI_MainUIWin>();
  if (hud) hud->InputText(LanguageM::GetTextValue(key), DisplayMsgType::DisplayMsg_CrashCar);
}

void BonusGame::ShowTimeLeft(std::string_view label, TimeSpan left, int& shown) const {
  const int seconds = static_cast<int>(left.TotalSeconds());
  // The exchange stores the new second even as it compares, so calls within the same second leave
  // the label alone. Each label needs a `shown` of its own.
  if (std::exchange(shown, seconds) != seconds) SetText(label, CountdownText(left));
}

engine::Object& BonusGame::LayoutRoot() const {
  return *m_Window.MemWin;
}
