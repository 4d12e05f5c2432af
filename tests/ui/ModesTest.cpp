// The weekday dungeons and the challenge dungeon, where a script cannot reach.
#include "app/CNGUIManager.h"
#include "battle/FSMObject.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/StageRecords.h"
#include "engine/widgets/Widgets.h"
#include "net/Answers.h"
#include "player/AdventureManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Modes_generated.h"
#include "stage/StageMgr.h"
#include "support/PlayTest.h"
#include "ui/modes/CGUI_AdventureWin.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"
#include "ui/modes/SlotLimit.h"
#include "ui/modes/TapGauge.h"
#include "ui/modes/TicketStock.h"

using namespace NetCommon;

namespace {

const DateTime kNoon(2026, 3, 2, 12);

TEST(TapGauge, QuickTapsFillItAndAPauseCostsTwoTaps) {
  TapGauge gauge;
  // A tap adds 1 less the seconds since the tap before: 0.2 gives 0.8, and 0.5 more gives 1.3.
  // After a full second, the tap that ends the pause and the next one add nothing, and at 2.0 the
  // gain is 0.8 again.
  for (const auto& [second, value] :
       {std::pair{0.0, 0.f}, {0.2, 0.8f}, {0.7, 1.3f}, {1.7, 1.3f}, {1.8, 1.3f}, {2.0, 2.1f}}) {
    gauge.Tap(kNoon.AddSeconds(second));
    EXPECT_NEAR(gauge.Value(), value, 0.001) << second;
  }
  // Taps at one and the same moment gain the most, and the gauge still stops at 100.
  for (int i = 0; i < 200; ++i) gauge.Tap(kNoon.AddSeconds(2));
  EXPECT_EQ(gauge.Value(), 100);
}

TEST(TapGauge, DrainsTwiceAsFastInItsLowerHalf) {
  TapGauge gauge;
  // The first of the 53 taps only starts the clock, so the gauge stands at 52.
  for (int i = 0; i <= 52; ++i) gauge.Tap(kNoon);
  std::vector<int> steps;
  for (int ms = 0; ms <= 2000; ms += 50) {
    if (gauge.Decay(kNoon.AddSeconds(ms / 1000.0))) steps.push_back(ms);
  }
  // Steps come every 500 ms until the gauge has fallen below 50, at 1500 ms, and every 250 ms
  // after that.
  EXPECT_EQ(steps, (std::vector{500, 1000, 1500, 1750, 2000}));
}

TEST(SlotLimit, AFlyerCountsAsMeleeButNeverAsRanged) {
  DBHero flyer;
  flyer.Rank = 5;
  flyer.Type = ObjectType::Air;
  flyer.ElementalType = ElementalType::Water;
  flyer.AttackType = AttackType::Long;
  // The fields of a limit are the highest rank, the attack kind and the element, and 0 leaves a
  // field open. Rank 5 passes 7 and 5 but not 4, and a number that stands for no kind, such as 9,
  // shuts nobody out.
  for (const SlotLimit limit : {SlotLimit{}, {7, 0, 0}, {5, 3, 1}, {0, 9, 9}}) EXPECT_TRUE(limit.Allows(flyer));
  // With a long attack the flyer is refused both as melee (1) and as ranged (2); only the short
  // attack set below lets it in as melee.
  for (const SlotLimit limit : {SlotLimit{4, 0, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 2}}) EXPECT_FALSE(limit.Allows(flyer));
  flyer.AttackType = AttackType::Short;
  EXPECT_TRUE((SlotLimit{0, 1, 0}.Allows(flyer)));
}

class ModesSlow : public PlayTest {
 protected:
  void OpenFromLobby(const std::string& button) {
    Play("enter\n tap Bottom_Win/ClassRoom_Btn\n wait 1\n tap ClassRoom_Win/" + button + "\n wait 0.5");
  }

  // Picks two heroes for the first area and waits until the fight can be touched. The second pick
  // takes the next row, since the first hero is already in the party.
  void StartChallenge() {
    Play(R"(tap ChallengeDungeon_Area_1
            tap ChallengeDungeon_EnterSellect_hero1
            wait 0.5
            tap Hero_Row/Select_Btn
            tap ChallengeDungeon_EnterSellect_hero2
            wait 0.5
            tap Hero_Row[1]/Select_Btn
            tap ChallengeDungeon_EnterSellect_StartBtn
            until shown TouchArea)");
  }

  // True when the ordinary stages are running again. A mode that was left badly would show either
  // in the stage state or in one of the two flags that are still set.
  static bool StagesRun() {
    const PlayerMgr& player = PlayerMgr::Inst();
    return StageMgr::Inst().State == StageState::Start && !player.IsDungeonCheck && !player.IsChallangeCheck;
  }

