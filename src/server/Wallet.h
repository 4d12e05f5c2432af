// Moving the balances of an account. The currency is named as in messages; any other kind is refused.
#pragma once

#include <string_view>

#include "data/PlayBounds.h"
#include "server/Call.h"

namespace server {

// Whether the wallet holds that kind: jewels, medals, courage, the elements, both tickets, miles and courage points.
bool IsCurrency(MatterType type);
const BigInteger& Balance(Call& call, MatterType currency);

// These return the new balance. A gain stops at the most that the balance's field in messages can hold.
const BigInteger& Gain(Call& call, MatterType currency, const BigInteger& amount);
// Refuses, with that currency's result code, when the balance is short.
const BigInteger& Pay(Call& call, MatterType currency, const BigInteger& price);

// Gold is the client's, but only up to what play can bring. Every job at the highest level that a job can have
// (2^31 - 1), with the greatest pay bonus that the client counts (2^31 - 1 percent), pays about 2e70 for one run; all
// 32 jobs, one run each a second for a century, make less than 1e82. The bound leaves eighteen digits over that, and
// is the one by which the game reads the amounts in answers.
inline constexpr int kMostGoldDigits = kMostDigitsOfPlay;

// Whether play can bring the figure: from 0 to MostAmountOfPlay.
bool IsReachableGold(const BigInteger& gold);
// Refuses with ErrorAction a figure that no play reaches.
const BigInteger& ReachableGold(const BigInteger& gold);
// Reads gold as the client reports it: refuses a text that is no whole number with UnknownError, and then as
// ReachableGold.
BigInteger ReportedGold(std::string_view text);

// Copies the courage and the five stones into the fields of those names in a message.
template <class Message>
void ReportStones(const Wallet& wallet, Message& out) {
  out.Courage = wallet.courage.ToInt64();
  out.Water = wallet.water.ToInt64();
  out.Wind = wallet.wind.ToInt64();
  out.Earth = wallet.earth.ToInt64();
  out.Fire = wallet.fire.ToInt64();
  out.Nature = wallet.nature.ToInt64();
}

}  // namespace server
