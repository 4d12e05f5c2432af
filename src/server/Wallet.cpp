/*
 * Keeps an account's balances through one table that ties each currency to its wallet field, its
 * shortage result and its upper limit. Balance, Gain and Pay look up the row first, then reach the
 * field in the call's account through the row's member pointer, so a kind without a row is refused
 * before anything changes. Gold has no row: the functions at the end only check a figure against
 * the bounds of play and store nothing.
 */
#include "server/Wallet.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "server/features/Features.h"

namespace server {
namespace {

// The balance is a pointer to a member, not to an amount, so one constant table serves the wallets
// of all accounts.
struct Purse {
  MatterType currency;
  BigInteger Wallet::*balance;
  PacketResult shortage;
  int64_t limit;  // 0 for none
};

constexpr Purse kPurses[] = {
    {MatterType::Jewel, &Wallet::jewels, PacketResult::NoJewel, INT32_MAX},
    {MatterType::Medal, &Wallet::medals, PacketResult::NoMedal, 0},
    {MatterType::Courage, &Wallet::courage, PacketResult::NoCourage, INT64_MAX},
    {MatterType::Water, &Wallet::water, PacketResult::NoIngredient, INT64_MAX},
    {MatterType::Wind, &Wallet::wind, PacketResult::NoIngredient, INT64_MAX},
    {MatterType::Earth, &Wallet::earth, PacketResult::NoIngredient, INT64_MAX},
    {MatterType::Fire, &Wallet::fire, PacketResult::NoIngredient, INT64_MAX},
    {MatterType::Nature, &Wallet::nature, PacketResult::NoIngredient, INT64_MAX},
    {MatterType::HeroTransTicket, &Wallet::evolveTickets, PacketResult::NoTransHeroTicket, INT16_MAX},
    {MatterType::HeroTransTicket2, &Wallet::transcendTickets, PacketResult::NoTransHeroTicket, INT16_MAX},
    {MatterType::Miles, &Wallet::miles, PacketResult::NoMiles, INT32_MAX},
    {MatterType::CouragePoint, &Wallet::couragePoints, PacketResult::NoCouragePoint, INT32_MAX},
};

const Purse* FindPurse(MatterType currency) {
  const Purse* purse = std::ranges::find(kPurses, currency, &Purse::currency);
  return purse == std::end(kPurses) ? nullptr : purse;
}

const Purse& PurseOf(MatterType currency) {
  return Found(FindPurse(currency), PacketResult::InvalidMatterType);
}

}  // namespace

bool IsCurrency(MatterType type) {
  return FindPurse(type) != nullptr;
}

const BigInteger& Balance(Call& call, MatterType currency) {
  return call.account.wallet.*PurseOf(currency).balance;
}

// The result refers to the wallet's own field, so a later Gain or Pay of that currency changes
// what the caller sees.
const BigInteger& Gain(Call& call, MatterType currency, const BigInteger& amount) {
  Require(amount >= 0, PacketResult::UnknownError);
  const Purse& purse = PurseOf(currency);
  BigInteger& balance = call.account.wallet.*purse.balance;
  balance += amount;
  // What passes the limit is lost: 2147483640 jewels and a gain of 100 end at 2147483647.
  if (purse.limit != 0 && balance > purse.limit) balance = purse.limit;
  // Medals have no limit, so the amount counted is also the amount added.
  if (currency == MatterType::Medal) CountDeed(call, AchieveAction::MedalGet, amount.ToInt64());
  return balance;
}

const BigInteger& Pay(Call& call, MatterType currency, const BigInteger& price) {
  Require(price >= 0, PacketResult::UnknownError);
  const Purse& purse = PurseOf(currency);
  BigInteger& balance = call.account.wallet.*purse.balance;
  // Checked before the subtraction, so a refused payment leaves the balance as it was, and an
  // accepted one leaves at least 0.
  Require(balance >= price, purse.shortage);
  return balance -= price;
}

bool IsReachableGold(const BigInteger& gold) {
  return gold >= 0 && gold <= MostAmountOfPlay();
}

// Hands back the reference it was given, so the result lives only as long as the argument.
const BigInteger& ReachableGold(const BigInteger& gold) {
  Require(IsReachableGold(gold), PacketResult::ErrorAction);
  return gold;
}

BigInteger ReportedGold(std::string_view text) {
  // Measured before it is converted, which takes long for a long text; a sign may come first.
  Require(text.size() <= kMostGoldDigits + 1, PacketResult::ErrorAction);
  const std::optional<BigInteger> gold = BigInteger::Parse(text);
  Require(gold.has_value(), PacketResult::UnknownError);
  return ReachableGold(*gold);
}

}  // namespace server
