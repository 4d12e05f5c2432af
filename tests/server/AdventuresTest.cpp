/*
 * Takes one adventure through refused starts, a run, its claim and a new start, on a clock that
 * the test moves by hand. The server's answers depend on that clock and on the requests before, so
 * the order of the steps matters.
 */
#include "protocol/Modes_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

TEST_F(ServerTest, AnAdventurePaysTheSumOfItsEventsOnceAndOnlyAtItsEnd) {
  const auto start = [&](std::vector<int> party) {
    return Ask<ResponseStartAdventureT>(RequestStartAdventureT{.HeroUID = party});
  };
  const auto claim = [&] { return Ask<ResponseRewardAdventureT>(RequestRewardAdventureT{}); };
  EXPECT_EQ(start({}).Result, PacketResult::MinHero1);
  EXPECT_EQ(start({1, 1}).Result, PacketResult::InvalidHeroUID);
  EXPECT_EQ(start({99}).Result, PacketResult::InvalidHeroUID);

  const ResponseStartAdventureT run = start({1});
  ASSERT_EQ(run.AdvEventList.size(), 60u);
  // Another hero than the one under way, so the refusal is due to the run and not to the hero.
  EXPECT_EQ(start({2}).Result, PacketResult::AlreadyStarted);
  int64_t goods = 0;
  for (const auto& event : run.AdvEventList) {
    // Relies on the order of the enum: only kinds from Courage to Nature count towards the six
    // sums in the reward.
    if (event->RewardType >= MatterType::Courage && event->RewardType <= MatterType::Nature)
      goods += event->RewardValue;
  }

  utcNow = utcNow.AddMinutes(170);
  EXPECT_EQ(claim().Result, PacketResult::NotEnded);
  utcNow = utcNow.AddMinutes(9);
  const ResponseRewardAdventureT reward = claim();
  // Without this, a run that paid nothing would pass the next check as 0 == 0.
  EXPECT_GT(goods, 0);
  EXPECT_EQ(reward.Courage + reward.Water + reward.Wind + reward.Earth + reward.Fire + reward.Nature, goods);
  EXPECT_EQ(claim().Result, PacketResult::AlreadyRewarded);

  // A lone beginner does not get through three hours unbeaten.
  EXPECT_EQ(start({1}).Result, PacketResult::CannotEnter_Hero);
  utcNow = utcNow.AddHours(12);
  EXPECT_EQ(start({1}).Result, PacketResult::Success);
}

}  // namespace
}  // namespace server
