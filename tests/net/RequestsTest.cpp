/*
 * Tests which requests the client sends and what it puts in them, as read back by the scripted
 * peer. Some fields come from the call's arguments and others from the player's state, so each
 * test sets that state first. Several tests are about order: a report of stage and gold has to
 * reach the peer ahead of the purchase that the gold paid for. To show that something was not
 * sent, a test makes a harmless request and expects it to arrive next.
 */
#include "app/CNGUIManager.h"
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "engine/platform/GamesService.h"
#include "engine/widgets/Widgets.h"
#include "net/ClientTest.h"
#include "player/QuestCellData.h"
#include "protocol/Account_generated.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Items_generated.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Shop_generated.h"
#include "protocol/Stage_generated.h"
#include "ui/rewards/CGUI_QuestWin.h"

using namespace NetCommon;

namespace {

using Requests = ClientTest;

TEST_F(Requests, PutArgumentsAndThePlayersStateIntoTheRightFields) {
  // The squad number is not an argument but comes from the player. The values within each request
  // differ, so that two swapped fields would show.
  player.NowSquardNum = 2;
  network.RequestChangeHeroSlot(77, 1);
  const auto hero = Expect<RequestChangeHeroSlot>();
  EXPECT_EQ(std::tie(hero.SquadNum, hero.HeroUID, hero.Use), std::tuple(2, 77, 1));

  player.NowItemSquardNum = 1;
  network.RequestChangeItemSlot(78, 0);
  const auto item = Expect<RequestChangeItemSlot>();
  EXPECT_EQ(std::tie(item.Deck, item.ItemUID, item.Use), std::tuple(1, 78, 0));

  network.RequestEquipMagic(9, 2, 3);
  const auto magic = Expect<RequestEquipMagic>();
  EXPECT_EQ(std::tie(magic.MagicID, magic.Type, magic.SlotNum), std::tuple(9, 2, 3));

  player.Item_Increase_Medalbuff = 15;
  network.RequestRebirth(120, true);
  const auto rebirth = Expect<RequestRevival>();
  EXPECT_EQ(std::tie(rebirth.Stage, rebirth.UseJewel, rebirth.ItemPercent), std::tuple(120, true, 15));

  network.CreateRequestTransHeroGrade7(5, true, {6, 7});
  const auto transcend = Expect<RequestTransHeroGrade7>();
  EXPECT_EQ(std::tie(transcend.Ticket, transcend.Refresh, transcend.MatHeroUID),
            std::tuple(false, true, std::vector{6, 7}));
}

// Whenever the game ends, the server keeps no level without the gold that paid for it, and a clean end keeps what was
// earned. The title holds no figures of the player's yet.
TEST_F(Requests, StageAndGoldAreReportedAheadOfWhatTheGoldPaysForAndBeforeTheGameEnds) {
  player.Gold(100);
  ASSERT_TRUE(player.SetGold(GoodsType::Gold, SpendType::Minus, 10));
  // Gold was spent just before, yet this request has to be the first to arrive: in the title no
  // report goes ahead of it.
  network.RequestPaues();
  Expect<RequestPaues>();

  EnterGame();
  player.Stage(12);
  // The title's spending left 100 - 10 = 90, and this leaves 90 - 30 = 60, which is the figure
  // that has to be reported ahead of the next request.
  ASSERT_TRUE(player.SetGold(GoodsType::Gold, SpendType::Minus, 30));
  network.RequestAlbaLvUpdate(1, 2);
  // One more than the 60 that are left, so it is refused and takes nothing. The 5 added next make
  // 65, the amount reported on quitting.
  ASSERT_FALSE(player.SetGold(GoodsType::Gold, SpendType::Minus, 61));
  player.SetGold(GoodsType::Gold, SpendType::Plus, 5);
  const NotifyC2SGold_StageT spent = Expect<NotifyC2SGold_Stage>();
  EXPECT_EQ(std::tie(spent.Stage, spent.Gold), std::tuple(12, "60"));
  Expect<RequestAlbaLvUpdate>();

  network.QuitGame();
  EXPECT_EQ(Expect<NotifyC2SGold_Stage>().Gold, "65");
  EXPECT_TRUE(peer.SeesClose());
}

TEST_F(Requests, AJobAutomatedForGoldIsReportedWithoutItsPriceAheadOfItsRequest) {
  EnterGame();
  const DBQuest& offered = *DBMgr::Inst().Get<DBQuest>(1);
  player.AddJob(offered, 1).Use = true;
  player.AutoQuestIndex(offered.Index);
  player.Stage(7);
  // The price plus 5, so that a report of 5 proves the price was taken off before the report was
  // made.
  player.Gold(offered.AutoGold + 5);
  // EnterGame registers only the message box and the wait windows, so a test that needs another
  // window registers it.
  RegisterWindow<CGUI_QuestWin>();
  ASSERT_TRUE(OpenWindow<CGUI_QuestWin>());
  const auto button = engine::World::Find("Auto_Quest_Gold_Btn");
  engine::Listener::Of(button).OnClick(*button);

  const NotifyC2SGold_StageT report = Expect<NotifyC2SGold_Stage>();
  EXPECT_EQ(std::tie(report.Stage, report.Gold), std::tuple(7, "5"));
  const RequestAutoAlbaT automation = Expect<RequestAutoAlba>();
  EXPECT_EQ(std::tie(automation.Id, automation.Type), std::tuple(offered.Index, MatterType::Coin));
}

TEST_F(Requests, OnlyATappedBoxNamesItsGoldWhichIsAtLeastTwo) {
  player.Gold(1234);
  // The gold travels as text. Opening box 1 sends the player's gold and the amount to add, while
  // box 2 leaves the gold empty.
  network.RequestOpenChestBox(1);
  const auto tapped = Expect<RequestOpenChestBox>();
  EXPECT_EQ(std::tie(tapped.NowGold, tapped.PlusGold), std::tuple("1234", "2"));
  network.RequestOpenChestBox(2);
  EXPECT_EQ(Expect<RequestOpenChestBox>().NowGold, "");
}

TEST_F(Requests, OnlyThePlainHeroDrawIsFreeOnceADay) {
  player.IsFreeGacha = true;
  // Both calls offer Jewel as the price. For draw 1 the client replaces it with None, and for draw
  // 2 it sends what it was given.
  network.RequestBuyInCourageShop(1, MatterType::Jewel);
  EXPECT_EQ(Expect<RequestBuyInCourageShop>().Type, MatterType::None);
  network.RequestBuyInCourageShop(2, MatterType::Jewel);
  EXPECT_EQ(Expect<RequestBuyInCourageShop>().Type, MatterType::Jewel);
}

TEST_F(Requests, TheAccountIsLinkedOnlyByTheSignInStartedForIt) {
  // A folder in the place of the profile's key makes the sign-in fail.
  const auto folder = std::filesystem::path(testing::TempDir()) / ("vedan-link-" + std::to_string(peer.Port()));
  // The entry inside keeps the folder from being removed like a plain file. The port in the path
  // keeps apart tests that run at the same time, since each peer holds its own port.
  std::filesystem::create_directories(folder / "profile.key" / "obstacle");
  engine::Settings().Open(folder);
  network.AccountLink();
  RunSeconds(2);
  EXPECT_FALSE(player.IsGoogleLogin());

  engine::Settings().Close();
  std::filesystem::remove_all(folder);
  // This sign-in is not made for linking. RequestPaues has to arrive first, which shows that the
  // failed attempt above left no link waiting for the next sign-in.
  player.GooglePlayInit(false);
  RunSeconds(2);
  network.RequestPaues();
  Expect<RequestPaues>();

  // Signed out again, so that AccountLink has to go through a sign-in of its own, and this time
  // the link request follows.
  engine::GamesService::Inst().SignOut();
  network.AccountLink();
  RunSeconds(2);
  EXPECT_EQ(Expect<RequestAccountLinked>().Value, player.GetUserGoogleId());
  // The link request has been sent but not answered, so the id must not be stored yet.
  EXPECT_FALSE(engine::Secure().Has("GoogleLoginUID")) << "kept before the server has linked it";
}

}  // namespace
