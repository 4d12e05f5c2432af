/*
 * Checks the main screen during play: speed boosts, magic buttons, notices, counters, the job
 * strip and the short overlays. The tests write timers and balances straight into the player's
 * state, let frames pass, and read the labels and effects that follow from them. Several halt the
 * battle by clearing the stage state, because a running one recomputes bonuses, cools magics and
 * opens overlays of its own. Magic buttons count from 1 while the arrays behind them count from 0,
 * so Skill_4 belongs to SkillCoolTime[3].
 */
#include "app/CNGUIManager.h"
#include "app/EventManager.h"
#include "app/SoundMgr.h"
#include "base/Format.h"
#include "battle/FSMObject.h"
#include "battle/magic/MagicCast.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "support/PlayTest.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

class HudSlow : public PlayTest {
 protected:
  void SetUp() override {
    Start({.account = "late"});
    Play("enter");
  }

  static PlayerMgr& Player() { return PlayerMgr::Inst(); }
  static CGUI_MainUIWin& Hud() { return *Window<CGUI_MainUIWin>(); }
  static engine::Label& LabelOf(std::string_view path) { return *Hud().MemWin->Find<engine::Label>(path); }

  // The label after the next frame.
  std::string SpeedText() {
    // The label is brought up to date by the frame, so reading it right after a change of state
    // would return the old text.
    Driver().Frame();
    return LabelOf("XTimeLabel").Text();
  }

  // A hero's bonus would be worked out afresh with every stage.
  static void StopBattle() { StageMgr::Inst().State = StageState::None; }
};

TEST_F(HudSlow, TheSpeedButtonSwitchesTheBestBoostAndFallsBackAsTheyEnd) {
  StopBattle();
  Player().Hero_IncreaseGameSpeed = 0.2f;
  // Two boosts run side by side: the stronger for 20.5 seconds, the weaker for 46 minutes. The
  // stronger has to win while it lasts.
  Player().GameSpeedTime3X = Player().GameTime.AddSeconds(20.5);
  Player().AdVideoSpeedTime(Player().GameTime.AddMinutes(46));
  EXPECT_EQ(SpeedText(), "X1.2");

  Play("tap MultiplySpeed_Off");
  // The label multiplies the boost by the hero's bonus, 3 × 1.2 = 3.6, and cuts 20.5 seconds to
  // 20. The engine runs slower than advertised: 2.5 × 1.2 = 3.
  EXPECT_EQ(SpeedText(), "X3.6 20S");
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 3);
  EXPECT_FLOAT_EQ(Player().NowTimeScale, 2.5f);

  Play("wait 21");
  // The 3X time has run out and the video boost takes over without a tap: 2 × 1.2 = 2.4 on the
  // label, 1.7 × 1.2 = 2.04 in the engine. A little under 46 minutes reads as 45M.
  EXPECT_EQ(SpeedText(), "X2.4 45M");
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 2.04f);

  // Switching off leaves the hero's own bonus, which needs no boost.
  Play("tap MultiplySpeed_On");
  EXPECT_EQ(SpeedText(), "X1.2");
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.2f);
}

TEST_F(HudSlow, TheSpeedEventCountsWholeDaysAndSparesBoughtTime) {
  StopBattle();
  Player().Hero_IncreaseGameSpeed = 0;
  // 602 seconds lie just above ten minutes, so losing even a few of them shows in the label as 9M.
  Player().GameSpeedTime3X = Player().GameTime.AddSeconds(602);
  Player().IsGameSpeedFullOpen = true;
  EventManager& events = EventManager::Inst();
  events.StartEvent(EventManager::GameSpeedOpen);
  // A reference into the event table: assigning to it below moves the end of the running event.
  DateTime& end = events.dictEvent[EventManager::GameSpeedOpen].endPeriod;
  end = Player().GameTime.AddHours(25).AddSeconds(330);
  // 25 hours and 330 seconds read as 25H 5M. The day is counted as 24 hours instead of being
  // dropped, and the half minute is cut off.
  EXPECT_EQ(SpeedText(), "Event X3 25H 5M");
  // During the event the tap must not switch the speed off, so the button stays in its lit form.
  Play("audit\n tap MultiplySpeed_On\n wait 0.1\n expect shown MultiplySpeed_On");

  end = Player().GameTime.AddSeconds(10);
  Play("wait 10.2");
  // The event has ended and the bought time takes over. Had it run during those ten seconds, about
  // 592 would be left and the label would read 9M.
  EXPECT_EQ(SpeedText(), "X3 10M");
  EXPECT_FALSE(events.CheckActivateEvent(EventManager::GameSpeedOpen) || Player().IsGameSpeedFullOpen);
}

