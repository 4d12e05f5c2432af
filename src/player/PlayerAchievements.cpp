/*
 * Tracks the long achievement chains and the daily quests. AchieveInit sorts the step records into
 * chains and sets each chain to its first step. From then on UpdateAchieve stores a chain's score
 * and RewardAchieve moves the chain one step on. Daily quests carry their progress in their own
 * cells and go from open to success to rewarded. AchieveInit has to come first, because the other
 * chain methods work on the lists and cells that it fills.
 */
#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "player/AchieveCellData.h"
#include "player/DailyAchevementCellData.h"
#include "player/PlayerMgr.h"
#include "player/Stored.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/rewards/CGUI_AchieveWin.h"
#include "ui/rewards/CGUI_DailyAchevementWin.h"

namespace {

// What the games service calls each chain, by AchieveType.
constexpr std::array kServiceTypes = {GooglePlayeGameAchiveType::Stage,     GooglePlayeGameAchiveType::rebirth,
                                      GooglePlayeGameAchiveType::itemcount, GooglePlayeGameAchiveType::Medal,
                                      GooglePlayeGameAchiveType::Herocount, GooglePlayeGameAchiveType::evolve};

// Null unless `index` is a step of one of the six chains.
const DBAchieve* FindStep(int index) {
  const auto* step = DBMgr::Inst().Get<DBAchieve>(index);
  return step && HasIndex(kServiceTypes, static_cast<int>(step->AchieveEnum)) ? step : nullptr;
}

// A quest of a type outside this list gets no progress from UpdateDailyAchievement, even if a
// record uses that type.
bool IsCounted(DailyAchievementType type) {
  using enum DailyAchievementType;
  constexpr std::array kCounted = {StageClear, HeroUpgrade, FreeBoxOpen, HeroBuy, BoxOpen,
                                   Revival,    Dungeon,     Pvp,         ItemGet, MedalGet};
  return std::ranges::find(kCounted, type) != kCounted.end();
}

void RelistDailyQuests() {
  if (const auto window = Window<CGUI_DailyAchevementWin>()) window->ScrollSetting();
}

}  // namespace

void PlayerMgr::MaxRebirthCount(int value) {
  Store("MaxRebirthCount", m_Max_RebirthCount, value);
}

void PlayerMgr::MaxItemCount(int value) {
  Store("MaxItemCount", m_Max_Item_Count, value);
}

int64_t PlayerMgr::AchieveScore(AchieveType chain) const {
  // The order has to follow AchieveType, because the chain's number picks the entry. A number past
  // the last entry throws instead of reading beyond the array.
  const std::array<int64_t, kAchieveChainCount> scores = {
      MaxAchieveRebirthStage, m_Max_RebirthCount, m_Max_Item_Count, MaxMedal, MaxHero, HeroTransCnt};
  return scores.at(static_cast<size_t>(chain));
}

void PlayerMgr::AchieveScore(AchieveType chain, int value) {
  switch (chain) {
    case AchieveType::RevivalStageLV:
      // This chain keeps its best value: 40 reported after 50 leaves 50. The other cases pass the
      // new value on as it comes.
      MaxAchieveRebirthStage = std::max(MaxAchieveRebirthStage, value);
      break;
    case AchieveType::RevivalCount:
      MaxRebirthCount(value);
      break;
    case AchieveType::ItemCount:
      MaxItemCount(value);
      break;
    case AchieveType::MedalChange:
      MaxMedal = value;
      break;
    case AchieveType::HeroCount:
      MaxHero = value;
      break;
    case AchieveType::TransHero:
      HeroTransCnt = value;
      break;
    case AchieveType::Achieve_End:
      break;
  }
}

