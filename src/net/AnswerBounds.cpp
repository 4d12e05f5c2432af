#include "net/AnswerBounds.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "core/Debug.h"
#include "core/Util.h"
#include "data/MagicRules.h"
#include "data/PlayBounds.h"
#include "protocol/Enums_generated.h"
#include "protocol/Figures.h"
#include "ui/rewards/RSPGame.h"

namespace {

// The server's purses stop there.
constexpr int64_t kMostInt = std::numeric_limits<int32_t>::max();
constexpr int64_t kMostJewels = kMostInt;
constexpr int64_t kMostLong = std::numeric_limits<int64_t>::max();
constexpr int64_t kMostStones = kMostLong;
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
    {"Data_Alba", "Level", 0, kMostInt},
    // Figures whose kind another field names: an amount, a new balance, or the number of a hero or item.
    {"ResponseBuyInJewelShop", "NewValue", 0, 0, "ProductType"},
    {"ResponseRewardMiniGame", "RewardValue", 0, 0, "RewardType"},
    {"Data_AdventureEvent", "RewardValue", 0, 0, "RewardType"},
    {"Data_Post", "Value", 0, 0, "ContentType"},
    {"Data_OpenPostResult", "Value", 0, 0, "Type"},
};

// The bounds of what a MatterType names.
struct KindBound {
  int64_t kind;
  int64_t least;
  int64_t most;
};

constexpr int64_t Kind(NetCommon::MatterType kind) {
  return static_cast<int64_t>(kind);
}

// Gold and medals grow beyond any whole number, so one that a message carries as such is bound only below.
constexpr KindBound kKindBounds[] = {
    {Kind(NetCommon::MatterType::Coin), 0, kMostLong},
    {Kind(NetCommon::MatterType::Jewel), 0, kMostJewels},
    {Kind(NetCommon::MatterType::Medal), 0, kMostLong},
    {Kind(NetCommon::MatterType::Courage), 0, kMostStones},
    {Kind(NetCommon::MatterType::Water), 0, kMostStones},
    {Kind(NetCommon::MatterType::Wind), 0, kMostStones},
    {Kind(NetCommon::MatterType::Earth), 0, kMostStones},
    {Kind(NetCommon::MatterType::Fire), 0, kMostStones},
    {Kind(NetCommon::MatterType::Nature), 0, kMostStones},
    // A hero or item, or a ticket to draw one: the number of the record, which the other messages carry as an int.
    {Kind(NetCommon::MatterType::Item), 0, kMostCountOfPlay},
    {Kind(NetCommon::MatterType::Item_Artifact), 0, kMostCountOfPlay},
    {Kind(NetCommon::MatterType::Item_Equip), 0, kMostCountOfPlay},
    {Kind(NetCommon::MatterType::Hero), 0, kMostCountOfPlay},
    {Kind(NetCommon::MatterType::Hero_Random), 0, kMostCountOfPlay},
    {Kind(NetCommon::MatterType::Hero_5GRandom), 0, kMostCountOfPlay},
    {Kind(NetCommon::MatterType::Hero_6GRandom), 0, kMostCountOfPlay},
    {Kind(NetCommon::MatterType::Hero_3GRandom), 0, kMostCountOfPlay},
    {Kind(NetCommon::MatterType::Hero_4GRandom), 0, kMostCountOfPlay},
    {Kind(NetCommon::MatterType::Hero_MedalReinforce), 0, Constant::MaxSoldierMedalLevel},
    {Kind(NetCommon::MatterType::HeroTransTicket), 0, kMostTickets},
    {Kind(NetCommon::MatterType::HeroTransTicket2), 0, kMostTickets},
    {Kind(NetCommon::MatterType::Miles), 0, kMostInt},
    {Kind(NetCommon::MatterType::CouragePoint), 0, kMostInt},
};

// Every amount that answers and notices carry as text. The requests' texts are the game's own.
constexpr TextBound kTextBounds[] = {
    {"Data_Money", "Gold", kMostDigitsOfPlay},
    {"", "Medal", kMostDigitsOfPlay},
    {"", "RemainMedal", kMostDigitsOfPlay},
    // Gains: the game stops its gold at the most, so a gain at the most leaves no more than that.
    {"", "PlusGold", kMostDigitsOfPlay},
    {"", "AddedGold", kMostDigitsOfPlay},
    {"Data_RankElement", "Score", kMostDigitsOfPlay},
};

