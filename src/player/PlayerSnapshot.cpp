// Takes over the server's view of the player. Entries that name no record or no slot are skipped.
#include <algorithm>
#include <set>

#include "base/Numbers.h"
#include "core/Constant.h"
#include "core/Debug.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "data/ProgressRecords.h"
#include "data/Rules.h"
#include "data/ShopRecords.h"
#include "engine/platform/Settings.h"
#include "net/NetworkManager.h"
#include "player/AchieveCellData.h"
#include "player/AdventureManager.h"
#include "player/DailyAchevementCellData.h"
#include "player/ItemCellData.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "protocol/Account_generated.h"
#include "protocol/Read.h"
#include "protocol/Snapshot_generated.h"
#include "tutorial/TutorialMgr.h"

namespace {

using NetCommon::AchieveState;
using NetCommon::OrEmpty;
using Snapshot = NetCommon::ResponseUserInfo;

// Finds a table record by the ID the server sent. An unknown ID is logged with its kind and gives
// null, which the callers take as a sign to skip the entry.
template <class Record>
const Record* Lookup(int id, std::string_view kind) {
  const Record* record = DBMgr::Inst().Get<Record>(id);
  if (!record) Debug::LogError(Format("The user data names the unknown {0} {1}", kind, id));
  return record;
}

// Nothing for an amount left out, which keeps the balance as it was, as every answer does.
std::optional<BigInteger> Amount(const flatbuffers::String* decimal) {
  return Util::TryParseBigInteger(OrEmpty(decimal), 10);
}

// The end of a wait that began at `ticks`, or now when it is over.
DateTime EndOfWait(const PlayerMgr& player, int64_t ticks, int seconds) {
  // A wait of 3600 seconds begun at 10:00 ends at 11:00 when it is 10:30 now, but gives 12:00 when
  // it is 12:00 now. The result never lies before GameTime, so the time left can't be negative.
  return std::max(DateTime(ticks).AddSeconds(seconds), player.GameTime);
}

void ReadShop(PlayerMgr& player, const Snapshot& info) {
  player.Mileage = info.Miles();
  player.BravePoint = info.CouragePoint();
  player.DailyGachaTime = DateTime(info.DailyGachaTime());
  player.DailyGachaInit();

  player.ShopEventList.clear();
  for (const auto* offer : OrEmpty(info.LimitShop())) {
    player.ShopEventList.push_back({offer->ShopID(), offer->EndDate(), offer->Buy()});
  }

  player.Dict_ItemShopCount.clear();
  // Each shop row starts at zero, because rows that the answer leaves out must not keep a count
  // from an earlier snapshot.
  for (const DBShop& row : DBMgr::Inst().GetAll<DBShop>()) player.Dict_ItemShopCount[row.Index] = 0;
  for (const auto* bought : OrEmpty(info.CountInCashShop()))
    player.Dict_ItemShopCount[bought->ShopID()] = bought->Count();

  // Back to the starting levels before the server's list is applied, so that a buff missing from
  // it doesn't keep its old level. The offline run starts at 1, the other three at 0.
  player.IncreaseMedal(0);
  player.IncreaseMoveSpeed(0);
  player.IncreaseMaterial(0);
  player.IncreaseOfflineRun(1);
  for (const auto* buff : OrEmpty(info.BuffInfo())) player.SetBuffLevel(buff->BuffID(), buff->Level());
}

void ReadChallenge(PlayerMgr& player, const Snapshot& info) {
  const auto& challenge = OrEmpty(info.ChallengeDungeon());
  player.ChallengeSetNum = challenge.Id();
  player.Challenge_EndHour = DateTime(info.CalcTime());

  auto& stars = player.ChallengeStageData;
  stars.fill(0);
  for (const auto* stage : OrEmpty(challenge.ArrayStage())) {
    // Stage IDs count from 1 and the array from 0. Subtracting 1LL widens the ID first, so that
    // even the lowest int can't overflow before the range check.
    if (HasIndex(stars, stage->StageId() - 1LL)) stars[stage->StageId() - 1] = stage->Star();
  }
  // The first stage without stars is the one to play: stars of 3, 2, 0, 0 give index 2 and so
  // challenge 3. When no stage is left at zero, NowChallengeIndex keeps its value.
  const auto uncleared = std::ranges::find(stars, 0);
  if (uncleared != stars.end()) player.NowChallengeIndex = static_cast<int>(uncleared - stars.begin()) + 1;
}

void ReadTickets(PlayerMgr& player, const Snapshot& info) {
  player.EvolveTicket = info.TransTicket();
  player.HeroTransTicket = info.TransTicket2();
  player.MaxDungeonKey = info.MaxDungeonTickets();
  player.DungeonKey(info.DungeonTickets());
  // With zero seconds added, the server's time is taken as the end of the wait itself, not as its
  // beginning.
  player.DungeonKeyTime(EndOfWait(player, info.DungeonTicketTime(), 0));

  for (const auto* own : OrEmpty(info.Own())) {
    // With the tickets at their maximum there is nothing to wait for, so the time is now; below it
    // the server's time counts. The lambda reads `own` by reference and is used only within the
    // same pass of the loop.
    const auto fullAt = [&](int most) { return own->Count() >= most ? player.GameTime : DateTime(own->MaxTime()); };
    const auto type = static_cast<NetCommon::OwnType>(own->ID());
    if (type == NetCommon::OwnType::Pvp) {
      player.PVP_Ticket = own->Count();
      player.PVP_Ticket_MaxTime = fullAt(Constant::MaxPVPTicket);
    } else if (type == NetCommon::OwnType::ChallengeDungeon) {
      player.Challenge_Ticket = own->Count();
      player.Challenge_Ticket_MaxTime = fullAt(Constant::MaxChallengeTicket);
    }
  }
}

void ReadRewards(PlayerMgr& player, const Snapshot& info) {
  player.FBInviteCount = info.FBInviteCount();
  player.CrashCar_CoolTime = DateTime(info.MiniGame3RewardTime()).AddSeconds(Constant::CrashCarCoolTime);
  player.RSP_CoolTime = DateTime(info.MiniGame4RewardTime()).AddSeconds(Constant::RSPCoolTime);
  // Must follow the two cool times, which it compares with GameTime to decide whether each mini
  // game is still closed.
  player.InitMiniGame();
  player.AttendUpdateTime(info.AttendUpdateTime());
  player.AttendExID = OrEmpty(info.AttendEx()).Id();
  player.AttendExDayCnt = OrEmpty(info.AttendEx()).Count();
}

void ReadHeroes(PlayerMgr& player, const Snapshot& info) {
  player.SlotDeckCount = info.HeroSlotAmount();
  player.SlotTeamCount = info.HeroWaitSlotAmount();
  player.HeroSquadarr = {};
  player.HeroTeamTotal.clear();

  const auto& heroes = OrEmpty(info.HeroInfo());
  // Two passes: first each owned hero goes to SetHeroTeam, then the squads name their members by
  // UID only, and the rest of the data is looked up in the same hero list.
  for (const auto* hero : heroes) {
    player.SetHeroTeam(hero->HeroUID(), hero->HeroID(), hero->GoldEnchant(), hero->MedalEnchant(), hero->Percent());
  }
  int squadnum = 0;
  for (const auto* squad : OrEmpty(info.HeroSquad())) {
    for (int uid : OrEmpty(squad->UsingHeroUID())) {
      for (const auto* hero : heroes) {
        // A UID that matches no hero in the answer passes through the loop without effect.
        if (hero->HeroUID() != uid) continue;
        player.SetHero(uid, hero->HeroID(), hero->GoldEnchant(), hero->MedalEnchant(), hero->Percent(), squadnum);
      }
    }
    // Counts squads without usable members too, so that the number stays equal to the squad's
    // place in the answer.
    ++squadnum;
  }
  // A squad number of kSquadCount or more would point past the squads, so the first one is
  // selected instead.
  player.SelectSquad(info.CurrentSquad() < PlayerMgr::kSquadCount ? info.CurrentSquad() : 0);
}

void ReadItems(PlayerMgr& player, const Snapshot& info) {
  player.InitItem();
  player.Max_Inventory_Slot = info.ItemSlotAmount();
  player.Max_Storage_Slot = info.ItemWaitSlotAmount();

  const auto& items = OrEmpty(info.ItemInfo());
  // Each item is entered in the storage first, including those in a loadout; the loop over the
  // decks then enters the used ones in the inventory with their deck's number.
  for (const auto* item : items) player.SetItem(eItemListType::Storage, item->ItemUID(), item->ItemID(), item->Level());
  int squadnum = 0;
  for (const auto* deck : OrEmpty(info.ItemDeck())) {
    for (int uid : OrEmpty(deck->UsingItemUID())) {
      for (const auto* item : items) {
        if (item->ItemUID() != uid) continue;
        player.SetItem(eItemListType::Inventory, uid, item->ItemID(), item->Level(), squadnum);
      }
    }
    ++squadnum;
  }
  player.SelectItemSquad(info.CurrentItemDeck() < PlayerMgr::kSquadCount ? info.CurrentItemDeck() : 0);
}

void ReadMarkets(PlayerMgr& player, const Snapshot& info) {
  player.SoldierChangeTime(EndOfWait(player, info.HeroShakeTime(), Constant::SoldierChangeTimeSec));
  player.SoldierBuy.clear();
  const auto& heroes = OrEmpty(info.MarketHeroID());
  // The second argument is true only for the last row: with four heroes, rows 0 to 2 pass false
  // and row 3 passes true. An empty list makes no call at all.
  for (int row = 0; row < Count(heroes); ++row) player.SoldierBuyListChange(heroes[row], row == Count(heroes) - 1, row);

  player.ItemChangeTime = EndOfWait(player, info.ArtifactShakeTime(), Constant::ItemChangeTimeSec);
  player.List_ItemShop.clear();
  const auto& items = OrEmpty(info.ArtifactMarketItemID());
  for (int row = 0; row < Count(items); ++row) {
    // The index is the row in the server's list, not the place in List_ItemShop, so offers after a
    // skipped one still carry the server's number.
    if (const ItemPtr offer = player.SetItem(eItemListType::Shop, 0, items[row], 0)) offer->Index = row;
  }
}

void ReadMagic(PlayerMgr& player, const Snapshot& info) {
  player.InitMagic();
  player.MagicSlotAmount = Constant::MagicTopSlotCnt;
  // Fills each slot with a new record first, so that magic the player doesn't own also has its
  // table row and a level of 1. Table IDs are one above the position.
  for (int position = 0; position < Count(player.Magic); ++position) {
    auto& magic = player.Magic[position] = std::make_shared<MagicCellData>();
    magic->Index = position;
    magic->db = DBMgr::Inst().Get<DBMagic>(position + 1);
    magic->Level = 1;
  }
  for (const auto* owned : OrEmpty(info.MagicInfo())) {
    if (!HasIndex(player.Magic, owned->MagicID() - 1LL)) continue;
    const int position = owned->MagicID() - 1;
    player.Magic[position]->isHaveMagic = true;
    player.Magic[position]->Level = owned->Level();
    const auto equip = [&](auto& slots, int slot) {
      // Slots count from 1, so a slot of 0 becomes -1, which is no index, and nothing is equipped.
      // Magic 5 in attack slot 2 stores position 4 in Magic_TopSlot_AtkIndex[1].
      if (HasIndex(slots, slot - 1)) slots[slot - 1] = position;
    };
    equip(player.Magic_TopSlot_AtkIndex, owned->Equip());
    equip(player.Magic_TopSlot_DefIndex, owned->DefEquip());
  }
}

void ReadDailyQuest(PlayerMgr& player, const NetCommon::Data_Achieve& entry) {
  // Left out before the lookup, which would log an error if the table had no such record.
  if (entry.AchieveID() == kUnlistedDailyQuestId) return;
  const auto* db = Lookup<DBDailyAchevement>(entry.AchieveID(), "daily quest");
  if (!db) return;
  DailyAchevementCellData& quest = *player.DailyAchievement.emplace_back(std::make_shared<DailyAchevementCellData>());
  quest.Index = db->Index;
  quest.DB = db;
  quest.Condition = entry.Score();
  quest.Reward = entry.State() == AchieveState::Rewarded;
  // A rewarded quest counts as done too, so Reward never stands without Success.
  quest.Success = quest.Reward || entry.State() == AchieveState::Done;
}

// A chain stands at its lowest step that is not rewarded yet, or at its last one once that is rewarded.
void ReadAchieveStep(PlayerMgr& player, const NetCommon::Data_Achieve& entry, std::set<AchieveType>& placedChains) {
  const auto* step = Lookup<DBAchieve>(entry.AchieveID(), "achievement");
  // Checked before Achieve is indexed below, so that a type without a chain is skipped.
  if (!step || !player.Achieve.contains(step->AchieveEnum)) return;
  const AchieveType type = step->AchieveEnum;
  AchieveCellData& chain = *player.ArrAchieve[static_cast<size_t>(type)];
  // Recorded for each known step, even one that returns below without moving the chain.
  player.AchieveScore(type, entry.Score());

  if (entry.State() == AchieveState::Rewarded) {
    // Compares addresses, which works because both sides point to records of the same table.
    // Rewarded steps before the last are passed over, as a later entry shows where the chain
    // stands.
    if (step != player.Achieve[type].back()) return;
    chain.IsLastAchieve = true;
  } else {
    // The entries may come in any order. If step 12 comes before 11, the lower 11 replaces it; if
    // 11 came first, 12 is dropped here. The set is needed because a chain not yet placed may hold
    // an ID that didn't come from this answer.
    if (entry.State() > AchieveState::Rewarded || (placedChains.contains(type) && chain.ID < step->Index)) return;
    placedChains.insert(type);
  }
  chain.SetStep(*step);
  chain.AchieveState = entry.State();
  chain.AchieveScore = entry.Score();
}

void ReadAchievements(PlayerMgr& player, const Snapshot& info) {
  player.AchieveInit();
  player.DailyAchievement.clear();
  std::set<AchieveType> placedChains;
  for (const auto* entry : OrEmpty(info.Achieves())) {
    // Daily quests and achievements arrive in one list and are told apart by ID alone: up to
    // kLastDailyQuestId an entry is a daily quest, above it an achievement.
    if (entry->AchieveID() <= kLastDailyQuestId) {
      ReadDailyQuest(player, *entry);
    } else {
      ReadAchieveStep(player, *entry, placedChains);
    }
    player.CheckAchieveNewIcon();
  }
}

void ReadJobs(PlayerMgr& player, const Snapshot& info) {
  player.AutoQuestIndex(info.AutoAlba());
  player.OpenQuestIndex(-1);
  player.Quest.clear();
  for (const auto* entry : OrEmpty(info.Alba())) {
    // No more jobs are added than the table has rows, however long the server's list is.
    if (Count(player.Quest) == DBMgr::Inst().GetAll<DBQuest>().Count()) break;
    const auto* db = Lookup<DBQuest>(entry->ID(), "job");
    if (!db) continue;
    QuestCellData& job = player.AddJob(*db, entry->Level());
    // Starts from the -1 set above and is overwritten by each job in use, so it ends at the last
    // of them in the server's order.
    if (job.Use) player.OpenQuestIndex(job.Index);
    const int64_t secondsLeft = player.LoadQuestSeconds(job.Index, job);
    // A full duration left means that the job isn't running. With a duration of 60 seconds, 60
    // left skips the job, while 25 left sets its end 25 seconds from now and marks it as clicked.
    if (secondsLeft == job.CalcEndTime()) continue;
    job.EndTimeTick = player.GameTime.AddSeconds(static_cast<double>(secondsLeft)).Ticks();
    job.Click = true;
  }
}

void ReadAdventure(const PlayerMgr& player, const Snapshot& info) {
  AdventureManager& adventure = AdventureManager::Inst();
  adventure.Adventure_Booster_Cnt = info.AdvBooster();
  adventure.Adventure_State = static_cast<AdventureState>(info.AdvState());
  adventure.Adventure_EndTime = DateTime(info.AdvEndTime());

  adventure.ListAdventureHero.clear();
  for (int uid : OrEmpty(info.AdvHeroes())) {
    // Heroes are found among the player's own records, so ReadHeroes must have run before. The
    // list shares these records, and an unknown UID is left out.
    if (HeroPtr hero = player.GetHeroCellDataByUID(uid)) adventure.ListAdventureHero.push_back(hero);
  }
  adventure.ListFatigueHero.clear();
  for (const auto* hero : OrEmpty(info.AdvFatigueHeroList())) {
    adventure.ListFatigueHero.push_back({hero->HeroUID(), hero->EndTimeTick()});
  }
  adventure.ListAdventureEvent.clear();
  for (const auto* event : OrEmpty(info.AdvEventList())) {
    adventure.ListAdventureEvent.push_back(AdventureEvent::From(*event));
  }
}

}  // namespace

