// The challenge's enter panel: an area's enemies and reward, and the pick of a hero for each of its slots.
#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/StageRecords.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Sprite.h"
#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "ui/common/HeroLook.h"
#include "ui/heroes/CGUI_HeroCollecionInfoWin.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"
#include "ui/modes/ChallengeCell.h"
#include "ui/modes/SlotLimit.h"

using engine::Sprite;
using engine::Tween;

namespace {

// Slots are numbered from 1 to this value in the window and in the picks. The area records count
// from 0, so lookups there use slot - 1.
constexpr int kSlots = 10;
constexpr const char* kEmptySlotIcon = "menu_icon_4";
constexpr Vec2 kHeroIconSize{84, 90};
constexpr Vec2 kLockIconSize{36, 39};
// The start button rests at this scale and pulses between it and full size once a hero is picked.
constexpr float kRestingStartScale = 0.6f;
constexpr float kStartPulseSeconds = 0.7f;

struct Enemies {
  const DBHero* hero = nullptr;
  int count = 0;
};

// Each entry holds a hero's index followed by a count. A missing entry, or one with fewer than two
// numbers, gives a null hero, which callers take as an empty slot. Slot 1 reads key 0.
Enemies EnemiesAt(const DBChallengeDungeonEnemyGroup& group, int slot) {
  const auto pair = group.EnemyList.find(slot - 1);
  if (pair == group.EnemyList.end() || pair->second.size() < 2) return {};
  return {DBMgr::Inst().Get<DBHero>(pair->second[0]), pair->second[1]};
}

std::string EnemySlot(int slot) {
  return Format("ChallengeDungeon_EnterSellect_enemy{0}", slot);
}

std::string HeroSlot(int slot) {
  return Format("ChallengeDungeon_EnterSellect_hero{0}", slot);
}

// Returns null for a uid that is not among the player's heroes, so callers have to check.
HeroPtr OwnedHero(int uid) {
  const HeroList& owned = PlayerMgr::Inst().HeroTeamTotal;
  const auto hero = std::ranges::find(owned, uid, &HeroCellData::UID);
  return hero == owned.end() ? nullptr : *hero;
}

}  // namespace

void CGUI_ChallengeDungeonWin::BindEnterPanel() {
  m_StartButton = OnClick("ChallengeDungeon_EnterSellect_StartBtn", &CGUI_ChallengeDungeonWin::OnClickStartBtn);
  OnClick("Scroll_Group/Close_Btn", [this] { SetActiveScrollGroup(false); });
  for (int slot = 1; slot <= kSlots; ++slot) {
    // The slot is captured by value, so each handler keeps its own number after the loop has moved
    // on.
    OnClick(EnemySlot(slot), [this, slot] { OnClickEnemyHeroInfo(slot); });
    OnClick(HeroSlot(slot), [this, slot] { OnClickHeroSellectBtn(slot); });
  }
}

// Opening and closing both start from a clean state: no picks, and a start button at rest. The
// area is 0 while the panel is closed.
void CGUI_ChallengeDungeonWin::SetActiveEnterSellect(bool active, int clickidx) {
  // Built once for both branches, so that RemoveBack is given the same action that AddBackEvent
  // received.
  const Action close(this, &CGUI_ChallengeDungeonWin::CloseSetActiveEnter);
  Show("ChallengeDungeon_EnterSellect_Group", active);
  m_Area = active ? clickidx : 0;
  SellectHeroUIDDic.clear();
  RestStartButton();
  if (!active) return PlayerMgr::Inst().RemoveBack(close);
  PlayerMgr::Inst().AddBackEvent(close);
  // Runs last, since it reads m_Area and draws the slots from the emptied picks.
  SettingEnterInfo();
}

void CGUI_ChallengeDungeonWin::CloseSetActiveEnter() {
  SetKey("ChallengeDungeon_Area_Label", "학원제패타이틀");
  SetActiveEnterSellect(false, 0);
}

void CGUI_ChallengeDungeonWin::SettingEnterInfo() {
  SetText("ChallengeDungeon_Area_Label", LanguageM::Format(Format("학원제패구역명{0}", m_Area), m_Area));
  // Areas count from 1 and this list from 0: area 3 reads element 2. A value above 0 marks the
  // area as cleared.
  const bool isCleared = PlayerMgr::Inst().ChallengeStageData[m_Area - 1] > 0;
  Show("ChallengeDungeon_EnterSellect_Reward_Title", !isCleared);
  Show("ChallengeDungeon_EnterSellect_Cleared", isCleared);
  ShowRewardIcon(m_Area, Find<Sprite>("ChallengeDungeon_EnterSellect_Reward_Sprite"), true);
  SetText("ChallengeDungeon_EnterSellect_Reward_Count", ToText(FindArea(m_Area)->RewardValue));
  for (int slot = 1; slot <= kSlots; ++slot) {
    ShowEnemySlot(slot);
    ShowHeroSlot(slot);
  }
}

