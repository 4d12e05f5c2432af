/*
 * Works out how strong one cast is and carries it to the units. The damage is fixed in the
 * constructor from the team's average attack, so losses during the show do not weaken it. Boost
 * and Shield go to the caster's own team. Start spreads hits over the length of a show by way of
 * Pass and Debuff, while Sweep strikes everybody at once.
 */
#include "battle/magic/MagicCast.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "app/CNGUIManager.h"
#include "base/Numbers.h"
#include "battle/FSMObject.h"
#include "data/ItemRecords.h"
#include "engine/animation/Tween.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"

namespace {

constexpr float kTicks = 30;
// Has to equal kMagicValue in UnitBuffs.cpp, by which a unit tells a magic's stun from an ordinary
// one.
constexpr int kIrresistible = 99;

// A copy, since a blow may change the team. It leaves out the tutorial's actors, who only stand there.
std::vector<Ref<FSMObject>> Team(bool players) {
  auto team = players ? PlayerMgr::Inst().PlayerTeamObj : PlayerMgr::Inst().EnemyTeamObj;
  std::erase_if(team, [](const Ref<FSMObject>& unit) { return !unit || !unit->Hero; });
  return team;
}

// The camp adds its attack but does not count as a member.
BigInteger AverageAttack(const std::vector<Ref<FSMObject>>& team) {
  // A camp on its own would lead to a division by zero.
  if (team.size() < 2) return 0;
  BigInteger sum;
  for (const auto& unit : team) sum += unit->NowStatus.Attack;
  // A camp with 50 and two fighters with 100 and 150 give 300 / 2 = 150.
  return sum / (Count(team) - 1);
}

Ref<engine::Object> HudObject() {
  const Ref<INGUIWin> hud = CNGUIManager::GetInstance().Get("MainUI_Win");
  return hud ? hud->MemWin : nullptr;
}

}  // namespace

MagicCast::MagicCast(const MagicCellData& magic, ObjectTeam caster)
    : m_DB(magic.db),
      m_Level(magic.Level),
      m_Caster(caster),
      m_Stage(PlayerMgr::Inst().Stage()),
      m_Damage(AverageAttack(Team(ByPlayer()))) {
  const auto percent = static_cast<float>(m_DB->DefaultValue);
  // DefaultValue is a percentage: 200 with a growth of 0.5 makes 300, which turns an average of
  // 100 into 300. At level 0 the plain average stays.
  if (m_Level > 0) m_Damage = m_Damage * ToInt(percent + percent * Growth()) / 100;
}

bool MagicCast::StageChanged() const {
  return m_Stage != PlayerMgr::Inst().Stage();
}

// An opponent's level comes from the server and may be anything.
float MagicCast::Growth() const {
  const std::vector<float>& factors = m_DB->UpgradeValue;
  // Level 2 takes the first factor, and levels beyond the list take the last: with three factors,
  // level 9 gives min(7, 2) = 2.
  return m_Level < 2 || factors.empty() ? 0 : factors[std::min(m_Level - 2, Count(factors) - 1)];
}

int MagicCast::Grown(int base) const {
  return base + ToInt(static_cast<float>(base) * Growth());
}

void MagicCast::Boost() const {
  Buff(m_DB->MagicDuration, Grown(m_DB->DefaultValue));
}

// An immunity has no strength, but a value of 0 would leave it inactive.
void MagicCast::Shield() const {
  Buff(Grown(m_DB->MagicDuration), 1);
}

void MagicCast::Buff(int seconds, int value) const {
  for (const auto& unit : Team(ByPlayer())) {
    if (!unit->IsDead()) unit->SetBuffDebuffOn(m_DB->MagicEffectType, static_cast<float>(seconds), value, *unit);
  }
}

void MagicCast::Start(HitPass pass) const {
  // The step owns a copy of the cast and the list of units already hit, both of which last from
  // one pass to the next.
  auto update = [cast = *this, pass, damagedEnemy = std::vector<int>(), lastTick = 0.f](float value) mutable {
    const float tick = std::nearbyint(value);
    // The value runs from 0 to 30 and a pass needs a new whole number, so the first comes at 1. A
    // slow frame that skips several numbers makes one pass for them all.
    if (!pass.Charges && tick <= lastTick) return;
    lastTick = tick;
    cast.Pass(pass, damagedEnemy);
  };
  engine::Tween::Value(HudObject(), 0, kTicks, pass.Seconds, std::move(update)).RealTime(pass.RealTime);
}

void MagicCast::Pass(const HitPass& pass, std::vector<int>& damagedEnemy) const {
  using enum HitPass::Debuff;
  auto enemies = Team(!ByPlayer());
  if (!pass.Charges) std::ranges::reverse(enemies);

  for (const auto& unit : enemies) {
    // Asked before each unit, since the stage can change between blows. Later passes may call
    // OnStageChange again, so it must bear repetition.
    if (StageChanged()) return pass.OnStageChange();
    if (!unit || !unit->IsLivingFighter() || unit->Wait) continue;

    // Units that are waiting or off the field have not been noted, so a later pass can still hit
    // them.
    const bool fresh = std::ranges::count(damagedEnemy, unit->Index) == 0;
    // With EveryPass, units that were already hit get the debuff anew, which lets it return after
    // it has run out.
    if (pass.When == EveryPass || (fresh && pass.When == BeforeDamage)) Debuff(*unit, pass);
    if (!fresh) continue;
    unit->SetDamage(m_Damage, /*critical=*/true);
    if (pass.When == AfterDamage) Debuff(*unit, pass);
    damagedEnemy.push_back(unit->Index);
  }
}

void MagicCast::Debuff(FSMObject& unit, const HitPass& pass) const {
  if (m_DB->MagicEffectType == ActiveSkillEffectType::Attack) return;
  const int seconds = pass.DebuffSeconds != 0 ? pass.DebuffSeconds : m_DB->MagicDuration;
  // The unit stands in as its own caster, since a magic has no unit behind it.
  unit.SetBuffDebuffOn(m_DB->MagicEffectType, static_cast<float>(seconds), kIrresistible, unit);
  if (pass.OnDebuff) pass.OnDebuff(unit);
}

void MagicCast::Sweep(const BigInteger& damage) const {
  const auto enemies = Team(!ByPlayer());
  // The loop runs over a copy of the team from its last member, like the passes that do not
  // charge.
  for (const auto& unit : enemies | std::views::reverse) {
    if (unit && unit->IsOnField() && !unit->IsDead()) unit->SetDamage(damage, /*critical=*/true);
  }
}
