/*
 * Sets a unit up from its hero's data, then looks after its hit points, HP bar and fades.
 * Initialize must run before anything that reads DB(), IsPlayer() or IsCamp(), because they go
 * through Hero. It also connects the skeleton's events to BattleMgr, which drives the battle from
 * them. Healing changes HP here, and the bar is redrawn only through ShowHp, which copes with a
 * unit that has no bar.
 */
#include "battle/FSMObject.h"

#include <algorithm>

#include "app/ResourcesMgr.h"
#include "battle/BattleMgr.h"
#include "battle/Cast.h"
#include "battle/HpBar.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/SkillRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"

namespace {

// The shadow is a child of the model, so an air unit's is lowered by 2, the same amount as
// field::kFlyingY.
constexpr Vec3 AirPosition{0, -2, 0};
constexpr Vec3 kUnitBarScale{0.4f, 0.4f, 1};
constexpr Vec3 kCampBarScale{0.8f, 0.8f, 1};
// Fades are measured in frames and multiplied by the current frame time: at 0.02 seconds a frame,
// 1.5 frames last 0.03 seconds.
constexpr float kFadeInFrames = 1.5f;
constexpr float kFadeOutFrames = 0.8f;

// Tests the bones in skeleton order and stops at the first match. The crow and the barrel models
// accept the very first bone, whatever its name, and add a fixed offset: a bone at (0, 1) gives
// the crow (0.6, 1). The result is empty when no bone fits.
std::optional<Vec2> LaunchOffset(const engine::Skeleton& skeleton, std::string_view model) {
  for (const auto& bone : skeleton.Bones()) {
    if (bone.name == "center" && FSMObject::CheckVect(model)) return bone.position;
    if (model == "crow") return bone.position + Vec2{0.6f, 0};
    if (cast::HasBarrel(model)) return bone.position + Vec2{0.8f, 0.6f};
    if (bone.name.starts_with("target_1")) return bone.position;
  }
  return std::nullopt;
}

Ref<engine::Object> Make(const std::string& key, Ref<engine::Object> parent) {
  const auto original = ResourcesMgr::Inst().GetObject(key);
  return original ? &original->Clone(parent) : nullptr;
}

// HealRecovery is a percentage of the heal itself: 20 percent with a HealRecovery of 50 becomes 20
// + 10 = 30.
int WithHealRecovery(int percent, const SoldierStatus& status) {
  return percent + ToInt(static_cast<float>(percent) * status.HealRecovery / 100);
}

}  // namespace

Ref<engine::Object> FSMObject::MakeModel(const DBHero& hero, Ref<engine::Object> parent) {
  return Make(ResourcesMgr::HeroKey(hero), parent);
}

Ref<engine::Object> FSMObject::MakeShadow(const DBHero& hero, engine::Object& model) {
  const Ref<engine::Object> shadow = Make("Shadow", &model);
  if (!shadow) return nullptr;
  shadow->LocalScale(hero.ShadowSize);
  shadow->LocalPosition(hero.Type == ObjectType::Ground ? Vec3{} : AirPosition);
  return shadow;
}

bool FSMObject::CheckVect(std::string_view name) {
  return std::ranges::find(Constant::VectModelName, name) != Constant::VectModelName.end();
}

void FSMObject::Initialize(std::shared_ptr<HeroCellData> soldier) {
  // First, because the status, DB() and IsCamp() below are all reached through Hero.
  Hero = std::move(soldier);
  ForgetBuffs();
  Exhausttime(PlayerMgr::Inst().GameTime);
  NowStatus = Hero->Status();
  HP = MaxHP = NowStatus.Hp;
  Hero->RevivalTime = static_cast<float>(DB().RevivalTime);

  if (Ani) {
    ListenToAnimation();
    VecTarget = LaunchOffset(*Ani, DB().ModelName);
    MySpineData = {Ani->RigName(), Ani->Skin(), Ani->Loop};
    Ani->Tint.a = IsCamp() ? 1 : 0;
  }
  // The markers are looked up before the bar is made, since MakeHpBar passes DummyHp on as the
  // point to follow.
  DummyHit = Owner().TryFind("dummy_hit");
  DummyHp = Owner().TryFind("dummy_hp");
  MakeHpBar();
  if (IsCamp()) SetState(ObjectState::idle);
  Wait = true;
}

