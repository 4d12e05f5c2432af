/*
 * Makes up the league's opponents by arithmetic and ranks them together with the player. A rival
 * holds nothing but its number; its traits are worked out anew from Dice, seeded with that number,
 * the trait and the season, so equal calls give equal answers. Standing turns the number into a
 * falling curve that gives best stage and score, and these in turn set medals, duel tallies and
 * squads. The methods that take a model start from a given list instead. OwnPosition and Excerpt
 * read the sorted list that RankEverybody returns.
 */
#include "server/features/Rivals.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "data/MagicRules.h"
#include "data/Rules.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kRivalCount = 480;
// Far above the key of any real account.
constexpr int kFirstPk = 1'000'000'000;

constexpr int kBestStage = 5200;
constexpr int kBestScore = 6200;
constexpr int kMostHeroes = 12;
constexpr int kMostItems = 20;
constexpr int kMagicSlots = 3;
// By how many medal levels a rival's heroes differ from those that they are to match.
constexpr int kLeastEdge = -30;
constexpr int kMostEdge = 5;

// The lengths have no common divisor, so that a head and a tail meet only once.
constexpr std::array kHeads = {"Iron",  "Neon",  "Lazy", "Turbo", "Salty", "Night",  "Mango", "Rusty",
                               "Lucky", "Spicy", "Tiny", "Alley", "Retro", "Storm",  "Chalk", "Sleepy",
                               "Mint",  "Rogue", "Soda", "Metro", "Jolly", "Grumpy", "Disco"};
constexpr std::array kTails = {"Fist", "Tiger", "Noodle", "Crow",  "Senior",  "Panda",   "Kick", "Otter",
                               "Boss", "Comet", "Gecko",  "Rider", "Bean",    "Prefect", "Fox",  "Dumpling",
                               "Ace",  "Moth",  "Bandit", "Yak",   "Sneaker", "Pigeon",  "Monk", "Toast"};
constexpr std::array kKoreanHeads = {"불꽃", "새벽", "옥상", "매점", "번개", "졸린",  "전설의",
                                     "골목", "강철", "달빛", "지각", "무적", "배고픈"};
constexpr std::array kKoreanTails = {"주먹", "호랑이", "반장",   "떡볶이", "고양이", "선배",
                                     "대장", "너구리", "전학생", "만두",   "까치"};

// Rival 1 becomes NeonOtter47: head 1, tail 7, and 37 % 90 + 10 as digits. Rival 3 becomes
// Turbo_Pigeon, with tail 21. The step of 7 shares no factor with the 24 or 11 tails, so pairs
// repeat only after 552 or 143 numbers, more than the 480 rivals and 120 Korean names need.
std::string NameOf(int number) {
  const auto join = [](const auto& heads, const auto& tails, int n, const char* joint) {
    return std::string(heads[n % heads.size()]) + joint + tails[n * 7 % tails.size()];
  };
  if (number % 4 == 2) return join(kKoreanHeads, kKoreanTails, number / 4, "");
  const std::string name = join(kHeads, kTails, number, number % 7 == 3 ? "_" : "");
  return number % 5 == 1 ? name + std::to_string(number * 37 % 90 + 10) : name;
}

// The keys of the records that suit, in the rival's order of liking.
template <class Record>
std::vector<int> Favourites(const DBMgr& tables, Random& dice, auto suits) {
  std::vector<int> keys;
  for (const Record& record : tables.GetAll<Record>()) {
    if (suits(record)) keys.push_back(record.Index);
  }
  dice.Shuffle(keys);
  return keys;
}

// Takes the first key of that grade out of the list; 0 when none is left.
int TakeOfGrade(std::vector<int>& keys, int grade, auto gradeOf) {
  const auto found = std::ranges::find(keys, grade, gradeOf);
  if (found == keys.end()) return 0;
  const int key = *found;
  keys.erase(found);
  return key;
}

// The roll adds 1 to 8 fights, so there is at least one even when the score gives none. The shares
// stay below 1, so wins cannot exceed fights.
DuelTally TallyOf(Random dice, int fought, float leastShare, float mostShare) {
  fought += dice.Next(1, 9);
  return {.fought = fought, .won = RoundToInt(static_cast<float>(fought) * dice.Range(leastShare, mostShare))};
}

}  // namespace