// A streak of the rock-scissors-paper series counts its games won. Only a load writes the cool-downs of the minigames,
// and the game sends them on unread; none is longer than its minigame's.
constexpr SaveCodeBound kSaveCodeBounds[] = {
    {.member = "Gold", .mostDigits = kMostDigitsOfPlay},
    {"RSPRound", 0, RSPGame::kGames},
    {"RSPWin", 0, RSPGame::kGames},
    {"RSPTime", 0, Constant::RSPCoolTime},
    {"CarTime", 0, Constant::CrashCarCoolTime},
};

template <class Bound, class Found>
const Bound* BoundOf(std::span<const Bound> bounds, const Found& figure) {
  const auto bound = std::ranges::find_if(bounds, [&](const Bound& bound) {
    return bound.field == figure.Field && (bound.table.empty() || bound.table == figure.Table);
  });
  return bound == bounds.end() ? nullptr : &*bound;
}

struct Range {
  int64_t least;
  int64_t most;
};

// What play brings to the figure, or nothing if it has no bound.
std::optional<Range> RangeOf(const NetCommon::Figure& figure) {
  const FigureBound* bound = BoundOf<FigureBound>(kBounds, figure);
  if (!bound) return std::nullopt;
  if (bound->kindField.empty()) return Range{bound->least, bound->most};
  const std::optional<int64_t> kind = figure.Beside(bound->kindField);
  const auto named = std::ranges::find(kKindBounds, kind.value_or(-1), &KindBound::kind);
  if (named == std::end(kKindBounds)) return std::nullopt;
  return Range{named->least, named->most};
}

bool IsWithin(const NetCommon::Figure& figure, const std::optional<Range>& range) {
  return !range || (figure.Value() >= range->least && figure.Value() <= range->most);
}

// What a text beyond its bound becomes.
struct Cut {
  std::optional<std::string> text;  // none to leave it out
};

// Nothing if play brings `text` itself. A number with a sign or leading zeros is the same number written as the server
// writes it; one below nothing is "0", and one beyond the digits is the most that they hold. A text that is no whole
// number at all (letters, an exponent, nothing) has no nearest, and is left out: the handlers then keep the balance as
// it was and take a gain as none, as for an answer that carries no amount.
std::optional<Cut> WithinDigits(std::string_view text, int mostDigits) {
  const auto isDigits = [](std::string_view digits) {
    return !digits.empty() && digits.find_first_not_of("0123456789") == digits.npos;
  };
  if (isDigits(text) && (text.size() == 1 || text[0] != '0') && Count(text) <= mostDigits) return std::nullopt;
  const bool negative = text.starts_with('-');
  std::string_view digits = negative || text.starts_with('+') ? text.substr(1) : text;
  if (!isDigits(digits)) return Cut{};
  if (negative) return Cut{"0"};
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (Count(digits) > mostDigits) return Cut{std::string(mostDigits, '9')};
  return Cut{std::string(digits)};
}

std::optional<Cut> WithinBound(const NetCommon::TextFigure& figure) {
  const TextBound* bound = BoundOf<TextBound>(kTextBounds, figure);
  return bound ? WithinDigits(figure.Value(), bound->mostDigits) : std::nullopt;
}

// A text for the log, which a long one would flood.
std::string Shown(std::string_view text) {
  constexpr size_t kShown = 24;
  if (text.size() <= kShown) return Format("\"{0}\"", text);
  return Format("\"{0}...\" ({1} characters)", text.substr(0, kShown), text.size());
}

