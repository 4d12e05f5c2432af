/*
 * Binds the columns of four skill tables to their records, which Read then files in the loader's
 * store, line by line. Effect names become enum members on the way: EffectWord looks them up in a
 * Korean word list, EffectUpTo takes a passive's name and applies an upper bound. Both turn an
 * unknown name into None rather than into nothing, so it overwrites the field or fills its place
 * in the list. The repeated column groups are described by first column, count and stride.
 */
#include "data/SkillRecords.h"

#include "data/Readers.h"
#include "data/TableReader.h"

using namespace Cells;

namespace {

std::optional<ActiveSkillEffectType> EffectWord(std::string_view cell) {
  using enum ActiveSkillEffectType;
  // Static, so the list is built once, on the first call, and shared by later ones.
  static const auto words = Words<ActiveSkillEffectType>({
      {"없음", None},
      {"공격", Attack},
      {"방어력상승", DeffenseUp},
      {"회복", Heal},
      {"기절", Sturn},
      {"블로우", Blow},
      {"넉백", KnockBack},
      {"폭발", Explosion},
      {"회피", AvoidUp},
      {"블록", BlockUp},
      {"명중", Accuracy},
      {"물리이뮨", ImmunePhysical},
      {"마법이뮨", ImmuneMagic},
      {"치명타", CriticalDmgUp},
      {"치명타율", CriticalUp},
      {"근성", Muscularity},
      {"빙결", Freeze},
      {"석화", Stone},
      {"이뮨", ImmuneAll},
      {"암전", DarkEye},
      {"침묵", MagicLock},
      {"포박", Physicslock},
      {"흡수", RestoreAll},
      {"마법흡수", RestoreMagic},
      {"물리흡수", RestorePhysics},
      {"투지", Fighting},
      {"광전사", Berserk},
      {"석화면역", StonTolerance},
      {"블로우면역", BlowTolerance},
      {"폭발면역", ExplosionTolerance},
      {"빙결면역", FrozenTolerance},
      {"면역", AllTolerance},
      {"슬로우", Slow},
      {"슬로우면역", SlowTolerance},
      {"중독면역", PoisonTolerance},
      {"기절면역", SturnTolerance},
      {"변이", Mouse},
      {"변태", Drum},
      {"검기", SwordEnergy},
      {"클로킹", Cloaking},
      {"탐지", Scan},
      {"중독", Poison},
      {"현혹", Raze},
      {"공격력상승", DamgaeUp},
      {"이동속도상승", MoveSpeedUp},
      {"공격속도상승", AttackSpeedUp},
      {"공격거리상승", AttackRange},
      {"불속성공격상승", DamgaeUp_Fire},
      {"불속성이동속도상승", MoveSpeedUp_Fire},
      {"불속성공격속도상승", AttackSpeedUp_Fire},
      {"불속성공격거리상승", AttackRange_Fire},
      {"물속성공격상승", DamgaeUp_Water},
      {"물속성이동속도상승", MoveSpeedUp_Water},
      {"물속성공격속도상승", AttackSpeedUp_Water},
      {"물속성공격거리상승", AttackRange_Water},
      {"바람속성공격상승", DamgaeUp_Wind},
      {"바람속성이동속도상승", MoveSpeedUp_Wind},
      {"바람속성공격속도상승", AttackSpeedUp_Wind},
      {"바람속성공격거리상승", AttackRange_Wind},
      {"땅속성공격상승", DamgaeUp_Land},
      {"땅속성이동속도상승", MoveSpeedUp_Land},
      {"땅속성공격속도상승", AttackSpeedUp_Land},
      {"땅속성공격거리상승", AttackRange_Land},
      {"데미지반사", Reflect},
  });
  // With value_or the result is never empty; an empty one would make Field keep the effect of the
  // line before.
  return words(cell).value_or(None);
}

// Accepts the members up to `last`, apart from the attack forms in the middle. Any other cell gives None.
auto EffectUpTo(PassiveSkillType last) {
  // Captures `last` by value, since the rule is stored in the Table and runs long after EffectUpTo
  // has returned.
  return [=](std::string_view cell) {
    const PassiveSkillType type = PassiveName(cell).value_or(PassiveSkillType::None);
    // This range test and the one against `last` rely on the declaration order of
    // PassiveSkillType; a member added or moved there can change what is accepted.
    const bool isAttackForm = type >= PassiveSkillType::Attack_OneShortDistance && type <= PassiveSkillType::Stun_All;
    // A rejected type is still a value, so List appends None and the later types keep their
    // positions.
    return std::optional(isAttackForm || type > last ? PassiveSkillType::None : type);
  };
}

}  // namespace