TEST_F(HudSlow, AMagicCoolsInRealTimeAndOnlyDuringABattle) {
  Player().RewardTime(2.5f, true);
  Play("tap \"Skill_4 Sprite\"");
  // A reference to the live timer, so the test both sets and watches the value that the button
  // uses.
  double& left = Player().SkillCoolTime[3];
  ASSERT_GT(left, 40);
  left = 5.3;
  Play("wait 1");
  // About 4.3 seconds are left and the label rounds up to 5. A countdown at 2.5 times real time
  // would have come to 2.8 and read 3.
  EXPECT_EQ(LabelOf("Skill_4 Sprite/CoolTime_Label").Text(), "5");

  StopBattle();
  Play("tap \"Skill_4 Sprite\"\n wait 2");
  // Without a battle the tap casts nothing and two seconds take nothing off the timer, which stays
  // near 4.3.
  EXPECT_NEAR(left, 4.3, 0.1);

  StageMgr::Inst().State = StageState::Start;
  Play("until hidden \"Skill_4 Sprite/CoolTime_Label\" 10\n expect shown \"Skill_4 Sprite/Shine\"");
}

// Each magic from its button on the bar, over the running battle, with a picture of it at work.
TEST_F(HudSlow, EveryMagicLandsFromItsButtonAndLeavesNothing) {
  using enum ActiveSkillEffectType;
  // With these at zero the heroes cast nothing by themselves, so an effect seen below comes from
  // the tapped button.
  Player().HeroSkill_AutoMagic_One = Player().HeroSkill_AutoMagic_Two = Player().HeroSkill_AutoMagic_Three = 0;
  for (const DBMagic& magic : DBMgr::Inst().GetAll<DBMagic>()) {
    SCOPED_TRACE(magic.MagicName);
    auto& owned = Player().Magic.at(magic.Index - 1);
    // The account need not own each magic; a missing one is made up here at level 1.
    if (!owned) owned = std::make_shared<MagicCellData>();
    owned->db = &magic;
    owned->Level = 1;
    owned->isHaveMagic = true;
    // The magic under test takes the first slot and the others stay empty. The bar has to be
    // rebuilt afterwards, since its buttons are set up from these indices.
    Player().Magic_TopSlot_AtkIndex = {magic.Index - 1, -1, -1};
    Player().SkillCoolTime[magic.Index - 1] = 0;
    Hud().SettingMainUiSkillBtn();

    const auto& enemies = Player().EnemyTeamObj;
    // Needs an enemy other than the camp that is alive and on the field, otherwise a magic aimed
    // at units would find no target.
    const auto fighting = [&] {
      return StageMgr::Inst().State == StageState::Start && std::ranges::any_of(enemies, [](const auto& unit) {
               return !unit->IsCamp() && unit->IsOnField() && !unit->IsDead();
             });
    };
    ASSERT_TRUE(Driver().WaitUntil(fighting, 30));
    const BigInteger damage = MagicCast(*owned, ObjectTeam::Player).Damage();
    // Enemies that outlast the magic keep its debuff on show.
    if (damage > 0) {
      for (const auto& unit : enemies) unit->HP = unit->MaxHP = damage * 1000;
    }
    // Taken after the health was raised, as the blow is measured against these values.
    std::vector<BigInteger> before;
    for (const auto& unit : enemies) before.push_back(unit->HP);
    const bool isStrike = magic.MagicEffectType == Attack;
    const bool onFriends =
        magic.DefaultValue == 0 || magic.MagicEffectType == DeffenseUp || magic.MagicEffectType == Heal;
    // A strike reaches the camp, which nobody else hits meanwhile; a debuff may be refused, but its blow lands.
    const auto landed = [&] {
      if (onFriends) {
        return std::ranges::any_of(Player().PlayerTeamObj,
                                   [&](const auto& unit) { return unit->Has(magic.MagicEffectType); });
      }
      // A strike is checked on entry 0, the camp, and other magics on the entries after it.
      // Enemies that joined after the snapshot have no earlier health to compare and are left out.
      for (int i = isStrike ? 0 : 1; i < (isStrike ? 1 : Count(enemies)) && i < Count(before); ++i) {
        if (before[i] - enemies[i]->HP >= damage || (!isStrike && enemies[i]->Has(magic.MagicEffectType))) return true;
      }
      return false;
    };
    Play(Format("tap \"Skill_{0} Sprite\"\n wait 0.8", magic.Index));
    Driver().Shot(Format(VEDAN_SHOTS "/magic/{0}.png", magic.Index));
    // A short effect may show right after the tap or only later, so the present state is tried
    // before waiting up to four more seconds.
    EXPECT_TRUE(landed() || Driver().WaitUntil(landed, 4));
    Play("wait 6");
  }
  Play("wait 6");
  // After the last magic has had time to fade, no drawable may be left under the effects' parent;
  // leftovers would pile up over a battle.
  EXPECT_TRUE(engine::World::Find("MagicAfterEffect")->GetAllBelow<engine::Drawable>().empty());
}

