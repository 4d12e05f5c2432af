// The effects that show a buff or debuff on a unit for as long as it lasts.
#pragma once

#include "data/ActiveSkillEffectType.h"

class FSMObject;

bool HasBuffEffect(ActiveSkillEffectType kind);
// `seconds` is real time. Nothing happens for a kind without an effect.
void ShowBuffEffect(ActiveSkillEffectType kind, FSMObject& unit, FSMObject& caster, float seconds);