std::span<const Rival> Rival::All() {
  static const std::vector<Rival> rivals = [] {
    std::vector<Rival> all;
    // Added in order, so that a rival's index is its number; Find relies on it.
    for (int number = 0; number < kRivalCount; ++number) all.push_back(Rival(number));
    return all;
  }();
  return rivals;
}

const Rival* Rival::Find(int pk) {
  // Taken in 64 bits, since a very negative key less kFirstPk would overflow an int.
  const int64_t number = int64_t{pk} - kFirstPk;
  return HasIndex(All(), number) ? &All()[number] : nullptr;
}

int Rival::Pk() const {
  return kFirstPk + m_Number;
}

std::string Rival::Nickname(const Account& player) const {
  const std::string name = NameOf(m_Number);
  return name == player.profile.nickname ? name + "2" : name;
}

// Season, trait and number fill separate bits, as the number stays below 1 << 16: rival 5's score
// in season 3 starts from 3 << 32 | 2 << 16 | 5. A trait counts by its position, so reordering the
// enumerators would change the rivals.
Random Rival::Dice(Trait trait, int season) const {
  Random mixer(static_cast<uint64_t>(season) << 32 | static_cast<uint64_t>(trait) << 16 | m_Number);
  return Random(mixer.NextBits());
}

// The roll of 0.9 to 1.05 lets neighbours change places, so a lower number does not always mean a
// better rank.
double Rival::Standing(Trait trait, double pace, int season) const {
  return std::exp(-m_Number / pace) * Dice(trait, season).Range(0.9f, 1.05f);
}

// kBestStage is no ceiling: rival 0 lands between 4680 and 5460, rival 90 between about 1722 and
// 2009.
int Rival::BestStage() const {
  return std::max(1, RoundToInt(kBestStage * Standing(Trait::Stage, 90)));
}

int Rival::GroupLevel() const {
  return BestStage() / 100;
}

BigInteger Rival::MedalsEarned() const {
  const int rebirths = BestStage() / 50 + Dice(Trait::Medals).Next(1, 12);
  return Rules::RevivalHonor(BestStage()) * rebirths;
}

int Rival::Score(int season) const {
  return RoundToInt(kBestScore * Standing(Trait::Score, 105, season));
}

DuelTally Rival::Attacks(int season) const {
  return TallyOf(Dice(Trait::Attacks, season), Score(season) / 60, 0.55f, 0.9f);
}

DuelTally Rival::Defences(int season) const {
  return TallyOf(Dice(Trait::Defences, season), Score(season) / 120, 0.25f, 0.65f);
}

// A best stage of 1900 gives 4 + 6 = 10 heroes and a best grade of 4 + 3 = 7: up to four of grade
// 7, four of grade 6 and two of grade 5.
std::vector<Hero> Rival::Squad(const DBMgr& tables) const {
  Random dice = Dice(Trait::Heroes);
  std::vector<int> kinds = Favourites<DBHero>(tables, dice, IsRecruitable);
  const int size = std::min(kMostHeroes, 4 + BestStage() / 300);
  const int bestGrade = std::min(7, 4 + BestStage() / 600);
  std::vector<Hero> squad;
  for (int place = 0; place < size; ++place) {
    const int id = TakeOfGrade(kinds, bestGrade - place / 4, [&](int key) { return tables.Get<DBHero>(key)->Rank; });
    // Rolled even when no hero of the grade is left, so that a gap does not shift the rolls of the
    // heroes after it.
    const int medalLevel = RoundToInt(BestStage() * dice.Range(0.4f, 0.55f));
    if (id != 0) squad.push_back({.id = id, .medalLevel = medalLevel});
  }
  return squad;
}

// The same trait and first shuffle give the order of liking that Squad uses. One edge holds for
// the whole squad and each hero adds -4 to 4: level 1000 with edge -12 and roll 3 becomes 991.
std::vector<Hero> Rival::SquadLike(const DBMgr& tables, const std::vector<Hero>& model) const {
  Random dice = Dice(Trait::Heroes);
  std::vector<int> kinds = Favourites<DBHero>(tables, dice, IsRecruitable);
  const auto gradeOf = [&](int key) { return Found(tables.Get<DBHero>(key), PacketResult::InvalidHeroID).Rank; };
  const int edge = dice.Next(kLeastEdge, kMostEdge + 1);
  std::vector<Hero> squad(model.begin(), model.begin() + std::min(kMostHeroes, Count(model)));
  for (Hero& hero : squad) {
    // When the grade has run out, the model's own hero stays.
    if (const int id = TakeOfGrade(kinds, gradeOf(hero.id), gradeOf)) hero.id = id;
    hero.medalLevel = std::clamp(hero.medalLevel + edge + dice.Next(-4, 5), 0, Constant::MaxSoldierMedalLevel);
  }
  return squad;
}

