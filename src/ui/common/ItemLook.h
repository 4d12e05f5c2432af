// Showing an artifact of the catalogue in a window.
#pragma once

#include <string>

#include "engine/scene/Object.h"

struct DBItem;

// How a tile shows the element: as the round badge that heroes wear, or as its stone.
enum class ItemBadge { Attribute, Stone };

// Fills an <itemtile> of theme/items.xml: the picture on its grade's colour, the element and the grade.
void ShowItemTile(Ref<engine::Object> tile, const DBItem& item, ItemBadge badge = ItemBadge::Attribute);

// The colour code of an artifact's name and figures: white until it is transcended.
std::string ItemLevelColour(int level);
// "+7" for the reinforcement, which transcending leaves at its most; empty at level 0.
std::string ItemLevelText(int level);
// The first or second effect, with its value at that level in that level's colour.
std::string ItemEffectText(const DBItem& item, int line, int level);
