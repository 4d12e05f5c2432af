/*
 * Keeps two stocks of timed tickets by one table of rules. An account holds a count and the moment
 * its stock will be full, and each catch-up works the count out again from that moment. Spending
 * moves the moment one refill period later and buying moves it one period earlier, so the two stay
 * in step. Neither refills first, so both rely on the catch-up having run.
 */
#include "server/features/Tickets.h"

#include "base/Numbers.h"
#include "core/Constant.h"
#include "protocol/Shop_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Wallet.h"

namespace server {
namespace {

struct Kind {
  OwnType id;
  int most;
  int refillSeconds;
  int price;
  PacketResult whenEmpty;

  // Any id but Pvp gets the challenge's stock, so a third row in kKinds needs its own branch here.
  Tickets& Of(Account& account) const { return id == OwnType::Pvp ? account.duel.tickets : account.challenge.tickets; }
};

constexpr Kind kKinds[] = {
    {OwnType::Pvp, Constant::MaxPVPTicket, Constant::PVPTicketTime, Constant::PVPTicketPrice,
     PacketResult::PvpIsEmptyKey},
    {OwnType::ChallengeDungeon, Constant::MaxChallengeTicket, Constant::ChallengeTicketTime,
     Constant::ChallengeTicketPrice, PacketResult::ChallengeDungeonIsEmptyKey},
};

// The client rounds its countdown, and so shows a ticket a moment before it is due.
constexpr double kGraceSeconds = 2;

const Kind& KindOf(OwnType id) {
  // The id in OwnBuy is cast straight from the request, so one without a row is refused here.
  const Kind* kind = std::ranges::find(kKinds, id, &Kind::id);
  Require(kind != std::end(kKinds), PacketResult::NotFoundOwn);
  return *kind;
}

void Report(Call& call, const Kind& kind, std::vector<std::unique_ptr<Data_OwnT>>& own) {
  const Tickets& tickets = kind.Of(call.account);
  Data_OwnT& entry = Append(own);
  entry.ID = static_cast<uint8_t>(kind.id);
  entry.Count = tickets.count;
  entry.MaxTime = tickets.fullTime.Ticks();
}

void Refill(Call& call) {
  for (const Kind& kind : kKinds) {
    Tickets& tickets = kind.Of(call.account);
    // With a most of 5 and 1800 seconds a ticket, 3602 seconds to go become 3600, two tickets are
    // still due and the count is 3. Without the floor of 0, a moment long past would lift the
    // count above the most.
    const double secondsLeft = std::max(0.0, (tickets.fullTime - call.now).TotalSeconds() - kGraceSeconds);
    tickets.count = std::max(tickets.count, kind.most - CeilToInt(secondsLeft / kind.refillSeconds));
  }
}

void OwnBuy(Call& call, const RequestOwnBuyT& request, ResponseOwnBuyT& answer) {
  const Kind& kind = KindOf(static_cast<OwnType>(request.ID));
  Tickets& tickets = kind.Of(call.account);
  Require(tickets.count < kind.most, PacketResult::MaxDungeonTicket);
  answer.RemainJewel = Pay(call, MatterType::Jewel, kind.price).ToInt();
  ++tickets.count;
  tickets.fullTime = tickets.fullTime.AddSeconds(-kind.refillSeconds);
  Report(call, kind, answer.Own);
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  for (const Kind& kind : kKinds) Report(call, kind, snapshot.Own);
}

}  // namespace

void SpendTicket(Call& call, OwnType id, std::vector<std::unique_ptr<Data_OwnT>>& own) {
  const Kind& kind = KindOf(id);
  Tickets& tickets = kind.Of(call.account);
  Require(tickets.count > 0, kind.whenEmpty);
  // The moment of a full stock may be long past, and a period added to it could be over already,
  // so the wait starts from now.
  if (tickets.count >= kind.most) tickets.fullTime = call.now;
  --tickets.count;
  tickets.fullTime = tickets.fullTime.AddSeconds(kind.refillSeconds);
  Report(call, kind, own);
}

void AddTickets(Routes& routes) {
  routes.onCatchUp.push_back(Refill);
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(OwnBuy);
}

}  // namespace server
