#pragma once

class FSMObject;

// A boss's exit: a copy of it spins at the viewer, splats against the screen and slides down.
void PlayMonsterFly(const FSMObject& unit);
