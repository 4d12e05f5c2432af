/*
 * Puts an item's record into a tile and into label text. ShowItemTile sets the sprites and the
 * grade, while the text functions also depend on the item's level. ItemEffectText uses the level
 * as it is for both value and colour, but ItemLevelText caps the number, so levels above the
 * maximum read the same there and are told apart by ItemLevelColour.
 */
#include "ui/common/ItemLook.h"

#include <algorithm>

#include "base/Format.h"
#include "core/Constant.h"
#include "core/Util.h"
#include "data/ItemRecords.h"
#include "data/Rules.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"

void ShowItemTile(Ref<engine::Object> tile, const DBItem& item, ItemBadge badge) {
  // No hero is of nature, so it has no badge.
  const bool asStone = badge == ItemBadge::Stone || item.ItemProperty == ElementalType::Nature;
  tile->Require<engine::Sprite>()->SpriteName(PlayerMgr::GetGradeBackSpriteName(item.ItemRank));
  tile->Find<engine::Sprite>("Item_Icon_Sprite")->SpriteName(item.IconName);
  tile->Find<engine::Sprite>("Item_Element_Sprite")
      ->SpriteName(asStone ? PlayerMgr::ConvertElementEnumToElementSpriteName(item.ItemProperty)
                           : PlayerMgr::ConvertElementEnumToAttributeSpriteName(item.ItemProperty));
  tile->Find<engine::Label>("Item_Grade_Label")->Text(item.ItemRank == 0 ? "" : ToText(item.ItemRank));
}

std::string ItemLevelColour(int level) {
  if (level <= Constant::MaxItemLevel) return "[FFFFFFFF]";
  // If the maximum were 10, level 11 would take the first colour and 12 or more the second.
  return level == Constant::MaxItemLevel + 1 ? "[FBFF00FF]" : "[FFAE00FF]";
}

std::string ItemLevelText(int level) {
  return level == 0 ? "" : Format("+{0}", std::min(level, Constant::MaxItemLevel));
}

std::string ItemEffectText(const DBItem& item, int line, int level) {
  const int value = Rules::ItemEffectValue(item.ItemSkillValue.at(line), level);
  // The closing white code keeps the level's colour from running on into the text after the value.
  return Format(PlayerMgr::SkillName(item.ItemSkillType.at(line)),
                ItemLevelColour(level) + Util::ParseString(value) + "[FFFFFFFF]");
}
