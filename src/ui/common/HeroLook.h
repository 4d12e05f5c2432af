// Showing a hero of the catalogue in a window. The layout macros named here are in theme/heroes.xml.
#pragma once

#include <string>

#include "data/GameTypes.h"
#include "engine/scene/Object.h"

namespace engine {
class Skeleton;
}

struct DBHero;

// The badge for flying, melee or ranged, in the colour of physical or magic damage.
std::string AttackBadgeName(const DBHero& hero);

// The element badge of a hero in the modes' lists. A hero of no element or of nature has the pale fire.
std::string ElementBadgeName(ElementalType element);

// Fills a <heroportrait>: the face on its grade's colour, and the badges that the layout has kept.
void ShowPortrait(Ref<engine::Object> portrait, const DBHero& hero);

// Fills a <grade>. Up to grade 4 a hero has yellow stars, and from grade 5 five red ones and one more for each grade.
void ShowGrade(Ref<engine::Object> stars, int grade);
// The same with yellow stars however many there are, as items have them.
void ShowYellowStars(Ref<engine::Object> stars, int count);

// Stands the hero's model, about 200 high, on an empty object, in place of the one that stood there. It idles at its
// normal pace whatever the game speed.
Ref<engine::Skeleton> ShowHeroFigure(Ref<engine::Object> stand, const DBHero& hero);
void ClearHeroFigure(Ref<engine::Object> stand);
// The figure attacks once and idles again. Nothing happens when it is gone.
void Strike(Ref<engine::Skeleton> figure);
