// The adventure window's party slots, their figures, and the list that heroes are picked from.
#include <algorithm>

#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "battle/Field.h"
#include "core/Util.h"
#include "data/HeroRecords.h"
#include "engine/widgets/Widgets.h"
#include "player/AdventureManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "ui/modes/AdventureHeroCell.h"
#include "ui/modes/CGUI_AdventureWin.h"

namespace {

constexpr int kSecondFigure = 2;

// The better the party, the lower the number.
std::string RatingKey(const PartyStats& stats) {
  // A full party of veterans gets number 1. Otherwise the number is 7 less the members, so two
  // members give 5. An empty party has no rating.
  if (stats.members == 0) return "";
  return Format("모험파티평가{0}", stats.veterans >= AdventureRun::kPartySize ? 1 : 7 - stats.members);
}

// Compared from left to right: rank decides first, then medal level, and the record's index
// settles ties between the two.
auto Standing(const HeroPtr& hero) {
  return std::tuple(hero->DB->Rank, hero->MedalLevel, hero->DB->Index);
}

}  // namespace

// Called at the end of Init. It wires the slots, then restores the party that AdventureManager
// holds, so a window created during a run shows the heroes that are away.
void CGUI_AdventureWin::BindParty() {
  const Ref<engine::Object> slots = Find("MainWnd/Icon_Group");
  for (int slot = 0; slot < AdventureRun::kPartySize; ++slot) {
    const Ref<engine::Object> button = slots->Child(slot)->Find("Hero_Sprite");
    // The slot is captured by value, because the loop variable is gone by the time of a click.
    BindClick(button, [this, slot] { OnClickHeroIcon(slot); });
    BindPressSound(button, SoundType::btn_adventure);
  }
  OnClick("HeroSelect_PopUp_Cancel", &CGUI_AdventureWin::CloseHeroSelectPopUp, SoundType::btn_adventure);

  std::vector<int> uids;
  for (const HeroPtr& hero : AdventureManager::Inst().ListAdventureHero) uids.push_back(hero->UID);
  SetParty(uids);
}

HeroPtr CGUI_AdventureWin::HeroIn(int slot) const {
  // A UID of zero marks an empty slot.
  const int uid = Arr_Adventure_HeroIcon[slot];
  return uid == 0 ? nullptr : PlayerMgr::Inst().GetHeroCellDataByUID(uid);
}

// Leaves out the empty slots but keeps the order: 7, 0, 9 becomes 7, 9.
std::vector<int> CGUI_AdventureWin::PartyUids() const {
  std::vector<int> uids;
  for (int slot = 0; slot < AdventureRun::kPartySize; ++slot) {
    if (const HeroPtr hero = HeroIn(slot)) uids.push_back(hero->UID);
  }
  return uids;
}

bool CGUI_AdventureWin::IsInParty(int uid) const {
  // Since empty slots hold zero, asking for UID 0 would tell whether a slot is free.
  return std::ranges::count(Arr_Adventure_HeroIcon, uid) > 0;
}

int CGUI_AdventureWin::GetHeroUIDBySelectedIdx() const {
  // Zero stands both for an empty slot and for no valid selection.
  return HasIndex(Arr_Adventure_HeroIcon, SelectedIconIndex) ? Arr_Adventure_HeroIcon[SelectedIconIndex] : 0;
}

// Fills the slots from the first on.
void CGUI_AdventureWin::SetParty(const std::vector<int>& uids) {
  // Cleared first, so that slots beyond a short list end up empty. A list longer than the party is
  // cut off.
  Arr_Adventure_HeroIcon = {};
  std::copy_n(uids.begin(), std::min(Count(uids), AdventureRun::kPartySize), Arr_Adventure_HeroIcon.begin());
  ShowParty();
}

void CGUI_AdventureWin::SettingIconSprite(int uid) {
  // Needs a slot selected by OnClickHeroIcon; an index out of range throws here.
  Arr_Adventure_HeroIcon.at(SelectedIconIndex) = uid;
  CloseHeroSelectPopUp();
  ShowParty();
}

void CGUI_AdventureWin::RemoveSellHeroIcon(int uid) {
  if (!MemInit || !IsInParty(uid)) return;
  std::ranges::replace(Arr_Adventure_HeroIcon, uid, 0);
  // Passing the party through PartyUids closes the gap: 7, 8, 9 without 8 becomes 7, 9, 0.
  SetParty(PartyUids());
}

// Unlike a removal, this keeps the hero's slot. An open pick list is built again, because its
// entries hold the hero objects they were made from.
void CGUI_AdventureWin::ReplaceHero(int oldUid, int newUid) {
  if (!MemInit) return;
  std::ranges::replace(Arr_Adventure_HeroIcon, oldUid, newUid);
  ShowParty();
  if (Find("HeroSelect_PopUp")->Active()) ScrollSettingHeroSelect();
}

