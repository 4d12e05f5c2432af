#pragma once

// How a duel in the player's records ended, numbered as in messages.
enum class DuelOutcome { AttackWon = 1, AttackLost, DefenceWon, DefenceLost };
