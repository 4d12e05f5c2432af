/*
 * Dresses layout objects from a hero's record: portrait, badges, grade stars and an animated
 * figure. Nothing is remembered here between calls; each function writes into the object it is
 * given, so showing another hero overwrites the last one. Both star functions end in the same
 * layout routine, and ShowHeroFigure returns the skeleton that Strike can set attacking.
 */
#include "ui/common/HeroLook.h"

#include "base/Format.h"
#include "data/HeroRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/Sprite.h"
#include "player/PlayerMgr.h"

using engine::Object;
using engine::Sprite;

namespace {

constexpr int kRedStars = 5;
constexpr float kStarWidth = 16;
constexpr float kFigureScale = 100;

void SetBadge(Object& portrait, std::string_view name, const std::string& spriteName) {
  if (const auto badge = portrait.TryFind(name)) badge->Require<Sprite>()->SpriteName(spriteName);
}

// The strips of a <grade> follow one another, and together lie about its pivot as a single strip would.
void LayOutStars(Object& stars, const std::array<int, 3>& counts) {
  // With a pivot of 0.5, counts of 0, 5 and 2 make a strip 112 wide that starts at -56; the red
  // stars lie there and the last two start at 24.
  float x = -stars.Require<Sprite>()->Pivot.x * kStarWidth * static_cast<float>(counts[0] + counts[1] + counts[2]);
  for (int i = 0; const int count : counts) {
    const Ref<Object> strip = stars.Child(i++);
    const float width = kStarWidth * static_cast<float>(count);
    strip->Active(count > 0);
    strip->Require<Sprite>()->Size.x = width;
    strip->LocalPosition({x, 0, 0});
    x += width;
  }
}

}  // namespace

std::string AttackBadgeName(const DBHero& hero) {
  // Flying is tested first, so a flying melee hero gets style 3 and not 1; with physical attacks
  // that makes "power_3_power".
  const int style = hero.Type == ObjectType::Air ? 3 : hero.AttackType == AttackType::Short ? 1 : 2;
  return Format("power_{0}_{1}", style, hero.Attackproperty == AttackProperty::Physical ? "power" : "magical");
}

std::string ElementBadgeName(ElementalType element) {
  const bool hasBadge = element != ElementalType::None && element != ElementalType::Nature;
  return hasBadge ? PlayerMgr::ConvertElementEnumToAttributeSpriteName(element) : "attribute_fire1";
}

void ShowPortrait(Ref<Object> portrait, const DBHero& hero) {
  portrait->Require<Sprite>()->SpriteName(PlayerMgr::GetGradeBackSpriteName(hero.Rank));
  portrait->Find<Sprite>("Soldier_Sprite")->SpriteName(hero.Icon);
  SetBadge(*portrait, "Soldier_Element_Sprite", PlayerMgr::ConvertElementEnumToAttributeSpriteName(hero.ElementalType));
  SetBadge(*portrait, "Soldier_AttackType_Sprite", AttackBadgeName(hero));
}

void ShowGrade(Ref<Object> stars, int grade) {
  if (grade < kRedStars) return ShowYellowStars(stars, grade);
  // Grade 7 gives five red stars and two in the third strip; at grade 5 that strip is empty and
  // hidden.
  LayOutStars(*stars, {0, kRedStars, grade - kRedStars});
}

void ShowYellowStars(Ref<Object> stars, int count) {
  LayOutStars(*stars, {count, 0, 0});
}

Ref<engine::Skeleton> ShowHeroFigure(Ref<Object> stand, const DBHero& hero) {
  ClearHeroFigure(stand);
  Object& model = Object::Create(hero.ModelName, stand);
  model.LocalScale(kFigureScale);
  const Ref<engine::Skeleton> figure = model.Add<engine::Skeleton>("Hero/" + hero.ModelName);
  figure->Skin(hero.ModelName);
  figure->RealTime = true;
  // Only the end of an attack brings back the idle; other animations are left as they are.
  figure->OnComplete([figure](const std::string& animation) {
    if (animation == "attack") figure->Animation("idle");
  });
  return figure;
}

void ClearHeroFigure(Ref<Object> stand) {
  for (Object* model : stand->Children()) model->DestroyNow();
}

void Strike(Ref<engine::Skeleton> figure) {
  if (figure) figure->Animation("attack");
}
