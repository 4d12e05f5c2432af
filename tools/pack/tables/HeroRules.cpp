// The rules of the hero catalogue and its skills.
#include <algorithm>
#include <set>

#include "base/Numbers.h"
#include "battle/BuffLooks.h"
#include "battle/Projectiles.h"
#include "core/Constant.h"
#include "data/HeroRecords.h"
#include "data/SkillRecords.h"
#include "pack/tables/Rules.h"

namespace pack {
namespace {

// Distances are measured to a unit's hit marker, which rigs keep within this of the unit's centre.
constexpr float kHitMarkerOffset = 0.5f;

// The four camps share the hero table but follow rules of their own: CheckHeroes sends them to
// CheckCamp instead of CheckFighter and asks no icon of them.
bool IsCamp(const DBHero& hero) {
  return hero.Index >= 5001 && hero.Index <= 5004;
}

// The heroes of the stages before the player can be expected to own a ranged hero.
bool IsEarlyEnemy(int index) {
  static const std::set<int> early = {60,  47,  55,  61,  43,  48,  56,  62,  66,  44,  49,  57,  63,  70,  52,   116,
                                      111, 117, 122, 112, 118, 123, 132, 138, 113, 119, 129, 124, 133, 139, 2020, 2004};
  return early.contains(index);
}

void CheckRoster(const Rules& rules) {
  // A hero that is absent has no row to report against, so these checks are made on the file as a
  // whole.
  const Row file = rules.File("Hero.csv");
  for (const auto& [first, last] : {std::pair(1, 160), {1001, 1020}, {5001, 5004}}) {
    for (int index = first; index <= last; ++index) file.Refers<DBHero>(index, "hero");
  }
  for (const int boss : {2004, 2006, 2008, 2012, 2019, 2020}) file.Refers<DBHero>(boss, "boss");

  // The set merges equal names, so it stays below four when two of the actors share a model, and
  // also when one of them is missing from the table.
  std::set<std::string> openingModels;
  for (const int index : {1, 3, 77, 86}) {
    if (const DBHero* actor = rules.Tables.Get<DBHero>(index)) openingModels.insert(actor->ModelName);
  }
  file.Check(openingModels.size() == 4, "heroes 1, 3, 77 and 86 act in the opening and need four different models");

  // Guards the list in the code against the table: renaming a hero's model without changing the
  // constant fails here.
  for (const std::string_view model : Constant::VectModelName) {
    file.Check(std::ranges::any_of(rules.Tables.GetAll<DBHero>(), [&](auto& hero) { return hero.ModelName == model; }),
               fmt::format("no hero has the model \"{}\" of Constant::VectModelName", model));
  }
}

void CheckCamp(const DBHero& camp, const Row& row) {
  // Odd numbers are start points and even ones end points, so 5001 needs \"_StartPoint\" and 5002
  // \"_EndPoint\".
  const std::string_view prefix = camp.Index % 2 == 1 ? "_StartPoint" : "_EndPoint";
  row.Check(camp.ModelName.starts_with(prefix), fmt::format("this camp's model must begin with \"{}\"", prefix));
  row.Check(camp.Type == ObjectType::None && camp.AttackType == AttackType::None, "a camp's types are None");
  row.Check(camp.PhysicalDefense == 0 && camp.MagicDefense == 0, "a camp with defence could make a battle endless");
}

void CheckFighter(const DBHero& hero, const Row& row) {
  // An unknown word and the word \"None\" both arrive as SchoolType::None, so the raw cell has to
  // tell them apart.
  row.Check(hero.Schooltype != SchoolType::None || row.Cell(1) == "None", "no such school");
  row.Check(row.Cell(9) == "Physical" || row.Cell(9) == "Magic", "Property is Physical or Magic");
  row.Check(hero.ElementalType != ElementalType::None, "a hero needs an element");
  row.Check(hero.Type != ObjectType::None && hero.AttackType != AttackType::None, "only camps have the type None");
  row.Check(hero.Attack > 0 && hero.AttackSpeed > 0 && hero.MoveSpeed > 0, "attack and speeds must be above 0");
  // A target counts as reached at SightRange, but the hit is measured to a marker up to 0.5
  // further away. A SightRange of 2 therefore needs an AttackRange of at least 2.5.
  row.Check(hero.SightRange > 0 && hero.SightRange + kHitMarkerOffset <= hero.AttackRange,
            "AttackRange must pass SightRange by 0.5, or attacks start and never hurt");
  row.Check(hero.Type != ObjectType::Air || !IsEarlyEnemy(hero.Index), "melee cannot hit flyers: none in early stages");
  row.Refers<DBActiveSkill>(hero.DefaultAttack, "skill");
  row.Refers<DBActiveSkill>(hero.ActiveSkill, "skill");
  // Unlike the two skills above, this one is optional, and 0 stands for none.
  if (hero.HitmeSkill != 0) row.Refers<DBActiveSkill>(hero.HitmeSkill, "skill");
}

// A thrower whose projectile is missing deals no damage.
void CheckProjectiles(const DBHero& hero, const Row& row) {
  // Camps leave here too, since their attack type is None. Grab throwers are exempt from needing a
  // projectile rig.
  if (hero.AttackType != AttackType::Long || cast::IsGrabThrower(hero.ModelName)) return;
  for (const bool special : {false, true})
    row.Uses("rig", "Effect/" + cast::ProjectileOf(hero.ModelName).Look(special));
}

void CheckLooks(ActiveSkillEffectType kind, const Row& row) {
  if (kind == ActiveSkillEffectType::Explosion) row.Uses("rig", "Effect/effect_boom");
  if (kind == ActiveSkillEffectType::SwordEnergy) row.Uses("rig", "Effect/swordenergy");
  for (const auto& look : buff_looks::kRows) {
    // Both sides are compared without the element, so variants of a kind that differ only in
    // element ask for the same rig.
    if (look.Kind == buff_looks::WithoutElement(kind)) row.Uses("rig", fmt::format("Effect/{}", look.Effect.Key));
  }
}

void CheckEvolution(const DBHero& hero, const Row& row) {
  row.Check(hero.Material.size() == hero.Mat_Value.size(), "each material needs a count");
  // A repeated material makes the set smaller than the list: 5, 5, 8 leaves two distinct values
  // out of three and fails.
  const std::set<int> distinct(hero.Material.begin(), hero.Material.end());
  row.Check(distinct.size() == hero.Material.size() && distinct.size() <= 3, "at most three materials, all different");
  for (const int material : hero.Material) row.Refers<DBHero>(material, "hero");

  if (hero.Evovle_Index != 0) {
    const DBHero* evolved = row.Refers<DBHero>(hero.Evovle_Index, "hero");
    // A missing target has already been reported by Refers, so it passes here instead of causing a
    // second message or a null access.
    row.Check(!evolved || evolved->Rank == hero.Rank + 1, "an evolution gains one grade");
  }
  row.Check(hero.Index != 103 || hero.Evovle_Index != 0, "the tutorial shows this hero's evolution");
  // The check is part of the condition because the body reads the first material. It stops a short
  // list from getting that far.
  if (hero.IsTrans && row.Check(hero.Material.size() == 3, "a hero that transcends needs three materials")) {
    row.Check(hero.Rank == 7 || (hero.Rank == 6 && hero.Evovle_Index != 0 && hero.Material[0] == hero.Index),
              "a hero transcends at grade 7, or at grade 6 with its own kind as the first material");
  }
}

void CheckEffects(const std::vector<PassiveSkillType>& types, const std::vector<float>& values, const Row& row) {
  row.Check(types.size() == values.size(), "each effect needs a value");
  for (const PassiveSkillType type : types) {
    // The text is asked for only when the effect was recognised, so one bad word gives one
    // message.
    if (row.Check(type != PassiveSkillType::None, "an effect that this table does not accept"))
      row.Texts(ToString(type));
  }
}

void CheckActiveSkill(const DBActiveSkill& skill, const Row& row) {
  row.Check(skill.Index != 0, "skill 0 stands for no skill");
  row.Texts(skill.LocalName);
  for (const int effect : skill.EffectTypeIndex) row.Refers<DBSkillEffect>(effect, "skill effect");
  // Holds for an empty list as well; the check of the groups below is what refuses a skill without
  // effects.
  row.Check(std::ranges::all_of(skill.RepeatCount, [](int count) { return count >= 1; }), "Repeat must be 1 or more");
  // Cells are read from left to right, so the first list and the last enclose the others.
  if (!row.Check(!skill.RepeatCount.empty() && skill.EffectTypeIndex.size() == skill.RepeatCount.size() &&
                     skill.EffectValue.size() == skill.RepeatCount.size(),
                 "needs whole groups of seven cells, and ends after its last effect")) {
    return;
  }
  if (skill.Index >= Constant::CloakingIndex && skill.Index <= Constant::SturnToleranceIndex) {
    // Reading the first rate relies on the check above, which has returned unless there is at
    // least one whole group.
    row.Check(skill.CastingRate[0] == 0, "cloak, scan and the tolerances are never cast: their rate is 0");
  }
}

// Gathers the skills by address, so a skill shared by several heroes appears once. Keys without a
// row, such as an unused 0, all give the same null pointer, which a single erase removes at the
// end.
std::set<const DBActiveSkill*> SkillsOfHeroes(const DBMgr& tables) {
  std::set<const DBActiveSkill*> skills;
  for (const DBHero& hero : tables.GetAll<DBHero>()) {
    for (const int key : {hero.DefaultAttack, hero.ActiveSkill, hero.HitmeSkill}) {
      skills.insert(tables.Get<DBActiveSkill>(key));
    }
  }
  for (const DBSpecialAbility& ability : tables.GetAll<DBSpecialAbility>()) {
    for (const int key : ability.SPActiveIndex) skills.insert(tables.Get<DBActiveSkill>(key));
  }
  skills.erase(nullptr);
  return skills;
}

// The effects that heroes use, and the forms they use them in: kind of effect, and whether it takes a whole side.
struct SkillUse {
  explicit SkillUse(const DBMgr& tables) {
    for (const DBActiveSkill* skill : SkillsOfHeroes(tables)) {
      // This runs over rows that CheckActiveSkill may have found faulty, so the loop stops at the
      // shorter of the two lists.
      for (size_t i = 0; i < std::min(skill->EffectTypeIndex.size(), skill->RepeatCount.size()); ++i) {
        const auto* effect = tables.Get<DBSkillEffect>(skill->EffectTypeIndex[i]);
        if (!effect) continue;
        effects.insert(effect->Index);
        // A target count of 0 stands for the whole side. An attack on three targets and an attack
        // on everyone thus count as two forms.
        forms.emplace(effect->AttackType, skill->TargetCount[i] == 0);
        pierces |= skill->TargetSubCount[i] > 0;
        repeats |= skill->RepeatCount[i] > 1;
      }
    }
  }

