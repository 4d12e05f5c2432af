// Raising a job by many levels at once.
#pragma once

#include "base/BigInteger.h"

// The price of `levels` more levels from `level`, where the step up from level L costs L times `unit`.
BigInteger LevelBlockPrice(const BigInteger& unit, int level, int levels);

// The largest block that `gold` buys of 1000, the hundreds and the tens below 100; 0 when not even 10.
int LargestLevelBlock(const BigInteger& unit, int level, const BigInteger& gold);
