/*
 * Plays duels from the league window to their end and feeds hand-made server answers to the
 * client. Duel starts a fight against a rival of chosen strength and remembers the stage;
 * ExpectStagesAgain checks that the normal stages run again and how far the player fell back. The
 * other tests pass filled answer records to Receive and look at what reaches the player data and
 * the windows. The score of 990 with which the account starts is the base for the sums in several
 * tests.
 */
#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "engine/widgets/Sprite.h"
#include "net/Answers.h"
#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Duel_generated.h"
#include "stage/StageMgr.h"
#include "support/PlayTest.h"
#include "ui/modes/CGUI_PVPWin.h"
#include "ui/modes/LeagueCellData.h"

using namespace NetCommon;

namespace {

// The answer lists own their records through unique_ptr, so the record is moved into a new one.
// Record is deduced from the list alone, which lets callers pass a plain braced initialiser.
template <class Record>
void Add(std::vector<std::unique_ptr<Record>>& list, Record record) {
  list.push_back(std::make_unique<Record>(std::move(record)));
}

class DuelSlow : public PlayTest {
 protected:
  DuelSlow() {
    Start({.account = "duelist"});
    Play("enter\n tap ClassRoom_Btn\n tap PVP_Btn\n wait 0.5");
    Player().AutoMagicOneTimmer = Player().AutoMagicTwoTimmer = Player().AutoMagicThreeTimmer = 1000;
  }

  static PlayerMgr& Player() { return PlayerMgr::Inst(); }
  static CGUI_PVPWin& League() { return *Window<CGUI_PVPWin>(); }

  // The rival's heroes are built behind the fade, so their level can still be chosen.
  void Duel(int rivalLevel) {
    Play("tap League_Tab_SearchBtn\n until shown Battle_Group");
    for (const HeroPtr& hero : Player().PvpEnemyHero) hero->MedalLevel = rivalLevel;
    // Noted before the fight is decided, as ExpectStagesAgain measures the change of stage from
    // here.
    m_Stage = Player().Stage();
    Play("wait 2.5");
    ASSERT_EQ(StageMgr::Inst().State, StageState::PVP);
  }

  // Expects the change of stage that the result brings: 0 after a win or a refused result, -1
  // after a defeat.
  void ExpectStagesAgain(int stageChange) {
    Play("wait 2.5\n expect shown League_Tab_SearchBtn\n expect shown Stage_Label\n expect mismatches == 0");
    EXPECT_FALSE(Player().IsPVPCheck);
    EXPECT_EQ(StageMgr::Inst().State, StageState::Start);
    EXPECT_EQ(Player().Stage(), m_Stage + stageChange);
  }

