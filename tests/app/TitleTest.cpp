#include <gmock/gmock.h>

#include "app/SoundMgr.h"
#include "app/TitleSceneMain.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/World.h"
#include "support/PlayTest.h"

namespace {

using testing::HasSubstr;

class TitleSlow : public PlayTest {};

TEST_F(TitleSlow, AnimatesAndPlaysItsMusicAndItsFadeReachesTheGame) {
  Start();
  Driver().Wait(1);
  const auto street = [] { return engine::World::Find("Title World")->Children().front()->Position().x; };
  const auto step = [](const char* lead) { return engine::World::Find(lead)->Require<engine::Skeleton>()->Elapsed(); };
  const float streetBefore = street();
  const float walkBefore = step("vedan");
  Driver().Wait(0.5);
  EXPECT_NEAR(street() - streetBefore, -3.5f * 0.5f, 0.1f);
  EXPECT_NE(step("vedan"), walkBefore);
  EXPECT_EQ(engine::World::Find("jorek")->Require<engine::Skeleton>()->Animation(), "walk");

  const engine::MusicSource& music = SoundMgr::Inst().Music();
  EXPECT_THAT(music.Clip->file, HasSubstr("Title_theme"));
  EXPECT_TRUE(music.IsPlaying() && !music.Muted);
  EXPECT_GT(music.Volume, 0.5f);

  // The next piece starts at the last "End" of the one before, wherever that lies in the piece.
  TitleSceneMain& title = *engine::World::Find("TitleSceneMain")->Require<TitleSceneMain>();
  engine::Object& last = *engine::World::Find("Title World")->Children().back();
  engine::Object& farEnd = engine::Object::Create("End", &last);
  farEnd.Position({25, -3, 0});
  title.AddFrontObj();
  EXPECT_LT(Distance(engine::World::Find("Title World")->Children().back()->Position(), farEnd.Position()), 1e-4f);

  Play("until shown LoginWin\n wait 0.3\n tap Guest_Ok_Btn\n wait 1\n tap Title_Sprite");
  ASSERT_TRUE(Driver().WaitUntil([] { return !engine::World::Find("Title World"); }, 60));
  EXPECT_FALSE(engine::World::Find("UI Root/Title_Sprite"));
  EXPECT_TRUE(engine::World::Find("Intro_FadeSprite"));
}

}  // namespace