  std::set<int> effects;
  std::set<std::pair<ActiveSkillType, bool>> forms;
  bool pierces = false;
  bool repeats = false;
};

// The battle accepts these kinds and does nothing with them.
bool IsIdleKind(ActiveSkillEffectType kind) {
  using enum ActiveSkillEffectType;
  // CheckSkills excuses these kinds from having to be used by a hero. Once the battle gives one of
  // them an effect, it should leave this list.
  return kind == KnockBack || kind == AvoidUp || kind == BlockUp || kind == CriticalDmgUp;
}

}  // namespace

void CheckHeroes(const Rules& rules) {
  CheckRoster(rules);
  rules.ForEach<DBHero>("Hero.csv", [](const DBHero& hero, const Row& row) {
    row.Texts(hero.Name);
    row.Uses("rig", "Hero/" + hero.ModelName);
    if (!IsCamp(hero)) row.Uses("picture", hero.Icon);
    row.Check(hero.Rank >= 1 && hero.Rank <= 7, "grades run from 1 to 7");
    row.Check(hero.Hp > 0, "Hp must be above 0");
    // Passives and special abilities are keyed by the hero's own number, so every row here needs a
    // partner in both tables, camps included.
    row.Refers<DBPassiveSkill>(hero.Index, "passive row");
    row.Refers<DBSpecialAbility>(hero.Index, "special-ability row");
    IsCamp(hero) ? CheckCamp(hero, row) : CheckFighter(hero, row);
    CheckProjectiles(hero, row);
    CheckEvolution(hero, row);
  });
}

void CheckSkills(const Rules& rules) {
  rules.ForEach<DBActiveSkill>("ActiveSkill.csv", CheckActiveSkill);
  // These numbers are fixed in the code, so each of them must exist even when no hero refers to
  // it.
  for (int skill = Constant::CloakingIndex; skill <= Constant::SturnToleranceIndex; ++skill) {
    rules.File("ActiveSkill.csv").Refers<DBActiveSkill>(skill, "skill");
  }

  // Collected once, before the loop over the effects, which asks it about every row.
  const SkillUse used(rules.Tables);
  rules.File("ActiveSkill.csv")
      .Check(used.forms.size() >= 6 && used.pierces && used.repeats, "a form of skill is used by no hero");
  rules.ForEach<DBSkillEffect>("SkillEffect.csv", [&](const DBSkillEffect& effect, const Row& row) {
    row.Check(effect.EffectType != ActiveSkillEffectType::None && effect.AttackType != ActiveSkillType::None,
              "an unknown word");
    // An attack may have any key, so several attack effects can share a kind. For the rest the key
    // equals the enum value, which allows one row per kind: a buff whose kind has the value 20
    // must be row 20.
    row.Check(effect.AttackType == ActiveSkillType::Attack || effect.Index == static_cast<int>(effect.EffectType),
              "the key of a buff or debuff must be the number of its kind");
    row.Check(used.effects.contains(effect.Index) || IsIdleKind(effect.EffectType), "no hero uses this effect");
    CheckLooks(effect.EffectType, row);
  });

  rules.ForEach<DBPassiveSkill>("PassiveSkill.csv", [](const DBPassiveSkill& passive, const Row& row) {
    CheckEffects(passive.Type, passive.Value, row);
  });
  rules.ForEach<DBSpecialAbility>("SpecialAbility.csv", [](const DBSpecialAbility& ability, const Row& row) {
    CheckEffects(ability.Type, ability.Value, row);
    for (const int skill : ability.SPActiveIndex) {
      // 0 marks an empty slot in the list.
      if (skill != 0) row.Refers<DBActiveSkill>(skill, "skill");
    }
  });
}

}  // namespace pack
