#pragma once

#include <string>

#include "base/DateTime.h"

namespace NetCommon {
struct Data_Own;
}

// A view of the player's tickets for the duel league or for the challenge dungeon. The server owns the count; between
// its answers the mode's window adds the tickets that have come back.
class TicketStock {
 public:
  static TicketStock Duel();
  static TicketStock Challenge();

  bool IsFull() const { return m_Count >= m_Most; }
  // "(3/5)"
  std::string CountText() const;
  // "mm:ss" until the next ticket.
  std::string NextTicketText() const;

  // Catches up with the game clock, never lowering the count. True when it has risen.
  bool Refill() const;
  // Takes the server's figures over if the entry is about this kind of ticket, and says whether it was.
  bool Take(const NetCommon::Data_Own& own) const;

 private:
  TicketStock(int ownId, int& count, DateTime& fullTime, int most, int refillSeconds)
      : m_OwnId(ownId), m_Count(count), m_FullTime(fullTime), m_Most(most), m_RefillSeconds(refillSeconds) {}

  int SecondsUntilFull() const;

  int m_OwnId;
  int& m_Count;
  DateTime& m_FullTime;
  int m_Most;
  int m_RefillSeconds;
};
