// A run through a weekday dungeon as its window shows it: the enter popup, the battle overlay and the result.
#include <algorithm>

#include "app/EventManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "battle/Field.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/StageRecords.h"
#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "ui/modes/CGUI_DungeonWin.h"
#include "ui/modes/DungeonCell.h"
#include "ui/modes/ModeBattle.h"

namespace {

constexpr int kPercentPerBuffLevel = 5;
constexpr int kSoldierSlots = 3;
constexpr float kStonesBesideEventX = -28;

// The two bonuses, as text after `sign`; empty for one that the player does not have.
std::string BuffBonus(const char* sign, const DBDungeon& dungeon) {
  const int percent = PlayerMgr::Inst().IncreaseMaterial() * kPercentPerBuffLevel;
  return percent == 0 ? "" : sign + Util::ParseString(dungeon.RewordItems * percent / 100);
}

// The event's value is a percentage: with 50, a reward of 200 shows 100. The record must exist and
// the event must be active, or the text is empty.
std::string EventBonus(const char* sign, const DBDungeon& dungeon) {
  const EventManager& events = EventManager::Inst();
  const EventManager::strEvent* event = events.Find(EventManager::DungeonMaterial);
  if (!event || !events.CheckActivateEvent(EventManager::DungeonMaterial)) return "";
  return sign + Util::ParseString(dungeon.RewordItems * event->eventValue / 100);
}

// The stone that a dungeon gives; one that names none shows fire.
std::string RewardStoneSprite(ElementalType element) {
  return element == ElementalType::None ? "element_fire" : PlayerMgr::ConvertElementEnumToElementSpriteName(element);
}

}  // namespace

void CGUI_DungeonWin::BindRun() {
  OnTap("DungeonEnter_Popup_Alpha_Bg", &CGUI_DungeonWin::CloseEnterPopup);
  OnTap("DungeonEnter_Popup_Quit_Btn", &CGUI_DungeonWin::CloseEnterPopup);
  OnTap("DungeonEnter_Popup_Enter_Btn", &CGUI_DungeonWin::EnterDungeon);
  OnTap("Dungeon_BattleInfo_Back_Btn", &CGUI_DungeonWin::QuitBattle);
  OnTap("DungeonReword_Popup_Block", &CGUI_DungeonWin::CloseReword);
  OnTap("DungeonReword_Popup_Ok_Btn", &CGUI_DungeonWin::CloseReword);
}

// Fills the popup from the dungeon's record and stores its index in PlayerMgr, from where
// EnterDungeon sends it. An unknown index, or a run already under way, leaves everything as it
// was.
void CGUI_DungeonWin::OpenEnterPopup(int index) {
  const DBDungeon* dungeon = DBMgr::Inst().Get<DBDungeon>(index);
  PlayerMgr& player = PlayerMgr::Inst();
  // A change of language brings the list back in mid-run, and the run must keep its dungeon.
  if (!dungeon || player.IsDungeonCheck) return;
  player.DungeonIndex = index;
  player.AddBackEvent({this, &CGUI_DungeonWin::CloseEnterPopup});
  Show("DungeonEnter_Popup");

  SetKey("DungeonEnter_Popup_Title_Label", dungeon->DungeonName);
  SetKey("DungeonEnter_Popup_Boss_Info_Label", dungeon->BossInfo);
  ShowBoss("DungeonEnter_Popup", *dungeon);
  SetSprite("DungeonEnter_Popup_Reword_Sprite", RewardStoneSprite(dungeon->RewordElemental));
  SetText("DungeonEnter_Popup_Reword_Label", Util::ParseString(dungeon->RewordItems));
  // Both bonuses are written even when they are empty, which wipes the text left by the dungeon
  // looked at before.
  SetText("DungeonEnter_Popup_Reword_Plus_Label", BuffBonus("+", *dungeon));
  SetText("DungeonEnter_Popup_Event_Label", EventBonus("+", *dungeon));
  ShowBan(*dungeon);
}

