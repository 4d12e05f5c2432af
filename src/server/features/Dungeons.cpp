/*
 * Lets the player enter dungeons with keys that come back over time, and pays elemental stones for
 * a clear. RefillKeys brings the keys up to date at catch-up, before a request looks at them.
 * EnterDungeon checks the day and the squad, takes a key and notes the dungeon; ClearDungeon takes
 * that note back and pays. The time of the next key has a meaning only while keys are missing, and
 * code that changes the number of keys must keep to that.
 */
#include <algorithm>

#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/Rules.h"
#include "data/StageRecords.h"
#include "protocol/Modes_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kKeySlotPrice = 100;
constexpr int kMaterialBuff = 13;
constexpr int kPercentPerBuffLevel = 5;

void RefillKeys(Call& call) {
  DungeonState& state = call.account.dungeon;
  // One key is given for each interval that has passed. Counting on from the last due time, and
  // not from now, keeps the part already waited: if a key was due two and a half intervals ago,
  // three are given and the next is half an interval away. Once the keys are full, the time is
  // left as it is.
  for (; state.keys < state.maxKeys && state.nextKeyTime <= call.now; ++state.keys) {
    state.nextKeyTime = state.nextKeyTime.AddSeconds(Constant::DungeonKeyTimeSec);
  }
}

const DBDungeonList* GroupOf(const Call& call, int dungeon) {
  for (const DBDungeonList& group : call.tables.GetAll<DBDungeonList>()) {
    if (std::ranges::count(group.DungeonListIndex, dungeon) > 0) return &group;
  }
  return nullptr;
}

bool IsOpenToday(const Call& call, const DBDungeonList& group) {
  const Weekday weekday = call.now.DayOfWeek();
  // Sunday needs a case of its own, while the other weekdays have the same number in both enums.
  const DayType today = weekday == Weekday::Sunday ? DayType::Sun : static_cast<DayType>(weekday);
  // A running event of this type opens the group on any day.
  return std::ranges::count(group.PossibleDay, today) > 0 || RunningEvent(call, EventSubType::DungeonAllOpen);
}

bool DeckReaches(Account& account, int medalLevel) {
  // One hero with the medal level is enough. Uids in the squad without a matching hero are passed
  // over.
  return std::ranges::any_of(account.heroes.squads.at(account.heroes.currentSquad), [&](int uid) {
    const Hero* hero = FindHero(account, uid);
    return hero && hero->medalLevel >= medalLevel;
  });
}

// Losses are never reported, so an entry replaces the run that was open.
void EnterDungeon(Call& call, const RequestEnterDungeonT& request, ResponseEnterDungeonT& answer) {
  const DBDungeon& dungeon = Found(call.tables.Get<DBDungeon>(request.StageIndex), PacketResult::InvalidDungeon);
  const DBDungeonList& group = Found(GroupOf(call, dungeon.Index), PacketResult::InvalidDungeon);
  Require(IsOpenToday(call, group), PacketResult::CannotEnter_Time);
  // The first dungeon of a group is open to any squad; the others need a hero whose medal level is
  // at least BossLevel.
  Require(dungeon.Index == group.DungeonListIndex.front() || DeckReaches(call.account, dungeon.BossLevel),
          PacketResult::CannotEnter_Hero);

  DungeonState& state = call.account.dungeon;
  Require(state.keys > 0, PacketResult::CannotEnter_Ticket);
  // The countdown starts only when a full set is broken into, so this must come before the key is
  // taken. At 4 of 5 it is already running and must not be pushed back.
  if (state.keys >= state.maxKeys) state.nextKeyTime = call.now.AddSeconds(Constant::DungeonKeyTimeSec);
  --state.keys;
  state.entered = dungeon.Index;
  CountDeed(call, AchieveAction::EnterDungeon);

  answer.StageIndex = request.StageIndex;
  answer.DungeonTickets = state.keys;
  answer.DungeonTicketTime = state.nextKeyTime.Ticks();
}

BigInteger StonesFor(Call& call, const DBDungeon& dungeon) {
  const auto& buffs = call.account.shop.buffLevels;
  const int buffPercent = buffs.contains(kMaterialBuff) ? buffs.at(kMaterialBuff) * kPercentPerBuffLevel : 0;
  const int64_t eventPercent = RunningEvent(call, EventSubType::DungeonRewardUp).value_or(0);
  const BigInteger& base = dungeon.RewordItems;
  // Both bonuses are taken from the base and do not multiply each other: a base of 1000 with a
  // buff of level 2 and an event of 50 percent gives 1000 + 100 + 500 = 1600.
  return base + base * buffPercent / 100 + base * eventPercent / 100;
}

void ClearDungeon(Call& call, const RequestClearDungeonT& request, ResponseClearDungeonT& answer) {
  const DBDungeon& dungeon = Found(call.tables.Get<DBDungeon>(request.StageIndex), PacketResult::InvalidDungeon);
  // The note is taken out as it is compared, so one entry pays at most once.
  Require(std::exchange(call.account.dungeon.entered, 0) == dungeon.Index, PacketResult::InvalidDungeon);
  answer.StageIndex = request.StageIndex;
  answer.RemainMoney = Gain(call, Rules::MatterOfElement(dungeon.RewordElemental), StonesFor(call, dungeon)).ToInt64();
}

void BuyKeySlot(Call& call, const RequestBuyMaxDungeonTicketT&, ResponseBuyMaxDungeonTicketT& answer) {
  DungeonState& state = call.account.dungeon;
  // The limit is tested before Pay, so a refused purchase costs nothing.
  Require(state.maxKeys < Constant::MaxDungeonKey, PacketResult::CannotBuyMaxDungeonTickets);
  answer.RemainJewel = Pay(call, MatterType::Jewel, kKeySlotPrice).ToInt();
  // No countdown runs while the keys are full, so the client fills the new slot at once.
  if (state.keys >= state.maxKeys) ++state.keys;
  // The slot is added after the test above, which has to see the old maximum: 5 of 5 becomes 6 of
  // 6, while 3 of 5 becomes 3 of 6 and its countdown runs on.
  answer.MaxDungeonTickets = ++state.maxKeys;
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const DungeonState& dungeon = call.account.dungeon;
  snapshot.DungeonTickets = dungeon.keys;
  snapshot.MaxDungeonTickets = dungeon.maxKeys;
  snapshot.DungeonTicketTime = dungeon.nextKeyTime.Ticks();
}

}  // namespace

void AddDungeons(Routes& routes) {
  routes.onCatchUp.push_back(RefillKeys);
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(EnterDungeon);
  routes.On(ClearDungeon);
  routes.On(BuyKeySlot);
}

}  // namespace server
