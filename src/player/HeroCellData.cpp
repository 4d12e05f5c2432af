/*
 * Works out a hero's combat stats from its catalogue row. Status scales the main stats by level
 * and by TransValue, gathers bonuses through HeroBonuses according to the team and the mode flags
 * in PlayerMgr, then applies the percentages and records them for display. Nothing is cached, so
 * each call reflects the player's state at that moment. For the player's own heroes, outside
 * StageState::Start, a call also writes the squad-wide bonuses back into PlayerMgr, so asking for
 * a status has side effects there.
 */
#include "player/HeroCellData.h"

#include <algorithm>
#include <limits>

#include "app/CNGUIManager.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/Constant.h"
#include "core/Debug.h"
#include "core/Util.h"
#include "data/FDBMgr.h"
#include "data/HeroRecords.h"
#include "player/HeroBonuses.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

// From these levels on, the medal table writes its factor as a whole number, and in exponent form.
constexpr int kFirstWholeFactorLevel = 100;
constexpr int kFirstExponentLevel = 1746;
// Catalogue indexes above this one take no percentages on their main stats.
constexpr int kLastBoostedHero = 4999;
// Caps the summed bonus, not the stat: with 40 percent gathered, a speed of 4 rises to 4.6.
constexpr float kMaxSpeedAndRangePercent = 15;

// Copies the unscaled values. Fields that the catalogue does not supply, such as DecreaseDamage
// and the percentages, keep their defaults until later steps fill them.
SoldierStatus CatalogueStatus(const DBHero& db) {
  SoldierStatus status;
  status.Attack = db.Attack;
  status.PhysicalDefense = db.PhysicalDefense;
  status.MasicDefense = db.MagicDefense;
  status.Hp = db.Hp;
  status.Critical = db.Critical;
  status.CriticalDamage = db.CriticalDamge;
  status.Avoid = db.Avoid;
  status.Accuracy = db.Accuracy;
  status.Penetration = db.Penetration;
  status.Block = db.Block;
  status.MoveSpeed = db.MoveSpeed;
  status.AtkSpeed = db.AttackSpeed;
  status.AttackRange = db.AttackRange;
  return status;
}

// A hero on offer belongs to no squad, so its bonuses are not numbers.
SoldierStatus calcForSoldierBuyStatus(const DBHero& db) {
  SoldierStatus s = CatalogueStatus(db);
  // NaN compares unequal even to itself, so readers have to test for it with std::isnan. Fields
  // outside this list, such as criticalDamagePercent, keep their defaults.
  for (float* bonus : {&s.DecreaseDamage,
                       &s.SkillDamage,
                       &s.HealRecovery,
                       &s.SkillInvoke,
                       &s.attackPercent,
                       &s.PhysicaldefensePercent,
                       &s.MasicdefensePercent,
                       &s.hpPercent,
                       &s.criticalPercent,
                       &s.moveSpeedPercent,
                       &s.atkSpeedPercent,
                       &s.attackRangePercent,
                       &s.decreaseDamagePercent,
                       &s.skillDamagePercent,
                       &s.healRecoveryPercent,
                       &s.skillInvokePercent,
                       &s.ItemAttackPercent,
                       &s.ItemPhysicaldefensePercent,
                       &s.ItemMasicdefensePercent,
                       &s.ItemHpPercent,
                       &s.ItemCriticalPercent,
                       &s.ItemMoveSpeedPercent,
                       &s.ItemAtkSpeedPercent,
                       &s.ItemAttackRangePercent}) {
    *bonus = std::numeric_limits<float>::quiet_NaN();
  }
  return s;
}

// Picks the level that scales the main stats. The order of the tests matters when several flags
// are set: the challenge wins over the dungeon, and the dungeon over PVP, whereas GatherBonuses
// puts PVP first.
int EffectiveLevel(const HeroCellData& hero, const PlayerMgr& player) {
  if (player.IsChallangeCheck) return 1;
  if (player.IsDungeonCheck) {
    if (hero.Team == ObjectTeam::None) return 1;
    return hero.Team == ObjectTeam::Enemy ? hero.Level : hero.MedalLevel;
  }
  if (player.IsPVPCheck) return hero.MedalLevel;
  // Outside the special modes both levels count: level 30 with medal level 12 gives 42. Adding as
  // double keeps the sum from overflowing int before ToInt sees it.
  return ToInt(1.0 * hero.Level + hero.MedalLevel);
}