// Serves the enter popup and the battle overlay, whose widgets differ only in the prefix of their
// names. The figures are computed for the boss as an enemy at the dungeon's boss level, and the
// two defences are added up: 120 and 80 show as 200.
void CGUI_DungeonWin::ShowBoss(const std::string& prefix, const DBDungeon& dungeon) {
  const DBHero* boss = DBMgr::Inst().Get<DBHero>(dungeon.Boss);
  const SoldierStatus status = HeroCellData(boss, dungeon.BossLevel, ObjectTeam::Enemy, true).Status();
  const bool isPhysical = boss && boss->Attackproperty == AttackProperty::Physical;
  SetSprite(prefix + "_Boss_Sprite", dungeon.DungeonIcon);
  SetSprite(prefix + "_Attak_Icon", isPhysical ? "icon_power_physics" : "icon_power_magic");
  SetText(prefix + "_Attak", Util::ParseString(status.Attack));
  SetText(prefix + "_Defense", Util::ParseString(status.MasicDefense + status.PhysicalDefense));
  SetText(prefix + "_HP", Util::ParseString(status.Hp));
}

// There are three cases. A ban on show fills the first group, a dungeon without a ban shows the
// second, and a ban hidden by the all-open event shows neither.
void CGUI_DungeonWin::ShowBan(const DBDungeon& dungeon) {
  const DungeonBan* ban = DungeonBan::Shown(dungeon.BanElemental);
  Show("DungeonEnter_Popup_Ban", ban != nullptr);
  Show("DungeonEnter_Popup_NoBan", dungeon.BanElemental == ElementalType::None);
  if (!ban) return;
  SetText("DungeonEnter_Popup_DayLimitLabel", LanguageM::GetTextValue("입장 불가 속성") + ":");
  SetSprite("DungeonEnter_Popup_DayLimitIcon", ban->Icon);
  SetKey("DungeonEnter_Popup_DayLimiTypeLabel", ban->HeroesKey);
}

void CGUI_DungeonWin::CloseEnterPopup() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_DungeonWin::CloseEnterPopup});
  Hide("DungeonEnter_Popup");
}

void CGUI_DungeonWin::EnterDungeon() {
  PlayerMgr& player = PlayerMgr::Inst();
  // HaltStageLoop sets the state to None, so no entry is requested while the stages are halted for
  // another battle.
  if (StageMgr::Inst().State == StageState::None || player.IsDungeonCheck) return;

  // Read from the record and not through DungeonBan::Shown, because the ban still holds during the
  // all-open event.
  const ElementalType ban = field::CurrentDungeon()->BanElemental;
  // One hero of another element is enough. Heroes without a record are passed over.
  const bool anyMayFight = std::ranges::any_of(
      player.Hero(), [ban](const HeroPtr& hero) { return hero->DB && hero->DB->ElementalType != ban; });
  if (anyMayFight && player.DungeonKey() > 0) {
    // The index travels as 16 bits, so dungeon indices have to stay within that range.
    return NetworkManager::Inst().RequestEnterDungeon(static_cast<int16_t>(player.DungeonIndex));
  }
  CloseEnterPopup();
  player.ShowNotice(LanguageM::GetTextValue("던전"),
                    LanguageM::GetTextValue(anyMayFight ? "입장키가 부족합니다." : "다른속성영웅필요"));
}

// Swaps the list for the battle overlay and makes the back key ask about leaving. This happens
// before the dungeon is looked up, so the overlay appears even if no record is found.
void CGUI_DungeonWin::OpenBattleUI() {
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_DungeonWin::QuitBattle});
  m_BattleGroup->Active(true);
  m_TopGroup->Active(false);
  m_List->Owner().Active(false);
  SetDatDungeonTimeLabel("");

  const DBDungeon* dungeon = field::CurrentDungeon();
  if (!dungeon) return;
  SetKey("Dungeon_BattleInfo_BossName_Label", dungeon->DungeonName);
  SetKey("Dungeon_BattleInfo_Info_Label", dungeon->BossInfo);
  ShowBoss("Dungeon_BattleInfo", *dungeon);
  ShowSoldiers(*dungeon);
}

void CGUI_DungeonWin::ShowSoldiers(const DBDungeon& dungeon) {
  // A slot needs an entry in both lists and a known hero. With two enemies listed, enemy1 and
  // enemy2 are filled and enemy3 is hidden; hiding matters because an earlier dungeon may have
  // filled it.
  for (int slot = 0; slot < kSoldierSlots; ++slot) {
    const bool isListed = HasIndex(dungeon.EnemyIndex, slot) && HasIndex(dungeon.EnemyCount, slot);
    const DBHero* soldier = isListed ? DBMgr::Inst().Get<DBHero>(dungeon.EnemyIndex[slot]) : nullptr;
    const std::string name = Format("Dungeon_BattleInfo_enemy{0}", slot + 1);
    Show(name, soldier != nullptr);
    if (!soldier) continue;
    SetSprite(name + "_Sprite", soldier->Icon);
    SetText(name + "_Count", ToText(dungeon.EnemyCount[slot]));
  }
}