  ModesSlow() { Start({.account = "late"}); }
};

TEST_F(ModesSlow, EventsComeAndGoAndPayWhatThePopupsPromise) {
  Play("away 172800");  // to Wednesday
  OpenFromLobby("Dungeon_Btn");
  Play(R"(expect shown Dungeon_Win/Event_Group
          audit
          tap Dungeon_Row[2]/Dungeon_Enter_Sprite
          tap Dungeon_PageArrow_Back
          tap Dungeon_Row/Dungeon_Enter_Sprite
          wait 0.5
          expect text DungeonEnter_Popup_Event_Label +30
          audit)");
  // Read before the run, so that the gain can be checked against the event's 30 that both popups
  // name.
  const BigInteger before = PlayerMgr::Inst().Wind();
  Play(R"(tap DungeonEnter_Popup_Enter_Btn
          until shown DungeonReword_Popup 120
          wait 0.5
          expect text Event_Label "+ 30"
          audit
          back)");
  EXPECT_EQ(PlayerMgr::Inst().Wind(), before + 90);

  // Three days on from Wednesday is Saturday, when no dungeon is covered; two more lead to Monday,
  // when the covers are back.
  Play("away 259200\n until shown Dungeon_Event_Icon 100\n expect hidden Dungeon_Win/Event_Group\n audit");
  Play("expect hidden Dungeon_Cover_Sprite\n expect hidden DayLimitIcon");
  Play("away 172800\n until hidden Dungeon_Event_Icon\n expect shown Dungeon_Cover_Sprite");
}

TEST_F(ModesSlow, ADungeonRefusesABannedDeckAndAnEmptyKeyRingAndClosesInMidRun) {
  OpenFromLobby("Dungeon_Btn");
  PlayerMgr& player = PlayerMgr::Inst();
  const std::string enter =
      "tap Dungeon_Row/Dungeon_Enter_Sprite\n wait 0.5\n tap DungeonEnter_Popup_Enter_Btn\n wait 0.5\n";
  // The first tap only selects the row. The tap at the start of the script above then opens its
  // popup.
  Play("tap Dungeon_Row/Dungeon_Enter_Sprite");

  // The copy is taken first because the next line removes heroes from the live deck; it is put
  // back before the key check, which would otherwise fail for the deck.
  const HeroList deck = player.Hero();
  std::erase_if(player.Hero(), [](const HeroPtr& hero) { return hero->DB->ElementalType != ElementalType::Land; });
  Play(enter + "expect key PublicPoup_Info_Label 다른속성영웅필요\n back");
  player.Hero() = deck;

  player.DungeonKey(0);
  player.DungeonKeyTime(player.GameTime.AddSeconds(600));
  Play(enter + "expect key PublicPoup_Info_Label \"입장키가 부족합니다.\"\n back");
  // An end time in the past brings one key back, and the wait for the next starts anew at 600
  // seconds, shown as 00:09:59 after half a second.
  player.DungeonKeyTime(kNoon.AddDays(-1));
  Play("wait 0.5\n expect text Dungeon_KeyLabel 1/3\n expect text Dungeon_Key_Time_Label 00:09:59");

  Play(enter + "until shown Dungeon_Name_Label");
  // Closing all windows in the middle of a run has to end the run as well, and the ordinary stages
  // must go on.
  player.AllBackClear();
  Play("expect hidden Dungeon_Win\n expect hidden PublicPoup_Win");
  EXPECT_TRUE(StagesRun());
}

TEST_F(ModesSlow, AClearOfADungeonWithoutARecordIsStillShown) {
  OpenFromLobby("Dungeon_Btn");
  const BigInteger fire = PlayerMgr::Inst().Fire();
  Play("tap Dungeon_Row/Dungeon_Enter_Sprite\n tap Dungeon_Row/Dungeon_Enter_Sprite\n wait 0.5");
  Play("tap DungeonEnter_Popup_Enter_Btn\n until shown Dungeon_Name_Label");
  // The index has no record in the tables, so no reward can be looked up. The popup must still
  // open, since closing it is what leads back to the stages.
  Receive(ResponseClearDungeonT{.StageIndex = 999, .RemainMoney = 5});
  Play("until shown DungeonReword_Popup 3\n wait 0.5\n tap DungeonReword_Popup_Ok_Btn\n wait 3");
  EXPECT_EQ(PlayerMgr::Inst().Fire(), fire);
  EXPECT_TRUE(StagesRun());
}

TEST_F(ModesSlow, TicketsComeBackWhileTheMapIsOpen) {
  OpenFromLobby("Challenge_Btn");
  PlayerMgr& player = PlayerMgr::Inst();
  const TicketStock tickets = TicketStock::Challenge();
  player.Challenge_Ticket = 2;
  // The time runs until all 5 tickets are back, at 1800 seconds each. With 3599 left two are still
  // missing, which gives 3 tickets and 29:59 to the next. With 9500 left the sum would fall below
  // zero, but the 2 tickets held are never taken away, and the rest of 500 seconds reads 08:20.
  // The count carries over from row to row, so the order matters.
  for (const auto& [seconds, count, text] :
       {std::tuple{9500, 2, "08:20"}, {3600, 3, "00:00"}, {3599, 3, "29:59"}, {1800, 4, "00:00"}, {-5, 5, "00:00"}}) {
    player.Challenge_Ticket_MaxTime = player.GameTime.AddSeconds(seconds);
    tickets.Refill();
    EXPECT_EQ(player.Challenge_Ticket, count) << seconds;
    EXPECT_EQ(tickets.NextTicketText(), text) << seconds;
  }
}

TEST_F(ModesSlow, TheScoreCountsSurvivorsAndHitPoints) {
  OpenFromLobby("Challenge_Btn");
  StartChallenge();
  const auto window = Window<CGUI_ChallengeDungeonWin>();
  // The score is the share of heroes alive plus the share of hit points left, so an untouched team
  // gets 1 + 1.
  EXPECT_EQ(window->CacluScore(), 2);

  auto& units = PlayerMgr::Inst().PlayerTeamObj;
  units[1]->MaxHP = units[2]->MaxHP = 100;
  units[1]->HP = 50;
  units[2]->ObjState = ObjectState::die;
  // One of two heroes lives, with 50 of the team's 200 hit points: 0.5 + 0.25. The dead hero's own
  // points do not count.
  EXPECT_EQ(window->CacluScore(), 0.75f);

  // The first unit is no hero, so a team of it alone scores 0, and the empty party must not lead
  // to a division by zero.
  const auto all = std::exchange(units, {units[0]});
  EXPECT_EQ(window->CacluScore(), 0);
  units = all;
}

TEST_F(ModesSlow, OddAnswersNeverLeaveTheFieldHalted) {
  OpenFromLobby("Challenge_Btn");
  StartChallenge();
  Play("back\n wait 0.5\n tap PublicPoup_Ok_Btn");
  EXPECT_EQ(StageMgr::Inst().State, StageState::None) << "no camp can fall behind the result";

  // The reward arrives after the fight was given up and still has to show its popup.
  Receive(ResponseChallengeDungeonRewardT{.StageId = 21, .Star = 3, .IsReward = 1});
  Play("wait 0.5\n expect key ChallengeDungeonReword_Popup_Info_Label 학원제패승리팝업2");

  // The reset closes the window, result and all, and has to set the stages going again by itself.
  Receive(NotifyChallengeDungeonResetT{.Id = 77});
  Play("expect hidden ChallengeDungeon_Win\n expect key PublicPoup_Info_Label 학원제패정산\n back");
  EXPECT_TRUE(StagesRun());

  // The tables have no such set.
  Play(R"(tap ClassRoom_Win/Challenge_Btn
          expect hidden ChallengeDungeon_Area_1_Reward
          tap ChallengeDungeon_Area_1
          expect hidden ChallengeDungeon_EnterSellect_Group)");
}

TEST_F(ModesSlow, AnAdventuresMedalsReachEveryRecordOfAHeroAndItsRestIsRenewed) {
  OpenFromLobby("Adventure_Btn");
  PlayerMgr& player = PlayerMgr::Inst();
  AdventureManager& adventure = AdventureManager::Inst();
  const int uid = player.Hero().at(0)->UID;
  const int level = player.Hero().at(0)->MedalLevel;
  // The same hero is held in more than one record, so an answer that updated just the first would
  // leave the others at the old medal level.
  ASSERT_GE(Count(player.HeroRecords(uid)), 2) << "a deck hero has a record of its own";
  adventure.ListAdventureHero.clear();
  // The hero starts with a rest that ended an hour ago. The answer must replace that entry, not
  // add a second one, so the list still holds one afterwards.
  adventure.ListFatigueHero = {{uid, player.GameTime.AddHours(-1).Ticks()}};

  ResponseRewardAdventureT answer;
  answer.HeroMedalEnchant.emplace_back(new Data_HeroMedalEnchantT{.HeroUID = uid, .MedalEnchant = level + 5});
  const DateTime rested = player.GameTime.AddHours(3);
  answer.AdvFatigueHeroList.emplace_back(new Data_FatigueHeroT{.HeroUID = uid, .EndTimeTick = rested.Ticks()});
  Receive(answer);
  for (const HeroPtr& record : player.HeroRecords(uid)) EXPECT_EQ(record->MedalLevel, level + 5);
  EXPECT_EQ(Count(adventure.ListFatigueHero), 1);
  EXPECT_EQ(adventure.FatigueEnd(uid), rested);
  Play("wait 0.5\n expect shown Complete_PopUp\n audit");
}

TEST_F(ModesSlow, AHeroUsedUpAsMaterialLeavesTheAdventureParty) {
  OpenFromLobby("Adventure_Btn");
  Play(
      "tap Slot_0/Hero_Sprite\n wait 0.5\n tap Hero_Row/Select_Btn\n wait 0.5\n expect hidden Slot_0/Hero_Empty_Label");
  const auto window = Window<CGUI_AdventureWin>();
  PlayerMgr& player = PlayerMgr::Inst();
  const auto picked =
      std::ranges::find_if(player.HeroTeamTotal, [&](const HeroPtr& hero) { return window->IsInParty(hero->UID); });
  ASSERT_NE(picked, player.HeroTeamTotal.end());
  const int uid = (*picked)->UID;
  const int heroes = Count(player.HeroTeamTotal);

  // The tickets are sent back as they stand, so the loss of the hero is the only change that the
  // answer makes.
  ResponseTransHeroGrade7T answer{.RemainTransTicket2 = static_cast<int16_t>(player.HeroTransTicket)};
  answer.MatHeroUID = {uid};
  Receive(answer);
  EXPECT_EQ(Count(player.HeroTeamTotal), heroes - 1);
  EXPECT_FALSE(window->IsInParty(uid));
  Play("expect shown Slot_0/Hero_Empty_Label\n tap Adventure_Start_Btn\n wait 0.5");
  // With the hero gone the party is empty, and the start has to be refused.
  Play("expect key PublicPoup_Info_Label 모험영웅최소선택");
}

TEST_F(ModesSlow, AHeroThatEvolvesUnderANewIdKeepsItsSeatInTheAdventureParty) {
  OpenFromLobby("Adventure_Btn");
  Play("tap Slot_0/Hero_Sprite\n wait 0.5\n tap Hero_Row/Select_Btn\n wait 0.5");
  const auto window = Window<CGUI_AdventureWin>();
  PlayerMgr& player = PlayerMgr::Inst();
  const auto picked =
      std::ranges::find_if(player.HeroTeamTotal, [&](const HeroPtr& hero) { return window->IsInParty(hero->UID); });
  ASSERT_NE(picked, player.HeroTeamTotal.end());
  // Keeps the old record at hand, as its id is needed after the answer to show that the party no
  // longer holds it.
  const HeroPtr hero = *picked;
  const auto& heroes = DBMgr::Inst().GetAll<DBHero>();
  // A form with another icon is chosen, so that the slot's sprite can tell whether it was redrawn.
  const auto form = std::ranges::find_if(heroes, [&](const DBHero& other) { return other.Icon != hero->DB->Icon; });
  ASSERT_NE(form, heroes.end());

  constexpr int kNewUid = 900001;
  // The answer carries only the new id, so the game has to know beforehand which hero it replaces.
  player.EvolveUid = hero->UID;
  Receive(ResponseTransHeroT{.HeroUID = kNewUid,
                             .HeroID = form->Index,
                             .RemainJewel = player.Dia(),
                             .RemainTransTicket = static_cast<int16_t>(player.EvolveTicket)});
  EXPECT_TRUE(window->IsInParty(kNewUid));
  EXPECT_FALSE(window->IsInParty(hero->UID));
  EXPECT_EQ(window->MemWin->Find<engine::Sprite>("Slot_0/Hero_Sprite")->SpriteName(), form->Icon);
}

TEST_F(ModesSlow, ANatureBanShowsTheIconThatTheRowHas) {
  for (const DBDungeonList& group : DBMgr::Inst().GetAll<DBDungeonList>()) {
    // The tables are handed out as const, so the ban is written into the shared records
    // themselves. It has to be done before the window opens and reads them, and in each group, so
    // that it does not matter which one the first row shows.
    const_cast<DBDungeonList&>(group).BanElemental = ElementalType::Nature;
  }
  OpenFromLobby("Dungeon_Btn");
  Play("expect shown Dungeon_Row/DayLimitIcon");
}

}  // namespace
