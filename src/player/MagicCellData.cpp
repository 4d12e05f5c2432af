/*
 * Builds the text that describes a magic at a given level. Both text methods turn away an unknown
 * record, add the level's growth to the base value and fill the result into a localized format.
 * Attack texts also scale with the average attack of the player's current squad, so the same magic
 * reads differently when the squad changes.
 */
#include "player/MagicCellData.h"

#include "app/LanguageM.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "core/Util.h"
#include "data/ItemRecords.h"
#include "data/MagicRules.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"

namespace {

BigInteger AverageAttack(const HeroList& squad) {
  // An empty squad would divide by zero below.
  if (squad.empty()) return 0;
  BigInteger sum;
  for (const HeroPtr& hero : squad) sum += hero->Status().Attack;
  return sum / squad.size();
}

bool IsKnown(const DBMagic* db) {
  return db && db->Index >= 1 && db->Index < static_cast<int>(MagicType::Magic_End);
}

// Level 2 reads the first entry of the table. Level 1 gives index -1, and like a level past the
// end it counts as no growth.
float Growth(const DBMagic& db, int level) {
  return HasIndex(db.UpgradeValue, level - 2LL) ? db.UpgradeValue[level - 2] : 0;
}

}  // namespace

std::string MagicCellData::GetMagicInfoByLevel(int level) const {
  if (!IsKnown(db)) return {};

  const std::string format = LanguageM::GetTextValue(db->MagicInfo);
  const float growth = Growth(*db, level);
  const auto value = static_cast<float>(db->DefaultValue);
  const auto duration = static_cast<float>(db->MagicDuration);

  switch (static_cast<MagicType>(db->Index)) {
    case MagicType::Magic_Defense:
      return Format(format, db->MagicDuration, db->DefaultValue + ToInt(value * growth));
    case MagicType::Magic_Heal:
      return Format(format, db->DefaultValue + ToInt(value * growth));
    case MagicType::Magic_Shield_Physic:
    case MagicType::Magic_Shield_Magic:
    case MagicType::Magic_Shield_All:
      return Format(format, duration + duration * growth);
    default:
      // A base of 200 with growth 0.5 gives 300 percent, so an average attack of 1000 shows 3000.
      const int percent = ToInt(value + value * growth);
      return Format(format, Util::ParseString(AverageAttack(PlayerMgr::Inst().Hero()) * percent / 100));
  }
}

std::string MagicCellData::GetListInfo() const {
  if (!IsKnown(db)) return "테스트";
  if (IsDefensiveMagic(db->Index)) return GetMagicInfo();

  BigInteger damage = AverageAttack(PlayerMgr::Inst().Hero()) * db->DefaultValue / 100;
  // An average of 333 at 150 percent is cut to 499 above, and growth 0.5 adds 249 to make 748.
  // GetMagicInfoByLevel takes 225 percent at once and gets 749.
  damage += damage * ToInt(Growth(*db, Level) * 100) / 100;
  return LanguageM::Format(db->MagicInfo, Util::ParseString(damage));
}
