// The light that covers the screen at a rebirth, and when the rebirth element changes.
#pragma once

// Real seconds from its start to the flash, which hides whatever changes then.
inline constexpr float kRebirthFlashDelay = 2;

// Plays it, with its sound at the flash, and hides it after that many real seconds.
void PlayRebirthEffect(float seconds);
