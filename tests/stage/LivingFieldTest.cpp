// The scenery, boxes, props, drops and bubbles, in the running game.
#include "app/ObjectPooling.h"
#include "base/Format.h"
#include "battle/FSMObject.h"
#include "battle/HpBar.h"
#include "core/Constant.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Texts.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/scene/Time.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "playtest/Sight.h"
#include "stage/BubbleText.h"
#include "stage/CameraMgr.h"
#include "stage/Effects.h"
#include "stage/FieldObjectComponent.h"
#include "stage/GoldDropComponent.h"
#include "stage/GoldPlusAlphaComponent.h"
#include "stage/StageMgr.h"
#include "support/PlayTest.h"

namespace {

constexpr int kRetroStage = 101;  // always has a box

class LivingField : public PlayTest {
 protected:
  void SetUp() override {
    Start({.account = "early"});
    Play("enter");
  }

  // The number goes to both the player and the stage manager before StageStart, so that the two
  // agree on the stage being started.
  static void GoTo(int stage) {
    PlayerMgr::Inst().Reset();
    PlayerMgr::Inst().Stage(stage);
    StageMgr::Inst().SetStage(stage, false);
    StageMgr::Inst().StageStart();
  }

  // Holds the battle and the camera still, with a box in view.
  void StandByABox() {
    // The stage is started first and the camera, state and box position are overwritten
    // afterwards, so that the start cannot replace them.
    GoTo(kRetroStage);
    CameraMgr::Inst().Reset();
    StageMgr::Inst().State = StageState::None;
    StageMgr::Inst().FieldBoxNowPos = {8, 0.6f};
    Play("wait 5");
  }

