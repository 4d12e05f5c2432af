/*
 * Sets up the magic list, cooldowns and top slots to match the catalogue, and checks the buying
 * order.
 */
#include "app/CNGUIManager.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"

void PlayerMgr::InitMagic() {
  const int count = DBMgr::Inst().GetAll<DBMagic>().Count();
  Magic.resize(count);
  SkillCoolTime.assign(count, 0);
  // Slots hold positions from 0, so -1 marks an empty one.
  Magic_TopSlot_AtkIndex.fill(-1);
  Magic_TopSlot_DefIndex.fill(-1);
  MagicNowSlot = 1;
}

// Magics are bought in the order of the catalogue.
bool PlayerMgr::CheckPrevMagicIsOpen(int myindex) const {
  // The first magic has no predecessor.
  return myindex == 0 || Magic.at(myindex - 1)->isHaveMagic;
}

void PlayerMgr::SettingSelectMagic() {
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SettingMainUiSkillBtn();
}
