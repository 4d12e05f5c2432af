// The combat stats of a hero, and the bonuses that went into them.
#pragma once

#include "base/BigInteger.h"

struct SoldierStatus {
  BigInteger Attack;
  BigInteger PhysicalDefense;
  BigInteger MasicDefense;
  BigInteger Hp;

  float Critical = 0;
  int CriticalDamage = 0;
  float Avoid = 0;
  float Accuracy = 0;
  float Penetration = 0;
  float Block = 0;
  float MoveSpeed = 0;
  float AtkSpeed = 0;
  float DecreaseDamage = 0;
  float SkillDamage = 0;
  float HealRecovery = 0;
  float SkillInvoke = 0;
  float AttackRange = 0;

  // From passives, special abilities, the rebirth element and the shop.
  float attackPercent = 0;
  float PhysicaldefensePercent = 0;
  float MasicdefensePercent = 0;
  float hpPercent = 0;
  float criticalPercent = 0;
  int criticalDamagePercent = 0;
  float moveSpeedPercent = 0;
  float atkSpeedPercent = 0;
  float attackRangePercent = 0;

  // From every source, before any cap.
  float decreaseDamagePercent = 0;
  float skillDamagePercent = 0;
  float healRecoveryPercent = 0;
  float skillInvokePercent = 0;

  // From items and their sets.
  float ItemAttackPercent = 0;
  float ItemPhysicaldefensePercent = 0;
  float ItemMasicdefensePercent = 0;
  float ItemHpPercent = 0;
  float ItemCriticalPercent = 0;
  int ItemCriticalDamagePercent = 0;
  float ItemMoveSpeedPercent = 0;
  float ItemAtkSpeedPercent = 0;
  float ItemAttackRangePercent = 0;

  float DecreaseDamageFire = 0;
  float DecreaseDamageWind = 0;
  float DecreaseDamageWater = 0;
  float DecreaseDamageLand = 0;
  float DecreaseDamageShort = 0;
  float DecreaseDamageLong = 0;
  float DecreaseDamageAir = 0;
};
