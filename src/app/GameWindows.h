#pragma once

// Registers the windows of the game scene, and opens those that are always open. The order matters: a window that is
// opened here can reach only those before it.
void RegisterGameWindows();
