/*
 * Shows one hero of the pick list with its figures and a button whose meaning depends on the
 * hero's rest and its place in the party. Refresh draws the row and decides whether the hero is
 * resting; ShowButton, OnLateStep and the click handler all go by that stored flag. While the hero
 * rests, OnLateStep keeps the countdown current and calls Refresh once the rest is over. Picks and
 * releases go to the adventure window, and recovery goes to the server.
 */
#include "ui/modes/AdventureHeroCell.h"

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "core/Constant.h"
#include "core/Util.h"
#include "data/HeroRecords.h"
#include "engine/assets/Layouts.h"
#include "net/NetworkManager.h"
#include "player/AdventureManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "ui/common/HeroLook.h"
#include "ui/common/Shortage.h"
#include "ui/modes/CGUI_AdventureWin.h"

namespace {

const engine::LayoutComponent<AdventureHeroCell> kInLayouts("AdventureHeroCell");

// Zero or less means that the hero is rested.
TimeSpan RestLeft(const HeroCellData& hero) {
  return AdventureManager::Inst().FatigueEnd(hero.UID) - PlayerMgr::Inst().GameTime;
}

}  // namespace

void AdventureHeroCell::OnCreate() {
  OnClick("Select_Btn", &AdventureHeroCell::OnClickSelectBtn);
}

void AdventureHeroCell::Refresh() {
  const HeroCellData& hero = *m_Data->HeroCellData;
  const SoldierStatus status = hero.Status();
  SetKey("Hero_Name", hero.DB->Name);
  SetText("Hero_Medal_Level", hero.MedalLevel == 0 ? "" : Format("+{0}", hero.MedalLevel));
  SetText("Hero_Attak", Util::ParseString(status.Attack));
  // One figure stands for both defenses: 100 physical and 60 magic show as 80.
  SetText("Hero_Defense", Util::ParseString((status.PhysicalDefense + status.MasicDefense) / 2));
  SetText("Hero_HP", Util::ParseString(status.Hp));
  SetSprite("Hero_Sprite", PlayerMgr::GetGradeBackSpriteName(hero.DB->Rank));
  SetSprite("Hero_Icon", hero.DB->Icon);
  SetSprite("Hero_Element_Sprite", ElementBadgeName(hero.DB->ElementalType));
  ShowGrade(Find("Grade"), hero.DB->Rank);

  isFatigue = RestLeft(hero) > TimeSpan();
  Show("Hero_Fatigue_Group", isFatigue);
  ShowButton();
}

void AdventureHeroCell::ShowButton() {
  const auto window = Window<CGUI_AdventureWin>();
  const int uid = m_Data->HeroCellData->UID;
  const bool picked = !isFatigue && window && window->IsInParty(uid);
  // A hero in the slot being filled can be released. If it sits in another slot, the cover
  // replaces the label.
  const bool inOtherSlot = picked && window->GetHeroUIDBySelectedIdx() != uid;
  Show("Select_Btn_Cover", inOtherSlot);
  Show("Select_Btn_Label", !inOtherSlot);
  SetKey("Select_Btn_Label", isFatigue ? "모험회복" : picked ? "해제" : "모험파티영웅선택");
  SetSprite("Select_Btn", isFatigue ? "btn_Green" : picked ? "btn_quiet" : "btn_blue");
}

void AdventureHeroCell::OnLateStep() {
  if (!isFatigue) return;
  const TimeSpan left = RestLeft(*m_Data->HeroCellData);
  // Refresh clears the flag, so the countdown stops and the button offers the hero again.
  if (left <= TimeSpan()) return Refresh();
  SetText("Hero_Fatigue_Time", Format("{0}H:{1}M", ToPadded(left.Hours(), 2), ToPadded(left.Minutes(), 2)));
}

void AdventureHeroCell::OnClickSelectBtn() {
  const int uid = m_Data->HeroCellData->UID;
  if (isFatigue) {
    PlayerMgr& player = PlayerMgr::Inst();
    // The popup keeps the hero's UID by value and calls a static function, so it does not depend
    // on which hero this row shows by then.
    player.SetPopupAndOpen(
        "피로도", LanguageM::GetTextValue("모험피로회복메시지"), [uid] { OnClickFatigueRecover(uid); },
        {&player, &PlayerMgr::ClosePopup}, false);
    return;
  }
  // Zero empties the selected slot, so the same call picks and releases.
  if (const auto window = Window<CGUI_AdventureWin>()) window->SettingIconSprite(window->IsInParty(uid) ? 0 : uid);
}

void AdventureHeroCell::OnClickFatigueRecover(int uid) {
  if (PlayerMgr::Inst().Dia() < Constant::AdventureRecoveryPrice) return ShowJewelShortage("슬롯구매");
  PlayerMgr::Inst().ClosePopup();
  // The row stays as it is here; this just sends the request.
  NetworkManager::Inst().RequestRecoveryHero(uid);
}
