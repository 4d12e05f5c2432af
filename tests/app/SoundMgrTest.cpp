/*
 * Checks SoundMgr's limit on repeated effects and its changes of music, with RunSeconds moving
 * time forward. The tests share singletons, which the fixture resets after each one so that
 * counts, muting and the dungeon flag do not leak into the next.
 */
#include "app/SoundMgr.h"

#include <gmock/gmock.h>

#include "core/Singletons.h"
#include "engine/animation/Tween.h"
#include "player/PlayerMgr.h"
#include "support/SceneTest.h"

namespace {

using testing::HasSubstr;

// Initialising reports any clip that the package lacks, which fails the test.
class SoundMgrTest : public SceneTest {
 protected:
  SoundMgrTest() { sounds.Initialize(); }
  ~SoundMgrTest() override { Singletons::ResetAll(); }

  std::string Track() const { return sounds.Music().Clip->file; }
  // Runs slightly past the end of the clip, so that the track has surely finished.
  void FinishTrack() const { RunSeconds(sounds.Music().Clip->seconds + 0.1f); }

  // Returns how many of the five attempts were counted.
  int PlayFiveTimes(SoundType type) {
    for (int i = 0; i < 5; ++i) sounds.PlayOneShot(type);
    return sounds.SoundCount(type);
  }

  // Initialised before the constructor's body runs, so the body can already use it.
  SoundMgr& sounds = SoundMgr::Inst();
};

TEST_F(SoundMgrTest, LimitsEachEffectWithinASecond) {
  engine::World::BeginScene("Title");
  EXPECT_EQ(PlayFiveTimes(SoundType::mach), 2);
  EXPECT_EQ(PlayFiveTimes(SoundType::btn_Click), 4);
  EXPECT_EQ(PlayFiveTimes(SoundType::Talbeck_high_school), 4);
  EXPECT_EQ(PlayFiveTimes(SoundType::verbal), 0);
  engine::World::BeginScene("Frame_Game");
  EXPECT_EQ(PlayFiveTimes(SoundType::mach), 4);

  // With all tweens gone, the count has to fall back to 0 without the help of one.
  engine::Tween::CancelAll();
  RunSeconds(1.1f);
  EXPECT_EQ(sounds.SoundCount(SoundType::btn_Click), 0);
}

TEST_F(SoundMgrTest, FadesBetweenTracksAndRestartsOnlyTheDungeonTrack) {
  sounds.PlayTitle();
  // The second call must not disturb the fade that the first began.
  sounds.PlayTitle();
  RunSeconds(1);
  EXPECT_EQ(sounds.Music().Volume, 0.8f);

  sounds.PlayDungeonBGM();
  RunSeconds(2);
  // Two seconds in, the old track is still the current one; the new one has taken over by the
  // fifth.
  EXPECT_THAT(Track(), HasSubstr("Title"));
  RunSeconds(3);
  EXPECT_THAT(Track(), HasSubstr("iron_pair"));
  EXPECT_EQ(sounds.Music().Volume, 0.8f);

  sounds.PlayDungeonBGM();
  RunSeconds(2);
  // Asking for the dungeon track again fades it out, although it is already playing.
  EXPECT_LT(sounds.Music().Volume, 0.2f);
}

TEST_F(SoundMgrTest, RotatesTheFieldTracksEvenMutedButNotInADungeon) {
  PlayerMgr::Inst().BGMSound(false);
  EXPECT_TRUE(sounds.Music().Muted);
  sounds.PlayBG();
  for (const char* name : {"Running", "Talbeck", "iron_pair", "Title"}) {
    EXPECT_THAT(Track(), HasSubstr(name));
    FinishTrack();
  }
  PlayerMgr::Inst().IsDungeonCheck = true;
  FinishTrack();
  // The loop's last FinishTrack wrapped round from Title to Running. In a dungeon that clip ends
  // and no other follows.
  EXPECT_THAT(Track(), HasSubstr("Running"));
  EXPECT_FALSE(sounds.Music().IsPlaying());
}

}  // namespace
