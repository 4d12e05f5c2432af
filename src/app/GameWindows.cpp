/*
 * Registers each window of the game scene in one fixed sequence and opens some of them on the way.
 * A window that is only registered waits for a later opening, while one that goes through
 * RegisterAndOpen is opened at once, under a guard. Since opening happens in the middle of the
 * sequence, moving a line changes which windows an opening one can reach.
 */
#include "app/GameWindows.h"

#include "app/CGUI_PublicPoupWin.h"
#include "app/CNGUIManager.h"
#include "base/Faults.h"
#include "player/PlayerMgr.h"
#include "tutorial/CGUI_VedanTextPopupWin.h"
#include "ui/heroes/CGUI_CardGetInfoWin.h"
#include "ui/heroes/CGUI_CardGetWin.h"
#include "ui/heroes/CGUI_HeroCollecionInfoWin.h"
#include "ui/heroes/CGUI_HeroGetPopUpWin.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/CGUI_HeroTransPopUpWin.h"
#include "ui/heroes/CGUI_HeroTransSevenWin.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/items/CGUI_ItemWin.h"
#include "ui/items/CGUI_MagicWin.h"
#include "ui/lobby/CGUI_BossWarnig.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/lobby/CGUI_HelpWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/lobby/CGUI_MenuWin.h"
#include "ui/lobby/CGUI_OfflineWin.h"
#include "ui/lobby/CGUI_RetroTimeWin.h"
#include "ui/lobby/CGUI_StageJumpWin.h"
#include "ui/modes/CGUI_AdventureWin.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"
#include "ui/modes/CGUI_DungeonWin.h"
#include "ui/modes/CGUI_PVPWin.h"
#include "ui/modes/CGUI_UserDetail.h"
#include "ui/rewards/CGUI_AchieveWin.h"
#include "ui/rewards/CGUI_AttendWin.h"
#include "ui/rewards/CGUI_BonusGameWin.h"
#include "ui/rewards/CGUI_DailyAchevementWin.h"
#include "ui/rewards/CGUI_MailWin.h"
#include "ui/rewards/CGUI_QuestWin.h"
#include "ui/rewards/CGUI_RebirthWin.h"
#include "ui/shop/CGUI_EventShopWin.h"
#include "ui/shop/CGUI_GachaWin.h"
#include "ui/shop/CGUI_ShopWin.h"

namespace {

// A fault in one window leaves the rest of the game playable.
template <class T>
void RegisterAndOpen() {
  // Registration comes first and outside the guard, so a window whose opening faults is still
  // registered.
  RegisterWindow<T>();
  Faults::Guard(T::kName, OpenWindow<T>);
}

}  // namespace

void RegisterGameWindows() {
  RegisterWindow<CGUI_HeroCollecionInfoWin>();
  RegisterWindow<CGUI_PublicPoupWin>();
  // Set before the first window opens, so that whatever opens below can already use the popup
  // through PlayerMgr.
  PlayerMgr::Inst().Popup = Window<CGUI_PublicPoupWin>();
  RegisterWindow<CGUI_RebirthWin>();
  RegisterWindow<CGUI_BonusGameWin>();
  // The first window to open. While it opens it can reach the four registered above, such as
  // CGUI_RebirthWin, but not CGUI_ClassRoomWin, which comes next.
  RegisterAndOpen<CGUI_MainUIWin>();
  RegisterAndOpen<CGUI_ClassRoomWin>();
  RegisterAndOpen<CGUI_HeroWin>();
  RegisterAndOpen<CGUI_QuestWin>();
  RegisterWindow<CGUI_ItemWin>();
  RegisterWindow<CGUI_DungeonWin>();
  RegisterAndOpen<CGUI_ShopWin>();
  RegisterAndOpen<CGUI_MagicWin>();
  RegisterAndOpen<CGUI_BottomWin>();
  RegisterWindow<CGUI_MailWin>();
  RegisterWindow<CGUI_MenuWin>();
  RegisterWindow<CGUI_HeroInfoWin>();
  RegisterWindow<CGUI_DailyAchevementWin>();
  RegisterWindow<CGUI_OfflineWin>();
  RegisterWindow<CGUI_VedanTextPopupWin>();
  RegisterWindow<CGUI_BossWarnig>();
  RegisterWindow<CGUI_RetroTimeWin>();
  RegisterWindow<CGUI_StageJumpWin>();
  RegisterWindow<CGUI_CardGetWin>();
  RegisterWindow<CGUI_CardGetInfoWin>();
  RegisterWindow<CGUI_HeroGetPopUpWin>();
  RegisterWindow<CGUI_HeroTransPopUpWin>();
  RegisterWindow<CGUI_HeroTransSevenWin>();
  RegisterWindow<CGUI_AchieveWin>();
  RegisterWindow<CGUI_PVPWin>();
  RegisterWindow<CGUI_GachaWin>();
  RegisterWindow<CGUI_UserDetail>();
  RegisterWindow<CGUI_HelpWin>();
  // The last window to open. It can reach all but the three registered after or with it: the
  // challenge dungeon, attendance and event shop windows have to wait until its opening is over.
  RegisterAndOpen<CGUI_AdventureWin>();
  RegisterWindow<CGUI_ChallengeDungeonWin>();
  RegisterWindow<CGUI_AttendWin>();
  RegisterWindow<CGUI_EventShopWin>();
}
