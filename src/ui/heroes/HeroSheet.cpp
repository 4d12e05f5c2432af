/*
 * Fills the parts that windows about one hero share: header, stats, passives, skill texts and the
 * slots for related heroes. ShowOwned takes its figures from a hero's current status,
 * ShowCatalogue from the bare record; both go through the same small helpers, so the two views
 * write to the same labels. ShowSlot leaves the hero's index on the portrait, and the click
 * handler set by OnRelatedHero reads it from there. Counts and covers of the slots are left to the
 * window.
 */
#include "ui/heroes/HeroSheet.h"

#include <algorithm>

#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/HeroGrowth.h"
#include "data/HeroRecords.h"
#include "data/SkillRecords.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widgets.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "ui/common/HeroLook.h"
#include "ui/common/HeroPassiveCell.h"

namespace {

// The distance between the centres of neighbouring material portraits.
constexpr float kMaterialSpacing = 212;
constexpr std::string_view kPassiveList = "Hero_Skill_Tab_Scroll_Group";

// A skill without a record or a name leaves the caption alone.
std::string SkillLine(std::string_view captionKey, int skillIndex) {
  const auto* skill = DBMgr::Inst().Get<DBActiveSkill>(skillIndex);
  const std::string* name = skill ? engine::FindText(skill->LocalName) : nullptr;
  return "[FFFFFFFF]" + LanguageM::GetTextValue(captionKey) + " : " + (name ? *name + "\n" : "");
}

// Lists the normal attack first, then the passives, then the active skill. A passive index of 0
// marks an unused place and gets no caption.
std::string SkillText(const DBHero& hero, const DBSpecialAbility& ability) {
  std::string text = SkillLine("일반공격", hero.DefaultAttack);
  for (const int passive : ability.SPActiveIndex) {
    if (passive != 0) text += SkillLine("패시브능력", passive);
  }
  return text + SkillLine("스킬", hero.ActiveSkill);
}

// Runs to the end of the shorter list, as types and values are matched by position. Numbers are
// given only to abilities that are shown: with the types None, A, None, B, A is number 1 and B
// number 2.
std::string AbilityText(const DBSpecialAbility& ability) {
  std::string text;
  for (int i = 0, number = 1; i < std::min(Count(ability.Type), Count(ability.Value)); ++i) {
    if (ability.Type[i] == PassiveSkillType::None) continue;
    text += "[FFD527FF]" + LanguageM::GetTextValue("추가능력") + ToText(number++) + " : ";
    // The text found for the type is itself a pattern, into which the value is put.
    if (const auto* effect = engine::FindText(ToString(ability.Type[i])))
      text += Format(*effect, ability.Value[i]) + "\n";
  }
  return text;
}

// Each line brings its own break, so the last one would add an empty line to the height that
// ShowSkills measures.
std::string WithoutLastBreak(std::string text) {
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

// The layout names each figure for its stat but keeps the attack speed's under its old misspelling; the bonuses
// beside it are spelt right.
std::string FigureLabel(std::string_view stat) {
  return stat == "AttackSpeed" ? "Hero_Detail_AttacSpeed" : Format("Hero_Detail_{0}", stat);
}

}  // namespace

// The evolved form has no count, so that name is empty and must not be used to look up an object.
HeroSheet::Slot HeroSheet::EvolveTarget() {
  return {"Evolve_HeroSprite", "Evolve_HeroSprite_Grade", "Evolve_HeroSprite_Name", "Evolve_SpriteBG_Cover", ""};
}

// Slots count from zero in the code and from one in the layout: slot 0 is Evolve_HeroSprite_Mat_1.
HeroSheet::Slot HeroSheet::EvolveMaterial(int slot) {
  const std::string name = Format("Evolve_HeroSprite_Mat_{0}", slot + 1);
  return {name, name + "_Grade", name + "_Name", name + "_Cover", name + "_Count"};
}

HeroSheet::Slot HeroSheet::TransTarget() {
  return {"Trans_HeroSprite", "Trans_HeroSprite_Grade", "Trans_HeroSprite_Name", "Trans_SpriteBG_Cover", ""};
}

// Here the number ends each name instead of following the portrait's: the grade of slot 2 is
// Trans_Mat_Grade_3, whereas the evolve tab has Evolve_HeroSprite_Mat_3_Grade.
HeroSheet::Slot HeroSheet::TransMaterial(int slot) {
  const std::string n = ToText(slot + 1);
  return {"Trans_HeroSprite_Mat_" + n, "Trans_Mat_Grade_" + n, "Trans_Mat_Name_" + n, "Trans_Mat_Cover_" + n,
          "Trans_Mat_Count_" + n};
}

void HeroSheet::ShowOwned(const HeroCellData& hero) const {
  const DBHero& db = *hero.DB;
  const SoldierStatus s = hero.Status();
  ShowIdentity(db);
  SetText("Hero_GoldLevel", Format("Lv.{0}", hero.Level));
  // A hero without medal levels shows neither number nor icon. The text is emptied too, since the
  // label may still hold another hero's.
  SetText("Hero_MedalLevel", hero.MedalLevel >= 1 ? Format("+{0}", hero.MedalLevel) : "");
  Show("Hero_MedalLevel_Icon", hero.MedalLevel >= 1);

  ShowHeadline("Attack", Util::ParseString(s.Attack));
  ShowHeadline("Hp", Util::ParseString(s.Hp));
  ShowHeadline("PhysicalDefense", Util::ParseString(s.PhysicalDefense));
  ShowHeadline("MasicDefense", Util::ParseString(s.MasicDefense));

  ShowStat("Attack", Util::ParseString(s.Attack), s.attackPercent, s.ItemAttackPercent);
  // One line stands for both kinds of defence: the values are added, but the percentages averaged.
  // Bonuses of 10 and 20 percent show as 15.
  ShowStat("Defense", Util::ParseString(s.PhysicalDefense + s.MasicDefense),
           (s.PhysicaldefensePercent + s.MasicdefensePercent) / 2,
           (s.ItemPhysicaldefensePercent + s.ItemMasicdefensePercent) / 2);
  ShowStat("Hp", Util::ParseString(s.Hp), s.hpPercent, s.ItemHpPercent);
  ShowStat("CriPer", ToText(s.Critical), s.criticalPercent, s.ItemCriticalPercent);
  ShowStat("CriDmg", ToText(s.CriticalDamage), static_cast<float>(s.criticalDamagePercent),
           static_cast<float>(s.ItemCriticalDamagePercent));
  // These three start from the record's value and are raised here, while the figures above come
  // from the status as they are.
  ShowRaisedStat("AttackSpeed", db.AttackSpeed, s.atkSpeedPercent, s.ItemAtkSpeedPercent);
  ShowRaisedStat("MoveSpeed", db.MoveSpeed, s.moveSpeedPercent, s.ItemMoveSpeedPercent);
  ShowRaisedStat("AttackRange", db.AttackRange, s.attackRangePercent, s.ItemAttackRangePercent);
  // Sight range has no bonuses, so both of its bonus labels show 0%.
  ShowStat("SightRange", ToText(db.SightRange));

  ListPassives(*Find<GUITestScrollView>(kPassiveList), hero);
  ShowSkills(db);
}

// Leaves out the bonuses, so ShowStat writes 0% for each and no percentages of an owned hero
// remain. The labels for gold and medal levels are not touched.
void HeroSheet::ShowCatalogue(const DBHero& hero) const {
  ShowIdentity(hero);
  ShowHeadline("Attack", ToText(hero.Attack));
  ShowHeadline("Hp", ToText(hero.Hp));
  ShowHeadline("PhysicalDefense", ToText(hero.PhysicalDefense));
  ShowHeadline("MasicDefense", ToText(hero.MagicDefense));

  ShowStat("Attack", ToText(hero.Attack));
  ShowStat("Defense", ToText(hero.MagicDefense + hero.PhysicalDefense));
  ShowStat("Hp", ToText(hero.Hp));
  ShowStat("CriPer", ToText(hero.Critical));
  ShowStat("CriDmg", ToText(hero.CriticalDamge));
  ShowStat("AttackSpeed", ToText(hero.AttackSpeed));
  ShowStat("MoveSpeed", ToText(hero.MoveSpeed));
  ShowStat("AttackRange", ToText(hero.AttackRange));
  ShowStat("SightRange", ToText(hero.SightRange));

  ListCataloguePassives(*Find<GUITestScrollView>(kPassiveList), hero.Index);
  ShowSkills(hero);
}

void HeroSheet::ScrollToTop() const {
  Find<engine::ScrollView>(kPassiveList)->ScrollToStart();
  Find<engine::ScrollView>("Detail_Scroll")->ScrollToStart();
}

// Decides between the evolution group and the notice, exactly one of which is shown. The result is
// false also when the hero may evolve but the evolved form has no record.
bool HeroSheet::ShowEvolution(const DBHero& hero) const {
  const DBHero* target = HeroGrowth::CanEvolve(hero) ? DBMgr::Inst().Get<DBHero>(hero.Evovle_Index) : nullptr;
  Show("EveolveOkGroup", target != nullptr);
  Show("Evolve_Nothing", !target);
  if (!target) return false;

  ShowSlot(EvolveTarget(), *target);
  const int materials = std::min({Count(hero.Material), Count(hero.Mat_Value), kMaterialSlots});
  for (int i = 0; i < kMaterialSlots; ++i) {
    // Slots beyond the hero's materials, and materials without a record, end up with a hidden
    // portrait.
    const DBHero* material = i < materials ? DBMgr::Inst().Get<DBHero>(hero.Material[i]) : nullptr;
    const Slot slot = EvolveMaterial(i);
    const Ref<engine::Object> portrait = Find(slot.portrait);
    portrait->Active(material != nullptr);
    if (!material) continue;
    ShowSlot(slot, *material);
    // Centres the row around zero. Three materials give -1, 0 and 1, thus -212, 0 and 212; two
    // give -0.5 and 0.5, thus -106 and 106; a single one stands in the middle. The height from the
    // layout is kept.
    const float fromCentre = static_cast<float>(2 * i + 1 - materials) / 2;
    portrait->LocalPosition({fromCentre * kMaterialSpacing, portrait->LocalPosition().y, 0});
  }
  return true;
}

// Needs to be called only once for a window: the index is read at the tap, so it follows whatever
// ShowSlot put there last. The list of slots is written out, so a change of kMaterialSlots has to
// be made here too.
void HeroSheet::OnRelatedHero(const std::function<void(int index)>& handler) const {
  for (const Slot& slot : {EvolveTarget(), EvolveMaterial(0), EvolveMaterial(1), EvolveMaterial(2)}) {
    engine::Listener::Of(Find(slot.portrait)).OnClick = [handler](engine::Object& tapped) {
      // Relies on ShowSlot having stored the index on this same portrait.
      handler(tapped.Require<engine::Listener>()->Argument);
    };
  }
}

// Sets portrait, grade, name and index together, so a tap leads to the hero that is seen. The
// slot's cover and count keep their state.
void HeroSheet::ShowSlot(const Slot& slot, const DBHero& hero) const {
  ShowPortrait(Find(slot.portrait), hero);
  ShowGrade(Find(slot.grade), hero.Rank);
  SetKey(slot.name, hero.Name);
  engine::Listener::Of(Find(slot.portrait)).Argument = hero.Index;
}

void HeroSheet::ShowIdentity(const DBHero& hero) const {
  SetKey("Hero_Name", hero.Name);
  SetSprite("HeroInfo_SpriteBG", PlayerMgr::GetGradeBackSpriteName(hero.Rank));
  SetSprite("HeroInfo_HeroSprite", hero.Icon);
  ShowGrade(Find("Hero_Grade"), hero.Rank);
  SetSprite("Hero_Element_Sprite", PlayerMgr::ConvertElementEnumToAttributeSpriteName(hero.ElementalType));
  SetSprite("Hero_Gender_Sprite", hero.Gender == HeroGender::female ? "female_dot" : "male_dot");
  SetSprite("Hero_AttackType_Sprite", AttackBadgeName(hero));

  SetText("Hero_Detail_BuffInfo", Format("({0})", LanguageM::GetTextValue("영웅버프+장비버프")));

  // Whatever is not physical gets the caption and icon of magic attack.
  const bool physical = hero.Attackproperty == AttackProperty::Physical;
  SetKey("Hero_Info_Attack_Label", physical ? "물리공격력" : "마법공격력");
  SetSprite("Hero_Info_Attack_Sprite", physical ? "icon_power_physics" : "icon_power_magic");
}

// The abilities are looked up under the hero's own index. Without such a record both texts are
// emptied, the skills included.
void HeroSheet::ShowSkills(const DBHero& hero) const {
  const auto* ability = DBMgr::Inst().Get<DBSpecialAbility>(hero.Index);
  const Ref<engine::Label> skills = Find<engine::Label>("Hero_Detail_SkillInfo");
  skills->Text(ability ? WithoutLastBreak(SkillText(hero, *ability)) : "");
  SetText("Hero_Detail_AbilityInfo", ability ? WithoutLastBreak(AbilityText(*ability)) : "");
  // Puts the abilities right under the skills, whose height varies. The skill text has to be set
  // first, as its size is measured here: a text 90 high places the abilities 90 below its origin.
  Find("Hero_Detail_AbilityInfo")->LocalPosition(skills->Owner().LocalPosition() - Vec3{0, skills->TextSize().y, 0});
}

void HeroSheet::ShowHeadline(std::string_view stat, std::string value) const {
  SetText(Format("Hero_Info_{0}_Stat_Label", stat), std::move(value));
}

// Only the figure goes through FigureLabel; the two bonus labels are built from the stat's plain
// name.
void HeroSheet::ShowStat(std::string_view stat, std::string value, float ownBonus, float gearBonus) const {
  const std::string name = Format("Hero_Detail_{0}", stat);
  SetText(FigureLabel(stat), std::move(value));
  SetText(name + "_PlusHero", Format("{0}%", ownBonus));
  SetText(name + "_PlusBuff", Format("{0}%", gearBonus));
}

// Both bonuses are added before they are applied, not one on top of the other: a base of 200 with
// 10 and 15 percent gives 250, not 253.
void HeroSheet::ShowRaisedStat(std::string_view stat, float base, float ownBonus, float gearBonus) const {
  ShowStat(stat, ToText(base + base * (ownBonus + gearBonus) / 100), ownBonus, gearBonus);
}