// The row of `level`, or else the highest. Null only for an empty table.
const FDBMedalLevel* MedalRow(int level) {
  const FDBMgr& medals = FDBMgr::Inst();
  if (const FDBMedalLevel* row = medals.GetMedalLevel(level)) return row;
  Debug::LogError(Format("The medal table has no level {0}", level));
  // The rows are compared by Index, so the result does not depend on the order of the table. The
  // pointer refers into the table itself.
  const auto highest = std::ranges::max_element(medals.MedalLevelDic, {}, &FDBMedalLevel::Index);
  return highest == medals.MedalLevelDic.end() ? nullptr : &*highest;
}

// Returns the level's factor as a percentage, where 100 leaves a stat unchanged. Levels below 1
// count as 1, and a missing table or an unreadable factor also gives 100.
BigInteger LevelPercent(int level) {
  const FDBMedalLevel* row = MedalRow(std::max(level, 1));
  if (!row) return 100;
  std::string_view factor = row->Inc;
  // The format is chosen by the index of the row found, not by the level asked for, since MedalRow
  // may fall back to another row. Here "1.25" becomes 125, which keeps two decimals in
  // whole-number arithmetic.
  if (row->Index < kFirstWholeFactorLevel) return ToInt(Text::ParseFloat(factor).value_or(1) * 100);
  // Drops the decimals, so "120.0" is read as 120. In exponent form the digits after the point
  // matter, and a cut there would lose the exponent too, so those rows skip this step.
  if (row->Index < kFirstExponentLevel) factor = factor.substr(0, factor.find('.'));
  return Util::TryParseBigInteger(factor, 10).value_or(1) * 100;
}

void ScaleMainStats(SoldierStatus& status, const BigInteger& percent) {
  // Multiplies before dividing, because whole-number division drops the remainder: 7 at 150
  // percent gives 10, while 7 / 100 first would give 0.
  for (BigInteger* stat : {&status.Attack, &status.PhysicalDefense, &status.MasicDefense, &status.Hp}) {
    *stat = *stat * percent / 100;
  }
}

// Chooses which sources count for this hero. The hero's DB must be set, and the result refers to
// the hero, so it must not outlive it.
HeroBonuses GatherBonuses(const HeroCellData& hero, const PlayerMgr& player) {
  HeroBonuses bonuses(hero);
  if (hero.Team == ObjectTeam::Player) {
    // PVP overrides the dungeon and challenge flags, so at most one of the two modes below holds,
    // and in PVP neither does.
    const bool inDungeon = !player.IsPVPCheck && (player.IsDungeonCheck || player.IsChallangeCheck);
    const bool inStages = !player.IsPVPCheck && !inDungeon;
    // Passives count in the stages alone, special abilities in every mode, and items with their
    // sets everywhere but in dungeons and challenges.
    if (inStages) bonuses.calcForPassiveSkill(player.Hero());
    bonuses.calcForSpecialAbility(player.Hero());
    if (!inDungeon) {
      bonuses.calcForItem(player.List_ItemInventory());
      bonuses.calcForSetItem(player.Active_SetSkill);
    }
    // The rebirth buff goes to heroes of the chosen element, as part of the heroes' share of
    // attack.
    if (inStages && hero.DB->ElementalType == player.RebirthElemental) {
      bonuses.FromHeroes[Bonus::Attack] += static_cast<float>(player.RebirthAttackdBuff());
    }
  } else if (hero.Team != ObjectTeam::Enemy) {
    // A hero of neither side keeps all its sums at zero, and so does an enemy outside PVP.
    Debug::LogError(Format("error in team : {0}", static_cast<int>(hero.Team)));
  } else if (player.IsPVPCheck) {
    // A PVP opponent draws on its own squad, items and sets, with no passives, just as the
    // player's heroes do in that mode.
    bonuses.calcForSpecialAbility(player.PvpEnemyHero);
    bonuses.calcForItem(player.PvpEnemyItem);
    bonuses.calcForSetItem(player.Active_PvpEnemy_SetSkill);
  }
  return bonuses;
}

// A shop boost grows linearly with its level: level 4 at 2.5 per level gives 10 percent.
float ShopPercent(int level, float perLevel) {
  return static_cast<float>(level) * perLevel;
}