void CGUI_AdventureWin::ShowParty() {
  const Ref<engine::Object> slots = Find("MainWnd/Icon_Group");
  for (int slot = 0; slot < AdventureRun::kPartySize; ++slot) {
    const HeroPtr hero = HeroIn(slot);
    const Ref<engine::Object> icon = slots->Child(slot);
    icon->Require<engine::Sprite>()->SpriteName(hero ? PlayerMgr::GetGradeBackSpriteName(hero->DB->Rank) : "slot");
    icon->Find<engine::Sprite>("Hero_Sprite")->SpriteName(hero ? hero->DB->Icon : "");
    icon->Find("Hero_Empty_Label")->Active(!hero);
  }
  SettingStatus();
}

void CGUI_AdventureWin::SettingStatus() {
  std::vector<const DBHero*> heroes;
  // PartyUids lists just the heroes that were found, so the lookup can be repeated here. The
  // figures come from the heroes' records, so medal levels do not count.
  for (const int uid : PartyUids()) heroes.push_back(PlayerMgr::Inst().GetHeroCellDataByUID(uid)->DB);
  const PartyStats stats = PartyStats::Of(heroes);
  // Kept for the start request, which sends it along with the party. Whatever changes the slots
  // has to come through here, or the request would carry an old total.
  Stat_Total_Value = stats.Total();

  SetText("Atk_Avrg_Label", LanguageM::Format("모험평균공격력", Util::ParseString(stats.attack)));
  SetText("HP_Total_Label", LanguageM::Format("모험HP총합", Util::ParseString(stats.hpSum)));
  SetText("PisicDef_Avrg_Label", LanguageM::Format("모험평균물리방어", Util::ParseString(stats.physicalDefense)));
  SetText("MagicDef_Avrg_Label", LanguageM::Format("모험평균마법방어", Util::ParseString(stats.magicDefense)));
  // The texts of these two may also show a second figure, which ours leave out.
  SetText("Sight_Label", LanguageM::Format("모험시야거리", RoundToInt(stats.sightRange), kSecondFigure));
  SetText("Skill_Label", LanguageM::Format("모험스킬파워", RoundToInt(stats.skillPowerSum), kSecondFigure));
  SetText("Msg_Label", LanguageM::GetTextValue(RatingKey(stats)));
}

void CGUI_AdventureWin::OnClickHeroIcon(int slot) {
  SoundMgr::Inst().PlayOneShot(SoundType::btn_adventure);
  const AdventureManager& adventure = AdventureManager::Inst();
  // The party is fixed during a run, and stays so until the finished run has been acknowledged.
  if (adventure.Adventure_State == AdventureState::Running || adventure.isCompleteAdv) return;
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_AdventureWin::CloseHeroSelectPopUp});
  // Has to be set before the list is built, because the rows ask for the selected slot to label
  // their buttons.
  SelectedIconIndex = slot;
  Show("HeroSelect_PopUp");
  ScrollSettingHeroSelect();
}

// Built at each showing, so that nothing which gains, changes or loses a hero has to keep the list in step.
void CGUI_AdventureWin::ScrollSettingHeroSelect() {
  HeroList heroes = PlayerMgr::Inst().HeroTeamTotal;
  // Best heroes first: rank 3 with medal level 0 comes before rank 2 with medal level 5. The sort
  // works on a copy, so the player's own list keeps its order.
  std::ranges::stable_sort(heroes, std::greater(), Standing);
  std::vector<std::shared_ptr<AdventureHeroCellData>> entries;
  for (const HeroPtr& hero : heroes) {
    const std::string_view model = hero->DB->ModelName;
    // The hero list can also contain the two camps, which cannot be sent on an adventure.
    if (model == field::kPlayerCampName || model == field::kEnemyCampName) continue;
    entries.push_back(std::make_shared<AdventureHeroCellData>(hero));
  }
  Find<GUITestScrollView>("ScrollGroup")->Fill(entries);
}

void CGUI_AdventureWin::UpdateFatigueHero() {
  // Updates the cells of the present list instead of building and sorting it again.
  Find<GUITestScrollView>("ScrollGroup")->UpdateAllCellData();
}

void CGUI_AdventureWin::CloseHeroSelectPopUp() {
  // The cancel button, the back event and a finished pick all end here, so the back event is taken
  // off whichever way the popup closes.
  PlayerMgr::Inst().RemoveBack({this, &CGUI_AdventureWin::CloseHeroSelectPopUp});
  Hide("HeroSelect_PopUp");
}
