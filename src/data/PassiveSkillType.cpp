/*
 * Turns a passive skill type into its name by using its numeric value as an index into a list
 * built on the first call. Most of the list is generated from patterns, so the position of a name
 * follows from the order in which the blocks are appended. That order has to match the
 * enumeration: one name too many or too few shifts the names of all later values.
 */
#include "data/PassiveSkillType.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "base/Numbers.h"
#include "base/Text.h"

namespace {

// The names in the order of the enumeration.
std::vector<std::string> MakeNames() {
  const auto stats = Text::Words(
      "Increase_Attack Increase_Defense Increase_HP Decrease_Damage Increase_SkillDamage Increase_Critical "
      "Increase_CriticalDamage Increase_HealRecovery Increase_SkillInvoke");

  // "None" takes index 0, so the generated names start at 1.
  std::vector<std::string> names = {"None"};
  const auto add = [&](std::string_view words) {
    for (std::string& name : Text::Words(words)) names.push_back(std::move(name));
  };
  const auto addFamily = [&](std::string_view stat) {
    for (const char* who : {"Fire", "Wind", "Water", "Land", "ShortHero", "LongHero", "AirHero"}) {
      names.push_back(fmt::format("{}_All_{}", stat, who));
    }
  };

  // Each stat gives two neighbours, so Increase_Attack_All is 1, Increase_Attack_Me is 2, and the
  // nine stats end at 18.
  for (const std::string& stat : stats) add(fmt::format("{0}_All {0}_Me", stat));
  add("Increase_AllTypeAttack_All Increase_AtkTypeAttack_All Increase_DefTypeAttack_All Increase_RecTypeAttack_All "
      "Increase_AutoRecoveryHP_All Increase_AttackSpeed_All Increase_MoveSpeed_All Increase_GoldDrop "
      "Increase_BoxOpenInstant Increase_Revival_Honor Increase_Get_Quest Increase_Clear_Stage Decrease_Skill_Time "
      "Decrease_QuestTime Increase_QuestGold Decrease_QuestOpenGold Decrease_QuestUpgradeGold "
      "Attack_OneShortDistance Attack_OneLongDistance Attack_Screen Attack_StraightLine Attack_Range Heal_One "
      "Heal_All Heal_Me Captivate_One Captivate_All Stun_One Stun_All");
  // Seven names for each stat, such as Increase_Attack_All_Fire, with the stats in the same order
  // as above.
  for (const std::string& stat : stats) addFamily(stat);
  // The plain "_All" names of the two speeds are already in the fixed block above, so only "_Me"
  // and the family follow here.
  for (const char* stat : {"Increase_AttackSpeed", "Increase_MoveSpeed", "Increase_AttackRange"}) {
    add(fmt::format("{}_Me", stat));
    addFamily(stat);
  }
  add("AutoMagic_One AutoMagic_Two AutoMagic_Three Decrease_SpawnTime StageJump IncreaseGameSpeed HeroRebirth "
      "AutoBoxOpen Increase_Offline");
  return names;
}

}  // namespace

std::string_view ToString(PassiveSkillType type) {
  // Built once and kept until the program ends, so the returned views stay valid.
  static const std::vector<std::string> names = MakeNames();
  const int index = static_cast<int>(type);
  return HasIndex(names, index) ? std::string_view(names[index]) : std::string_view();
}
