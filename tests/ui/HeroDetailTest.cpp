/*
 * Exercises the hero detail window against a prepared account: medal levels, evolution,
 * transcendence, passives, sale and the catalogue popup. OpenOn shows a hero by its uid and Record
 * finds that hero's data. Click presses several buttons within one frame, before the server can
 * answer, which is how double taps and late answers are provoked. Tests then compare the window
 * with the player's data, and some change balances, levels or table records directly to reach an
 * edge case.
 */
#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "base/Numbers.h"
#include "battle/FSMObject.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/FDBMgr.h"
#include "data/HeroGrowth.h"
#include "data/HeroRecords.h"
#include "data/SkillRecords.h"
#include "engine/scene/World.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Listener.h"
#include "engine/widgets/Widgets.h"
#include "net/Answers.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "player/RecordLists.h"
#include "playtest/Sight.h"
#include "protocol/Heroes_generated.h"
#include "support/PlayTest.h"
#include "ui/common/HeroPassiveCell.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/CGUI_HeroWin.h"

namespace {

// Heroes of the account.
constexpr int kReadyToTranscend = 1;
constexpr int kFifthGrade = 2;  // alone in the third squad
constexpr int kSpare = 7;

class HeroDetailSlow : public PlayTest {
 protected:
  void SetUp() override {
    Start({.account = "growth"});
    Play("enter\n tap Bottom_Win/Hero_Btn\n wait 0.5");
  }

  static PlayerMgr& Player() { return PlayerMgr::Inst(); }
  // Looks in the deck first and then in the whole team, so heroes outside the deck are found too.
  // The second result is returned as it is, and callers use it unchecked.
  static HeroPtr Record(int uid) {
    const HeroPtr inDeck = FindByUid(Player().Hero(), uid);
    return inDeck ? inDeck : FindByUid(Player().HeroTeam, uid);
  }

  // The window is opened first and then given its hero; the pause lets it settle before a test
  // taps or reads.
  void OpenOn(int uid) {
    OpenWindow<CGUI_HeroInfoWin>();
    Window<CGUI_HeroInfoWin>()->SettingHeroInfomation(Record(uid));
    Play("wait 0.5");
  }

  // All within one frame, so before any answer.
  static void Click(std::initializer_list<const char*> paths) {
    // Calls the click handlers directly, so a button is pressed even when a real tap could not
    // reach it. The path is searched from the UI root and must exist.
    for (const char* path : paths) {
      const Ref<engine::Object> button = engine::World::Find("UI Root")->Find(path);
      engine::Listener::Of(button).OnClick(*button);
    }
  }

