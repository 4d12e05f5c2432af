// The other players of the league and the rankings. None is stored: each follows from its account key alone.
#pragma once

#include <functional>
#include <span>

#include "protocol/Duel_generated.h"
#include "server/Call.h"

namespace server {

class Rival {
 public:
  static std::span<const Rival> All();
  // Null when that is no rival's key.
  static const Rival* Find(int pk);

  int Pk() const;
  // Never the player's own, by which the client finds its rows.
  std::string Nickname(const Account& player) const;
  int BestStage() const;
  int GroupLevel() const;
  BigInteger MedalsEarned() const;
  int Score(int season) const;
  DuelTally Attacks(int season) const;
  DuelTally Defences(int season) const;

  // The squad that suits its best stage.
  std::vector<Hero> Squad(const DBMgr& tables) const;
  // What it fields against a player who brings these: its own favourites, about as strong.
  std::vector<Hero> SquadLike(const DBMgr& tables, const std::vector<Hero>& model) const;
  std::vector<Item> ItemsLike(const DBMgr& tables, const std::vector<Item>& model) const;
  std::vector<Magic> MagicsLike(const DBMgr& tables, const std::vector<Magic>& model) const;

 private:
  enum class Trait { Stage, Medals, Score, Attacks, Defences, Heroes, Items, Magics };

  explicit Rival(int number) : m_Number(number) {}

  Random Dice(Trait trait, int season = 0) const;
  // Falls from about 1 for the first rival to about 1 / e for rival number `pace`.
  double Standing(Trait trait, double pace, int season = 0) const;

  int m_Number;
};

struct Placing {
  const Rival* rival = nullptr;  // null for the player
  int pk = 0;
  std::string nickname;
  BigInteger value;
  int rank = 0;  // equal values share one
};

// All rivals and the player, best first.
std::vector<Placing> RankEverybody(const Account& player, const BigInteger& ownValue,
                                   const std::function<BigInteger(const Rival&)>& valueOf);
int OwnPosition(std::span<const Placing> placings);
// At most `count` placings, from that position on.
std::span<const Placing> Excerpt(std::span<const Placing> placings, int first, int count);

std::vector<Hero> CurrentSquad(Account& account);
void ListHeroes(const std::vector<Hero>& heroes, std::vector<std::unique_ptr<Data_PvpHeroT>>& list);

}  // namespace server
