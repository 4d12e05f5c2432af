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

// Carries out one effect of a skill. A counter skill differs from an active one in whom it reaches, and it never
// provokes an answer in turn. Every operation returns false when the rest of the skill is called off.
class SkillEffect {
 public:
  SkillEffect(FSMObject& caster, const DBActiveSkill& skill, std::size_t position, const Provocation* provocation)
      : m_Caster(caster), m_Skill(skill), m_Position(position), m_Provocation(provocation) {}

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

 private:
  struct Volley {
    Kind Look;
    bool Critical;
    bool IsFirst;
  };

  template <class T>
  T Of(const std::vector<T>& list) const {
    return list[m_Position];
  }
  int TargetCount() const { return Of(m_Skill.TargetCount); }
  bool IsCounter() const { return m_Provocation != nullptr; }

  // Counter skills also reach units that have not entered the field yet.
  bool IsPresent(const FSMObject& unit) const { return !unit.IsDead() && (IsCounter() || unit.IsOnField()); }
  bool TakesBuffs(const FSMObject& unit) const { return IsPresent(unit) && !unit.IsCamp(); }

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
    const bool critical = (IsCounter() ? field::Roll() : EngineRoll()) <= chance;
    if (critical && !IsCounter()) SoundMgr::Inst().PlayOneShot(SoundType::hit_basic);

    for (int repetition = 0; repetition < Of(m_Skill.RepeatCount); ++repetition) {
      const Volley volley{look, critical, repetition == 0};
      if (!(TargetCount() > 0 ? DamageNearest(volley) : DamageArea(volley))) return false;
    }
    return true;
  }

  // The first position always goes to the attack target, and a position that is skipped is not made up for.
  bool DamageNearest(const Volley& volley) {
    const int pierced = Of(m_Skill.TargetSubCount);
    bool penetration = false;
    for (int position = 0; position < TargetCount(); ++position) {
      FSMObject* unit = Candidate(field::OtherSide(m_Caster), position);
      if (!unit) break;
      FSMObject* target = m_Caster.AtkTargetObj.Get();
      if (!target) return false;
      if (position > 0 && unit == target) continue;
      if (position == 0) unit = target;
      if (!CanHit(*unit, IsCounter() ? *target : m_Caster)) continue;

      if (!IsCounter() && position > 0 && position <= pierced) penetration = true;
      Hit(*unit, volley, penetration);
      if (IsCounter() && pierced < 0) break;
      if (IsCounter() && pierced > 0) penetration = true;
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

  void Hit(FSMObject& unit, const Volley& volley, bool penetration) {
    BattleMgr& battle = BattleMgr::Inst();
    battle.SkillEffectPlay(m_Caster, volley.Look, unit, /*white=*/TargetCount() > 0, volley.Critical);
    const Blow blow{m_Skill.Index, Of(m_Skill.EffectValue), volley.Critical, penetration, TargetCount() == 1};
    const BigInteger damage = BattleMgr::DamageCalc(m_Caster, unit, blow);
    unit.SetDamage(damage, volley.Critical);
    if (IsCounter() || !volley.IsFirst) return;

    battle.CheckHitmeSkill(unit, damage, m_Caster.DB().Attackproperty);
    if (const int reflect = unit.BuffValue[Kind::Reflect]) {
      m_Caster.SetDamage(damage * reflect / 100, volley.Critical);
      battle.SkillEffectPlay(unit, Kind::None, m_Caster, /*white=*/true, volley.Critical);
    }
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
    unit.SetBuffDebuffOn(BuffKind(), Of(m_Skill.Duration), Of(m_Skill.EffectValue), m_Caster,
                         IsCounter() ? m_Provocation->Damage : BigInteger(),
                         IsCounter() ? m_Provocation->Property : AttackProperty::Magic);
  }

  bool IsNearTarget(const FSMObject& unit) const {
    const float margin = IsCounter() ? kSmallestMargin : SizeMargin(m_Caster.DB().SizeType);
    return InRange(m_Caster.AtkTargetObj->X(), unit.HitX(), margin);
  }

  // The attack target comes first: when it cannot be debuffed, nobody is.
  bool DebuffNearest() {
    const UnitList& side = field::OtherSide(m_Caster);
    if (!Candidate(side, 0)) return true;
    FSMObject* target = m_Caster.AtkTargetObj.Get();
    if (!target) return false;
    if (target->IsCamp()) return true;
    if (target->IsDead()) return IsCounter();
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

  bool DebuffSide() {
    for (const auto& unit : field::OtherSide(m_Caster)) {
      if (!unit || !TakesBuffs(*unit)) continue;
      if (!IsCounter() && !m_Caster.AtkTargetObj) return false;
      if (IsCounter() || IsNearTarget(*unit)) GiveDebuff(*unit);
    }
    return true;
  }

  void GiveDebuff(FSMObject& unit) {
    PlayerMgr::Inst().CreateDebuffText(unit);
    unit.SetBuffDebuffOn(BuffKind(), Of(m_Skill.Duration), Of(m_Skill.EffectValue), m_Caster);
  }

  FSMObject& m_Caster;
  const DBActiveSkill& m_Skill;
  std::size_t m_Position;
  const Provocation* m_Provocation;
};

}  // namespace

// The first effect's chance was rolled when the attack was chosen; each later one must pass its own.
void BattleMgr::UseSkill(FSMObject& caster, int index) {
  const DBActiveSkill* skill = DBMgr::Inst().Get<DBActiveSkill>(index);
  if (!skill) return;
  for (std::size_t i = 0; i < skill->EffectTypeIndex.size(); ++i) {
    if (i > 0 && EngineRoll() > skill->CastingRate[i]) return;
    if (!SkillEffect(caster, *skill, i, nullptr).Run()) return;
  }
}

// One roll decides the whole counter skill.
void BattleMgr::CheckHitmeSkill(FSMObject& owner, const BigInteger& damage, AttackProperty property) {
  if (owner.IsCamp() || owner.DB().HitmeSkill == 0) return;
  const DBActiveSkill* skill = DBMgr::Inst().Get<DBActiveSkill>(owner.DB().HitmeSkill);
  if (!skill || skill->CastingRate.empty() || field::Roll() > skill->CastingRate.front()) return;

  const Provocation provocation{damage, property};
  for (std::size_t i = 0; i < skill->EffectTypeIndex.size(); ++i) {
    if (!SkillEffect(owner, *skill, i, &provocation).Run()) return;
  }
}
