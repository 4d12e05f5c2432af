// Moving the balances of an account. The currency is named as in messages; any other kind is refused.
#pragma once

#include "server/Call.h"

namespace server {

// Whether the wallet holds that kind: jewels, medals, courage, the elements, both tickets, miles and courage points.
bool IsCurrency(MatterType type);
const BigInteger& Balance(Call& call, MatterType currency);

// These return the new balance. A gain stops at the most that the balance's field in messages can hold.
const BigInteger& Gain(Call& call, MatterType currency, const BigInteger& amount);
// Refuses, with that currency's result code, when the balance is short.
const BigInteger& Pay(Call& call, MatterType currency, const BigInteger& price);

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
