// Each number of a stored account, set to the least and the most that its type holds, and then a round of play: the
// account is refused as unusable, or every request is handled without a fault, which the sanitizers would end the
// program for. The numbers are found by walking the stored text, so a new field is covered as soon as it is stored.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <limits>

#include "base/Format.h"
#include "base/Text.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "data/ProgressRecords.h"
#include "data/ShopRecords.h"
#include "data/ShopRules.h"
#include "data/StageRecords.h"
#include "protocol/Duel_generated.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Items_generated.h"
#include "protocol/Modes_generated.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Shop_generated.h"
#include "protocol/Stage_generated.h"
#include "server/Routes.h"
#include "support/ServerTest.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define VEDAN_SANITIZED
#endif
#endif

namespace server {
namespace {

using nlohmann::json;

// A sanitizer ends the program at once, so the case at hand is named from its last words.
std::string caseAtHand;

#ifdef VEDAN_SANITIZED
// The server's complaints about the refused accounts are captured, and with them the sanitizer's last words.
void NameCaseAtHand() {
  // The capture is read here because the program ends after this callback, and the text held back
  // would be lost with it.
  std::printf("%s\nwhile playing an account whose %s\n", testing::internal::GetCapturedStderr().c_str(),
              caseAtHand.c_str());
  // Output still in the buffer may not be written when a sanitizer ends the program.
  std::fflush(stdout);
}
#endif

// One way to spoil the stored text: a number, or the key of an int-keyed map, becomes another.
struct Extreme {
  // Leads from the root of the whole account and not from its section, as in /wallet/jewels.
  json::json_pointer where;
  // When true, the last part of the path is the key to be renamed. Otherwise the value at the path
  // is replaced.
  bool isKey = false;
  int64_t value = 0;

  // Reads, for instance, "/shop/buffLevels/13 (a key) is 0".
  std::string Name() const { return Format("{0}{1} is {2}", where.to_string(), isKey ? " (a key)" : "", value); }

