#include <cmath>

#include "app/SoundMgr.h"
#include "battle/BattleMgr.h"
#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "data/DBMgr.h"
#include "data/SkillRecords.h"
#include "engine/scene/Time.h"
#include "player/PlayerMgr.h"

namespace {

using Kind = ActiveSkillEffectType;

constexpr float kSmallestMargin = 0.25f;

float SizeMargin(SizeType size) {
  if (size == SizeType::Big) return 0.5f;
  return size == SizeType::Middle ? 0.375f : kSmallestMargin;
}

float EngineRoll() {
  return static_cast<float>(engine::Rng().Next(0, 101));
}

// The hit that a counter skill answers.
struct Provocation {
  const BigInteger& Damage;
  AttackProperty Property;
};

// Carries out one effect of a skill: the part that active and counter skills share. What sets them apart is left to
// ActiveEffect and CounterEffect below. Every operation returns false when the rest of the skill is called off.
class SkillEffect {
 public:
  SkillEffect(FSMObject& caster, const DBActiveSkill& skill, std::size_t position)
      : m_Caster(caster), m_Skill(skill), m_Position(position) {}
  virtual ~SkillEffect() = default;

  bool Run() {
    const DBSkillEffect* effect = DBMgr::Inst().Get<DBSkillEffect>(Of(m_Skill.EffectTypeIndex));
    if (!effect) return false;
    switch (effect->AttackType) {
      case ActiveSkillType::Attack:
        return Damage(effect->EffectType);
      case ActiveSkillType::Buff:
        return Buff();
      case ActiveSkillType::DeBuff:
        return TargetCount() > 0 ? DebuffNearest() : DebuffSide();
      default:
        return true;
    }
  }

 protected:
  struct Volley {
    Kind Look;
    bool Critical;
    bool IsFirst;
  };

  // Whether the unit counts as on the field.
  virtual bool IsPresent(const FSMObject& unit) const = 0;
  virtual bool RollCritical(float chance) const = 0;
  // The unit about which a targeted attack measures its range.
  virtual const FSMObject& LineCentre(const FSMObject& target) const = 0;
  // Strikes the unit at that position of a targeted attack, and says whether the line goes on.
  virtual bool StrikeInLine(FSMObject& unit, int position, const Volley& volley, bool& penetration) = 0;
  // What a hit sets off beyond its damage.
  virtual void AfterHit(FSMObject& unit, const BigInteger& damage, const Volley& volley) = 0;
  // The damage and property that a buff is handed.
  virtual Provocation BuffCause() const = 0;
  virtual float DebuffMargin() const = 0;
  virtual bool DeadTargetEndsSkill() const = 0;
  virtual bool DebuffSide() = 0;

  template <class T>
  T Of(const std::vector<T>& list) const {
    return list[m_Position];
  }
  int TargetCount() const { return Of(m_Skill.TargetCount); }
  int Pierced() const { return Of(m_Skill.TargetSubCount); }
  bool TakesBuffs(const FSMObject& unit) const { return IsPresent(unit) && !unit.IsCamp(); }

  void Hit(FSMObject& unit, const Volley& volley, bool penetration) {
    BattleMgr::Inst().SkillEffectPlay(m_Caster, volley.Look, unit, /*white=*/TargetCount() > 0, volley.Critical);
    const Blow blow{m_Skill.Index, Of(m_Skill.EffectValue), volley.Critical, penetration, TargetCount() == 1};
    const BigInteger damage = BattleMgr::DamageCalc(m_Caster, unit, blow);
    unit.SetDamage(damage, volley.Critical);
    AfterHit(unit, damage, volley);
  }

  bool IsNearTarget(const FSMObject& unit) const {
    return InRange(m_Caster.AtkTargetObj->X(), unit.HitX(), DebuffMargin());
  }

  void GiveDebuff(FSMObject& unit) {
    PlayerMgr::Inst().CreateDebuffText(unit);
    unit.SetBuffDebuffOn(BuffKind(), Of(m_Skill.Duration), Of(m_Skill.EffectValue), m_Caster);
  }

  FSMObject& m_Caster;
  const DBActiveSkill& m_Skill;

 private:
  // Asked again for every position, so the list closes up as soon as a unit dies.
  FSMObject* Candidate(const UnitList& side, int position) const {
    std::vector<FSMObject*> nearestFirst;
    for (const auto& unit : side) {
      if (unit && IsPresent(*unit)) field::InsertByDistance(nearestFirst, *unit, m_Caster.X());
    }
    return position < std::ssize(nearestFirst) ? nearestFirst[position] : nullptr;
  }