void CGUI_ChallengeDungeonWin::ShowEnemySlot(int slot) {
  const auto [hero, count] = EnemiesAt(EnemiesOf(m_Area), slot);
  const std::string name = EnemySlot(slot);
  Show(name, hero != nullptr);
  if (!hero) return;
  SetSprite(name, PlayerMgr::GetGradeBackSpriteName(hero->Rank));
  SetSprite(name + "/Sprite", hero->Icon);
  SetSprite(name + "/elemental", PlayerMgr::ConvertElementEnumToAttributeSpriteName(hero->ElementalType));
  SetText(name + "/Count", ToText(count));
  ShowGrade(Find(name + "/Grade"), hero->Rank);
}

// A slot is drawn in one of three states. Without an entry in the area's record it is locked; with
// one it is open, and shows either the empty icon or the hero picked for it.
void CGUI_ChallengeDungeonWin::ShowHeroSlot(int slot) {
  const std::string name = HeroSlot(slot);
  const std::vector<int>* codes = LimitsOf(slot);
  const auto pick = SellectHeroUIDDic.find(slot);
  // A pick whose hero is no longer owned is drawn like an empty slot.
  const HeroPtr hero = pick == SellectHeroUIDDic.end() ? nullptr : OwnedHero(pick->second);
  const Ref<Sprite> icon = Find<Sprite>(name + "/Sprite");
  icon->SpriteName(hero ? hero->DB->Icon : codes ? kEmptySlotIcon : "icon_lock");
  icon->Size = codes ? kHeroIconSize : kLockIconSize;
  SetSprite(name, hero ? PlayerMgr::GetGradeBackSpriteName(hero->DB->Rank) : codes ? "card_light" : "slot");

  const std::vector<SlotLimit> limits = codes ? SlotLimit::Read(*codes) : std::vector<SlotLimit>();
  // There is room for one limit's badges, so the last one is shown, although ScrollSetting applies
  // them all. An open slot without limits and a locked slot both use a default SlotLimit.
  const SlotLimit shown = limits.empty() ? SlotLimit() : limits.back();
  SetSprite(name + "/AttackType", shown.AttackSprite());
  SetSprite(name + "/elemental", shown.ElementSprite());
  ShowGrade(Find(name + "/Grade"), shown.LimitsGrade() ? shown.Grade : 0);
}

// Null means that the slot is locked, which is not the same as an entry with an empty list. The
// pointer leads into the area's record and is not owned by the caller.
const std::vector<int>* CGUI_ChallengeDungeonWin::LimitsOf(int slot) const {
  const auto& slots = FindArea(m_Area)->ExceptHeroList;
  const auto limits = slots.find(slot - 1);
  return limits == slots.end() ? nullptr : &limits->second;
}

void CGUI_ChallengeDungeonWin::OnClickEnemyHeroInfo(int slot) {
  const DBHero* enemy = EnemiesAt(EnemiesOf(m_Area), slot).hero;
  const auto info = Window<CGUI_HeroCollecionInfoWin>();
  if (!enemy || !info) return;
  OpenWindow<CGUI_HeroCollecionInfoWin>();
  info->Set_PopUp(enemy->Index, false, 0);
}

void CGUI_ChallengeDungeonWin::OnClickHeroSellectBtn(int slot) {
  // A locked slot does not react to a press.
  if (const std::vector<int>* limits = LimitsOf(slot)) ScrollSetting(*limits, slot);
}

void CGUI_ChallengeDungeonWin::ScrollSetting(const std::vector<int>& limitidx, int mParm) {
  PlayerMgr& player = PlayerMgr::Inst();
  const std::vector<SlotLimit> limits = SlotLimit::Read(limitidx);
  std::vector<std::shared_ptr<ChallengeHeroCellData>> rows;
  for (const HeroPtr& hero : player.HeroTeamTotal) {
    // A hero has to pass every limit of the slot; an empty list of limits lets everyone through.
    if (!std::ranges::all_of(limits, [&](const SlotLimit& limit) { return limit.Allows(*hero->DB); })) continue;
    // The picks map slots to heroes, so finding a hero's slot takes a search by value.
    const auto pick =
        std::ranges::find_if(SellectHeroUIDDic, [&](const auto& entry) { return entry.second == hero->UID; });
    ChallengeHeroCellData& row = *rows.emplace_back(std::make_shared<ChallengeHeroCellData>());
    row.DB = hero->DB;
    row.UID = hero->UID;
    row.mParm = mParm;
    row.IsSellect = pick != SellectHeroUIDDic.end();
    // A hero picked for slot 2 is marked as selected when the list opens for slot 2, and is
    // covered as well when it opens for slot 5.
    row.IsCover = row.IsSellect && pick->first != mParm;
  }
  // Checked before the list is shown, so the player gets a notice instead of an empty list.
  if (rows.empty()) return player.ShowNotice("dd", LanguageM::GetTextValue("학원제패대상영웅없음"));

  // Highest rank first. Being stable, the sort keeps heroes of equal rank in the order in which
  // the player's collection holds them.
  std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return row->DB->Rank; });
  SetActiveScrollGroup(true);
  const auto list = Find<GUITestScrollView>("Scroll_Group/Scroll");
  list->RemoveAll();
  list->Fill(rows);
}

