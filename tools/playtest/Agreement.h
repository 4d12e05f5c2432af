#pragma once

#include <string>
#include <vector>

class PlayerMgr;

namespace server {
struct Account;
}

namespace playtest {

// One line for each balance, list of heroes, artifacts or magics, job levels or rebirth record on which client and
// server disagree.
std::vector<std::string> Mismatches(const PlayerMgr& player, const server::Account& account);

}  // namespace playtest