TEST_F(HudSlow, CastEffectsRunAtTwiceTheSpeedAndTheSquadsAreListedForTheBattle) {
  const Ref<engine::Object> effects = Hud().MemWin->Find("SkillGroup/Effect");
  std::map<int, Ref<engine::Object>> squad;
  for (const auto& [number, name] : {std::pair{3, "DeffenseEffect"},
                                     {4, "HealEffect"},
                                     {6, "FieldEffect_3"},
                                     {8, "FieldEffect_2"},
                                     {12, "FieldEffect_1"}}) {
    // The battle must be given these very objects under these numbers, not copies, because the
    // maps are compared by reference.
    squad[number] = effects->Child(name);
  }
  EXPECT_EQ(Player().MagicEffects, squad);
  for (const char* name : {"DeffenseEffect", "MouseEffect", "FieldEffect_1"}) {
    EXPECT_EQ(effects->Child(name)->Require<engine::Skeleton>()->Speed, 2) << name;
  }
  EXPECT_EQ(effects->Child("IceEffect")->Require<engine::Skeleton>()->Speed, 1);

  Player().HeroSkill_AutoMagic_One = Player().HeroSkill_AutoMagic_Two = Player().HeroSkill_AutoMagic_Three = 0;
  Player().Magic_TopSlot_AtkIndex = {3, -1, -1};
  Player().SkillCoolTime[3] = 0;
  Hud().SettingMainUiSkillBtn();
  Play("tap \"Skill_4 Sprite\"");
  // The cast plays on a clone and leaves the original in place for the next one. The clone has to
  // carry over the doubled speed.
  const Ref<engine::Object> cast = effects->Child("HealEffect(Clone)");
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast->Require<engine::Skeleton>()->Speed, 2);
}

TEST_F(HudSlow, HeroesCastBySlotWhenTheirTimerRunsOut) {
  Player().HeroSkill_AutoMagic_One = 0;
  Player().HeroSkill_AutoMagic_Two = 101;
  // Both timers have already run out, so a single frame decides. The first slot's zero setting
  // keeps it from casting and from restarting its timer, while the second casts and starts again
  // at 11.
  Player().AutoMagicOneTimmer = Player().AutoMagicTwoTimmer = 0;
  Driver().Frame();
  EXPECT_EQ(Player().SkillCoolTime[0], 0);
  EXPECT_EQ(Player().AutoMagicOneTimmer, 0);
  EXPECT_GT(Player().SkillCoolTime[1], 0);
  EXPECT_EQ(Player().AutoMagicTwoTimmer, 11);
}

TEST_F(HudSlow, ADuelRivalAnswersWithTheMagicOfTheSameSlot) {
  Player().IsPVPCheck = true;
  // The rival's first slot is empty and the second holds a magic the player does not tap here. The
  // shield sound can therefore come only from the rival, and it must answer Skill_2 alone.
  Player().PvpEnemyMagic = {nullptr, Player().Magic[2]};
  SoundMgr& sound = SoundMgr::Inst();
  Play("tap \"Skill_1 Sprite\"\n tap \"Skill_4 Sprite\"");
  EXPECT_EQ(sound.SoundCount(SoundType::skill_shield), 0);
  Play("tap \"Skill_2 Sprite\"");
  EXPECT_EQ(sound.SoundCount(SoundType::skill_shield), 1);
}

