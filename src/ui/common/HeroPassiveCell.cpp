/*
 * Fills a list with a hero's passive skills and draws its rows. An owned hero and a catalogue one
 * are first reduced to the same few numbers, from which FillList settles whether a row is lit or
 * covered. Refresh decides nothing anew: it turns the stored flags into tint, text and cover. A
 * row's slot must stay its index in the hero's record, since the level tables of Constant are read
 * by it both when the list is filled and when the row is drawn.
 */
#include "ui/common/HeroPassiveCell.h"

#include <algorithm>

#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/SkillRecords.h"
#include "engine/assets/Layouts.h"
#include "engine/widgets/Sprite.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"

namespace {

using enum PassiveSkillType;

const engine::LayoutComponent<HeroPassiveCell> kInLayouts("HeroPassiveCell");

struct IconRange {
  PassiveSkillType first;
  PassiveSkillType last;
  std::string_view sprite;
};

// Both ends of a range are included and compared by enum value, so the order of PassiveSkillType
// matters: an effect inserted between the first and last of a range takes its icon. The first
// range that fits wins, and a single effect is its own first and last.
constexpr IconRange kIcons[] = {
    {Increase_Attack_All, Increase_Attack_Me, "Dmg_Up"},
    {Increase_SkillDamage_All, Increase_SkillDamage_Me, "Dmg_Up"},
    {Increase_SkillInvoke_All, Increase_SkillInvoke_Me, "Dmg_Up"},
    {Increase_Attack_All_Fire, Increase_Attack_All_AirHero, "Dmg_Up"},
    {Increase_SkillDamage_All_Fire, Increase_SkillDamage_All_AirHero, "Dmg_Up"},
    {Increase_SkillInvoke_All_Fire, Increase_SkillInvoke_All_AirHero, "Dmg_Up"},
    {Increase_Defense_All, Increase_Defense_Me, "Def_Up"},
    {Increase_Defense_All_Fire, Increase_Defense_All_AirHero, "Def_Up"},
    {Decrease_Damage_All_Fire, Decrease_Damage_All_AirHero, "Def_Up"},
    {Increase_HP_All, Increase_HP_Me, "Hp_Up"},
    {Increase_HealRecovery_All, Increase_HealRecovery_Me, "Hp_Up"},
    {Increase_HP_All_Fire, Increase_HP_All_AirHero, "Hp_Up"},
    {Increase_HealRecovery_All_Fire, Increase_HealRecovery_All_AirHero, "Hp_Up"},
    {Increase_Critical_All, Increase_Critical_Me, "CriPer_Up"},
    {Increase_Critical_All_Fire, Increase_Critical_All_AirHero, "CriPer_Up"},
    {Increase_CriticalDamage_All, Increase_CriticalDamage_Me, "CriDmg_Up"},
    {Increase_CriticalDamage_All_Fire, Increase_CriticalDamage_All_AirHero, "CriDmg_Up"},
    {Increase_AttackSpeed_All, Increase_AttackSpeed_All, "AttackSp_Up"},
    {Increase_MoveSpeed_All, Increase_MoveSpeed_All, "Move_Up"},
    {Increase_GoldDrop, Increase_GoldDrop, "QuestGold_Up"},
    {Increase_QuestGold, Increase_QuestGold, "QuestGold_Up"},
    {Decrease_QuestTime, Decrease_QuestTime, "QuestTimd_Dic"},
    {Decrease_QuestOpenGold, Decrease_QuestUpgradeGold, "QuestPrice_Doun"},
    {Attack_Range, Attack_Range, "Range_Up"},
};

struct PassiveOwner {
  int heroIndex = 0;
  int goldLevel = 0;
  int medalLevel = 0;
  int medalLimit = 0;  // the highest slot medal level of the hero's grade
};

// Lists the hero's filled slots. Those above the grade's medal limit are covered.
void FillList(GUITestScrollView& list, const PassiveOwner& owner) {
  list.RemoveAll();
  const auto* record = DBMgr::Inst().Get<DBPassiveSkill>(owner.heroIndex);
  if (!record) return;
  // The shortest table sets the number of slots: 6 types, 5 values and 4 level limits give 4.
  // MedalLevelLimit is read by the same index and must be at least that long.
  const int slots = std::min({Count(record->Type), Count(record->Value), Count(Constant::LevelLimit)});
  for (int slot = 0; slot < slots; ++slot) {
    // An empty slot gets no row but still uses up its number, so the rows after it keep their own
    // level limits.
    if (record->Type[slot] == None) continue;
    const auto row = std::make_shared<HeroPassiveCellData>();
    row->Type = record->Type[slot];
    row->Value = record->Value[slot];
    row->Slot = slot;
    row->SkillOn = owner.goldLevel >= Constant::LevelLimit[slot];
    const int slotMedal = Constant::MedalLevelLimit[slot];
    // With a grade limit of 2, a slot that needs medal level 3 is covered, and MedalOn stays false
    // whatever the hero's medal level.
    row->isCover = slotMedal > owner.medalLimit;
    row->MedalOn = !row->isCover && owner.medalLevel >= slotMedal;
    list.Add(row);
  }
}

}  // namespace

std::string_view PassiveIconName(PassiveSkillType type) {
  for (const auto& [first, last, sprite] : kIcons) {
    if (type >= first && type <= last) return sprite;
  }
  return "";
}

void ListPassives(GUITestScrollView& list, const HeroCellData& hero) {
  // A rank outside the table takes its nearest end, so the lookup below stays in range.
  const int grade = std::clamp(hero.DB->Rank, 0, Count(Constant::MedalRankLimit) - 1);
  FillList(list, {hero.DB->Index, hero.Level, hero.MedalLevel, Constant::MedalRankLimit[grade]});
}

void ListCataloguePassives(GUITestScrollView& list, int heroIndex) {
  // Levels and medal limit stay 0, so a slot that needs more than 0 of either comes out grey or
  // covered.
  FillList(list, {.heroIndex = heroIndex});
}

void HeroPassiveCell::Refresh() {
  const HeroPassiveCellData& passive = *m_Data;
  const Color tint = passive.SkillOn ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
  const std::string colour = passive.SkillOn ? "[FFFFFFFF]" : "[B2B2B2FF]";

  SetSprite("Skill_Sprite", PassiveIconName(passive.Type));
  for (const char* part : {"Skill_Sprite", "Skill_Bold_Sprite"}) Find<engine::Sprite>(part)->Tint = tint;
  SetText("ActiveLevel_Label",
          colour + LanguageM::GetTextValue("활성화 : lv.") + ToText(Constant::LevelLimit[passive.Slot]));
  SetText("Skill_Info",
          Format(colour + PlayerMgr::SkillName(passive.Type), Util::ParseString(ToInt<int64_t>(passive.Value))));
  Show("Cover_Sprite", passive.isCover);
}
