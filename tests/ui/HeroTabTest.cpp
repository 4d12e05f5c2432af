/*
 * Drives the hero tab through scripted taps and direct calls, then checks both the widgets and the
 * player's state behind them. The fixture enters the game and opens the tab, and its helpers reach
 * the first row, the record behind it and the gold price of its next levels. Level-ups take the
 * gold at once and settle later, so the tests wait before they look at the level or a refund. Some
 * tests change shared records or the client's own state first, to bring about cases that ordinary
 * play would not reach.
 */
#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/SkillRecords.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "support/PlayTest.h"
#include "ui/heroes/CGUI_CardGetInfoWin.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/heroes/GoldLevels.h"
#include "ui/heroes/HeroCell.h"

namespace {

class HeroTabSlow : public PlayTest {
 protected:
  void SetUp() override {
    Start({.account = "early"});
    Play("enter\n tap Bottom_Win/Hero_Btn\n wait 0.5");
  }

  static HeroCell& FirstRow() { return *Window<CGUI_HeroWin>()->MemScroll->Grid().RowOf(0)->Require<HeroCell>(); }
  static HeroCellData& FirstHero() { return *FirstRow().Record(); }
  // The price starts from the level the hero has at the moment of the call, so a price needed for
  // a later comparison has to be taken before the level-up arrives.
  static BigInteger Cost(int levels) { return GoldLevelCost(*FirstHero().DB, FirstHero().Level, levels).value(); }