// Steps join their chain in table order, so the first record of a type becomes the chain's first
// step and the following ones its sequence. The lists hold pointers into the tables of DBMgr,
// which must stay loaded as long as the lists are used.
void PlayerMgr::AchieveInit() {
  Achieve.clear();
  for (const DBAchieve& step : DBMgr::Inst().GetAll<DBAchieve>()) {
    if (FindStep(step.Index)) Achieve[step.AchieveEnum].push_back(&step);
  }
  for (int number = 0; number < kAchieveChainCount; ++number) {
    // Each chain gets a new cell even if the table has no step for it, so that ArrAchieve can be
    // indexed by any chain's number.
    AchieveCellData& chain = *(ArrAchieve[number] = std::make_shared<AchieveCellData>());
    chain.Index = number;
    chain.AchieveType = static_cast<AchieveType>(number);
    if (Achieve.contains(chain.AchieveType)) chain.SetStep(*Achieve[chain.AchieveType].front());
  }
}

// The index only serves to find the chain, so any step of that chain will do. The value is the
// chain's score and not an amount to add.
void PlayerMgr::UpdateAchieve(int index, int value) {
  const DBAchieve* step = FindStep(index);
  if (!step) return;
  // The score has to be stored before CheckAchieveNewIcon, which compares the stored scores with
  // the conditions.
  AchieveScore(step->AchieveEnum, value);
  SendGoogleAchievement(kServiceTypes[static_cast<size_t>(step->AchieveEnum)], value);
  CheckAchieveNewIcon();
  const auto hud = Window<CGUI_MainUIWin>();
  if (hud && isActiveAchieveNewIcon) hud->SetMenuNewImgActive(true);
}

// The icon is due when some chain has reached the condition of its current step. A finished chain
// is left out, because it stays on its last step, whose condition is already met and would keep
// the icon lit.
void PlayerMgr::CheckAchieveNewIcon() {
  isActiveAchieveNewIcon = std::ranges::any_of(ArrAchieve, [this](const auto& chain) {
    return chain && chain->db && !chain->IsLastAchieve &&
           AchieveScore(chain->AchieveType) >= chain->db->AchieveCondition;
  });
}

void PlayerMgr::RewardAchieve(int index) {
  for (const auto& [type, steps] : Achieve) {
    const auto rewarded = std::ranges::find(steps, index, &DBAchieve::Index);
    if (rewarded == steps.end()) continue;
    AchieveCellData& chain = *ArrAchieve[static_cast<size_t>(type)];
    // With steps 11, 12 and 13, rewarding 12 moves the chain to 13. Rewarding 13 leaves the chain
    // there and only marks it as finished.
    if (rewarded + 1 == steps.end()) {
      chain.IsLastAchieve = true;
    } else {
      chain.SetStep(*rewarded[1]);
    }
  }
  if (const auto window = Window<CGUI_AchieveWin>()) window->ScrollSetting();
}

// The count is the total reached so far, as it replaces the stored progress. Quests that have
// already succeeded are passed over, so a later, smaller count cannot undo them.
void PlayerMgr::UpdateDailyAchievement(DailyAchievementType type, int64_t count) {
  for (const auto& quest : DailyAchievement) {
    if (quest->DB->Type != type || !IsCounted(type) || quest->Success) continue;
    // Progress stops at the goal: with a goal of 10, a count of 7 is stored as 7 and a count of 12
    // as 10.
    quest->Condition = std::min(count, quest->DB->Count);
    if (count < quest->DB->Count) break;
    quest->Success = true;
    const auto lobby = Window<CGUI_ClassRoomWin>();
    if (lobby && !quest->Reward) lobby->SetNewImgActive(true);
  }
  RelistDailyQuests();
}

void PlayerMgr::RewardDailyAchievement(int index) {
  // An index that matches no quest rewards nothing and opens no popup, but the list is still
  // redrawn below.
  const auto quest = std::ranges::find(DailyAchievement, index, [](const auto& row) { return row->DB->Index; });
  if (quest != DailyAchievement.end()) {
    (*quest)->Reward = true;
    const std::string text = LanguageM::GetTextValue((*quest)->DB->Name) + " " + LanguageM::GetTextValue("완료");
    SetPopupAndOpen(LanguageM::GetTextValue("일일퀘스트"), text, {this, &PlayerMgr::ClosePopupAndRewardEffect}, nullptr,
                    true);
  }
  RelistDailyQuests();
}
