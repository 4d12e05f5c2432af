/*
 * Fills a popup with another player's name, group level and heroes. SettingAccountInfo has to run
 * first, because it switches every icon off; InputHeraData then lights one icon for each hero it
 * is given.
 */
#include "ui/modes/CGUI_UserDetail.h"

#include "app/LanguageM.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "engine/widgets/Label.h"
#include "player/PlayerMgr.h"
#include "ui/common/HeroLook.h"

void CGUI_UserDetail::Init() {
  INGUIWin::Init();
  for (const auto* name : {"Rank_User_PopUp_Btn", "Rank_PopUp_Alpha_BG"}) OnClick(name, &CGUI_UserDetail::Close);
}

void CGUI_UserDetail::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_UserDetail::Close});
}

void CGUI_UserDetail::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_UserDetail::Close});
  INGUIWin::Close();
}

void CGUI_UserDetail::SettingAccountInfo(int level) {
  SetText("Rank_User_PopUp_Name", PlayerMgr::Inst().UserDetail_Nick);
  // A level of 0 or less leaves the label blank.
  SetText("UserDetail_GroupLevel", level > 0 ? LanguageM::Format("그룹레벨", level) : "");
  for (engine::Object* slot : Find("UserDetail_Icons")->Children()) slot->Active(false);
}

void CGUI_UserDetail::InputHeraData(int listindex, int heroindex, int level) {
  const Ref<engine::Object> slot = Find("UserDetail_Icons")->Child(listindex);
  const DBHero* hero = DBMgr::Inst().Get<DBHero>(heroindex);
  // Both lookups are checked before anything is drawn, so a failed one leaves the icon hidden.
  if (!slot || !hero) return;
  slot->Active(true);
  ShowPortrait(slot, *hero);
  ShowGrade(slot->Find("Grade"), hero->Rank);
  slot->Find<engine::Label>("HeroInfo_MedalLevel")->Text(Format("+{0}", level));
}