  // Valid only once a stage has set up its team, so call it after GoTo; at() throws if the team
  // has no slot 1.
  static FSMObject& FirstHero() { return *PlayerMgr::Inst().PlayerTeamObj.at(1); }
};

TEST_F(LivingField, EveryMapCoversWhatTheCameraCanSee) {
  int maps = 0;
  for (const std::string& path : engine::Layouts::Paths("Stage/")) {
    if (path == "Stage/Stage_Fade") continue;
    ++maps;
    engine::Object& map = engine::Layouts::Instantiate(path);
    // The resting positions are noted before the camera moves, to compare with them once the map
    // is hidden.
    std::vector<std::pair<Ref<engine::Object>, Vec3>> layers;
    for (const char* layer : {"back", "Sky", "Blocks"}) {
      if (const Ref<engine::Object> object = map.TryFind(layer)) layers.emplace_back(object, object->LocalPosition());
    }
    // The back layer moves at half the camera's pace, counted from x = 4: at 4.4 it stands at 0.2,
    // at 15 it stands at 5.5.
    for (const float x : {4.4f, 15.f}) {
      CameraMgr::Inst().Reset();
      CameraMgr::Inst().WorldCamera->Owner().LocalPosition({x, -4});
      Driver().Frame();
      EXPECT_FLOAT_EQ(map.Find("back")->LocalPosition().x, (x - 4) / 2) << path;
      const auto sprites = map.GetAllBelow<engine::Sprite>();
      // The view is taken as 6 to either side of the camera and from -14 to 6.3 in height. Each
      // corner needs a plain sky sprite over it, though not the same one for all four.
      for (const Vec2 corner : {Vec2{x - 6, 6.3f}, {x + 6, 6.3f}, {x - 6, -14}, {x + 6, -14}}) {
        EXPECT_TRUE(std::ranges::any_of(sprites, [&](auto& sprite) {
          // Box is in the sprite's own space, so the world corner is carried back into it; this
          // also holds for scaled or moved sprites.
          const Vec2 local = sprite->Owner().ToWorld().Inverse() * corner;
          return sprite->SpriteName() == "sky/plain" && sprite->Box().Contains(local);
        })) << path;
      }
    }
    // Hidden for the pool, every layer goes home, so that it does not jump when the map shows again.
    map.Active(false);
    for (const auto& [layer, start] : layers) EXPECT_EQ(layer->LocalPosition(), start) << path << " " << layer->Name;
    map.DestroyNow();
  }
  // The count guards the loop itself: if no layouts were found under the path, every check above
  // would pass unseen.
  EXPECT_EQ(maps, 18);
}

TEST_F(LivingField, TheTrainRunsOnAfterAllTweensAreCancelled) {
  const Ref<engine::Object> train = engine::Layouts::Instantiate("Stage/Stage 10").Find("SubWay");
  Play("wait 1");
  engine::Tween::CancelAll();
  Play("wait 1");
  // Measured a second after the cancel, so that only movement which outlived it counts.
  const float x = train->LocalPosition().x;
  Play("wait 1");
  EXPECT_GT(train->LocalPosition().x, x + 1);
}

TEST_F(LivingField, ABoxsVideoOfferForgetsAnAbandonedShopVideo) {
  StandByABox();
  PlayerMgr& player = PlayerMgr::Inst();
  player.FieldBoxView = true;
  player.ShopClickIndex = 7;
  // Looks for a seed whose first draw is 95 or more, which fixes the box's roll. The shared
  // generator is seeded right before the tap, so that the waiting done earlier cannot use up that
  // draw.
  uint64_t seed = 0;
  while (Random(seed).Next(0, 101) < 95) ++seed;
  Constant::staticRandom.Seed(seed);
  const int jewels = player.Dia();
  const int tickets = player.HeroTransTicket;
  Play("tap FieldBoxTwo\n wait 0.5\n tap PublicPoup_Ok_Btn");
  EXPECT_FALSE(player.FieldBoxView);
  EXPECT_EQ(player.ShopClickIndex, 0);
  Play("until hidden FieldBoxTwo 10");

  // The video pays the box's reward, doubled on a retro stage, once, and not the shop's row.
  Play(Format("until jewels > {0} 10\n away 5\n wait 1\n expect jewels == {1}", jewels, jewels + 2 * 20));
  Play("expect mismatches == 0");
  EXPECT_EQ(player.HeroTransTicket, tickets);
}

TEST_F(LivingField, ATappedBoxPaysOnceAndLeavesNothingBehind) {
  StandByABox();
  PlayerMgr& player = PlayerMgr::Inst();
  player.FieldBoxView = false;
  // Gold and jewels are added together, so the check holds whichever of the two the box pays.
  const BigInteger before = player.Gold() + player.Dia();
  Play("tap FieldBoxTwo\n until shown FieldDropPanel 1");
  EXPECT_GT(player.Gold() + player.Dia(), before);
  EXPECT_FALSE(player.BoxStageCheck());
  // A second tap 0.3 seconds after the panel appeared must not leave a box or a drop on screen.
  Play("wait 0.3\n tap FieldBoxTwo\n wait 2\n expect hidden FieldBoxTwo\n expect hidden FieldDropPanel");
}

TEST_F(LivingField, ADropThatTimedOutArcsAgainAtItsNextUse) {
  const Ref<engine::Object> drop = ObjectPooling::Inst().GetObject("FieldDropPanel");
  // Starts the same drop afresh and returns its height after one frame. Progress left over from an
  // earlier flight would put it at another point of the arc, so the two calls must agree.
  const auto heightAfterAFrame = [&] {
    drop->Require<GoldDropComponent>()->Initialize({}, {}, 0, /*speed=*/0.3f, GoodsType::Gold, true, 0);
    drop->Active(true);
    Driver().Frame();
    return drop->Position().y;
  };
  const float first = heightAfterAFrame();
  Play("wait 2.7");
  EXPECT_FALSE(drop->Active());
  EXPECT_NEAR(heightAfterAFrame(), first, 0.01f);
}

TEST_F(LivingField, ADropFacesAlongItsArc) {
  const Ref<engine::Object> drop = ObjectPooling::Inst().GetObject("FieldDropPanel");
  drop->Require<GoldDropComponent>()->Initialize({}, {30, 0, 0}, 10, /*speed=*/1, GoodsType::Gold, false, -3);
  drop->Active(true);
  Driver().Frame();
  const Vec3 rising = drop->LocalRotation();
  // Sampled just after the launch and again later: a drop that kept one fixed tilt could meet one
  // of the two bounds, but not both.
  Play("wait 0.85");
  const Vec3 falling = drop->LocalRotation();
  EXPECT_EQ(rising.y, 180) << "mirrored, since it flies to the left";
  EXPECT_GT(rising.z, 45);
  EXPECT_EQ(falling.y, 180);
  EXPECT_LT(falling.z, -45);
}

TEST_F(LivingField, AGainLabelFadesInTheSameRealTimeAtAnyGameSpeed) {
  const Ref<engine::Object> label = ObjectPooling::Inst().GetObject("GoldPlusPanel");
  for (const float speed : {1.f, 2.5f}) {
    PlayerMgr::Inst().RewardTime(speed, true);
    label->Active(true);
    label->Require<GoldPlusAlphaComponent>()->Go(GoodsType::Gold);
    // The label must last longer than 0.7 real seconds and be gone within 0.2 more. Were it tied
    // to game time, one lasting 0.8 seconds at normal speed would end after 0.32 at speed 2.5 and
    // fail here.
    EXPECT_FALSE(Driver().WaitUntil([&] { return !label->Active(); }, 0.7));
    EXPECT_TRUE(Driver().WaitUntil([&] { return !label->Active(); }, 0.2));
  }
}

TEST_F(LivingField, AGainTakesThePlaceOfTheOneStillRising) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetGold(GoodsType::Gold, SpendType::Plus, 100);
  // The frame between the gains lets the first label come up, so that the second really has one to
  // replace.
  Driver().Frame();
  player.SetGold(GoodsType::Gold, SpendType::Plus, 200);
  Driver().Frame();
  const playtest::Sight sight;
  ASSERT_TRUE(sight.Find("GoldPlusPanel"));
  EXPECT_FALSE(sight.Find("GoldPlusPanel[1]")) << "two labels rising from the one counter";
  EXPECT_EQ(sight.Texts(*sight.Find("GoldPlusPanel")), std::vector<std::string>{"+ 200"});
}