std::vector<Item> Rival::ItemsLike(const DBMgr& tables, const std::vector<Item>& model) const {
  Random dice = Dice(Trait::Items);
  std::vector<int> kinds = Favourites<DBItem>(tables, dice, [](const DBItem&) { return true; });
  const auto gradeOf = [&](int key) { return Found(tables.Get<DBItem>(key), PacketResult::PvpNotMatchUser).ItemRank; };
  std::vector<Item> items;
  for (const Item& item : model) {
    const int id = TakeOfGrade(kinds, gradeOf(item.id), gradeOf);
    // Unlike in SquadLike, an item whose grade has run out is dropped.
    if (id != 0 && Count(items) < kMostItems) items.push_back({.id = id, .level = item.level});
  }
  return items;
}

std::vector<Magic> Rival::MagicsLike(const DBMgr& tables, const std::vector<Magic>& model) const {
  Random dice = Dice(Trait::Magics);
  std::vector<int> kinds =
      Favourites<DBMagic>(tables, dice, [](const DBMagic& magic) { return IsDefensiveMagic(magic.Index); });
  kinds.resize(std::min(kMagicSlots, Count(kinds)));
  // An empty range has no maximum to take, hence level 1.
  const int bestLevel = model.empty() ? 1 : std::ranges::max(model, {}, &Magic::level).level;
  std::vector<Magic> magics;
  for (const int id : kinds) {
    magics.push_back({.id = id, .level = std::clamp(bestLevel - dice.Next(3), 1, kMaxMagicLevel)});
  }
  return magics;
}

std::vector<Placing> RankEverybody(const Account& player, const BigInteger& ownValue,
                                   const std::function<BigInteger(const Rival&)>& valueOf) {
  std::vector<Placing> placings = {{.pk = player.pk, .nickname = player.profile.nickname, .value = ownValue}};
  for (const Rival& rival : Rival::All()) {
    placings.push_back(
        {.rival = &rival, .pk = rival.Pk(), .nickname = rival.Nickname(player), .value = valueOf(rival)});
  }
  // The player went in first and the sort is stable, so the player leads any tie.
  std::ranges::stable_sort(placings, std::greater{}, &Placing::value);
  for (int i = 0; i < Count(placings); ++i) {
    // Values 90, 80, 80, 70 get ranks 1, 2, 2, 4.
    placings[i].rank = i > 0 && placings[i].value == placings[i - 1].value ? placings[i - 1].rank : i + 1;
  }
  return placings;
}

// Counts from 0. In a span without the player it returns the span's length.
int OwnPosition(std::span<const Placing> placings) {
  return static_cast<int>(std::ranges::find(placings, nullptr, &Placing::rival) - placings.begin());
}

std::span<const Placing> Excerpt(std::span<const Placing> placings, int first, int count) {
  // A negative start moves to 0 without shortening the count: -3 and 10 give positions 0 to 9. The
  // result is a view, so the list must outlive it.
  const auto rest = placings.subspan(std::clamp(first, 0, Count(placings)));
  return rest.first(std::min(count, Count(rest)));
}

std::vector<Hero> CurrentSquad(Account& account) {
  std::vector<Hero> squad;
  for (const int uid : account.heroes.squads.at(account.heroes.currentSquad)) {
    if (const Hero* hero = FindHero(account, uid)) squad.push_back(*hero);
  }
  return squad;
}

void ListHeroes(const std::vector<Hero>& heroes, std::vector<std::unique_ptr<Data_PvpHeroT>>& list) {
  for (const Hero& hero : heroes) {
    Append(list) = {.HeroID = hero.id, .MedalEnchant = hero.medalLevel, .Percent = static_cast<int16_t>(hero.percent)};
  }
}

}  // namespace server
