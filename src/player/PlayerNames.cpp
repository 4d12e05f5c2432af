/*
 * Turns skill types, grades and elements into the texts and sprite names shown for them. Input
 * without a match gets a fallback string instead of an error, so callers can pass values
 * unchecked.
 */
#include "base/Format.h"
#include "data/PassiveSkillType.h"
#include "engine/platform/Texts.h"
#include "player/PlayerMgr.h"

namespace {

// By ElementalType.
constexpr std::array kStoneSprites = {"element_neutral", "element_wind", "element_water",
                                      "element_ground",  "element_fire", "element_neutral"};
constexpr std::array kBadgeSprites = {"attribute_fire",   "attribute_wind", "attribute_water",
                                      "attribute_ground", "attribute_fire", "attribute_fire"};

// The enum value is the index, so both sprite arrays must keep their six entries in enum order; 0
// to 5 are valid.
std::string SpriteOf(const std::array<const char*, 6>& sprites, ElementalType type) {
  const int element = static_cast<int>(type);
  return HasIndex(sprites, element) ? sprites[element] : "";
}

}  // namespace

std::string PlayerMgr::SkillName(PassiveSkillType type) {
  const std::string* text = engine::FindText(ToString(type));
  return text ? *text : "None";
}

// Grades 1 to 7 have a sprite, so 3 gives "hero_btn_3", while 0 and 8 get the fallback.
std::string PlayerMgr::GetGradeBackSpriteName(int grade) {
  return grade >= 1 && grade <= 7 ? Format("hero_btn_{0}", grade) : "";
}

std::string PlayerMgr::ConvertElementEnumToElementSpriteName(ElementalType type) {
  return SpriteOf(kStoneSprites, type);
}

std::string PlayerMgr::ConvertElementEnumToAttributeSpriteName(ElementalType type) {
  return SpriteOf(kBadgeSprites, type);
}