  bool InRange(float fromX, float toX, float margin) const {
    return std::abs(fromX - toX) <= m_Caster.NowStatus.AttackRange + margin;
  }

  bool CanHit(const FSMObject& unit, const FSMObject& centre) const {
    return IsPresent(unit) && m_Caster.CanReach(unit) &&
           InRange(centre.X(), unit.X(), SizeMargin(m_Caster.DB().SizeType));
  }

  bool Damage(Kind look) {
    const float chance = m_Caster.NowStatus.Critical + static_cast<float>(m_Caster.BuffValue[Kind::CriticalUp]);
    const bool critical = RollCritical(chance);
    for (int repetition = 0; repetition < Of(m_Skill.RepeatCount); ++repetition) {
      const Volley volley{look, critical, repetition == 0};
      if (!(TargetCount() > 0 ? DamageNearest(volley) : DamageArea(volley))) return false;
    }
    return true;
  }

  // The first position always goes to the attack target, and a position that is skipped is not made up for.
  bool DamageNearest(const Volley& volley) {
    bool penetration = false;
    for (int position = 0; position < TargetCount(); ++position) {
      FSMObject* unit = Candidate(field::OtherSide(m_Caster), position);
      if (!unit) break;
      FSMObject* target = m_Caster.AtkTargetObj.Get();
      if (!target) return false;
      if (position > 0 && unit == target) continue;
      if (position == 0) unit = target;
      if (!CanHit(*unit, LineCentre(*target))) continue;
      if (!StrikeInLine(*unit, position, volley, penetration)) break;
    }
    return true;
  }

  bool DamageArea(const Volley& volley) {
    for (const auto& unit : field::OtherSide(m_Caster)) {
      if (!unit) return false;
      if (!IsPresent(*unit) || !m_Caster.CanReach(*unit)) continue;
      if (!m_Caster.AtkTargetObj) return false;
      if (CanHit(*unit, *m_Caster.AtkTargetObj)) Hit(*unit, volley, false);
    }
    return true;
  }

  // The records of buffs and debuffs are numbered by their kind.
  Kind BuffKind() const { return static_cast<Kind>(Of(m_Skill.EffectTypeIndex)); }

  bool Buff() {
    if (BuffKind() == Kind::Heal) SoundMgr::Inst().PlayOneShot(SoundType::heal);
    const UnitList& side = field::OwnSide(m_Caster);
    if (TargetCount() <= 0) {
      for (const auto& unit : side) {
        if (unit && TakesBuffs(*unit)) GiveBuff(*unit);
      }
      return true;
    }
    for (int position = 0, given = 0; given < TargetCount(); ++position) {
      FSMObject* unit = Candidate(side, position);
      if (!unit) break;
      if (!TakesBuffs(*unit)) continue;
      GiveBuff(*unit);
      ++given;
    }
    return true;
  }

  void GiveBuff(FSMObject& unit) {
    const Provocation cause = BuffCause();
    unit.SetBuffDebuffOn(BuffKind(), Of(m_Skill.Duration), Of(m_Skill.EffectValue), m_Caster, cause.Damage,
                         cause.Property);
  }

  // The attack target comes first: when it cannot be debuffed, nobody is.
  bool DebuffNearest() {
    const UnitList& side = field::OtherSide(m_Caster);
    if (!Candidate(side, 0)) return true;
    FSMObject* target = m_Caster.AtkTargetObj.Get();
    if (!target) return false;
    if (target->IsCamp()) return true;
    if (target->IsDead()) return !DeadTargetEndsSkill();
    if (!IsNearTarget(*target)) return true;

    GiveDebuff(*target);
    for (int position = 1, given = 1; given < TargetCount(); ++position) {
      FSMObject* unit = Candidate(side, position);
      if (!unit) break;
      if (unit == target || unit->IsCamp() || !IsNearTarget(*unit)) continue;
      GiveDebuff(*unit);
      ++given;
    }
    return true;
  }

  std::size_t m_Position;
};

// A skill that a unit casts: it reaches only the units on the field, and each unit that it strikes first may answer.
class ActiveEffect final : public SkillEffect {
 public:
  using SkillEffect::SkillEffect;

 private:
  bool IsPresent(const FSMObject& unit) const override { return !unit.IsDead() && unit.IsOnField(); }

  bool RollCritical(float chance) const override {
    const bool critical = EngineRoll() <= chance;
    if (critical) SoundMgr::Inst().PlayOneShot(SoundType::hit_basic);
    return critical;
  }

