/*
 * Works out how many tickets have come back from a single stored moment, the time at which the
 * stock will be full. Refill and NextTicketText both derive their figures from the seconds left
 * until then, and Take replaces count and moment with the server's. The view holds references, so
 * its const methods still write into PlayerMgr.
 */
#include "ui/modes/TicketStock.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "player/PlayerMgr.h"
#include "protocol/Records_generated.h"

using NetCommon::OwnType;

TicketStock TicketStock::Duel() {
  PlayerMgr& player = PlayerMgr::Inst();
  return {static_cast<int>(OwnType::Pvp), player.PVP_Ticket, player.PVP_Ticket_MaxTime, Constant::MaxPVPTicket,
          Constant::PVPTicketTime};
}

TicketStock TicketStock::Challenge() {
  PlayerMgr& player = PlayerMgr::Inst();
  return {static_cast<int>(OwnType::ChallengeDungeon), player.Challenge_Ticket, player.Challenge_Ticket_MaxTime,
          Constant::MaxChallengeTicket, Constant::ChallengeTicketTime};
}

std::string TicketStock::CountText() const {
  return Format("({0}/{1})", m_Count, m_Most);
}

std::string TicketStock::NextTicketText() const {
  // With 1300 seconds until full and 600 per ticket, the remainder is 100, shown as 01:40.
  const int seconds = SecondsUntilFull() % m_RefillSeconds;
  return Format("{0}:{1}", ToPadded(seconds / 60, 2), ToPadded(seconds % 60, 2));
}

bool TicketStock::Refill() const {
  if (IsFull()) return false;
  m_FullTime = std::max(m_FullTime, PlayerMgr::Inst().GameTime);
  // The division rounds down, so a ticket counts once its time is complete: 5 tickets of 600
  // seconds with 1300 left give 1700 / 600, which is 2.
  const int held = (m_Most * m_RefillSeconds - SecondsUntilFull()) / m_RefillSeconds;
  if (held <= m_Count) return false;
  m_Count = held;
  return true;
}

bool TicketStock::Take(const NetCommon::Data_Own& own) const {
  if (own.ID() != m_OwnId) return false;
  m_Count = own.Count();
  m_FullTime = DateTime(own.MaxTime());
  return true;
}

int TicketStock::SecondsUntilFull() const {
  return std::max(0, RoundToInt((m_FullTime - PlayerMgr::Inst().GameTime).TotalSeconds()));
}