void CGUI_ChallengeDungeonWin::AddSellectHeroUID(int uid, int mParm) {
  // A hero can stand in one slot only, so an earlier pick of the same hero goes first. The
  // assignment below then replaces whoever held this slot.
  std::erase_if(SellectHeroUIDDic, [uid](const auto& entry) { return entry.second == uid; });
  SellectHeroUIDDic[mParm] = uid;
  // All slots are redrawn, because the hero may have left another one.
  for (int slot = 1; slot <= kSlots; ++slot) ShowHeroSlot(slot);
}

void CGUI_ChallengeDungeonWin::RemoveSellectHeroUID(int mParm) {
  SellectHeroUIDDic.erase(mParm);
  ShowHeroSlot(mParm);
}

void CGUI_ChallengeDungeonWin::SetActiveScrollGroup(bool active) {
  if (active) {
    Show("Scroll_Group");
    PlayerMgr::Inst().AddBackEvent({this, &CGUI_ChallengeDungeonWin::ScrollCloseEvent});
    return;
  }
  // Closing also settles the start button: it rests without picks and pulses with at least one.
  ScrollCloseEvent();
  if (SellectHeroUIDDic.empty()) return RestStartButton();
  // A pulse that is already running goes on undisturbed instead of starting again.
  if (Tween::IsRunningOn(m_StartButton)) return;
  Tween::Scale(m_StartButton, Vec3::All(1), kStartPulseSeconds).PingPong().RealTime();
}

// The back action comes straight here and passes by the start button, which is fine because going
// back changes no pick.
void CGUI_ChallengeDungeonWin::ScrollCloseEvent() {
  Hide("Scroll_Group");
  PlayerMgr::Inst().RemoveBack({this, &CGUI_ChallengeDungeonWin::ScrollCloseEvent});
}

void CGUI_ChallengeDungeonWin::RestStartButton() {
  // The pulse is stopped first, or it would go on changing the scale set below.
  Tween::CancelOn(m_StartButton);
  m_StartButton->LocalScale(kRestingStartScale);
}

// Everybody fights at level 1, without medal levels or transcendence.
void CGUI_ChallengeDungeonWin::OnClickStartBtn() {
  PlayerMgr& player = PlayerMgr::Inst();
  // Both refusals come before the teams are touched, so they leave the lists from an earlier start
  // as they were.
  if (SellectHeroUIDDic.empty()) return player.ShowNotice("안내", LanguageM::GetTextValue("학원제패영웅없음"));
  if (player.Challenge_Ticket < 1) return player.ShowNotice("안내", LanguageM::GetTextValue("학원제패입장키없음"));

  player.ChallengePlayerHero.clear();
  for (const auto& [slot, uid] : SellectHeroUIDDic) {
    const HeroPtr owned = OwnedHero(uid);
    if (!owned) continue;
    // The fighter is a new cell built from the record at level 1, so the player's own hero stays
    // unchanged.
    player.ChallengePlayerHero.push_back(std::make_shared<HeroCellData>(owned->DB, 1, ObjectTeam::Player, false));
    // The copy takes over the owned hero's UID, by which the battle's health gauges are matched to
    // their heroes.
    player.ChallengePlayerHero.back()->UID = uid;
  }

  HeroList& enemies = player.ChallengeEnemyHero;
  enemies.clear();
  for (int slot = 1; slot <= kSlots; ++slot) {
    const auto [hero, count] = EnemiesAt(EnemiesOf(m_Area), slot);
    // A count of 3 adds three pointers to one and the same cell, so whatever is written through
    // one of them shows in the others.
    if (hero) enemies.insert(enemies.end(), count, std::make_shared<HeroCellData>(hero, 1, ObjectTeam::Enemy, false));
  }

  RestStartButton();
  // Sent last, when both teams are ready for the battle.
  NetworkManager::Inst().RequestChallengeDungeonStart(m_Area);
}