void PlayerMgr::PlayerServerUserDataSetting(const NetCommon::Data_UserBaseInfo* userdata) {
  const auto& profile = OrEmpty(userdata);
  const auto& money = OrEmpty(profile.Money());

  // After a reconnection the running game is ahead of the server in these two.
  if (!NetworkManager::Inst().IsReconnectIng) {
    if (const auto gold = Amount(money.Gold())) Gold(*gold);
    Stage(profile.Stage());
  }
  StageMedalReword = profile.StageMedal();
  // Uses m_Stage and not the profile's stage, because after a reconnection the two may differ.
  // BoxStage ignores a value that isn't higher than the present one.
  BoxStage(m_Stage);
  Nickname(OrEmpty(profile.Nick()));
  GameID(profile.GameID());

  Dia(money.Jewel());
  if (const auto medals = Amount(money.Medal())) Medal(*medals);
  Brave = money.Courage();
  Land(money.Earth());
  Water(money.Water());
  Fire(money.Fire());
  Wind(money.Wind());
  Nature(money.Nature());

  RebirthLevel(profile.Level());
  RebirthCount(profile.RevivalCount());
  MaxRebirthStage(profile.HighStage());
  HeroTransCnt = engine::Secure().Int("HeroTransCount");
  const std::string medalsGained = engine::Secure().Text("RebirthTotalMedalCount");
  // The total is kept on the device and isn't part of the answer. Text that is no number becomes
  // "0", so that ReBirth has a number to add to.
  RebirthTotalMedalCount(Util::TryParseBigInteger(medalsGained) ? medalsGained : "0");
}

void PlayerMgr::PlayerServerDataSetting(const NetCommon::ResponseUserInfo& info) {
  RebirthElemental = Rules::ElementOfAttribute(info.Attribute());
  TutorialMgr::Inst().Tutorial_Reward_Check = info.TutorialDone();
  // The shop comes first: its buffs shorten the jobs.
  ReadShop(*this, info);
  ReadChallenge(*this, info);
  ReadTickets(*this, info);
  ReadRewards(*this, info);
  // Must come before ReadAdventure, which looks up its heroes by UID.
  ReadHeroes(*this, info);
  ReadItems(*this, info);
  ReadMarkets(*this, info);
  ReadMagic(*this, info);
  ReadAchievements(*this, info);
  ReadJobs(*this, info);
  ReadAdventure(*this, info);
  NetworkManager::Inst().RequestCollection();
}
