// The player's figures that play keeps within bounds, so that a test can see that none was taken from an answer
// beyond them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "app/CNGUIManager.h"
#include "base/BigInteger.h"
#include "base/Format.h"
#include "core/Constant.h"
#include "core/Util.h"
#include "data/MagicRules.h"
#include "data/PlayBounds.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/Label.h"
#include "player/AdventureManager.h"
#include "player/HeroCellData.h"
#include "player/ItemCellData.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "ui/modes/CGUI_PVPWin.h"
#include "ui/modes/LeagueCellData.h"
#include "ui/rewards/RSPGame.h"

// Each figure beyond what play brings, with its value; empty when all are within.
inline std::vector<std::string> FiguresBeyondPlay() {
  // Limits of 32, 64 and 16 bits, all held as int64_t so that one signature of within takes them.
  constexpr int64_t kMostInt = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMostLong = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMostShort = std::numeric_limits<int16_t>::max();
  // One limit serves all the buffs, the largest of the three caps, since their levels are checked
  // in a single loop below.
  constexpr int kMostBuffLevel =
      std::max({Constant::UserSkillMax, Constant::UserSkillMaxRun, Constant::UserSkillMax20});
  std::vector<std::string> beyond;
  // Compares as BigInteger, so that a figure of any size is judged without being narrowed first.
  // Both bounds are allowed: with 0 to 5, 5 passes, while 6 adds the name and "6" to the list. A
  // name used for several values gives one entry for each value that is out of bounds.
  const auto within = [&](std::string_view name, const BigInteger& value, int64_t least, int64_t most) {
    if (value < BigInteger(least) || value > BigInteger(most))
      beyond.push_back(Format("{0} {1}", name, value.ToString()));
  };
  const PlayerMgr& player = PlayerMgr::Inst();

  within("jewels", player.Dia(), 0, kMostInt);
  within("courage", player.Brave, 0, kMostLong);
  within("courage points", player.BravePoint, 0, kMostInt);
  within("miles", player.Mileage, 0, kMostInt);
  within("evolution tickets", player.EvolveTicket, 0, kMostShort);
  within("transcendence tickets", player.HeroTransTicket, 0, kMostShort);
  for (const ElementalType element :
       {ElementalType::Wind, ElementalType::Water, ElementalType::Land, ElementalType::Fire, ElementalType::Nature}) {
    // The elements share one name, so a report shows the value but not which element it was.
    within("element", player.Elemental(element), 0, kMostLong);
  }

  within("squad slots", player.SlotDeckCount, 0, Constant::MaxSoldierCount);
  within("waiting slots", player.SlotTeamCount, 0, Constant::MaxHeroTeam);
  within("item slots", player.Max_Inventory_Slot, 0, Constant::MaxItemSlot);
  within("storage slots", player.Max_Storage_Slot, 0, Constant::MaxItemStorageSlot);
  within("magic slots", player.MagicSlotAmount, 0, Constant::MagicTopSlotCnt);

  within("rebirth level", player.RebirthLevel(), 0, kMostCountOfPlay);
  within("rebirth medal bonus", player.RebirthMedalBuff(), 0, Constant::RebirthMedalPlusMax);
  within("rebirths", player.RebirthCount(), 0, kMostCountOfPlay);
  // Play goes on climbing from the most that an answer brings.
  within("stage", player.Stage(), 0, 2 * int64_t{kMostCountOfPlay});
  within("highest stage", player.MaxRebirthStage(), 0, 2 * int64_t{kMostCountOfPlay});
  within("automatic jobs", player.AutoQuestIndex(), 0, kMostInt);
  for (const auto& job : player.Quest) within("job level", job->UpgradeLevel, 0, kMostInt);

  within("dungeon keys", player.DungeonKey(), 0, Constant::MaxDungeonKey);
  within("most dungeon keys", player.MaxDungeonKey, 0, Constant::MaxDungeonKey);
  within("duel tickets", player.PVP_Ticket, 0, Constant::MaxPVPTicket);
  within("challenge tickets", player.Challenge_Ticket, 0, Constant::MaxChallengeTicket);
  within("adventure boosters", AdventureManager::Inst().Adventure_Booster_Cnt, 0, Constant::AdventureMaxBooster);

  // Also reported under one name; to find the buff, compare the reported value with these members.
  for (const int level :
       {player.IncreaseMedal(), player.IncreaseMoveSpeed(), player.IncreaseMaterial(), player.IncreaseOfflineRun(),
        player.IncreaseCriPer_Shop, player.IncreaseCriDmg_Shop, player.DecreaseQuestOpenGold_Shop,
        player.DecreaseQuestTime_Shop, player.DecreaseQuestPrice_Shop, player.IncreaseQuestGold_Shop,
        player.IncreaseGameSpeed_Shop, player.IncreaseStageJumpPer_Shop, player.IncreaseDef_Shop,
        player.IncreaseHP_Shop, player.IncreaseAtk_Shop}) {
    within("buff level", level, 0, kMostBuffLevel);
  }

  // Every list that holds records of owned heroes, items and magic; the rival's only as far as the answer sets them.
  std::vector<const HeroList*> heroes = {&player.HeroTeamTotal, &player.HeroTeam};
  // The loop variable must be a reference: its address is kept, and that of a copy would dangle
  // after the pass.
  for (const HeroList& squad : player.HeroSquadarr) heroes.push_back(&squad);
  for (const HeroList* list : heroes) {
    // A hero who stands in several lists is checked in each, so one bad level can be reported more
    // than once.
    for (const HeroPtr& hero : *list) {
      // The lowest gold level is 1, not 0, so a level left at zero is reported too.
      within("gold level", hero->Level, 1, kMostGoldLevel);
      within("medal level", hero->MedalLevel, 0, Constant::MaxSoldierMedalLevel);
      within("transcendence", hero->TransValue, 0, Constant::HeroTransMaxValue);
    }
  }
  for (const HeroPtr& hero : player.PvpEnemyHero) {
    within("rival's medal level", hero->MedalLevel, 0, Constant::MaxSoldierMedalLevel);
    within("rival's transcendence", hero->TransValue, 0, Constant::HeroTransMaxValue);
  }
  std::vector<const ItemList*> items = {&player.ItemStorageTotal, &player.List_ItemStorage, &player.PvpEnemyItem};
  // Taken by reference for the same reason as the squads.
  for (const ItemList& loadout : player.ItemSquadarr) items.push_back(&loadout);
  for (const ItemList* list : items) {
    for (const ItemPtr& item : *list) within("item level", item->ItemLevel, 0, Constant::MaxItemTransLevel);
  }
  for (const MagicList* list : {&player.Magic, &player.PvpEnemyMagic}) {
    // Magic starts at level 1, as gold levels do, whereas an item may stay at 0.
    for (const auto& magic : *list) within("magic level", magic->Level, 1, kMaxMagicLevel);
  }

  within("league score", player.PVP_Score, 0, kMostCountOfPlay);
  for (const auto& row : player.PvpMyRank) within("own rank's score", row->RankPoint, 0, kMostCountOfPlay);
  for (const auto& row : player.PvpTopRank) within("top rank's score", row->RankPoint, 0, kMostCountOfPlay);
  for (const auto& row : player.PvpRecord) {
    within("record's score", row->RankPoint, 0, kMostCountOfPlay);
    within("record's courage", row->DefenseBrave, 0, kMostInt);
    // A lost defence costs points, so the gain may be negative, down to the largest penalty in the
    // table; the upper bound is the largest reward.
    within("record's score gained", row->DefensePoint, -std::ranges::max(Constant::PVP_Defense_Failue_Penalty),
           std::ranges::max(Constant::PVP_Defense_Reward_Score));
  }
  // The season's rewards, which only the league's popup keeps.
  if (const auto league = Window<CGUI_PVPWin>()) {
    // Jewels have the 32-bit limit and courage the 64-bit one, as with the player's own figures at
    // the top.
    for (const auto& [label, most] : {std::pair{"RewardPopup_Default_Dia", kMostInt},
                                      {"RewardPopup_Rank_Dia", kMostInt},
                                      {"RewardPopup_Default_Brave", kMostLong},
                                      {"RewardPopup_Rank_Brave", kMostLong}}) {
      // The figure is at hand only as the label's text, so it is parsed back; a text that is not a
      // number gives nothing to check and is passed over.
      const auto shown = Util::TryParseBigInteger(league->MemWin->Find<engine::Label>(label)->Text());
      if (shown) within(label, *shown, 0, most);
    }
  }

  // What a save code leaves in the store. The cool-downs are texts that the game sends on unread.
  const engine::SettingsSection& store = engine::Secure();
  within("games of the series", store.Int("RSPRound"), 0, RSPGame::kGames);
  within("streak", store.Int("RSPWinCount"), 0, RSPGame::kGames);
  for (const auto& [key, most] :
       {std::pair{"RSPCoolTime", Constant::RSPCoolTime}, {"CrashCarCoolTime", Constant::CrashCarCoolTime}}) {
    // A key that is missing counts as "0" and passes.
    const std::string text = store.Text(key, "0");
    const std::optional<BigInteger> seconds = BigInteger::Parse(text);
    // The empty result is tested first, because the tests after it read the value. Comparing the
    // printed number with the text refuses other spellings of a number: "007" would print as "7"
    // and be reported even though 7 itself may be in range.
    if (!seconds || seconds->ToString() != text || *seconds < 0 || *seconds > most) {
      // Quotes at most 24 characters and gives the full length, so a huge text cannot flood the
      // report.
      beyond.push_back(Format("{0} \"{1}\" of {2} characters", key, text.substr(0, 24), text.size()));
    }
  }

  // Amounts that answers carry as text, which may well be too long to show.
  const auto amount = [&](std::string_view name, const BigInteger& value) {
    // Zero and MostAmountOfPlay() itself are within.
    if (value >= 0 && value <= MostAmountOfPlay()) return;
    const std::string text = value.ToString();
    // Up to 24 characters are shown whole; a number of 30 digits appears as its first 12 and "...
    // of 30 characters".
    beyond.push_back(text.size() <= 24 ? Format("{0} {1}", name, text)
                                       : Format("{0} {1}... of {2} characters", name, text.substr(0, 12), text.size()));
  };
  amount("gold", player.Gold());
  amount("medals", player.Medal());
  for (const auto& row : player.ListRanking) amount("ranking score", row->RankingValue);
  return beyond;
}