  // As the hero's unit has it; 0 while it is not on the field.
  static BigInteger AttackInBattle(int uid) {
    // Entries of the team can be empty and are skipped.
    for (const auto& unit : Player().PlayerTeamObj) {
      if (unit && unit->Hero->UID == uid) return unit->NowStatus.Attack;
    }
    return 0;
  }
};

TEST_F(HeroDetailSlow, ItsBalancesLeaveTheStageOfTheHudReadable) {
  OpenOn(kSpare);
  const playtest::Sight sight;
  for (const char* balance : {"Hero_Info_Medal_Label", "Hero_Info_Dia_Label"}) {
    // The label's parent is measured, because the whole strip around the balance can cover the
    // stage text.
    const auto strip = engine::ShownBox(*sight.Require(balance).Parent());
    ASSERT_TRUE(strip);
    for (const char* stage : {"MainUI_Win/Stage_Label", "MainUI_Win/Stage Count Label"}) {
      const auto hud = engine::ShownBox(sight.Require(stage));
      // A stage label that is not on show cannot be covered and passes; the strip itself has to be
      // visible.
      EXPECT_FALSE(hud && strip->Overlaps(*hud)) << balance << " over " << stage;
    }
  }
}

TEST_F(HeroDetailSlow, DoubleTapsCostOnceAndTheNextBattleHasTheNewStats) {
  const BigInteger weak = Record(kFifthGrade)->Status().Attack;
  OpenOn(kFifthGrade);
  // Both taps land before the first answer, and +100 proves that one bulk step was bought, not
  // two.
  Click({"Medal_Upgrade_Top_Btn", "Medal_Upgrade_Top_Btn"});
  Play("wait 0.2\n expect text Hero_MedalLevel +100\n tap Hero_Evolve_Tab");
  // The confirmation is pressed twice and the plain evolve button once more in the same frame. One
  // evolution may come of it: the heroes stay at 8, the jewels at 10000, and 2 tickets remain.
  Click({"TicketEvolve_Btn", "PublicPoup_Ok_Btn", "PublicPoup_Ok_Btn", "Evolve_Btn"});
  Play(R"(wait 0.2
          expect hidden PublicPoup_Win
          expect shown Trans_Icon_Group
          expect hidden Evolve_Tab_Group
          tap HeroInfo_Win/HeroInfo_Quit_Btn
          until shown HeroTransPopUp_Win
          back
          expect heroes == 8
          expect jewels == 10000
          expect mismatches == 0)");
  EXPECT_EQ(Player().EvolveTicket, 2);
  EXPECT_EQ(Window<CGUI_HeroInfoWin>()->MemOpen, 0);

  const BigInteger strong = Record(kFifthGrade)->Status().Attack;
  ASSERT_GT(strong, weak);
  // The unit on the field takes the new attack from a later battle, so this polls for up to 90
  // seconds. While the hero is off the field the value is 0 and the loop goes on waiting.
  for (int second = 0; second < 90 && AttackInBattle(kFifthGrade) != strong; ++second) Play("wait 1");
  EXPECT_EQ(AttackInBattle(kFifthGrade), strong);
}

TEST_F(HeroDetailSlow, AnEvolutionThatIsRefusedOrLostCostsNothingAndCanBeTriedAgain) {
  Player().Hero().push_back(Record(kSpare));
  Player().SelectSquad(0);
  OpenOn(kSpare);
  const char* evolve = "tap Hero_Evolve_Tab\n tap TicketEvolve_Btn\n wait 0.3\n tap PublicPoup_Ok_Btn\n";
  Play(evolve);
  Play("until shown HeroTransPopUp_Win\n back");
  ASSERT_EQ(Player().EvolveTicket, 14);

  // The server knows better, and refuses.
  Player().EvolveTicket = 99;
  OpenOn(kFifthGrade);
  Play(evolve);
  Play("wait 0.3\n tap TicketEvolve_Btn\n expect shown PublicPoup_Win");
  // The connection is cut just before the confirmation, so this request is lost rather than
  // refused. Afterwards the label shows the true 14 of 16, the grade is still 5, and the button
  // still responds.
  NetworkManager::Inst().CutConnection();
  Click({"PublicPoup_Ok_Btn"});
  Play("wait 8\n expect text TicketEvolve_Btn_Ticket_Count 14/16");
  EXPECT_EQ(Record(kFifthGrade)->DB->Rank, 5);
  Click({"TicketEvolve_Btn"});
  Play("expect shown PublicPoup_Win");
}

TEST_F(HeroDetailSlow, AHeroThatEvolvesUnderANewIdShowsItsNewFormInTheWindow) {
  OpenOn(kSpare);
  const DBHero& before = *Record(kSpare)->DB;
  const DBHero* form = DBMgr::Inst().Get<DBHero>(before.Evovle_Index);
  ASSERT_TRUE(form);
  // The picture check at the end proves nothing unless the two icons differ.
  ASSERT_NE(form->Icon, before.Icon);

  constexpr int kNewUid = 900001;
  // The answer carries the new uid but not the old one, so the hero being replaced has to be noted
  // here first.
  Player().EvolveUid = kSpare;
  Receive(NetCommon::ResponseTransHeroT{.HeroUID = kNewUid,
                                        .HeroID = form->Index,
                                        .RemainJewel = Player().Dia(),
                                        .RemainTransTicket = static_cast<int16_t>(Player().EvolveTicket)});
  const auto picture = Window<CGUI_HeroInfoWin>()->MemWin->Find<engine::Sprite>("HeroInfo_HeroSprite");
  EXPECT_EQ(picture->SpriteName(), form->Icon);
}

TEST_F(HeroDetailSlow, TicketsTranscendWithoutMaterials) {
  OpenOn(kReadyToTranscend);
  Play(R"(tap Hero_Trans_Tab
          tap TicketTrans_Btn
          tap PublicPoup_Ok_Btn
          until shown HeroTransSeven_Guide
          back
          expect heroes == 8
          expect mismatches == 0)");
  EXPECT_EQ(Player().HeroTransTicket, 0);
  // A hero can be held in more than one record, so each of them is checked, not just the first
  // that Record would find.
  for (const HeroPtr& record : Player().HeroRecords(kReadyToTranscend)) {
    EXPECT_EQ(std::pair(record->DB->Rank, record->MedalLevel), std::pair(7, 30));
    EXPECT_GE(record->TransValue, 100);
  }
  // The detail took in the new form before it closed, so that the next transcendence starts from it.
  EXPECT_EQ(Player().HeroTransOriginIndex, Record(kReadyToTranscend)->DB->Index);
}

TEST_F(HeroDetailSlow, ASingleStepRecountsTheBulkCostsOnShow) {
  // A balance far beyond 64 bits, so that price does not hold back any button.
  Player().Medal(BigInteger(INT64_MAX) * 1000);
  OpenOn(kSpare);
  const auto shown = [](const char* path) { return Window<CGUI_HeroInfoWin>()->MemWin->Find(path)->Active(); };
  Click({"Medal_Upgrade_Bottom_Btn", "Medal_Upgrade_Bottom_Btn", "Medal_Upgrade_Bottom_Btn"});
  ASSERT_TRUE(shown("Medal_Upgrade_Top_Btn"));
  ASSERT_FALSE(shown("Medal_Upgrade_Middle_Cover"));

  const int level = Record(kSpare)->MedalLevel;
  // Leaves exactly the price of one more level. The single step spends it all, and the covers of
  // the two bulk buttons must appear without the window being opened again.
  Player().Medal(HeroGrowth::MedalPrice(FDBMgr::Inst(), level, level + 1).value());
  Click({"Medal_Upgrade_Bottom_Btn"});
  EXPECT_TRUE(shown("Medal_Upgrade_Middle_Cover"));
  EXPECT_TRUE(shown("Medal_Upgrade_Top_Cover"));
}

TEST_F(HeroDetailSlow, PassivesReachTheirMedalOnlyWhereTheGradeAllows) {
  const HeroPtr hero = Record(kFifthGrade);
  // The shared table record is changed in place, so that all twenty slots hold a passive and each
  // can be checked.
  auto& passives = const_cast<DBPassiveSkill&>(*DBMgr::Inst().Get<DBPassiveSkill>(hero->DB->Index));
  passives.Type.assign(20, PassiveSkillType::Increase_Attack_All);
  passives.Value.assign(20, 1);
  const auto list = [] {
    return Window<CGUI_HeroInfoWin>()->MemWin->Find<GUITestScrollView>("Hero_Skill_Tab_Scroll_Group")->GetListData();
  };
  for (const int medals : {0, 150, 5000}) {
    hero->MedalLevel = medals;
    OpenOn(kFifthGrade);
    ASSERT_EQ(Count(list()), 20);
    for (const auto& cell : list()) {
      const auto& row = static_cast<const HeroPassiveCellData&>(*cell);
      const int slotMedal = Constant::MedalLevelLimit[row.Slot];
      // At this grade the slots from 16 on stay covered, even with 5000 medal levels. Below that a
      // passive is on once the level reaches its slot's limit, and the limit itself counts.
      EXPECT_EQ(row.isCover, row.Slot >= 16) << row.Slot;
      EXPECT_EQ(row.MedalOn, !row.isCover && medals >= slotMedal) << medals << " " << row.Slot;
    }
  }
}

TEST_F(HeroDetailSlow, TheBulkButtonsStopAtTheCap) {
  Player().Medal(BigInteger(INT64_MAX) * 1000);
  // Ten levels below the cap of 5000. The top button's 100 would overshoot, so its click must send
  // nothing, while the middle step still fits and stays uncovered.
  Record(kSpare)->MedalLevel = 4990;
  OpenOn(kSpare);
  Click({"Medal_Upgrade_Top_Btn"});
  EXPECT_FALSE(NetworkManager::Inst().AnswersInFlight());
  Play("expect shown Medal_Upgrade_Top_Cover\n expect hidden Medal_Upgrade_Middle_Cover");

  Record(kSpare)->MedalLevel = 5000;
  // The level was changed behind the window's back, so it is told to redraw. At the cap even the
  // single step is covered.
  Window<CGUI_HeroInfoWin>()->Redraw(kSpare);
  Play("expect shown Medal_Upgrade_Bottom_Cover\n expect hidden Medal_Upgrade_Middle_Btn");
}

TEST_F(HeroDetailSlow, ASaleSparesASquadsLastHeroAndOutlivesTheWindow) {
  OpenOn(kFifthGrade);
  // This hero is alone in its squad, so the sale stops with a message.
  Play("tap Hero_Sell_Btn\n expect key PublicPoup_Info_Label 최소한놈\n back\n back\n tap Soldier_Barracks_Btn");
  OpenOn(kSpare);
  // Sale, confirmation and closing happen in one frame, so the answer finds the window closed. The
  // hero must still go, from 8 to 7, and the list in the hero window must follow.
  Click({"Hero_Sell_Btn", "Hero_Sell_Popup_Ok_Btn", "HeroInfo_Win/HeroInfo_Quit_Btn"});
  Play("until heroes == 7 1");
  EXPECT_EQ(Window<CGUI_HeroWin>()->MemScroll->MaxCellData(), 4);
}

TEST_F(HeroDetailSlow, TheCataloguePopupLeavesNothingOnTheBackStack) {
  OpenOn(kFifthGrade);
  // The back stack as it was before the popup opened. Each way out, by the back key, by the quit
  // button or through a related hero, has to restore exactly this.
  const auto stack = Player().BackLisk;
  const std::string close = "wait 0.4\n tap HeroCollection_InfoWin/HeroInfo_Quit_Btn\n";
  const std::string related = "tap HeroCollection_InfoWin/Evolve_HeroSprite_Mat_2\n";
  for (const std::string& way : {std::string("back"), close + close, close + related + "back\n back"}) {
    Play("tap Hero_Evolve_Tab\n tap Evolve_HeroSprite\n" + way + "\n expect hidden HeroCollection_InfoWin");
    EXPECT_EQ(Player().BackLisk, stack) << way;
  }
}

TEST_F(HeroDetailSlow, AHeroWithoutARecipeClosesTheWindow) {
  // A copy is damaged, so the shared table keeps its full recipe. The cell receives a pointer to
  // this local record, which therefore has to outlive its use by the window.
  DBHero broken = *Record(kReadyToTranscend)->DB;
  broken.Material.pop_back();
  OpenWindow<CGUI_HeroInfoWin>();
  Window<CGUI_HeroInfoWin>()->SettingHeroInfomation(
      std::make_shared<HeroCellData>(&broken, 1, ObjectTeam::Player, false));
  Play("expect hidden HeroInfo_Win\n expect shown PublicPoup_Win");
}

}  // namespace
