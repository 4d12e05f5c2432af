#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "data/RebirthRules.h"
#include "data/Rules.h"
#include "data/SkillRecords.h"
#include "protocol/Stage_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kMedalBuffShopRow = 1;
constexpr size_t kAllEffects = std::numeric_limits<size_t>::max();

// The first `most` effects of a row that raise rebirth medals, in whole percents as the client adds them up, each
// worth what `worth` makes of its value.
template <class Value, class Worth>
int64_t MedalPercent(const std::vector<PassiveSkillType>& types, const std::vector<Value>& values, size_t most,
                     Worth worth) {
  int64_t percent = 0;
  for (size_t i = 0; i < std::min({types.size(), values.size(), most}); ++i) {
    if (types[i] == PassiveSkillType::Increase_Revival_Honor)
      percent += static_cast<int64_t>(std::trunc(worth(values[i])));
  }
  return percent;
}

// A hero's passives, as if all were open, and its special abilities.
int64_t HeroMedalPercent(const DBMgr& tables, const Hero& hero) {
  int64_t percent = 0;
  if (const auto* passives = tables.Get<DBPassiveSkill>(hero.id))
    percent += MedalPercent(passives->Type, passives->Value, kAllEffects, std::identity{});
  if (const auto* abilities = tables.Get<DBSpecialAbility>(hero.id))
    percent += MedalPercent(abilities->Type, abilities->Value, kAllEffects, std::identity{});
  return percent;
}

// The most that the squad's heroes and the loadout's artifacts can add to a rebirth's medals, in percent, whichever of
// its own the account puts there: its best heroes for the squad's slots, and every artifact that it owns, at its level,
// with the steps of the sets that they complete.
int64_t MostGearPercent(const Call& call) {
  const Account& account = call.account;
  std::vector<int64_t> heroes;
  for (const Hero& hero : account.heroes.owned) heroes.push_back(HeroMedalPercent(call.tables, hero));
  std::ranges::sort(heroes, std::greater{});
  heroes.resize(std::min(heroes.size(), static_cast<size_t>(std::max(account.heroes.deckSlots, 0))));
  int64_t percent = std::accumulate(heroes.begin(), heroes.end(), int64_t{0});

  std::map<int, int> setPieces;
  for (const Item& item : account.items.owned) {
    const auto* kind = call.tables.Get<DBItem>(item.id);
    if (!kind) continue;
    ++setPieces[kind->SetNum];
    const auto atLevel = [&](int value) { return Rules::ItemEffectValue(value, item.level); };
    percent += MedalPercent(kind->ItemSkillType, kind->ItemSkillValue, kAllEffects, atLevel);
  }
  for (const auto& [set, pieces] : setPieces) {
    const auto* row = call.tables.Get<DBSetItem>(set);
    if (!row) continue;
    const auto steps = std::ranges::count_if(row->SetItemCount, [&](int needed) { return needed <= pieces; });
    percent += MedalPercent(row->SetItemSkillType, row->SetItemValue, static_cast<size_t>(steps), std::identity{});
  }
  return percent;
}

BigInteger MedalsFor(const Call& call, const RequestRevivalT& request) {
  const std::map<int, int>& buffs = call.account.shop.buffLevels;
  const int shopLevel = buffs.contains(kMedalBuffShopRow) ? buffs.at(kMedalBuffShopRow) : 0;
  // A figure beyond what the gear can give is cut to it, not refused: the client works its figure out only now and
  // then, and one from before a sale must not stop the rebirth.
  const int gearPercent = static_cast<int>(std::min<int64_t>(request.ItemPercent, MostGearPercent(call)));
  BigInteger medals = Rules::RevivalHonor(request.Stage);
  medals += Rules::RebirthBonusMedals(medals, call.account.rebirth.level, shopLevel, gearPercent);
  if (const auto percent = RunningEvent(call, EventSubType::RevivalMedalUp)) {
    medals += Rules::RebirthEventMedals(medals, *percent);
  }
  return request.UseJewel ? medals * 2 : medals;
}

// Mirrors what the client does to its own state.
void StartNewRun(Account& account) {
  const StageState start;
  account.stage.current = start.current;
  account.stage.gold = start.gold;
  account.stage.boxStage = start.boxStage;
  account.stage.leftBoxStage = start.leftBoxStage;
  for (Hero& hero : account.heroes.owned) hero.goldLevel = 1;
  account.jobs = {};
}

void Revive(Call& call, const RequestRevivalT& request, ResponseRevivalT& answer) {
  Account& account = call.account;
  RebirthState& rebirth = account.rebirth;
  const int level = Rules::RebirthLevelAfter(rebirth.level, request.Stage);
  // The stage is the client's, but only one that it has reported: the run that it ends must have come so far.
  const bool isReached = request.Stage <= account.stage.current;
  Require(request.Stage >= Constant::ReBirthPossibleStage && isReached && level <= std::numeric_limits<int16_t>::max(),
          PacketResult::InvalidRevivalStage);
  Require(request.ItemPercent >= 0, PacketResult::UnknownError);

  answer.RemainJewel = Pay(call, MatterType::Jewel, request.UseJewel ? Rules::kDoubleRebirthJewels : 0).ToInt64();
  answer.RemainMedal = Gain(call, MatterType::Medal, MedalsFor(call, request)).ToString();

  answer.RevivalCount = ++rebirth.count;
  answer.Level = rebirth.level = level;
  answer.Attribute = rebirth.attribute = call.random.Next(Rules::kAttributeCount);
  answer.HighStage = account.stage.best = std::max(account.stage.best, request.Stage);
  rebirth.time = call.now;
  answer.RevivalTime = call.now.Ticks();
  StartNewRun(account);
  answer.AutoAlbaID = account.jobs.autoAlba;

  CountDeed(call, AchieveAction::RevivalCount);
  CountDeed(call, AchieveAction::RevivalStageLV, request.Stage);
}

// The player pays for a change, so the draw leaves the present element out.
void ChangeAttribute(Call& call, const RequestChangeAttributeT&, ResponseChangeAttributeT& answer) {
  answer.RemainJewel = Pay(call, MatterType::Jewel, Rules::kElementChangeJewels).ToInt64();
  int& attribute = call.account.rebirth.attribute;
  answer.Attribute = attribute = (attribute + call.random.Next(1, Rules::kAttributeCount)) % Rules::kAttributeCount;
}

}  // namespace

void AddRebirth(Routes& routes) {
  routes.On(Revive);
  routes.On(ChangeAttribute);
}

}  // namespace server
