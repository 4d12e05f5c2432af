/*
 * Sums the heroes of a party in one pass, divides some of the sums into averages, and boils the
 * result down to a single figure.
 */
#include "data/PartyStats.h"

#include "base/Numbers.h"
#include "data/HeroRecords.h"

PartyStats PartyStats::Of(const std::vector<const DBHero*>& heroes) {
  PartyStats stats{.members = Count(heroes)};
  if (heroes.empty()) return stats;
  for (const DBHero* hero : heroes) {
    stats.veterans += hero->Rank > 4;
    stats.hpSum += hero->Hp;
    stats.skillPowerSum += hero->SkillPower;
    stats.attack += hero->Attack;
    stats.physicalDefense += hero->PhysicalDefense;
    stats.magicDefense += hero->MagicDefense;
    stats.sightRange += hero->SightRange;
  }
  // Integer averages drop the fraction: attacks of 10 and 15 give 12. An empty party has returned
  // by now, so the divisor is at least 1.
  stats.attack /= stats.members;
  stats.physicalDefense /= stats.members;
  stats.magicDefense /= stats.members;
  stats.sightRange /= static_cast<float>(stats.members);
  return stats;
}

int PartyStats::Total() const {
  if (members == 0) return 0;
  // Health is averaged only here, and each float is cut to an int before the addition.
  return ToInt(skillPowerSum) + ToInt(sightRange) + hpSum / members + 2 * (attack + physicalDefense + magicDefense);
}