  const FSMObject& LineCentre(const FSMObject&) const override { return m_Caster; }

  // The units behind the first, up to the sub count, are pierced, and so is every one after a pierced one.
  bool StrikeInLine(FSMObject& unit, int position, const Volley& volley, bool& penetration) override {
    if (position > 0 && position <= Pierced()) penetration = true;
    Hit(unit, volley, penetration);
    return true;
  }

  // The first volley sets off the struck unit's counter skill, and its reflection.
  void AfterHit(FSMObject& unit, const BigInteger& damage, const Volley& volley) override {
    if (!volley.IsFirst) return;
    BattleMgr& battle = BattleMgr::Inst();
    battle.CheckHitmeSkill(unit, damage, m_Caster.DB().Attackproperty);
    if (const int reflect = unit.BuffValue[Kind::Reflect]) {
      m_Caster.SetDamage(damage * reflect / 100, volley.Critical);
      battle.SkillEffectPlay(unit, Kind::None, m_Caster, /*white=*/true, volley.Critical);
    }
  }

  Provocation BuffCause() const override {
    static const BigInteger kNoDamage;
    return {kNoDamage, AttackProperty::Magic};
  }

  float DebuffMargin() const override { return SizeMargin(m_Caster.DB().SizeType); }
  bool DeadTargetEndsSkill() const override { return true; }

  bool DebuffSide() override {
    for (const auto& unit : field::OtherSide(m_Caster)) {
      if (!unit || !TakesBuffs(*unit)) continue;
      if (!m_Caster.AtkTargetObj) return false;
      if (IsNearTarget(*unit)) GiveDebuff(*unit);
    }
    return true;
  }
};

// A skill that answers a hit. It also reaches the units that have not entered the field yet, measures a line about
// the attack target, hands its buffs the damage that provoked it, and never provokes an answer in turn.
class CounterEffect final : public SkillEffect {
 public:
  CounterEffect(FSMObject& owner, const DBActiveSkill& skill, std::size_t position, const Provocation& provocation)
      : SkillEffect(owner, skill, position), m_Provocation(provocation) {}

 private:
  bool IsPresent(const FSMObject& unit) const override { return !unit.IsDead(); }
  bool RollCritical(float chance) const override { return field::Roll() <= chance; }
  const FSMObject& LineCentre(const FSMObject& target) const override { return target; }

  // Every unit after the first struck is pierced when the sub count is positive; a negative one strikes only the first.
  bool StrikeInLine(FSMObject& unit, int, const Volley& volley, bool& penetration) override {
    Hit(unit, volley, penetration);
    if (Pierced() < 0) return false;
    if (Pierced() > 0) penetration = true;
    return true;
  }

  void AfterHit(FSMObject&, const BigInteger&, const Volley&) override {}
  Provocation BuffCause() const override { return m_Provocation; }
  float DebuffMargin() const override { return kSmallestMargin; }
  bool DeadTargetEndsSkill() const override { return false; }

  // The whole side, wherever it stands.
  bool DebuffSide() override {
    for (const auto& unit : field::OtherSide(m_Caster)) {
      if (unit && TakesBuffs(*unit)) GiveDebuff(*unit);
    }
    return true;
  }

  const Provocation& m_Provocation;
};

}  // namespace

// The first effect's chance was rolled when the attack was chosen; each later one must pass its own.
void BattleMgr::UseSkill(FSMObject& caster, int index) {
  const DBActiveSkill* skill = DBMgr::Inst().Get<DBActiveSkill>(index);
  if (!skill) return;
  for (std::size_t i = 0; i < skill->EffectTypeIndex.size(); ++i) {
    if (i > 0 && EngineRoll() > skill->CastingRate[i]) return;
    if (!ActiveEffect(caster, *skill, i).Run()) return;
  }
}

// One roll decides the whole counter skill.
void BattleMgr::CheckHitmeSkill(FSMObject& owner, const BigInteger& damage, AttackProperty property) {
  if (owner.IsCamp() || owner.DB().HitmeSkill == 0) return;
  const DBActiveSkill* skill = DBMgr::Inst().Get<DBActiveSkill>(owner.DB().HitmeSkill);
  if (!skill || skill->CastingRate.empty() || field::Roll() > skill->CastingRate.front()) return;

  const Provocation provocation{damage, property};
  for (std::size_t i = 0; i < skill->EffectTypeIndex.size(); ++i) {
    if (!CounterEffect(owner, *skill, i, provocation).Run()) return;
  }
}