  int m_Stage = 0;
};

TEST_F(DuelSlow, AWinPaysAndPromotes) {
  Duel(1);
  Play(
      "until shown WinPopup 100\n wait 1\n audit\n expect text WinPopup_Dia_Value 5\n expect text WinPopup_Brave_Value "
      "40");
  // The score was 990 before the duel, so the popup has to show the difference between the new
  // score and 990.
  Play(Format("expect text WinPopup_Trophy_Value {0}\n tap WinPopup_Check_Btn", Player().PVP_Score - 990));
  EXPECT_EQ(Player().PVP_Rank, PvpLeagueType::Gold);
  ExpectStagesAgain(0);

  Play("drop\n wait 0.5");
  // A connection lost during a duel sets the state to None. Once the duel is over, the same loss
  // must leave the stages running.
  EXPECT_NE(StageMgr::Inst().State, StageState::None) << "the duel's clock has stopped with the duel";
}

TEST_F(DuelSlow, AFallenCampLoses) {
  // Level 900 makes the rival strong enough to win. The defeat costs ten points, 990 to 980, and
  // one stage.
  Duel(900);
  Play("until shown LosePopup 100\n wait 1\n tap LosePopup_Check_Btn\n expect text MyInfo_Point 980");
  ExpectStagesAgain(-1);
}

TEST_F(DuelSlow, ADuelOutlivesALostConnectionButNotItsClock) {
  Duel(200);
  Play("drop\n wait 0.2");
  EXPECT_EQ(StageMgr::Inst().State, StageState::None);
  // The duel is halted by the lost connection and must resume by itself within twenty seconds.
  ASSERT_TRUE(Driver().WaitUntil([] { return StageMgr::Inst().State == StageState::PVP; }, 20));

  // Three minutes away use up the duel's clock, so the defeat shows at once with 00:00 left. The
  // connection is then dropped under the open popup, and nothing may start again until the popup
  // is dismissed.
  Play("away 180\n until shown LosePopup 2\n expect text Battle_RemainTime_Value 00:00\n drop\n wait 12");
  EXPECT_EQ(StageMgr::Inst().State, StageState::None);
  Play("back");
  ExpectStagesAgain(-1);
}

TEST_F(DuelSlow, ARefusedSearchOrResultLeavesNothingStuck) {
  // The flag is set by hand, as if a search were under way. The answer that no rival was found
  // must release it, so that the duel below can start.
  Player().IsPVPCheck = true;
  ResponsePvpStartT nobody;
  nobody.Result = PacketResult::PvpNotMatchUser;
  Receive(nobody);
  Play("wait 0.5\n expect key PublicPoup_Win 전투대상없음\n back");

  Duel(200);
  // A refused result ends the duel as if it had not been fought: no stage is lost and the score
  // stays at 990.
  Receive(ResponsePvpResultT{.Result = PacketResult::PvpNotFoundState});
  ExpectStagesAgain(0);
  EXPECT_EQ(Player().PVP_Score, 990);
}

TEST_F(DuelSlow, TheRivalAnswersACastWithTheMagicOfThatSlot) {
  Duel(200);
  const DBMagic* crashCar = DBMgr::Inst().Get<DBMagic>(2);
  // Gives the rival a known magic in slot 2. The skill button counts from one and the slots from
  // zero, so Skill_3 uncovers Magic_2 and leaves Magic_0 hidden, and the hidden count goes from 3
  // to 2.
  Player().PvpEnemyMagic[2]->db = crashCar;
  const Ref<FSMObject> camp = *std::ranges::find_if(
      Player().PlayerTeamObj, [](const Ref<FSMObject>& unit) { return unit->IsNamed(field::kPlayerCampName); });
  // Copied before the cast, to be compared with the camp's health after the rival has answered.
  const BigInteger health = camp->HP;
  EXPECT_EQ(Player().PvpHiddenMagicCnt, 3);

  Play("tap \"Skill_3 Sprite\"\n expect hidden Magic_2/Question\n expect shown Magic_0/Question\n wait 4");
  EXPECT_EQ(Player().PvpHiddenMagicCnt, 2);
  EXPECT_EQ(League().MemWin->Find<engine::Sprite>("Magic_2")->SpriteName(), crashCar->MagicSpriteName);
  EXPECT_LT(camp->HP, health);
}

TEST_F(DuelSlow, OddAnswersAreShownAsFarAsTheyMakeSense) {
  ResponsePvpStartT start;
  ResponseUserDetailT detail;
  // Fourteen ids are sent and the last rival gets index 12, so one was left out and the rest
  // numbered from 0 without a gap. The detail popup keeps positions instead: slot 0, the place of
  // 999999, stays hidden.
  for (const int id : {999999, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1001}) {
    Add(start.HeroArray, {.HeroID = id, .MedalEnchant = 200});
    Add(detail.HeroArray, {.HeroID = id});
  }
  Add(start.ItemArray, {.ItemID = 999999});
  for (const int id : {3, 999999, 4, 6}) Add(start.MagicArray, {.MagicID = id, .Level = 99});
  // A leftover from an earlier duel, which the new answer has to clear.
  Player().Active_PvpEnemy_SetSkill[1] = 2;
  Receive(start);
  EXPECT_TRUE(Player().Active_PvpEnemy_SetSkill.empty());
  EXPECT_EQ(Player().PvpEnemyHero.back()->PvpIndex, 12);
  // These two calls have no expectation of their own; they just must not bring the test down.
  League().SettingEnemyHpBar(12, 0);
  League().SettingHiddenMagic(3);
  Play("wait 3\n expect hidden Magic_1/Question\n tap \"Skill_1 Sprite\"\n wait 1\n audit");

  Receive(detail);
  Play("expect hidden UserDetail_Icons/Slot_0\n expect shown UserDetail_Icons/Slot_11");
  // An empty answer must also hide the slots that the previous one filled.
  Receive(ResponseUserDetailT{});
  Play("expect hidden UserDetail_Icons/Slot_11");
}

TEST_F(DuelSlow, PlacesWithinALeagueDecideTheAnnouncedRewards) {
  // Equal scores share a place and the next one skips ahead. A place costs 15 jewels in the first
  // league: 6000 gets 750, both 5500s are second with 735, and 5400 is fourth with 750 - 3 * 15 =
  // 705. At 4000 another league begins, with its own amounts.
  constexpr struct {
    int score, jewels, courage;
  } kRows[] = {{6000, 750, 3000}, {5500, 735, 2940}, {5500, 735, 2940}, {5400, 705, 2820}, {4000, 625, 2250},
               {1503, 250, 1250}, {1502, 245, 1225}, {1501, 240, 1200}, {1500, 234, 1175}, {100, 0, 0}};
  ResponsePvpTopRankT answer;
  for (const auto& row : kRows) Add(answer.RankArray, {.Score = row.score});
  Receive(answer);
  for (const auto& row : Player().PvpTopRank) {
    // The expected row is found by the entry's own Index, so the check does not depend on the
    // order of the list.
    EXPECT_EQ(row->RewardDia, kRows[row->Index].jewels);
    EXPECT_EQ(row->RewardBrave, kRows[row->Index].courage);
  }
  EXPECT_EQ(RewardOfPlace(PvpLeagueType::Dia, 9).Courage, 1889);
  EXPECT_EQ(RewardOfPlace(PvpLeagueType::Champion, 11).Jewels, 600);
}

TEST_F(DuelSlow, TheLeagueTableKeepsWhoEachMemberIs) {
  ResponsePvpRankT answer;
  Add(answer.RankArray, {.AccPK = 71, .Nick = "Crow", .Score = 1200, .Rank = 3, .AtkTotal = 4, .AtkSuccess = 1});
  Add(answer.RankArray, {.AccPK = 72, .Nick = "Wren", .Score = 1100, .Rank = 4});
  Receive(answer);
  ASSERT_EQ(Player().PvpMyRank.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Player().PvpMyRank[i]->AccPK, 71 + i);
    // Index is the position in the list, counted from 0, and is separate from the Rank of 3 and 4
    // that the server sent.
    EXPECT_EQ(Player().PvpMyRank[i]->Index, i);
  }
  EXPECT_EQ(Player().PvpMyRank[0]->AttackWinCount, 1);
  EXPECT_EQ(Player().PvpMyRank[1]->Nickname, "Wren");
}