bool ReadActiveSkill(TableLoader& loader) {
  // An index of 0 stands for no effect and is not appended, which is why EffectTypeIndex can be
  // shorter than the lists beside it.
  const auto effect = [](std::string_view cell) { return Int(cell) == 0 ? std::nullopt : Int(cell); };
  // Each effect takes a block of seven columns, so {3, 3, 7} reads columns 3, 10 and 17, and the
  // first effect spans columns 3 to 9.
  return Table<DBActiveSkill>(loader, "ActiveSkill.csv")
      .Field(0, &DBActiveSkill::Index, Int)
      .Field(2, &DBActiveSkill::LocalName, String)
      .List({3, 3, 7}, &DBActiveSkill::EffectTypeIndex, effect)
      .List({4, 3, 7}, &DBActiveSkill::EffectValue, Int)
      .List({5, 3, 7}, &DBActiveSkill::TargetCount, Int)
      .List({6, 3, 7}, &DBActiveSkill::TargetSubCount, Int)
      .List({7, 3, 7}, &DBActiveSkill::CastingRate, Float)
      .List({8, 3, 7}, &DBActiveSkill::Duration, Float)
      .List({9, 3, 7}, &DBActiveSkill::RepeatCount, Int)
      .Read();
}

bool ReadSkillEffect(TableLoader& loader) {
  // The names for AttackType stand in the order of ActiveSkillType, with the empty cell first for
  // None.
  return Table<DBSkillEffect>(loader, "SkillEffect.csv")
      .Field(0, &DBSkillEffect::Index, Int)
      .Field(1, &DBSkillEffect::EffectType, EffectWord)
      .Field(2, &DBSkillEffect::AttackType,
             OrElse(Names<ActiveSkillType>({"", "공격", "버프", "디버프"}), ActiveSkillType::None))
      .Read();
}

bool ReadPassiveSkill(TableLoader& loader) {
  // Types and values alternate: types in columns 1, 3 and so on to 39, values in 2, 4 and so on to
  // 40.
  return Table<DBPassiveSkill>(loader, "PassiveSkill.csv")
      .Field(0, &DBPassiveSkill::Index, Int)
      .List({1, 20, 2}, &DBPassiveSkill::Type, EffectUpTo(PassiveSkillType::Increase_AttackRange_All_AirHero))
      .List({2, 20, 2}, &DBPassiveSkill::Value, UnlessEmpty(Float))
      .Read();
}

bool ReadSpecialAbility(TableLoader& loader) {
  // SPActiveIndex is one cell holding a whole list, bound with Field, so it needs its own reset;
  // otherwise a line too short to reach column 1 would inherit the skills of the line before.
  return Table<DBSpecialAbility>(loader, "SpecialAbility.csv")
      .Field(0, &DBSpecialAbility::Index, Int)
      .Field(1, &DBSpecialAbility::SPActiveIndex, IntList)
      .ResetEachLine(&DBSpecialAbility::SPActiveIndex)
      .List({2, 18, 2}, &DBSpecialAbility::Type, EffectUpTo(PassiveSkillType::HeroRebirth))
      .List({3, 18, 2}, &DBSpecialAbility::Value, UnlessEmpty(Float))
      .Read();
}
