#pragma once

#include <string>

// Says that the jewels do not suffice, and offers the way to the shop. The title is shown as passed.
void ShowJewelShortage(const std::string& title);