  // Works on its own copy, so the caller can spoil the same sound text again for the next case.
  json Apply(json stored) const {
    if (!isKey) {
      stored[where] = value;
      return stored;
    }
    json& map = stored[where.parent_pointer()];
    // The entry is taken out and its old key erased before the new key is written. The other way
    // round, a key renamed to itself would be erased with its entry. If the new key is already in
    // the map, its entry gives way to this one.
    json entry = std::move(map[where.back()]);
    map.erase(where.back());
    map[ToText(value)] = std::move(entry);
    return stored;
  }
};

// Tells a map from a record with named fields: {"1": 10, "2": 5} is a map, {"day": 3} is not. An
// empty object counts as no map, though all_of alone would accept it.
bool IsIntKeyed(const json& object) {
  return !object.empty() &&
         std::ranges::all_of(object.items(), [](const auto& entry) { return Text::ParseInt(entry.key()).has_value(); });
}

// Walks down the text and notes the path of each number it meets, leaving the value for ExtremesOf
// to fill in. Only whole numbers count: fractions, texts and booleans are passed over.
void FindNumbers(const json& stored, const json::json_pointer& where, std::vector<Extreme>& found) {
  if (stored.is_number_integer()) found.push_back({.where = where});
  // The entries of a list are alike, so the first and the last stand for all.
  for (size_t i = 0; stored.is_array() && i < stored.size(); ++i) {
    // In [[1, 2, 6], [4, 1], [8]] this visits 1, 6 and 8. A list with a single entry is visited
    // once, as its first is also its last.
    if (i == 0 || i + 1 == stored.size()) FindNumbers(stored[i], where / i, found);
  }
  if (stored.is_object()) {
    const bool isMap = IsIntKeyed(stored);
    for (const auto& [key, entry] : stored.items()) {
      // An entry of a map can be spoilt in two ways: {"1": 10} gives one case for the key 1 and
      // another for the value 10.
      if (isMap) found.push_back({.where = where / key, .isKey = true});
      FindNumbers(entry, where / key, found);
    }
  }
}

// Tries the text on a fresh account, so that nothing from an earlier try remains. A
// std::runtime_error from the merge means that the number does not fit; an exception of another
// kind passes through and fails the test.
bool Fits(const json& stored) {
  try {
    Account().MergeJson(stored.dump());
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// The least and the most of each number's type: the widest that the stored field takes.
std::vector<Extreme> ExtremesOf(const json& stored, const std::string& section) {
  using std::numeric_limits;
  // The order matters, because the first candidate that fits is taken: widest first, or a 64-bit
  // field would be tried with 255 only. A 32-bit signed field refuses the first and keeps
  // 2147483647.
  constexpr int64_t kMosts[] = {numeric_limits<int64_t>::max(), numeric_limits<int32_t>::max(),
                                numeric_limits<int16_t>::max(), numeric_limits<uint8_t>::max()};
  // An unsigned field refuses the three negative numbers and ends at 0.
  constexpr int64_t kLeasts[] = {numeric_limits<int64_t>::min(), numeric_limits<int32_t>::min(),
                                 numeric_limits<int16_t>::min(), 0};
  std::vector<Extreme> numbers;
  // The section must be in the text, since reading a key that a const json lacks is undefined. The
  // path begins with the section's name because Apply and Fits work on the whole account.
  FindNumbers(stored[section], json::json_pointer("/" + section), numbers);
  std::vector<Extreme> extremes;
  for (const Extreme& number : numbers) {
    // Gives at most two cases for a number, one from each list. The break leaves only the inner
    // loop, so the search for the least still follows that for the most.
    for (const auto& candidates : {std::span(kMosts), std::span(kLeasts)}) {
      for (const int64_t value : candidates) {
        Extreme extreme = number;
        extreme.value = value;
        if (!Fits(extreme.Apply(stored))) continue;
        extremes.push_back(extreme);
        break;
      }
    }
  }
  return extremes;
}

PacketResult ResultOf(const Packet& reply) {
  // Every answer begins with its result.
  return flatbuffers::GetRoot<NotifyErrorMsg>(reply.Message.data())->Result();
}

// A rebirth's worth of play on an account that has some of everything.
class StoredExtremes : public ServerTest, public testing::WithParamInterface<std::string> {
 protected:
  // One step of the round. The name serves the failure messages and the list of expected refusals,
  // and send leaves the answers in replies, where PlayAll looks for them.
  struct Play {
    std::string name;
    std::function<void()> send;
  };

  // The duel request comes first so that the account has a season from which Furnish can count
  // back. The base is read only after the edit, and becomes the sound account that the cases are
  // made from.
  StoredExtremes() {
    Send(RequestPvpInfoT{});
    const int season = Stored().duel.season;
    const DateTime now = game.Now();
    Edit([&](Account& account) { Furnish(account, season, now); });
    base = Stored();
    ListPlays();
  }

  void Furnish(Account& account, int season, DateTime now) const {
    // Merged before the assignments below, which add what hangs on the clock or the tables and
    // cannot stand in a fixed text. The ids in here agree with those that the plays ask for, and
    // lastUid lies above them all, so ids handed out later do not collide.
    account.MergeJson(R"({
      "lastUid": 100,
      "profile": {"tutorial": 5, "bankedAbsence": 36000000000, "usedCoupons": [1], "invites": 2},
      "wallet": {"jewels": 100000000, "medals": 100000000000, "courage": 100000000, "water": 100000000,
                 "wind": 100000000, "earth": 100000000, "fire": 100000000, "nature": 100000000,
                 "evolveTickets": 20, "transcendTickets": 20, "miles": 10000, "couragePoints": 250},
      "stage": {"gold": 1000, "current": 1200, "best": 1300, "medalFlags": 1, "boxStage": 1100},
      "heroes": {
        "owned": [{"uid": 1, "id": 103, "goldLevel": 40, "medalLevel": 2}, {"uid": 2, "id": 146, "medalLevel": 50},
                  {"uid": 3, "id": 103, "medalLevel": 1}, {"uid": 4, "id": 103, "medalLevel": 1},
                  {"uid": 5, "id": 103, "medalLevel": 1}, {"uid": 6, "id": 146, "percent": 150},
                  {"uid": 7, "id": 35}, {"uid": 8, "id": 8}],
        "squads": [[1, 2, 6], [4, 1], [8]], "waitSlots": 30},
      "items": {"owned": [{"uid": 50, "id": 15, "level": 20}, {"uid": 52, "id": 17, "level": 22},
                          {"uid": 51, "id": 16, "level": 3}],
                "loadouts": [[50, 52], [51], [50]], "offers": [4, 0, 42], "collection": [15, 16, 17]},
      "magic": {"owned": [{"id": 1, "level": 2, "attackSlot": 1}, {"id": 2, "level": 1, "defenceSlot": 1}]},
      "jobs": {"levels": {"1": 10, "2": 5}, "autoAlba": 2},
      "rebirth": {"count": 3, "level": 12, "attribute": 1},
      "shop": {"buffLevels": {"1": 3, "13": 2, "14": 1}, "purchases": {"2": 1}, "unsettledJewels": 30},
      "rewards": {"achievements": {"scores": {"1": 5, "3": 2}, "rewarded": [1]},
                  "dailyQuests": {"scores": {"1": 2}, "rewarded": [3]},
                  "minigames": {"handGameResults": [1, 1, 2]}},
      "dungeon": {"keys": 2},
      "challenge": {"set": 1, "stars": [2, 1], "tickets": {"count": 3}, "started": 1},
      "duel": {"tickets": {"count": 3}, "score": 500, "attacks": {"fought": 10, "won": 6},
               "defences": {"fought": 10, "won": 5}, "opponent": 1000000003},
      "adventure": {"party": [3, 4], "boosters": 2}
    })");
    account.profile.awaySince = now.AddHours(-1);
    // The same three letters that the play "open mail" asks for.
    account.rewards.mail = {{90, 1, MatterType::Jewel, 10, now.AddDays(3)},
                            {92, 1, MatterType::Hero, 103, now.AddDays(3)},
                            {93, 1, MatterType::Item_Artifact, 18, now.AddDays(3)}};
    account.rewards.attendance = {.day = 3, .date = now.Date().AddDays(-1)};
    account.rewards.dailyQuests.date = now.Date();
    account.dungeon.nextKeyTime = now.AddMinutes(5);
    // The account begins inside the dungeon, which is why the plays clear it before they enter it
    // again.
    account.dungeon.entered = FirstDungeon();
    account.challenge.endTime = now.Date().AddDays(6);
    // One season behind, so the duel plays come upon a season that has ended.
    account.duel.season = season - 1;
    account.duel.records = {{1'000'000'001, DuelOutcome::DefenceWon, now, 3, 5},
                            {1'000'000'002, DuelOutcome::DefenceLost, now, -2, 0}};
    // Already over, so the prize can be claimed before a new adventure is asked for.
    account.adventure.endTime = now.AddMinutes(-1);
    account.adventure.steps = {{AdventureEventType::FightDefeat},
                               {AdventureEventType::Discover, MatterType::Water, 40},
                               {AdventureEventType::FightWin, MatterType::Coin, 1000},
                               {AdventureEventType::FightWin, MatterType::Hero_MedalReinforce, 1}};
    account.adventure.restingUntil = {{7, now.AddHours(1)}};
    account.rebirth.time = now.AddDays(-1);
    // A day back, so that the free shakes of both markets and the free draw are due again.
    account.heroes.shakeTime = account.items.shakeTime = account.shop.freeGachaTime = now.AddDays(-1);
  }

  // Used for the account as well as for the requests, so both speak of the same dungeon. The table
  // and the list in its first row must not be empty.
  int FirstDungeon() const { return game.Tables().GetAll<DBDungeonList>().begin()->DungeonListIndex.front(); }

  // Puts one request at the end of the round and notes its packet id, so that AddBareRequests does
  // not send it empty as well. The request is captured by value, because the play runs long after
  // the caller's temporary is gone.
  template <class Request>
  void Add(std::string name, Request request) {
    played.insert(kPacketId<typename Request::TableType>);
    plays.push_back({std::move(name), [this, request] { Send(request); }});
  }

  // The order is part of the test, for the plays share one account and each finds what the earlier
  // ones left. A play moved elsewhere may be refused, and then its arithmetic is no longer tried.
  void ListPlays() {
    // Before the snapshot, which settles the jewels spent.
    Add("spend jewels", RequestSpendJewelT{.SpendType = 4, .UpdateGold = "2000"});
    Add("snapshot", RequestUserInfoT{});
    // Goes through LogIn and not through Add, so its id is not noted; AddBareRequests therefore
    // leaves the login out by name.
    plays.push_back({"login", [this] { LogIn(LoginType::General, guestId); }});
    Add("resume", RequestServerTimeT{.Flag = 1});
    Add("pause", RequestPauesT{});
    Add("entry", RequestServerTimeT{.Flag = 0});
    Add("mail", RequestPostListT{});
    Add("open mail", RequestOpenPostT{.PostPK = {90, 92, 93}});
    Add("collection", RequestCollectionT{});
    AddHeroPlays();
    AddItemPlays();
    Add("buy magic", RequestBuyMagicT{.MagicID = 3});
    Add("raise magic", RequestReinforceMagicT{.MagicID = 1});
    Add("magic slot", RequestBuyMagicSlotT{});
    Add("equip magic", RequestEquipMagicT{.Type = 1, .MagicID = 2, .SlotNum = 2});
    Add("unequip magic", RequestUnequipMagicT{.Type = 1, .MagicID = 1});
    Add("job level", RequestAlbaLvUpdateT{.Id = 1, .Level = 11});
    Add("automate job", RequestAutoAlbaT{.Id = 3, .Type = MatterType::Jewel});
    AddShopPlays();
    for (const auto& quest : game.Tables().GetAll<DBDailyAchevement>()) {
      if (quest.Index <= 2) Add("daily quest", RequestAchieveRewardT{.AchieveID = quest.Index});
    }
    Add("achievement", RequestAchieveRewardT{.AchieveID = game.Tables().GetAll<DBAchieve>().begin()->Index});
    Add("hand game", RequestMiniGame4T{});
    Add("hand game prize", RequestRewardMiniGameT{.MiniGameIndex = 4});
    Add("crash car prize", RequestRewardMiniGameT{.MiniGameIndex = 3, .Grade = 1});
    Add("duel ticket", RequestOwnBuyT{.ID = static_cast<uint8_t>(OwnType::Pvp)});
    Add("challenge ticket", RequestOwnBuyT{.ID = static_cast<uint8_t>(OwnType::ChallengeDungeon)});
    Add("clear dungeon", RequestClearDungeonT{.StageIndex = static_cast<int16_t>(FirstDungeon())});
    Add("enter dungeon", RequestEnterDungeonT{.StageIndex = static_cast<int16_t>(FirstDungeon())});
    Add("key slot", RequestBuyMaxDungeonTicketT{});
    Add("adventure prize", RequestRewardAdventureT{});
    Add("rest", RequestRecoveryHeroT{.HeroUID = 7});
    Add("booster", RequestBoosterAdventureT{});
    Add("adventure", RequestStartAdventureT{.HeroUID = {3, 4}});
    // The account has a challenge under way, so its prize comes first. The start that follows
    // gives the second prize something to settle.
    Add("challenge prize", RequestChallengeDungeonRewardT{.Score = 1.2f});
    Add("challenge", RequestChallengeDungeonStartT{.StageId = 2});
    Add("challenge prize again", RequestChallengeDungeonRewardT{.Score = 2});
    AddDuelPlays();
    AddStagePlays();
    Add("save code", RequestSaveCodeT{});
    Add("rename", RequestChangeNicknameT{.Nickname = "Extremist"});
    Add("coupon", RequestCouponUsingT{.Code = "FIRSTDAY"});
    Add("invitation", RequestFBInviteRewardT{});
    Add("tutorial", RequestTutorialDoneT{.TutorialDone = 5});
    Add("element", RequestChangeAttributeT{});
    Add("rebirth", RequestRevivalT{.Stage = 1200});
    // Must follow the named plays, which fill the set of ids it consults. The requests added after
    // it repeat ids already in that set.
    AddBareRequests();
    plays.push_back({"a week later", [this] {
                       // This play sends nothing, and without the clearing PlayAll would take the
                       // last answer for its own.
                       replies.clear();
                       // Eight days pass the dates of the letters, three days ahead, and the end
                       // of the challenge, six days ahead.
                       utcNow = utcNow.AddDays(8);
                     }});
    Add("snapshot", RequestUserInfoT{});
    Add("duel league", RequestPvpInfoT{});
    Add("challenge", RequestChallengeDungeonStartT{.StageId = 1});
  }

  void AddHeroPlays() {
    Add("hero market", RequestShakeHeroMarketT{.FreeShake = true});
    Add("buy hero", RequestBuyHeroT{.MarketID = 0});
    Add("buy hero for jewels", RequestBuyHeroT{.MarketID = 4});
    Add("gold level", RequestReinforceHeroFromGoldT{.HeroUID = 1, .Level = 50});
    Add("medal level", RequestReinforceHeroT{.HeroUID = 2, .Paytype = MatterType::Medal, .Level = 60});
    // Comes after the medal level, so the refund is reckoned on the level that hero 2 has by then.
    Add("refund", RequestRecoverHeroT{.HeroPK = 2});
    Add("sell hero", RequestSellHeroT{.HeroPK = 5});
    Add("evolve", RequestTransHeroT{.HeroUID = 1, .UseTransTicket = 1});
    Add("transcend", RequestTransHeroGrade7T{.HeroUID = 6, .Ticket = true, .Refresh = true});
    // Has a name of its own because the sound account may be refused the first time but must
    // succeed here.
    Add("transcend again", RequestTransHeroGrade7T{.HeroUID = 6, .Ticket = true, .Refresh = false});
    Add("deck slot", RequestBuyHeroSlotT{});
    Add("waiting slot", RequestBuyHeroWaitSlotT{});
    Add("move hero", RequestChangeHeroSlotT{.SquadNum = 0, .HeroUID = 3, .Use = 1});
    Add("squad", RequestChangeSquadT{.SquadNum = 1});
    Add("squad back", RequestChangeSquadT{.SquadNum = 0});
  }

  void AddItemPlays() {
    Add("item market", RequestShakeItemMarketT{.Category = MatterType::Item_Artifact, .FreeShake = true});
    for (const DBItem& kind : game.Tables().GetAll<DBItem>()) {
      // Stopping at the first higher index relies on the table being in order of its index.
      if (kind.Index > 3) break;
      Add("buy item", RequestBuyItemInMarketT{.ItemID = kind.Index});
    }
    Add("raise item", RequestReinforceItemT{.ItemUid = 51, .Level = 4});
    Add("transcend item", RequestTransItemT{.ItemUID = 50});
    Add("transcend item again", RequestTransItemT{.ItemUID = 52});
    Add("recover item", RequestRecoverItemT{.ItemUid = 52});
    // Item 51 is sold only after it has been raised, and no later play may ask for it.
    Add("sell item", RequestSellItemT{.ItemUid = 51});
    Add("loadout slot", RequestBuyItemSlotT{});
    Add("storage slot", RequestBuyItemWaitSlotT{});
    Add("move item", RequestChangeItemSlotT{.ItemUID = 50, .Deck = 1, .Use = 1});
    Add("loadout", RequestChangeItemDeckT{.Deck = 1});
  }

  // One row of each kind: the rows of a kind take the same way through the handlers.
  void AddShopPlays() {
    std::set<std::string> added;
    // Later rows under a name already added are dropped, so the first row in the table speaks for
    // its kind. The conditions below are independent, and one row can serve under several names.
    const auto addFirst = [&](const std::string& name, auto request) {
      if (added.insert(name).second) Add(name, request);
    };
    for (const DBShop& row : game.Tables().GetAll<DBShop>()) {
      const bool isPricedByLevel = row.BuffSkill >= UserShopSkill::IncreaseDef;
      if (Rules::ShopBuffOf(row))
        addFirst(isPricedByLevel ? "buff by level" : "buff", RequestBuyBuffT{.BuffID = row.Index});
      if (row.GoodsType == GoodsType::Dia)
        addFirst(row.IsPackage ? "package" : "jewel shop", RequestBuyInJewelShopT{.ShopID = row.Index});
      if (row.GoodsType == GoodsType::Mileage) addFirst("mileage shop", RequestBuyMilesShopT{.ShopID = row.Index});
    }
    Add("free offer", RequestFreeMovieT{.Id = 64});
    Add("free draw", RequestBuyInCourageShopT{.Type = MatterType::None, .ShopType = 1});
    for (uint8_t kind = 0; kind < Rules::kGachaKinds; ++kind) {
      Add("draw", RequestBuyInCourageShopT{.Type = MatterType::Jewel, .ShopType = kind});
    }
    // Comes after the draws because they add to the 250 points furnished, and emptying the gauge
    // takes 300.
    Add("gauge", RequestBuyCouragePointT{});
  }

  void AddDuelPlays() {
    Add("duel records", RequestPvpRecordT{});
    Add("league table", RequestPvpRankT{});
    Add("league top", RequestPvpTopRankT{});
    // The account already has an opponent, so a result can be reported before any duel is started
    // here. The second result belongs to the duel started in between.
    Add("duel won", RequestPvpResultT{.Win = true});
    Add("defence prizes", RequestPvpRecordRewardT{});
    Add("duel", RequestPvpStartT{});
    Add("duel lost", RequestPvpResultT{.Win = false});
    Add("duel league", RequestPvpInfoT{});
    for (const RankingType type : EnumValuesRankingType()) Add("ranking", RequestRankingT{._RankingType = type});
    // Reads the account's key when it is played. Add would have fixed the key at the time of
    // listing.
    plays.push_back({"own detail", [this] { Send(RequestUserDetailT{.AccPK = session.accountPk}); }});
    Add("rival detail", RequestUserDetailT{.AccPK = 1'000'000'001});
  }

  void AddStagePlays() {
    Add("stage medal", RequestRewardMedalT{.Stage = 75});
    Add("video box", RequestOpenChestBoxT{.Type = 2});
    // The stages reported rise from the furnished 1200 over 1201 and 1202 to 1210, so none of
    // these reports goes backwards.
    Add("stage", RequestC2SGold_StageT{.Stage = 1201, .Gold = "3000"});
    Add("box", RequestOpenChestBoxT{.Type = 1, .Fever = true, .NowGold = "3000", .PlusGold = "40"});
    Add("stage noted", NotifyC2SGold_StageT{.Stage = 1202, .Gold = "3100"});
    Add("offline run", NotifyOffline_StageT{.Gold = "4000", .AfterStage = 1210});
  }

  // The other requests that the server knows, with nothing in them.
  void AddBareRequests() {
    for (const auto& [id, handler] : AllRoutes().handlers) {
      if (played.contains(id) || id == PacketID::RequestLogin) continue;
      plays.push_back({Format("bare request {0}", static_cast<int>(id)), [this, id = id] {
                         flatbuffers::FlatBufferBuilder builder;
                         // A table without fields is valid: numbers read as their defaults, and
                         // texts and lists as null pointers. The handlers thus have to cope with
                         // everything optional being absent.
                         builder.Finish(
                             flatbuffers::Offset<flatbuffers::Table>(builder.EndTable(builder.StartTable())));
                         const Bytes body(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
                         // Send is bypassed here, so the old answers are cleared and the new
                         // frames unpacked by hand.
                         replies.clear();
                         for (const Bytes& frame : game.Handle(session, {id, body})) replies.push_back(Unframe(frame));
                       }});
    }
  }

  // The results of the answers, play by play; nothing for a notice.
  std::vector<std::optional<PacketResult>> PlayAll(const Account& stored) {
    // Overwrites what the round before left in the store, so every round starts from the account
    // given.
    game.Accounts().Save(stored);
    const DateTime start = utcNow;
    std::vector<std::optional<PacketResult>> results;
    for (const Play& play : plays) {
      play.send();
      // Only the first reply is judged; others that come with it are ignored.
      results.push_back(replies.empty() ? std::nullopt : std::optional(ResultOf(replies.front())));
      // Only the first play can tell that the account was refused as a whole. The round then stops
      // with a single result, by which the caller knows the refusal.
      if (results.size() == 1 && results.front() == PacketResult::NotFoundAccount) break;
    }
    // Without this, the eight days of each round would add up over hundreds of cases.
    utcNow = start;
    return results;
  }

  Account base;
  std::vector<Play> plays;
  std::set<PacketID> played;
};

// Else the round would pass by the arithmetic that it is meant to try. What it refuses follows from its order, and
// which box is still owed is the stages' own business.
TEST_F(StoredExtremes, TheRoundOfPlayIsPlayedOnTheSoundAccount) {
  const std::set<std::string> refused = {"transcend",   "buy item",    "magic slot",  "jewel shop",       "draw",
                                         "daily quest", "achievement", "duel ticket", "challenge ticket", "adventure",
                                         "coupon",      "video box",   "box"};
  const std::vector<std::optional<PacketResult>> results = PlayAll(base);
  // A refused account gives a shorter list, and the loop below uses one index for both.
  ASSERT_EQ(results.size(), plays.size());
  for (size_t i = 0; i < plays.size(); ++i) {
    const std::string& name = plays[i].name;
    // The exemption goes by name, so it covers all plays that share one, such as the draws. Bare
    // requests may be answered in any way, and notices have no result to check.
    if (refused.contains(name) || name.starts_with("bare request") || !results[i]) continue;
    EXPECT_EQ(*results[i], PacketResult::Success) << name;
  }
}

TEST_P(StoredExtremes, AreRefusedOrPlayedWithoutFault) {
  const json stored = json::parse(base.ToJson());
#ifdef VEDAN_SANITIZED
  __sanitizer_set_death_callback(NameCaseAtHand);
#endif
  // Begins before the first case, as NameCaseAtHand reads from this capture, and is ended after
  // the last one.
  testing::internal::CaptureStderr();
  int refused = 0;
  const std::vector<Extreme> extremes = ExtremesOf(stored, GetParam());
  for (const Extreme& extreme : extremes) {
    // Set before the account is merged and played, so that a fault in either is put down to the
    // right case.
    caseAtHand = extreme.Name();
    Account spoilt;
    // The same key as the sound account, so that saving replaces the account the session belongs
    // to.
    spoilt.pk = base.pk;
    // Does not throw for a number out of range, since ExtremesOf kept only the texts that merge.
    spoilt.MergeJson(extreme.Apply(stored).dump());
    const std::vector<std::optional<PacketResult>> results = PlayAll(spoilt);
    if (results.front() == PacketResult::NotFoundAccount) {
      ++refused;
      continue;
    }
    // A handler that throws on what it trusted would have left the player without an account all the same.
    for (size_t i = 0; i < results.size(); ++i) {
      EXPECT_NE(results[i], PacketResult::StoredProcedureError) << caseAtHand << ", at " << plays[i].name;
    }
  }
  testing::internal::GetCapturedStderr();
#ifdef VEDAN_SANITIZED
  // The capture is over by now, so a fault in a later test must not call for it or name a case
  // from here.
  __sanitizer_set_death_callback(nullptr);
#endif
  // Leaves in the test report how many cases were turned away and how many there were.
  RecordProperty("refused", Format("{0} of {1}", refused, extremes.size()));
}

// Makes one test for each field name of the account. The name is both the section that ExtremesOf
// searches and the end of the test's name, so it must be a key of the stored text and hold only
// characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(EachPart, StoredExtremes,
                         testing::ValuesIn(Text::Words(Text::Replace(Account::kFieldNames, ",", " "))),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace server
