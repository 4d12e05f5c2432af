#pragma once

#include <string>

// What the popup says: that the jewels do not suffice, whether to go to the shop, or the two on two lines.
enum class ShortageWords { Shortage, Question, Both };

// Says that the jewels do not suffice, and offers the way to the shop. The title is shown as passed.
void ShowJewelShortage(const std::string& title, ShortageWords words = ShortageWords::Both);