// Overwrites the squad-wide bonuses in PlayerMgr. Any of the player's heroes can supply them, as
// these effects do not depend on the hero. They do follow the mode: in a dungeon the items' share
// is zero.
void PublishSquadBonuses(const HeroBonuses& bonuses, PlayerMgr& player) {
  // The items' fields carry the heroes' share as well.
  player.Decrease_QuestTime_Hero = 0;
  player.Increase_QuestGold_Hero = 0;
  player.Decrease_QuestOpenGold_Hero = 0;
  player.Decrease_QuestUpgradeGold_Hero = 0;
  player.Decrease_QuestTime_Item = bonuses.Total(Bonus::QuestTime);
  player.Increase_QuestGold_Item = bonuses.Total(Bonus::QuestGold);
  player.Decrease_QuestOpenGold_Item = bonuses.Total(Bonus::QuestOpenGold);
  player.Decrease_QuestUpgradeGold_Item = bonuses.Total(Bonus::QuestUpgradeGold);
  player.HeroSkill_AutoMagic_One = bonuses.Total(Bonus::AutoMagicOne);
  player.HeroSkill_AutoMagic_Two = bonuses.Total(Bonus::AutoMagicTwo);
  player.HeroSkill_AutoMagic_Three = bonuses.Total(Bonus::AutoMagicThree);
  player.HeroSkill_DecreaseSpawn = bonuses.Total(Bonus::SpawnTime);
  player.Item_Increase_Medalbuff = ToInt(bonuses.Total(Bonus::Medal));

  const float boughtJump = ShopPercent(player.IncreaseStageJumpPer_Shop, Constant::ShopBuffValue_StageJump);
  // The cap covers the gathered bonus and the bought one together.
  player.HeroSkill_StageJump = std::min(bonuses.Total(Bonus::StageJump) + boughtJump, Constant::MaxStageJumpPercent);

  // A new speed bonus takes effect with the next hero whose status is worked out.
  const float speed = (bonuses.Total(Bonus::GameSpeed) + static_cast<float>(player.IncreaseGameSpeed_Shop)) * 0.01f;
  // The first call with a new value only stores it; the next call that arrives at the same value
  // refreshes the window, and so do later ones while it stays the same. The value is a fraction:
  // 15 gathered and 10 bought give 0.25.
  if (player.Hero_IncreaseGameSpeed != speed) {
    player.Hero_IncreaseGameSpeed = speed;
  } else if (const auto hud = Window<CGUI_MainUIWin>()) {
    hud->InitGameSpeed();
  }
}

// Adds the bought boosts to the sums passed in. Status passes the heroes' share, so they appear in
// the heroes' percentages rather than in the items'. It has to run before the stats are raised and
// the percentages recorded, or the boosts would be missing from both.
void AddShopBoosts(BonusSums& sums, const PlayerMgr& player) {
  sums[Bonus::Attack] += ShopPercent(player.IncreaseAtk_Shop, Constant::ShopBuffValue_Atk);
  sums[Bonus::Defense] += ShopPercent(player.IncreaseDef_Shop, Constant::ShopBuffValue_Def);
  sums[Bonus::Hp] += ShopPercent(player.IncreaseHP_Shop, Constant::ShopBuffValue_HP);
  sums[Bonus::Critical] += ShopPercent(player.IncreaseCriPer_Shop, Constant::ShopBuffValue_CriPer);
  sums[Bonus::CriticalDamage] += ShopPercent(player.IncreaseCriDmg_Shop, Constant::ShopBuffValue_CriDmg);
}

// Heroes' and items' percentages are added together first and do not compound: 20 and 30 turn an
// attack of 200 into 300. One defense sum raises both kinds of defense.
void RaiseMainStats(SoldierStatus& status, const HeroBonuses& bonuses) {
  const auto raise = [&](BigInteger& stat, Bonus bonus) {
    // A zero sum skips the big-number arithmetic, which would change nothing.
    if (const float percent = bonuses.Total(bonus); percent != 0) stat += stat * Util::ParseBigInteger(percent) / 100;
  };
  raise(status.Attack, Bonus::Attack);
  raise(status.PhysicalDefense, Bonus::Defense);
  raise(status.MasicDefense, Bonus::Defense);
  raise(status.Hp, Bonus::Hp);
}

void RaiseOtherStats(SoldierStatus& status, const HeroBonuses& bonuses) {
  const auto raise = [&](float& stat, Bonus bonus) {
    // Only the upper end is limited; a negative sum would lower the stat in full.
    stat += stat * std::min(bonuses.Total(bonus), kMaxSpeedAndRangePercent) / 100;
  };
  raise(status.MoveSpeed, Bonus::MoveSpeed);
  raise(status.AtkSpeed, Bonus::AtkSpeed);
  raise(status.AttackRange, Bonus::AttackRange);

  // Critical values take the bonus as points, not as a share of themselves: 10 with a bonus of 5
  // becomes 15, not 10.5.
  status.Critical += bonuses.Total(Bonus::Critical);
  status.CriticalDamage += ToInt(bonuses.Total(Bonus::CriticalDamage));
  // Assigned rather than added, as the catalogue has no base value for these; the stat and its
  // displayed percentage are the same total.
  status.DecreaseDamage = status.decreaseDamagePercent = bonuses.Total(Bonus::DecreaseDamage);
  status.SkillDamage = status.skillDamagePercent = bonuses.Total(Bonus::SkillDamage);
  status.HealRecovery = status.healRecoveryPercent = bonuses.Total(Bonus::HealRecovery);
  status.skillInvokePercent = bonuses.Total(Bonus::SkillInvoke);
  // The cap applies to the value in effect, while skillInvokePercent keeps the full sum.
  status.SkillInvoke = std::min(status.skillInvokePercent, Constant::MaxSkillInvoke);

  status.DecreaseDamageFire = bonuses.Total(Bonus::DecreaseDamageFire);
  status.DecreaseDamageWind = bonuses.Total(Bonus::DecreaseDamageWind);
  status.DecreaseDamageWater = bonuses.Total(Bonus::DecreaseDamageWater);
  status.DecreaseDamageLand = bonuses.Total(Bonus::DecreaseDamageLand);
  status.DecreaseDamageShort = bonuses.Total(Bonus::DecreaseDamageShort);
  status.DecreaseDamageLong = bonuses.Total(Bonus::DecreaseDamageLong);
  status.DecreaseDamageAir = bonuses.Total(Bonus::DecreaseDamageAir);
}

