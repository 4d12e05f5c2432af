#include <algorithm>
#include <ranges>
#include <unordered_map>

#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "protocol/Rewards_generated.h"
#include "server/MessageBounds.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kDaysKept = 30;
constexpr int kMostTicketsSent = 100;

// The grade that a hero ticket promises, 0 when it is left to chance, and nothing for other goods.
std::optional<int> TicketGrade(MatterType type) {
  switch (type) {
    case MatterType::Hero_Random:
      return 0;
    case MatterType::Hero_3GRandom:
      return 3;
    case MatterType::Hero_4GRandom:
      return 4;
    case MatterType::Hero_5GRandom:
      return 5;
    case MatterType::Hero_6GRandom:
      return 6;
    default:
      return std::nullopt;
  }
}

int RollGrade(Random& random) {
  const int roll = random.Next(100);
  return roll < 70 ? 3 : roll < 95 ? 4 : 5;
}

bool WaitingRoomsHaveSpace(const HeroState& heroes) {
  return std::ranges::all_of(heroes.squads,
                             [&](const auto& squad) { return Count(heroes.owned) - Count(squad) < heroes.waitSlots; });
}

bool IsArtifact(MatterType type) {
  return type == MatterType::Item || type == MatterType::Item_Artifact;
}

// Why the letter has to stay in the mailbox, if it has.
PacketResult Obstacle(const Account& account, const Letter& letter) {
  const bool isHero = letter.type == MatterType::Hero || TicketGrade(letter.type);
  if (isHero && !WaitingRoomsHaveSpace(account.heroes)) return PacketResult::NoHeroSlot;
  const ItemState& items = account.items;
  const int stored = Count(items.owned) - Count(items.loadouts.at(items.currentLoadout));
  if (IsArtifact(letter.type) && stored >= items.storageSlots) return PacketResult::NoItemSlot;
  return PacketResult::Success;
}

void Deliver(Call& call, const Letter& letter, Data_OpenPostResultT& result) {
  result.PostUID = letter.uid;
  result.Type = letter.type;
  result.Value = letter.value;
  const int kind = static_cast<int>(letter.value);
  if (letter.type == MatterType::Coin) {
    call.account.stage.gold += letter.value;
  } else if (IsCurrency(letter.type)) {
    result.Value = Gain(call, letter.type, letter.value).ToInt64();
  } else if (letter.type == MatterType::Hero || TicketGrade(letter.type)) {
    result.RandID = letter.type == MatterType::Hero ? kind : DrawTicketHero(call, letter.type);
    result.Value = GiveHero(call, result.RandID).uid;
  } else if (IsArtifact(letter.type) && std::ranges::count(call.account.items.owned, kind, &Item::id) == 0) {
    result.RandID = GiveItem(call, kind).uid;
    CountDeed(call, AchieveAction::ItemGet);
  }
  result.RemainMedal = call.account.wallet.medals.ToString();
}

void DropExpired(Call& call) {
  std::erase_if(call.account.rewards.mail, [&](const Letter& letter) { return letter.expiry <= call.now; });
}

void PostList(Call& call, const RequestPostListT&, ResponsePostListT& answer) {
  for (const Letter& letter : call.account.rewards.mail | std::views::take(kMostLetters)) {
    Data_PostT& post = Append(answer.PostList);
    post.UID = letter.uid;
    post.TitleCode = letter.titleCode;
    post.ContentType = letter.type;
    post.Value = letter.value;
    post.ExpireDate = letter.expiry.Ticks();
  }
}

// Opens what it can, and refuses only when that is nothing. Each letter is found by its uid and looked at once, however
// often the list names it, since what kept it in the mailbox still does; those opened leave together at the end. So a
// request costs about the length of its list and of the mailbox, however long both are.
void OpenPost(Call& call, const RequestOpenPostT& request, ResponseOpenPostT& answer) {
  Require(request.PostPK.size() <= kMostLetters, PacketResult::InvalidPostID);
  std::vector<Letter>& mail = call.account.rewards.mail;
  // The place of each letter not looked at yet, by its uid.
  std::unordered_map<int64_t, size_t> unseen;
  for (size_t place = 0; place < mail.size(); ++place) unseen.emplace(mail[place].uid, place);
  std::vector<bool> opened(mail.size());
  PacketResult excuse = PacketResult::InvalidPostID;
  for (const int64_t uid : request.PostPK) {
    const auto seen = unseen.find(uid);
    if (seen == unseen.end()) continue;
    const size_t place = seen->second;
    unseen.erase(seen);
    excuse = Obstacle(call.account, mail[place]);
    if (excuse != PacketResult::Success) continue;
    Deliver(call, mail[place], Append(answer.PostResult));
    opened[place] = true;
  }
  Require(!answer.PostResult.empty(), excuse);
  size_t kept = 0;
  for (size_t place = 0; place < mail.size(); ++place) {
    if (!opened[place]) mail[kept++] = mail[place];
  }
  mail.erase(mail.begin() + static_cast<std::ptrdiff_t>(kept), mail.end());
}

}  // namespace

int DrawTicketHero(Call& call, MatterType ticket) {
  const std::optional<int> promised = TicketGrade(ticket);
  if (!promised) return 0;
  const int grade = *promised != 0 ? *promised : RollGrade(call.random);
  std::vector<int> kinds;
  for (const DBHero& hero : call.tables.GetAll<DBHero>()) {
    if (hero.Rank == grade && IsRecruitable(hero)) kinds.push_back(hero.Index);
  }
  Require(!kinds.empty(), PacketResult::InvalidHeroID);
  return call.random.Pick(kinds);
}

void SendMail(Call& call, int titleCode, MatterType type, int64_t value) {
  const bool isTicket = TicketGrade(type).has_value();
  Require(!isTicket || value <= kMostTicketsSent, PacketResult::UnknownError);
  for (int64_t letters = isTicket ? value : 1; letters > 0; --letters) {
    call.account.rewards.mail.push_back(
        {call.account.NextUid(), titleCode, type, isTicket ? 1 : value, call.now.AddDays(kDaysKept)});
  }
}

void AddMail(Routes& routes) {
  routes.onCatchUp.push_back(DropExpired);
  routes.On(PostList);
  routes.On(OpenPost);
}

}  // namespace server