// The skeleton goes with the unit, so the handlers cannot outlive it.
void FSMObject::ListenToAnimation() {
  Ani->OnEvent([this](const std::string& name) {
    // Once field::Freeze has set the state to None, events inside an animation are dropped, while
    // completions are still passed on.
    if (StageMgr::Inst().State != StageState::None) BattleMgr::Inst().CallBackEvent(name, *this);
  });
  Ani->OnComplete([this](const std::string& animation) { BattleMgr::Inst().CallBackComplete(animation, *this); });
}

void FSMObject::MakeHpBar() {
  const Ref<engine::Object> bar = Make(IsCamp() ? "HpBar BaseCamp" : "HpBar", StageMgr::Inst().WorldHpBarGroup);
  // Made before the bar is checked, so a unit gets its shadow even when there is no bar.
  const Ref<engine::Object> shadow = IsCamp() ? nullptr : MakeShadow(DB(), Owner());
  if (!bar) return;

  bar->LocalScale(IsCamp() ? kCampBarScale : kUnitBarScale);
  m_HpBar = bar->Require<::HpBar>();
  m_HpBar->Target = DummyHp;
  m_HpBar->MyBuild = IsCamp() && IsPlayer();
  if (shadow) m_HpBar->ShadowObj = shadow->Get<engine::Sprite>();
  m_HpBar->SetSide(Hero->Team);
  m_HpBar->SetAlpha(IsCamp() ? 1 : 0);
}

void FSMObject::FadeIn() {
  engine::Tween::CancelOn(Owner());
  // A critical hit cancels the unit's tweens. The marker owns this one, so that it cannot leave the unit invisible.
  engine::Tween::Value(HpMarker(), 0, 1, kFadeInFrames * engine::Time::Delta(), [this](float alpha) {
    if (Ani) Ani->Tint.a = alpha;
    if (m_HpBar) m_HpBar->SetAlpha(alpha);
  });
}

void FSMObject::FadeOut() {
  // The unit owns this tween, so the CancelOn in FadeIn also ends a fade-out that is still
  // running. The bar vanishes at the first step; only the skeleton fades gradually.
  engine::Tween::Value(Owner(), 1, 0, kFadeOutFrames * engine::Time::Delta(), [this](float alpha) {
    if (Ani) Ani->Tint.a = alpha;
    HideHpBar();
  });
}

float FSMObject::SetHeal(int value) {
  // A unit without hit points cannot be healed back to life.
  if (HP <= 0) return 0;
  // Multiplies before dividing, so that small whole numbers survive: 50 * 30 / 100 is 15, whereas
  // 50 / 100 would already be 0.
  HP += MaxHP * WithHealRecovery(value, NowStatus) / 100;
  const float fill = HpRatio();
  ShowHp(fill);
  return fill;
}

void FSMObject::SetRestore(const BigInteger& dmg, int value) {
  // Takes the hero's status afresh, where SetHeal uses the snapshot from set-up, and does not
  // redraw the bar.
  if (HP > 0) HP += dmg * WithHealRecovery(value, Hero->Status()) / 100;
}

// In whole percent, so a sliver of life shows as an empty bar.
float FSMObject::HpRatio() const {
  // The test for 0 avoids a division by zero. With 5 of 1000 left, 500 / 1000 gives 0; after
  // healing to 1500 the result is 1.5.
  return MaxHP == 0 ? 0 : static_cast<float>((HP * 100 / MaxHP).ToInt()) * 0.01f;
}

void FSMObject::ShowHp(float fill) {
  if (m_HpBar) m_HpBar->SetValue(fill);
}

void FSMObject::SetFullHpbar() {
  ShowHp(1);
}

void FSMObject::HideHpBar() {
  if (m_HpBar) m_HpBar->SetAlpha(0);
}

bool FSMObject::HasAbility(int skillIndex) const {
  const auto* abilities = DBMgr::Inst().Get<DBSpecialAbility>(DB().Index);
  return abilities && std::ranges::count(abilities->SPActiveIndex, skillIndex) > 0;
}

bool FSMObject::IsFlipped() const {
  return Ani && Ani->FlipX;
}
