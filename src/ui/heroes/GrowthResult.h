// What the two windows that present a hero's new form share.
#pragma once

#include <string>

struct DBHero;

// "5-star Vedan".
std::string GradeAndName(const DBHero& hero);

// The hero tab still lists the hero's old record and the materials. A lesson keeps its own rows.
void RebuildHeroList();
