// One cast of a magic, by the player or by a duel opponent: how strong it is, and the ways in which it reaches units.
// The steps of its show each hold a copy.
#pragma once

#include <vector>

#include "base/Action.h"
#include "base/BigInteger.h"
#include "player/PlayerTypes.h"

class FSMObject;
class MagicCellData;
struct DBMagic;

// Hits every enemy fighter once while a show runs, including those who enter meanwhile.
struct HitPass {
  enum class Debuff { BeforeDamage, AfterDamage, EveryPass };

  float Seconds = 0;
  bool RealTime = true;
  // Passes at every frame and in the order of the team, instead of thirty times and from the last member.
  bool Charges = false;
  Debuff When = Debuff::BeforeDamage;
  int DebuffSeconds = 0;  // 0 for the magic's own duration
  void (*OnDebuff)(FSMObject& unit) = nullptr;
  Action OnStageChange{};
};

class MagicCast {
 public:
  MagicCast(const MagicCellData& magic, ObjectTeam caster);

  bool ByPlayer() const { return m_Caster == ObjectTeam::Player; }
  bool StageChanged() const;
  // The team's average attack, scaled by the magic's level.
  const BigInteger& Damage() const { return m_Damage; }

  // A buff whose value grows with the level.
  void Boost() const;
  // An immunity whose duration grows with the level.
  void Shield() const;

  void Start(HitPass pass) const;
  // Damages every enemy on the field, their camp included.
  void Sweep(const BigInteger& damage) const;

 private:
  int Grown(int base) const;
  float Growth() const;
  void Buff(int seconds, int value) const;
  void Pass(const HitPass& pass, std::vector<int>& damagedEnemy) const;
  void Debuff(FSMObject& unit, const HitPass& pass) const;

  const DBMagic* m_DB;
  int m_Level;
  ObjectTeam m_Caster;
  int m_Stage;
  BigInteger m_Damage;
};
