#pragma once

class FSMObject;

// Ends the battle when the unit that has just fallen decides it, and reports the result in the way of the mode.
void CheckBattleEnd(FSMObject& fallen);
