// The window manager's refresh helpers.
#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "core/Util.h"
#include "player/PlayerMgr.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/items/CGUI_MagicWin.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/shop/CGUI_GachaWin.h"
#include "ui/shop/CGUI_ShopWin.h"

// Like the other helpers that show an amount, this reads it from PlayerMgr, so call it after the
// amount has changed. Windows that Window does not find are skipped.
void CNGUIManager::RefreshUIDia() {
  const std::string dia = ToText(PlayerMgr::Inst().Dia());
  if (const auto hud = Window<CGUI_MainUIWin>()) {
    hud->Dia(dia);
    hud->GoodsDia(dia);
  }
  if (const auto heroInfo = Window<CGUI_HeroInfoWin>()) heroInfo->HeroInfoDia(dia);

  const auto tabs = Window<CGUI_BottomWin>();
  const auto magic = Window<CGUI_MagicWin>();
  // The rows are updated only while the magic tab is the current one; finding the window is not
  // enough.
  if (tabs && magic && tabs->GetNowBottomTab() == CGUI_BottomWin::kMagicTab) magic->UpdateAllCellData();
}

void CNGUIManager::RefreshUIMedal() {
  const std::string medals = Util::ParseString(PlayerMgr::Inst().Medal());
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->Medal(medals);
  if (const auto heroInfo = Window<CGUI_HeroInfoWin>()) heroInfo->HeroInfoMedal(medals);
}

void CNGUIManager::RefreshUIMileage() {
  if (const auto shop = Window<CGUI_ShopWin>()) shop->RefreshMileage();
}

// The window is looked up once for all five elements, and without it there is nothing to do.
void CNGUIManager::RefreshUIElement() {
  const auto hud = Window<CGUI_MainUIWin>();
  if (!hud) return;
  using enum ElementalType;
  for (const ElementalType element : {Fire, Water, Wind, Land, Nature}) hud->RefreshElementalUI(element);
}

void CNGUIManager::RefreshUIBrave() {
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->Brave(ToText(PlayerMgr::Inst().Brave));
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->CheckBraveCoinForChangeBtnAni();
}

void CNGUIManager::RefreshUIBraveGachaPoint() {
  if (const auto gacha = Window<CGUI_GachaWin>()) gacha->UpdateBraveGachaBonusGuage();
}

// The flag is only passed on: if the window is not found, it is dropped here and not kept for
// later.
void CNGUIManager::SettingSoldierBarrackNewIcon(bool actvie_) {
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->SettingSoldierBarrackNewIcon(actvie_);
}

// While the hero tab is the current one, the call is ignored, whether it would show the icon or
// clear it.
void CNGUIManager::SetHeroTabNewIcon(bool active_) {
  const auto tabs = Window<CGUI_BottomWin>();
  if (tabs && tabs->GetNowBottomTab() != CGUI_BottomWin::kHeroTab) tabs->SetHeroTabNewIcon(active_);
}
