/*
 * Spoils one piece of the player's state at a time and checks that the driver's mismatch count
 * rises by one, then falls back once the state is restored.
 */
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "support/PlayTest.h"

namespace {

using AgreementSlow = PlayTest;

// Whatever the client would show after a restart must be what the server keeps.
TEST_F(AgreementSlow, MagicsJobsAndRebirthsAreCompared) {
  Start({.account = "late"});
  Play("enter\n expect mismatches == 0");
  PlayerMgr& player = PlayerMgr::Inst();
  const auto disagreements = [&] { return Driver().Value("mismatches"); };

  // The change runs twice, so it must be its own inverse, like a flipped bit or a swap.
  const auto levels = [&](auto change) {
    change();
    EXPECT_EQ(disagreements(), 1);
    change();
    EXPECT_EQ(disagreements(), 0);
  };
  levels([&] { player.Magic[0]->Level ^= 1; });
  levels([&] { std::swap(player.Magic_TopSlot_AtkIndex[0], player.Magic_TopSlot_AtkIndex[2]); });
  levels([&] { player.Quest[3]->UpgradeLevel ^= 1; });
  levels([&] { player.RebirthCount(player.RebirthCount() ^ 1); });
}

}  // namespace