void CGUI_DungeonWin::SetDatDungeonTimeLabel(const std::string& text) {
  SetText("Dungeon_BattleInfo_Time_Label", text);
}

void CGUI_DungeonWin::SetDungeonNameActive(bool active, const std::string& dungeonname) {
  Show("Dungeon_Name_Label", active);
  if (active) SetKey("Dungeon_Name_Label", dungeonname);
}

// Asks before leaving. Once OpenReword has cleared IsDungeonCheck the run is over, and this does
// nothing.
void CGUI_DungeonWin::QuitBattle() {
  PlayerMgr& player = PlayerMgr::Inst();
  if (!player.IsDungeonCheck) return;
  player.SetPopupAndOpen("던전", LanguageM::GetTextValue("던전을 나가시겠습니까?"), {this, &CGUI_DungeonWin::PopupOk},
                         {&player, &PlayerMgr::ClosePopup}, false);
}

// Leaving counts as a lost run: false is what tells RewardDayDungeon so.
void CGUI_DungeonWin::PopupOk() {
  PlayerMgr::Inst().ClosePopup();
  PlayerMgr::Inst().RewardDayDungeon(false);
}

// Ends the fighting part of the run and shows the result. The back key passes from QuitBattle to
// CloseReword, and IsDungeonCheck is cleared, so the player can no longer ask to leave a finished
// battle. The stage loop stays halted until EndRun.
void CGUI_DungeonWin::OpenReword(bool iswin) {
  if (!IsShown()) return;
  PlayerMgr& player = PlayerMgr::Inst();
  player.DeleteMonsterFly();
  player.RemoveBack({this, &CGUI_DungeonWin::QuitBattle});
  player.IsDungeonCheck = false;
  player.ClosePopup();
  m_ResultPopup->Active(true);
  player.AddBackEvent({this, &CGUI_DungeonWin::CloseReword});

  SetKey("DungeonReword_Popup_Info_Label", iswin ? "던전을 클리어 하였습니다." : "던전 클리어 실패");
  Show("DungeonReword_Popup_Cheer", iswin);
  // Starts from the look of a lost run, with no stones and no event bonus. ShowStonesWon then
  // overwrites it after a win, and a loss or a missing record keeps it.
  SetText("Elelmental_Label", "0");
  SetText("Event_Label", "");
  Hide("Event_Icon");
  // An earlier win during the event may have left the label shifted by kStonesBesideEventX.
  Find("Elelmental_Label")->LocalPosition({});

  const DBDungeon* dungeon = field::CurrentDungeon();
  if (!dungeon) return;
  SetKey("DungeonReword_Popup_Title_Label", dungeon->DungeonName);
  SetSprite("Elelmental_Sprite", RewardStoneSprite(dungeon->RewordElemental));
  if (iswin) ShowStonesWon(*dungeon);
}

void CGUI_DungeonWin::ShowStonesWon(const DBDungeon& dungeon) {
  SetText("Elelmental_Label", Util::ParseString(dungeon.RewordItems) + BuffBonus(" + ", dungeon));
  const std::string eventBonus = EventBonus("+ ", dungeon);
  if (eventBonus.empty()) return;
  SetText("Event_Label", eventBonus);
  // SettingEventObjActive may have hidden this label, so setting its text alone would not be
  // enough.
  Show("Event_Label");
  Show("Event_Icon");
  Find("Elelmental_Label")->LocalPosition({kStonesBesideEventX, 0, 0});
}

void CGUI_DungeonWin::CloseReword() {
  // The background, the button and the back key all lead here. EndRun hides the popup, so a second
  // call stops at this check and does not restart the stage.
  if (!m_ResultPopup->Active()) return;
  EndRun();
  ScrollSetting(DungeonScrollType::List, 0, 0);
}

// Takes off both back handlers, because the run may end with or without its result on screen. The
// flag, the index and the popup are cleared before ResumeStageLoop, so the ordinary stage starts
// with nothing left of the run.
void CGUI_DungeonWin::EndRun() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.RemoveBack({this, &CGUI_DungeonWin::QuitBattle});
  player.RemoveBack({this, &CGUI_DungeonWin::CloseReword});
  player.IsDungeonCheck = false;
  player.ResetDungeonIndex();
  SetDungeonNameActive(false, "");
  m_ResultPopup->Active(false);
  ResumeStageLoop();
}