TEST_F(DuelSlow, DefenceRecordsAreListedAndCollected) {
  League().MemWin->Find("DefensceGroup")->Active(true);
  NetworkManager::Inst().RequestPvpRecord();
  Play("until shown GetReward_Btn_Cover");

  ResponsePvpRecordT records;
  // The extra quarter of an hour keeps the age above 48 full hours, so the label reads 48 h.
  const int64_t twoDaysAgo = Player().GameTime.AddHours(-48.25).Ticks();
  Add(records.RecordArray,
      {.Nick = "Crow", .Score = 700, .PvpResult = 3, .RegDate = twoDaysAgo, .PlusCourage = 5, .PlusScore = 12});
  Receive(records);
  Play("wait 0.1\n expect key Result_Label 방어성공\n expect text TIme_Label \"48 h ago\"\n audit");
  Play("tap GetReward_Btn\n wait 0.5\n expect hidden DefensePopup");

  ResponsePvpRecordRewardT reward;
  // This is the new total, not the gain: 990 plus the 12 of the record above. The popup must show
  // 12, and the total lifts the player into the gold league.
  reward.RemainScore = 1002;
  reward.RemainCourage = 5;
  Receive(reward);
  Play("wait 0.5\n expect text DefPopup_Trophy_Value 12\n audit\n back\n expect hidden DefensePopup");
  EXPECT_EQ(Player().PVP_Rank, PvpLeagueType::Gold);
}

}  // namespace
