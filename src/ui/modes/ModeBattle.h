// Leaving the ordinary stages for the battle of a dungeon, a challenge or a duel, and coming back.
#pragma once

// Ends every tween, whatever magic has left on the field, and the stage's fade.
void ClearBattleLeftovers();

// Stops the stage under way. The caller then fades into its own battle.
void HaltStageLoop();

// Builds the player's stage afresh and starts it, one stage lower if the battle just ended cost the camp.
void ResumeStageLoop();