TEST_F(LivingField, APropBreaksAfterFourBlowsOrOneMagic) {
  const Ref<engine::Object> drum = ShowEffect("Field_Object_Drum", {});
  const Ref<engine::Object> crate = ShowEffect("Field_Object_Box", {});
  // Switched off and on as the pool does between uses; the prop must still take its full four
  // blows afterwards.
  drum->Active(false);
  drum->Active(true);
  FieldObjectComponent& prop = *drum->Require<FieldObjectComponent>();
  for (int blow = 0; blow < 4; ++blow) {
    Play("wait 0.4");
    // Checked before each blow, so the prop is known to stand after three and to fall only at the
    // fourth.
    EXPECT_FALSE(prop.IsDie());
    prop.ObjectHit();
  }
  EXPECT_TRUE(prop.IsDie());
  crate->Require<FieldObjectComponent>()->ObjectSkillHit();
  Play("wait 0.5");
  EXPECT_EQ(drum->Require<engine::Skeleton>()->Animation(), "end");
  Play("wait 2.7");
  // Joined with or, so the check fails if even one of the two is still showing.
  EXPECT_FALSE(drum->Active() || crate->Active());
}

TEST_F(LivingField, HitSparksEndThemselves) {
  for (const char* key : {"hit-red-1", "hit-red-2", "hit-white-2", "hit-car-1", "FieldObj_Explosion"}) {
    const Ref<engine::Object> spark = ShowEffect(key, {});
    // Nothing here switches the spark off, so it has to go inactive by itself within two seconds.
    EXPECT_TRUE(Driver().WaitUntil([&] { return !spark->Active(); }, 2)) << key;
  }
}

TEST_F(LivingField, ChatterComesFromAFighterAndOnlyAtHighQuality) {
  GoTo(61);
  PlayerMgr& player = PlayerMgr::Inst();
  const auto someoneSpeaks = [&](bool quality) {
    player.Quality(quality);
    player.SetNextNormalTime();
    player.CreatNormalText();
    // Either side may be the one to speak, so the first unit of both teams is looked at.
    return FirstHero().BubbleText || player.EnemyTeamObj.at(1)->BubbleText;
  };
  // Low quality goes first: a bubble still held from the high quality run would make this check
  // fail.
  EXPECT_FALSE(someoneSpeaks(false));
  EXPECT_TRUE(someoneSpeaks(true));
}

