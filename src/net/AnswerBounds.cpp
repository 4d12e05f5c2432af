#include "net/AnswerBounds.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "core/Constant.h"
#include "core/Debug.h"
#include "data/MagicRules.h"
#include "data/PlayBounds.h"
#include "protocol/Figures.h"

namespace {

// The server's purses stop there.
constexpr int64_t kMostInt = std::numeric_limits<int32_t>::max();
constexpr int64_t kMostJewels = kMostInt;
constexpr int64_t kMostStones = std::numeric_limits<int64_t>::max();
constexpr int64_t kMostTickets = std::numeric_limits<int16_t>::max();
// The level of rebirth, which the accounts keep as a short; below none, the rebirth bonus turns to a loss.
constexpr int64_t kMostRebirthLevel = std::numeric_limits<int16_t>::max();
constexpr int kMostBuffLevel = std::max({Constant::UserSkillMax, Constant::UserSkillMaxRun, Constant::UserSkillMax20});
constexpr int kMostTicketStock = std::max({Constant::MaxPVPTicket, Constant::MaxChallengeTicket});

constexpr FigureBound kBounds[] = {
    // Heroes.
    {"Data_Hero", "GoldEnchant", 1, kMostGoldLevel},
    {"ResponseReinforceHeroFromGold", "Level", 1, kMostGoldLevel},
    {"", "MedalEnchant", 0, Constant::MaxSoldierMedalLevel},
    {"", "EnchantLevel", 0, Constant::MaxSoldierMedalLevel},
    {"", "Percent", 0, Constant::HeroTransMaxValue},
    {"ResponseUserInfo", "HeroSlotAmount", 0, Constant::MaxSoldierCount},
    {"ResponseBuyHeroSlot", "SlotAmonut", 0, Constant::MaxSoldierCount},
    {"", "HeroWaitSlotAmount", 0, Constant::MaxHeroTeam},
    {"", "WaitSlotAmonut", 0, Constant::MaxHeroTeam},
    // Artifacts and magic.
    {"Data_Item", "Level", 0, Constant::MaxItemTransLevel},
    {"Data_PvpItem", "Level", 0, Constant::MaxItemTransLevel},
    {"ResponseTransItem", "Level", 0, Constant::MaxItemTransLevel},
    {"", "ItemSlotAmount", 0, Constant::MaxItemSlot},
    {"ResponseBuyItemSlot", "SlotAmonut", 0, Constant::MaxItemSlot},
    {"", "ItemWaitSlotAmount", 0, Constant::MaxItemStorageSlot},
    {"", "WaitSlotAmount", 0, Constant::MaxItemStorageSlot},
    {"Data_Magic", "Level", 1, kMaxMagicLevel},
    {"Data_PvpMagic", "Level", 1, kMaxMagicLevel},
    {"ResponseReinforceMagic", "Level", 1, kMaxMagicLevel},
    {"", "MagicSlotAmount", 0, Constant::MagicTopSlotCnt},
    {"ResponseBuyMagicSlot", "SlotAmount", 0, Constant::MagicTopSlotCnt},
    {"Data_Buff", "Level", 0, kMostBuffLevel},
    {"ResponseBuyBuff", "Level", 0, kMostBuffLevel},
    // The duel league.
    {"Data_PvpRank", "Score", 0, kMostCountOfPlay},
    {"Data_PvpRankDetail", "Score", 0, kMostCountOfPlay},
    {"Data_PvpRecord", "Score", 0, kMostCountOfPlay},
    {"ResponsePvpInfo", "Score", 0, kMostCountOfPlay},
    {"", "RemainScore", 0, kMostCountOfPlay},
    {"", "PlusScore", -std::ranges::max(Constant::PVP_Defense_Failue_Penalty),
     std::ranges::max(Constant::PVP_Defense_Reward_Score)},
    {"", "PlusCourage", 0, kMostInt},
    // Balances.
    {"", "RemainJewel", 0, kMostJewels},
    {"", "Jewel", 0, kMostJewels},
    {"ResponseAchieveReward", "Value", 0, kMostJewels},
    {"", "LeagueRewardJewel", 0, kMostJewels},
    {"", "RankRewardJewel", 0, kMostJewels},
    {"", "RemainCourage", 0, kMostStones},
    {"", "ReaminCourage", 0, kMostStones},
    {"", "Courage", 0, kMostStones},
    {"", "LeagueRewardCourage", 0, kMostStones},
    {"", "RankRewardCourage", 0, kMostStones},
    {"", "RemainCost1", 0, kMostStones},
    {"", "RemainCost2", 0, kMostStones},
    {"", "RemainMoney", 0, kMostStones},
    {"", "RemainMoney1", 0, kMostStones},
    {"", "RemainMoney2", 0, kMostStones},
    {"", "Water", 0, kMostStones},
    {"", "Wind", 0, kMostStones},
    {"", "Earth", 0, kMostStones},
    {"", "Fire", 0, kMostStones},
    {"", "Nature", 0, kMostStones},
    {"", "TransTicket", 0, kMostTickets},
    {"", "TransTicket2", 0, kMostTickets},
    {"", "RemainTransTicket", 0, kMostTickets},
    {"", "RemainTransTicket2", 0, kMostTickets},
    {"", "HeroTransTicket", 0, kMostTickets},
    {"", "Miles", 0, kMostInt},
    {"", "RemainMiles", 0, kMostInt},
    {"", "CouragePoint", 0, kMostInt},
    {"", "RemainCouragePoint", 0, kMostInt},
    // Tickets and keys.
    {"Data_Own", "Count", 0, kMostTicketStock},
    {"", "DungeonTickets", 0, Constant::MaxDungeonKey},
    {"", "MaxDungeonTickets", 0, Constant::MaxDungeonKey},
    {"", "AdvBooster", 0, Constant::AdventureMaxBooster},
    {"ResponseBoosterAdventure", "Booster", 0, Constant::AdventureMaxBooster},
    // The account, its stages and jobs. Stages are counted one at a time, and job levels are the game's own.
    {"", "RevivalCount", 0, kMostCountOfPlay},
    {"Data_UserBaseInfo", "Level", 0, kMostRebirthLevel},
    {"ResponseRevival", "Level", 0, kMostRebirthLevel},
    {"", "Stage", 0, kMostCountOfPlay},
    {"", "HighStage", 0, kMostCountOfPlay},
    {"", "AutoAlba", 0, kMostInt},
    {"", "AutoAlbaID", 0, kMostInt},
    {"Data_Alba", "Level", 0, kMostInt},
};

const FigureBound* BoundOf(const NetCommon::Figure& figure) {
  const auto* bound = std::ranges::find_if(kBounds, [&](const FigureBound& bound) {
    return bound.field == figure.Field && (bound.table.empty() || bound.table == figure.Table);
  });
  return bound == std::end(kBounds) ? nullptr : bound;
}

bool IsWithin(const NetCommon::Figure& figure) {
  const FigureBound* bound = BoundOf(figure);
  return !bound || (figure.Value() >= bound->least && figure.Value() <= bound->most);
}

}  // namespace

std::span<const FigureBound> FigureBounds() {
  return kBounds;
}

std::optional<Packet> WithinBounds(const Packet& packet) {
  int beyond = 0;
  NetCommon::ForEachFigure(packet.ID, packet.Message,
                           [&](const NetCommon::Figure& figure) { beyond += !IsWithin(figure); });
  if (beyond == 0) return std::nullopt;

  Packet within = packet;
  std::string first;
  NetCommon::ForEachFigure(within.ID, within.Message, [&](const NetCommon::Figure& figure) {
    if (IsWithin(figure)) return;
    const FigureBound& bound = *BoundOf(figure);
    const int64_t value = figure.Value();
    figure.Set(std::clamp(value, bound.least, bound.most));
    if (first.empty()) first = Format("{0}.{1} from {2} to {3}", figure.Table, figure.Field, value, figure.Value());
  });
  Debug::LogError(Format("cut {0} figures of a {1} to what play brings, first {2}", beyond,
                         NetCommon::EnumNamePacketID(packet.ID), first));
  return within;
}