// Nothing if play brings `value` itself. A whole number beyond its bound is the nearest within, written as the game
// writes it; so is one written otherwise. An amount below nothing is "0", and one beyond its digits the most that they
// hold. What is no text, or no number, has no nearest and is left out, so that the store keeps its default.
std::optional<Cut> WithinBound(const SaveCodeBound& bound, const nlohmann::ordered_json& value) {
  if (!value.is_string()) return Cut{};
  const std::string& text = value.get_ref<const std::string&>();
  if (bound.mostDigits > 0) {
    const std::optional<BigInteger> amount = Util::TryParseBigInteger(text);
    if (!amount) return Cut{};
    if (text.starts_with('-')) return Cut{"0"};
    if (*amount >= BigInteger::Pow(10, bound.mostDigits)) return Cut{std::string(bound.mostDigits, '9')};
    return std::nullopt;
  }
  const std::optional<BigInteger> number = BigInteger::Parse(text);
  if (!number) return Cut{};
  std::string within = std::clamp(*number, BigInteger(bound.least), BigInteger(bound.most)).ToString();
  if (within == text) return std::nullopt;
  return Cut{std::move(within)};
}

std::string ShownMember(const nlohmann::ordered_json& value) {
  return value.is_string() ? Shown(value.get_ref<const std::string&>()) : Format("a JSON {0}", value.type_name());
}

}  // namespace

std::span<const FigureBound> FigureBounds() {
  return kBounds;
}

std::span<const TextBound> TextBounds() {
  return kTextBounds;
}

std::span<const SaveCodeBound> SaveCodeBounds() {
  return kSaveCodeBounds;
}

std::optional<Packet> WithinBounds(const Packet& packet) {
  int beyond = 0;
  NetCommon::ForEachFigure(packet.ID, packet.Message,
                           [&](const NetCommon::Figure& figure) { beyond += !IsWithin(figure, RangeOf(figure)); });
  NetCommon::ForEachTextFigure(packet.ID, packet.Message,
                               [&](const NetCommon::TextFigure& figure) { beyond += WithinBound(figure).has_value(); });
  if (beyond == 0) return std::nullopt;

  Packet within = packet;
  std::string first;
  // A cut writes its own figure alone, and no figure that gives another its kind has a bound, so no cut changes the
  // bound of another.
  NetCommon::ForEachFigure(within.ID, within.Message, [&](const NetCommon::Figure& figure) {
    const std::optional<Range> range = RangeOf(figure);
    if (IsWithin(figure, range)) return;
    const int64_t value = figure.Value();
    figure.Set(std::clamp(value, range->least, range->most));
    if (first.empty()) first = Format("{0}.{1} from {2} to {3}", figure.Table, figure.Field, value, figure.Value());
  });
  NetCommon::ForEachTextFigure(within.ID, within.Message, [&](const NetCommon::TextFigure& figure) {
    std::optional<Cut> cut = WithinBound(figure);
    if (!cut) return;
    if (first.empty()) {
      first = Format("{0}.{1} from {2} to {3}", figure.Table, figure.Field, Shown(figure.Value()),
                     cut->text ? Shown(*cut->text) : "nothing");
    }
    if (cut->text) {
      figure.Set(std::move(*cut->text));
    } else {
      figure.Remove();
    }
  });
  Debug::LogError(Format("cut {0} figures of a {1} to what play brings, first {2}", beyond,
                         NetCommon::EnumNamePacketID(packet.ID), first));
  return within;
}

std::optional<std::string> SaveCodeWithinBounds(std::string_view saveCode) {
  nlohmann::ordered_json saved = nlohmann::ordered_json::parse(saveCode, nullptr, /*allow_exceptions=*/false);
  if (!saved.is_object()) return std::nullopt;
  int beyond = 0;
  std::string first;
  for (const SaveCodeBound& bound : kSaveCodeBounds) {
    const auto member = saved.find(std::string(bound.member));
    if (member == saved.end()) continue;
    std::optional<Cut> cut = WithinBound(bound, *member);
    if (!cut) continue;
    ++beyond;
    if (first.empty()) {
      first =
          Format("{0} from {1} to {2}", bound.member, ShownMember(*member), cut->text ? Shown(*cut->text) : "nothing");
    }
    if (cut->text) {
      *member = std::move(*cut->text);
    } else {
      saved.erase(member);
    }
  }
  if (beyond == 0) return std::nullopt;
  Debug::LogError(Format("cut {0} figures of a save code to what play brings, first {1}", beyond, first));
  return saved.dump();
}