TEST_F(LivingField, AReplacedLineNeverAppears) {
  GoTo(61);
  PlayerMgr& player = PlayerMgr::Inst();
  // Low quality keeps random chatter away, which could otherwise put its own line over the hero.
  player.Quality(false);
  player.Creatbubble(FirstHero(), "bubble.1", 10, false);
  player.Creatbubble(FirstHero(), "bubble.2", 10, false);
  // Only this line may show. It lasts 2.5 seconds, so it is still up at 2.2 and gone at 2.7,
  // whereas either of the 10 second lines would still be there.
  player.Creatbubble(FirstHero(), "bubble.3", 2.5f, true);
  Play("wait 2.2\n expect key BubbleText bubble.3\n wait 0.5\n expect hidden BubbleText");
  EXPECT_FALSE(FirstHero().BubbleText);
}

TEST_F(LivingField, ABubbleSpeaksInTheFaceOfTheLanguage) {
  GoTo(61);
  // The language is shared by the whole process, so it is put back at the end; the EXPECT checks
  // do not leave the test early and cannot skip that.
  const std::string language = engine::Language();
  const auto face = [] {
    PlayerMgr::Inst().Creatbubble(FirstHero(), "bubble.1", 5, true);
    return FirstHero().BubbleText->Owner().Find<engine::Label>("Text")->Typeface;
  };
  engine::SetLanguage("ja");
  const engine::Font* japanese = face();
  EXPECT_NE(japanese, &engine::Font::Default());
  EXPECT_TRUE(japanese->HasGlyph(U'日'));
  engine::SetLanguage("en");
  EXPECT_EQ(face(), &engine::Font::Default()) << "a bubble taken from the pool again";
  engine::SetLanguage(language);
}

TEST_F(LivingField, NeighboursSayTheirLinesSideBySide) {
  GoTo(61);
  PlayerMgr& player = PlayerMgr::Inst();
  FSMObject& other = *player.PlayerTeamObj.at(2);
  // At 0.2 apart, balloons centred over their speakers would cover each other, so the layout has
  // to push them aside.
  other.Owner().Position(FirstHero().Owner().Position() + Vec3{0.2f, 0, 0});
  player.Creatbubble(FirstHero(), "bubble.1", 5, true);
  player.Creatbubble(other, "bubble.2", 5, true);
  Play("wait 0.5");
  const auto balloon = [](const FSMObject& unit) {
    const auto bg = unit.BubbleText->Owner().Find<engine::Sprite>("bg");
    return bg->Owner().ToWorld().Bounds(bg->Box());
  };
  const Rect first = balloon(FirstHero());
  const Rect second = balloon(other);
  EXPECT_FALSE(first.Overlaps(second));
  EXPECT_LT(std::abs(second.Centre().y - first.Centre().y), 0.01f) << "side by side";
  // Moving the second balloon far away would also avoid the overlap, so its left edge must stay to
  // the left of its speaker.
  EXPECT_LT(second.min.x, other.Owner().Position().x) << "still over its speaker";
}

TEST_F(LivingField, ABalloonHighAtTheEdgeKeepsClearOfTheHudCornerWithItsTailUnderIt) {
  GoTo(61);
  FSMObject& hero = FirstHero();
  const engine::Camera& field = *CameraMgr::Inst().WorldCamera;
  // Placed by share of the view, near the right edge and 0.7 up, while the hero's own depth is
  // kept.
  hero.Owner().Position(field.ViewportToWorld({0.99f, 0.7f, hero.Owner().Position().z}));
  PlayerMgr::Inst().Creatbubble(hero, "bubble.1", 5, true);
  Play("wait 0.3");
  ASSERT_TRUE(hero.BubbleText);
  engine::Object& bubble = hero.BubbleText->Owner();
  // The hero stands in the field camera's view, but the limits are read from the camera that draws
  // the bubble's layer, as the balloon is measured in that one's world space.
  const engine::Camera& overlay = *engine::Camera::ForLayer(bubble.Layer);
  const auto box = [](const engine::Sprite& sprite) { return sprite.Owner().ToWorld().Bounds(sprite.Box()); };
  const Rect balloon = box(*bubble.Find<engine::Sprite>("bg"));
  const Rect tail = box(*bubble.Find<engine::Sprite>("tail"));
  // A precondition of the test: a balloon below this height would not reach the buttons, and the
  // check on its right edge would prove nothing.
  ASSERT_GT(balloon.max.y, overlay.ViewportToWorld({0, 0.82f, 0}).y) << "high enough to meet the corner buttons";
  EXPECT_LE(balloon.max.x, overlay.ViewportToWorld({0.88f, 0, 0}).x + 0.001f);
  EXPECT_GE(tail.min.x, balloon.min.x);
  EXPECT_LE(tail.max.x, balloon.max.x);
}