// Stores the heroes' and the items' shares separately and changes no stat. The figures are the
// gathered ones, before any cap: a speed bonus of 40 is recorded as 40 although 15 was applied,
// and attack is recorded even for heroes whose main stats take no percentages.
void RecordPercentages(SoldierStatus& status, const BonusSums& heroes, const BonusSums& items) {
  status.attackPercent = heroes[Bonus::Attack];
  status.PhysicaldefensePercent = status.MasicdefensePercent = heroes[Bonus::Defense];
  status.hpPercent = heroes[Bonus::Hp];
  status.criticalPercent = heroes[Bonus::Critical];
  status.criticalDamagePercent = ToInt(heroes[Bonus::CriticalDamage]);
  status.moveSpeedPercent = heroes[Bonus::MoveSpeed];
  status.atkSpeedPercent = heroes[Bonus::AtkSpeed];
  status.attackRangePercent = heroes[Bonus::AttackRange];

  status.ItemAttackPercent = items[Bonus::Attack];
  status.ItemPhysicaldefensePercent = status.ItemMasicdefensePercent = items[Bonus::Defense];
  status.ItemHpPercent = items[Bonus::Hp];
  status.ItemCriticalPercent = items[Bonus::Critical];
  status.ItemCriticalDamagePercent = ToInt(items[Bonus::CriticalDamage]);
  status.ItemMoveSpeedPercent = items[Bonus::MoveSpeed];
  status.ItemAtkSpeedPercent = items[Bonus::AtkSpeed];
  status.ItemAttackRangePercent = items[Bonus::AttackRange];
}

}  // namespace

HeroCellData::HeroCellData(const DBHero* db, int level, ObjectTeam team, bool boss)
    : DB(db), Level(level), Team(team), Boss(boss) {}

// The level given here goes into MedalLevel, which is what EffectiveLevel reads in PVP; Level
// keeps its default.
HeroCellData::HeroCellData(int pvpindex, const DBHero* db, int level, int transPer, ObjectTeam team, bool boss)
    : DB(db), PvpIndex(pvpindex), MedalLevel(level), TransValue(transPer), Team(team), Boss(boss) {}

SoldierStatus HeroCellData::Status() const {
  // The steps below use DB without a further check, so a hero without a row leaves here with a
  // default status.
  if (!DB) return {};
  if (ScrollType == SoldierScrollType::SoldierBuy) return calcForSoldierBuyStatus(*DB);

  PlayerMgr& player = PlayerMgr::Inst();
  SoldierStatus status = CatalogueStatus(*DB);
  ScaleMainStats(status, LevelPercent(EffectiveLevel(*this, player)));
  // A second percentage on top of the level's: an attack of 125 with a TransValue of 50 becomes
  // 62. Below 1 it means no scaling, not a stat of zero.
  if (TransValue >= 1) ScaleMainStats(status, TransValue);

  HeroBonuses bonuses = GatherBonuses(*this, player);
  // During StageState::Start neither step runs: PlayerMgr keeps the values published earlier, and
  // the status comes without the shop boosts.
  if (Team == ObjectTeam::Player && StageMgr::Inst().State != StageState::Start) {
    PublishSquadBonuses(bonuses, player);
    AddShopBoosts(bonuses.FromHeroes, player);
  }

  // Heroes above the limit keep their level-scaled main stats, but speeds, criticals and the other
  // bonuses below still apply to them.
  if (DB->Index <= kLastBoostedHero) RaiseMainStats(status, bonuses);
  RaiseOtherStats(status, bonuses);
  RecordPercentages(status, bonuses.FromHeroes, bonuses.FromItems);
  return status;
}