TEST_F(HudSlow, ANoticeEntersRestsAndLeavesAtTheSamePaceAtAnySpeed) {
  Player().RewardTime(2.5f, true);
  Hud().InputText("A notice", DisplayMsgType::DisplayMsg_Notify);
  Hud().SettingDisplayLabel();
  const engine::Label& label = LabelOf("Display_Label");
  const float width = label.TextSize().x;
  // The label's position marks its right end, so the width is taken off; the check then holds for
  // a notice of any length.
  const auto leftEnd = [&] { return label.Owner().LocalPosition().x - width; };
  EXPECT_FLOAT_EQ(leftEnd(), 360);
  EXPECT_TRUE(Driver().WaitUntil([&] { return label.Alpha() == 0.5f; }, 0.4));

  Play("wait 11");
  // In 11 seconds the left end has moved 360 + 331.2 = 691.2 units. A pace tied to the game's
  // speed would put it well outside the tolerance of 3.
  EXPECT_NEAR(leftEnd(), -331.2, 3);
  EXPECT_TRUE(Driver().WaitUntil([&] { return label.Text() != "A notice"; }, 4));
}

TEST_F(HudSlow, CountersFollowTheBalancesAndModeBattlesLockTheMenus) {
  Player().Wind(1'234'567);
  Hud().SetActiveElementalGroup(true);
  Play("expect text Goods_ElementalGroup_Wind_Label 1.b\n expect text Goods_ElementalGroup_Dia_Label 250000\n audit");
  Play("tap Quest_Btn\n expect hidden Goods_ElementalGroup");
  EXPECT_FALSE(Player().DungeonSelect);

  // In a mode battle the three buttons can still be tapped, but none may open its window.
  Player().IsChallangeCheck = true;
  Play("tap Menu_Btn\n tap Mail_Btn\n tap ProfileSprite");
  for (const auto* window : {"MenuWin", "MailWin", "Rebirth_Win"}) {
    EXPECT_FALSE(CNGUIManager::GetInstance().IsCheckAtOpen(window)) << window;
  }
}

TEST_F(HudSlow, TheJobStripCountsDownToTheNextVideoAndTheShopGlitters) {
  // The remaining 9 minutes and 5.9 seconds read as 00:09:05, without rounding up. A tap before
  // the time is over brings a notice in place of a video.
  Player().AdVideoGoldTime(Player().GameTime.AddSeconds(9 * 60 + 5.9));
  Play("tap Quest_Btn\n expect text Ad_time_label 00:09:05\n tap Ad_gold_label");
  Play("expect key PublicPoup_Info_Label 광고시간대기\n back");
  Player().AdVideoGoldTime(Player().GameTime);
  Play("wait 0.1\n expect key Ad_time_label 광고보기");

  const auto tabs = Window<CGUI_BottomWin>();
  const auto highlight = tabs->MemWin->Find<engine::Sprite>("Shop_Btn/On_Sprite");
  tabs->GlittingShopBtn();
  EXPECT_TRUE(Driver().WaitUntil([&] { return highlight->Alpha() == 1; }, 0.5));
  Play("wait 2.5");
  // The shop is closed, so the glitter must end dark; a light left on would mark the tab as open.
  EXPECT_EQ(highlight->Alpha(), 0);

  // The glitter over the open shop ends lit, and a switch that skips the tab's own steps leaves the light alone.
  Play("tap Shop_Btn");
  tabs->GlittingShopBtn();
  Play("wait 2.5");
  EXPECT_EQ(highlight->Alpha(), 1);
  tabs->ChangeWindowPotion(CGUI_BottomWin::kHeroTab);
  EXPECT_EQ(highlight->Alpha(), 1);
}

TEST_F(HudSlow, AnOverlayPlaysOnceAndClosesByItselfEveryTime) {
  // A warning from the running battle has to finish first, or the first OpenGUI below would find
  // it open and return false.
  Play("until hidden BossWarning");
  StopBattle();
  CNGUIManager& windows = CNGUIManager::GetInstance();
  // The last name comes twice to show that an overlay which closed by itself can be opened again.
  for (const auto* name : {"BossWarning", "RetroTime_Win", "StageJump_Win", "StageJump_Win"}) {
    EXPECT_TRUE(windows.OpenGUI(name));
    Play("wait 1");
    EXPECT_FALSE(windows.OpenGUI(name));
    EXPECT_TRUE(Driver().WaitUntil([&] { return !windows.IsCheckAtOpen(name); }, 1.2));
    // The open count has to return to zero together with the window, or the next opening would
    // start from a wrong state.
    EXPECT_EQ(windows.Get(name)->MemOpen, 0);
  }
}

}  // namespace