TEST_F(LivingField, ABalloonHighInTheMiddleStaysUnderTheStageNumber) {
  GoTo(61);
  FSMObject& hero = FirstHero();
  const engine::Camera& field = *CameraMgr::Inst().WorldCamera;
  // Puts boxes drawn by different cameras into one screen space. The corners are sorted again,
  // because an axis may run the other way there and swap the smaller and larger values.
  const auto onScreen = [](const engine::Object& object, const Rect& box) {
    const engine::Camera& camera = *engine::Camera::ForLayer(object.Layer);
    const Rect bounds = object.ToWorld().Bounds(box);
    const Vec2 a = camera.WorldToScreen({bounds.min.x, bounds.min.y, 0});
    const Vec2 b = camera.WorldToScreen({bounds.max.x, bounds.max.y, 0});
    return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  };
  const auto number = playtest::Sight().Require("Stage Count Label").Get<engine::Label>();
  ASSERT_TRUE(number);
  const Rect figure = onScreen(number->Owner(), number->Box());
  for (const float height : {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.9f}) {
    hero.Owner().Position(field.ViewportToWorld({0.5f, height, hero.Owner().Position().z}));
    // A new bubble is asked for at every height, so that each is laid out for where the speaker
    // now stands.
    PlayerMgr::Inst().Creatbubble(hero, "bubble.1", 5, true);
    Play("wait 0.3");
    ASSERT_TRUE(hero.BubbleText);
    const auto bg = hero.BubbleText->Owner().Find<engine::Sprite>("bg");
    const Rect balloon = onScreen(bg->Owner(), bg->Box());
    EXPECT_FALSE(balloon.Overlaps(figure)) << "a speaker " << height << " up the field";
    // Without this, a balloon that had jumped above the number would also count as not
    // overlapping.
    EXPECT_LT(balloon.max.y, figure.max.y) << "a speaker " << height << " up the field";
  }
}

// The HUD's corner buttons stay where they are; the camps keep their bars below them, from end to end of a stage.
TEST_F(LivingField, TheCampsBarsKeepClearOfTheHudButtons) {
  for (const int stage : {3, 6, 8}) {
    GoTo(stage);
    // Forty samples half a second apart follow each stage for 20 seconds, as the bars shift on
    // screen while the camera moves.
    for (int sample = 0; sample < 40; ++sample) {
      Play("wait 0.5");
      for (const auto* side : {&PlayerMgr::Inst().PlayerTeamObj, &PlayerMgr::Inst().EnemyTeamObj}) {
        for (const Ref<FSMObject>& unit : *side) {
          // The tests run from left to right, so an empty slot or a unit without a bar is never
          // dereferenced. Both cases give no box, as do units that are not camps.
          const auto bar =
              unit && unit->IsCamp() && unit->HpBar() ? engine::ShownBox(unit->HpBar()->Owner()) : std::nullopt;
          if (!bar) continue;
          for (const char* button : {"Rebirth_Btn", "HelpPageBtn", "Mail_Btn", "Menu_Btn"}) {
            // Looked up again for each sample, so that the box is the current one; a button
            // without a shown box cannot be overlapped.
            const auto hud = engine::ShownBox(playtest::Sight().Require(button));
            EXPECT_FALSE(hud && bar->Overlaps(*hud))
                << unit->Owner().Name << " under " << button << " on stage " << stage;
          }
        }
      }
    }
  }
}

}  // namespace