  // Without jobs, no gold comes in meanwhile.
  static void FixGold(const BigInteger& gold) {
    for (const auto& job : PlayerMgr::Inst().Quest) job->Use = false;
    PlayerMgr::Inst().Gold(gold);
  }
};

TEST_F(HeroTabSlow, OffersFollowTheGoldAndTheCap) {
  const DBHero& hero = *DBMgr::Inst().Get<DBHero>(153);
  // Gold for exactly 45 levels from level 1 offers blocks of 40 and 5. From level 1150, gold for
  // 300 levels yields just 50 and 5, while the same reach from 1050 yields 100 and 10, so there
  // the room up to the cap decides.
  const struct {
    int level, affordable, large, small;
  } cases[] = {{1, 4, 0, 0},      {1, 7, 0, 5},      {1, 45, 40, 5},      {1, 99, 90, 5},     {1, 140, 100, 10},
               {1, 190, 190, 10}, {1, 995, 900, 10}, {1, 1100, 1000, 10}, {1150, 300, 50, 5}, {1050, 300, 100, 10}};
  for (const auto& [level, affordable, large, small] : cases) {
    const BigInteger gold = GoldLevelCost(hero, level, affordable).value();
    // Gold for 4 levels gives no offer at all, and the empty LevelOffers then stands for zero
    // levels on both sides.
    const LevelOffers offers = FindLevelOffers(hero, level, gold).value_or(LevelOffers{});
    EXPECT_EQ(std::pair(offers.large.levels, offers.small.levels), std::pair(large, small))
        << level << " " << affordable;
    // Rows without a large block are compared too, so the price of zero levels has to equal the
    // cost in an empty offer.
    EXPECT_EQ(offers.large.cost, GoldLevelCost(hero, level, large));
  }
}

TEST_F(HeroTabSlow, ALevelIsPaidOnceAndOnlyIfItArrives) {
  const int level = FirstHero().Level;
  const BigInteger gold = Cost(50);
  const BigInteger rest = gold - Cost(1);
  FixGold(gold);
  FirstRow().LevelUp(1);
  // The second order comes while the first still awaits its answer and must take no gold: the
  // balance falls by one price, not two.
  FirstRow().LevelUp(1);
  EXPECT_EQ(PlayerMgr::Inst().Gold(), rest);
  Play("wait 0.2");
  EXPECT_EQ(FirstHero().Level, level + 1);

  const auto window = Window<CGUI_HeroWin>();
  const BigInteger before = PlayerMgr::Inst().Gold();
  // The whole balance is put down for 9999 levels. The sum has to come back when the order is
  // refused, and the hero must be free for another order.
  ASSERT_TRUE(window->OrderLevelUp(FirstHero().UID, 9999, before));
  Play("wait 0.2");
  // At least, not exactly: what the running battle may add must not fail the check.
  EXPECT_GE(PlayerMgr::Inst().Gold(), before) << "refused";
  EXPECT_FALSE(window->AwaitsLevelUp(FirstHero().UID));

  NetworkManager::Inst().CutConnection();
  FirstRow().LevelUp(10);
  Play("wait 8");
  EXPECT_EQ(FirstHero().Level, level + 1);
  EXPECT_GE(PlayerMgr::Inst().Gold(), before) << "lost with the connection";
  EXPECT_FALSE(window->AwaitsLevelUp(FirstHero().UID));
}

TEST_F(HeroTabSlow, ARowWithoutThePriceOfItsNextLevelKeepsWhatItShowed) {
  HeroCellData& hero = FirstHero();
  // With rank 1 the single price left in the record below would still serve the hero, and nothing
  // would be missing.
  ASSERT_GT(hero.DB->Rank, 1);
  const auto text = [](const char* label) { return FirstRow().Owner().Find<engine::Label>(label)->Text(); };
  const std::string price = text("Upgrade Price Label");
  const std::string level = text("Soldier_Gold_level");
  ASSERT_FALSE(price.empty());

  // The record of the next level has a price for the first grade only.
  const_cast<DBLevel&>(*DBMgr::Inst().Get<DBLevel>(hero.Level + 1)).m_Price = {1};
  ++hero.Level;
  // The level is already one higher here, yet the row must show neither the new level nor an empty
  // price.
  FirstRow().Refresh();
  EXPECT_EQ(text("Upgrade Price Label"), price);
  EXPECT_EQ(text("Soldier_Gold_level"), level);
}

TEST_F(HeroTabSlow, NewPassivesAreAnnouncedInTurn) {
  ASSERT_EQ(FirstHero().Level, 85);
  FixGold(Cost(75));
  // From 85 to 160 the hero passes 100 and 150 in a single order. The second notice has to wait
  // until the first is tapped away.
  FirstRow().LevelUp(75);
  Play(R"(wait 0.2
          expect text Hero_Row/PassiveName "Lv.100 passive!"
          tap Hero_Row/PassiveBtn
          expect text Hero_Row/PassiveName "Lv.150 passive!"
          tap Hero_Row/PassiveBtn
          expect hidden PassiveBtn)");
}

TEST_F(HeroTabSlow, PassiveRowsKeepTheLevelsOfTheirSlots) {
  using enum PassiveSkillType;
  // The second slot is empty, and the record has more slots than there are levels for.
  auto& passives = const_cast<DBPassiveSkill&>(*DBMgr::Inst().Get<DBPassiveSkill>(FirstHero().DB->Index));
  passives.Type.assign(25, Increase_Attack_All);
  // 2.9 shows as +2%: the fraction is dropped, not rounded.
  passives.Value.assign(25, 2.9f);
  passives.Type[1] = None;
  passives.Type[2] = Decrease_Damage_All;
  Play(R"(tap Hero_Row/SoldierInfo_Btn
          wait 0.5
          expect text Passive_Row/Skill_Info "Squad attack +2%"
          expect text Passive_Row[1]/ActiveLevel_Label "Active from Lv.75")");

  const auto list = Window<CGUI_HeroInfoWin>()->MemWin->Find<GUITestScrollView>("Hero_Skill_Tab_Scroll_Group");
  const auto icon = [&](int row) { return list->Grid().RowOf(row)->Find<engine::Sprite>("Skill_Sprite"); };
  // 25 slots give 19 rows, so the list is bounded by the levels and not by the record.
  EXPECT_EQ(list->MaxCellData(), 19);
  // The empty slot keeps its row without an icon. Its level 75 is below the hero's 85, hence the
  // full tint; dropping the row would shift the later passives to wrong levels.
  EXPECT_EQ(icon(1)->SpriteName(), "");
  EXPECT_EQ(icon(1)->Tint.r, 1);
  EXPECT_EQ(icon(2)->Tint.r, 0.5f) << "level 100 is beyond the hero's 85";
}

TEST_F(HeroTabSlow, ASecondRevealReplacesTheFirst) {
  PlayerMgr::Inst().OpenGetHeroPopUp(1001, true);
  Play("wait 0.5\n expect shown HeroGetPopUp_Red_Star_Pair\n expect shown HeroGetPopUp_AniPos");
  // The second reveal opens over the unfinished first one. Nothing of the first may remain, and a
  // single back key must close the window, so the two are not queued.
  PlayerMgr::Inst().OpenGetHeroPopUp(1, false);
  Play(R"(wait 2
          expect shown HeroGetPopUp_ItemSprite
          expect hidden HeroGetPopUp_AniPos
          expect hidden HeroGetPopUp_Red_Star
          back
          expect hidden HeroGetPopUp_Win)");
}

TEST_F(HeroTabSlow, ARefusedReshuffleLiftsTheDoor) {
  Play("tap Soldier_Buy_Btn\n wait 4");
  // Clearing the time on the client lets the tap through to a request that is refused. The door
  // has closed by then and must lift without new heroes.
  PlayerMgr::Inst().SoldierChangeTime({});
  Play("tap Soldier_Buy_Btn\n wait 0.9\n expect shown HeroDoor\n until hidden HeroDoor 3");
}

TEST_F(HeroTabSlow, AWonCardSpinsInAndTheBackKeyPutsItAway) {
  PlayerMgr::Inst().Stage(75);
  PlayerMgr::Inst().StageCardGetCheck();
  // The back key comes before the OK button has appeared, in the middle of the spin. Closing must
  // still reset the stage flag and the card's rotation, or the next card would start askew.
  Play("wait 0.3\n expect hidden CardGetInfoWin/OK_Btn\n back\n expect hidden CardGetInfoWin");
  const auto window = Window<CGUI_CardGetInfoWin>();
  EXPECT_FALSE(window->IsStage);
  EXPECT_EQ(window->MemWin->Find("Card")->LocalRotation().y, 0);
}

}  // namespace
