/*
 * Buys through the shop, event shop, draw and package windows and checks the goods, balances and
 * popups that follow. The fixture enters the game with a named account; the tests then mix scripts
 * run by Play with direct writes to PlayerMgr, which set up shortages and expiries at once.
 * BeforeAnswer acts between the arrival of an answer and its handling, and Receive hands the game
 * an answer that the test made up.
 */
#include <functional>

#include "app/CNGUIManager.h"
#include "data/DBMgr.h"
#include "data/ShopRecords.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/widgets/Widgets.h"
#include "net/Answers.h"
#include "net/NetUnityService.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "protocol/Shop_generated.h"
#include "support/PlayTest.h"
#include "ui/shop/CGUI_EventShopWin.h"
#include "ui/shop/CGUI_GachaWin.h"
#include "ui/shop/CGUI_ShopWin.h"
#include "ui/shop/PackagePopup.h"

using namespace NetCommon;

namespace {

class ShopSlow : public PlayTest {
 protected:
  // Leaves the shop window open, which BuyRow and the package tests look up.
  void Enter(const char* account) {
    Start({.account = account});
    Play("enter\n tap Bottom_Win/Shop_Btn\n wait 0.5");
  }

  // Opens the popup straight from a table row, so the row need not be on show in the current tab.
  // Whatever popup follows the purchase is left for the caller to check and close.
  void BuyRow(int index) {
    Window<CGUI_ShopWin>()->OpenBuyPopUp(*DBMgr::Inst().Get<DBShop>(index));
    Play("wait 0.5\n tap Shop_Buy_Popup/Buy_Btn\n wait 0.5");
  }

  // Runs `before` once, just ahead of the game's handling of the next answer of that kind.
  static void BeforeAnswer(PacketID kind, std::function<void()> before) {
    const auto service = NetworkManager::Inst().Owner().Get<NetUnityService>();
    // `deliver` keeps the callback that was there before, so calls of BeforeAnswer can be stacked.
    // The wrapper stays installed after its one use and from then on just passes packets through;
    // `mutable` lets it remember that in `due`.
    service->AppCallbackOnPacket = [=, deliver = service->AppCallbackOnPacket,
                                    due = true](const Packet& packet) mutable {
      if (due && packet.ID == kind) {
        // Cleared ahead of the call, so that an answer handled from within `before` cannot run it
        // again.
        due = false;
        before();
      }
      deliver(packet);
    };
  }
};

TEST_F(ShopSlow, WhatIsShortIsSaidAndNothingIsBought) {
  Enter("late");
  PlayerMgr& player = PlayerMgr::Inst();
  player.Mileage = 199;
  BuyRow(35);
  Play("expect key PublicPoup_Win 마일리지부족\n back");
  BuyRow(74);
  Play("expect key PublicPoup_Win 중복장비\n back");

  player.Dia(199);
  BuyRow(1);
  Play("expect key PublicPoup_Win \"보석이 부족합니다.\"\n tap PublicPoup_Ok_Btn");
  // Confirming the shortage leads on to the rows that sell jewels.
  Play("expect key Shop_Row/Shop_Name shop.jewels_100");
  EXPECT_EQ(player.IncreaseMedal(), 0);

  // At 20 the row reads Max, and its button must no longer open the popup.
  player.IncreaseAtk_Shop = 20;
  Play("tap Buff_Category_Btn\n expect text Shop_Row/Shop_Cash_Label Max\n tap Shop_Row/Shop_Buy_Btn");
  Play("expect hidden Shop_Buy_Popup");
}

TEST_F(ShopSlow, HeroesAndTicketsComeWithTheAnswer) {
  Enter("late");
  BuyRow(28);
  Play("expect heroes == 17\n back");
  for (const int row : {7, 33}) {
    BuyRow(row);
    Play("expect key PublicPoup_Win 지급완료\n back");
  }
  Play("expect mismatches == 0");
  EXPECT_EQ(PlayerMgr::Inst().EvolveTicket, 4);
  EXPECT_EQ(PlayerMgr::Inst().HeroTransTicket, 4);

  // An answer of the hero kind that names no hero: the count stays at 17, while the jewels still
  // take the answer's balance of 7.
  Receive(ResponseBuyInJewelShopT{.RemainJewel = 7, .ProductType = MatterType::Hero});
  Play("expect heroes == 17\n expect jewels == 7");
}

TEST_F(ShopSlow, APackageOfTooFewGoodsShowsNoneOfTheLastOnes) {
  Enter("late");
  PackagePopup& popup = *Window<CGUI_ShopWin>()->Shop_Package_Popup;
  // The package that fills Count_4 has to come first; otherwise the second one would have nothing
  // left over to hide.
  popup.OpenPackagePopUp(*DBMgr::Inst().Get<DBShop>(52));
  Play("wait 0.5\n audit\n expect shown ShopWin/Count_4\n back");
  popup.OpenPackagePopUp(*DBMgr::Inst().Get<DBShop>(4));
  Play("wait 0.5\n expect hidden ShopWin/Count_4");
}

// Unlike a row of goods, a package is sold for jewels or a video only.
TEST_F(ShopSlow, APackagePricedInMileageOrMedalsIsNotSold) {
  Enter("late");
  PlayerMgr& player = PlayerMgr::Inst();
  player.Mileage = 100'000;
  const auto medals = player.Medal();
  PackagePopup& popup = *Window<CGUI_ShopWin>()->Shop_Package_Popup;
  for (const auto& [index, currency] : {std::pair{901, GoodsType::Mileage}, {902, GoodsType::Medal}}) {
    // A copy, so row 48 itself keeps its currency and price.
    DBShop package = *DBMgr::Inst().Get<DBShop>(48);
    package.Index = index;
    package.GoodsType = currency;
    package.Price = 20;
    DBMgr::Inst().Add(index, package);
    popup.OpenPackagePopUp(*DBMgr::Inst().Get<DBShop>(index));
    // Not even a refusal may appear. The mileage of 100000 covers the price of 20, so a shortage
    // cannot be what stops that sale.
    Play("wait 0.5\n tap ShopWin/Shop_Package_Popup/Buy_Btn\n wait 1\n expect hidden PublicPoup_Win");
  }
  EXPECT_EQ(player.Mileage, 100'000);
  EXPECT_EQ(player.Medal(), medals);
}

TEST_F(ShopSlow, TheEventShopSellsOnceAndClosesWithItsLastOffer) {
  Enter("late");
  PlayerMgr& player = PlayerMgr::Inst();
  const size_t offers = player.ShopEventList.size();
  // After the half second of waiting about 26:00:00.5 is left; the label drops the whole day and
  // the fraction and reads 02:00:00.
  player.ShopEventList.at(1).EndDate = player.GameTime.AddHours(26).AddSeconds(1).Ticks();
  OpenWindow<CGUI_EventShopWin>();
  Play("wait 0.5\n audit\n expect text EventShop_Win/Package_Row[1]/Time_label 02:00:00");
  // The label is written when a second has passed, and not in every frame between.
  player.ShopEventList.at(0).EndDate = player.GameTime.AddSeconds(3 * 3600 + 0.5).Ticks();
  Play("wait 0.1\n expect text EventShop_Win/Package_Row[0]/Time_label 03:00:00");
  const auto countdown = Window<CGUI_EventShopWin>()->MemWin->Find<engine::Label>("Time_label");
  // Would be overwritten at once if the label were written in every frame. Here the time left goes
  // from about 3:00:00.4 to 3:00:00.3, which is the same second.
  countdown->Text("stale");
  Play("wait 0.1");
  EXPECT_EQ(countdown->Text(), "stale");
  // Half a second more leaves about 2:59:59.8, so the second changes and the label is written
  // again.
  Play("wait 0.5\n expect text EventShop_Win/Package_Row[0]/Time_label 02:59:59");

  // Its goods are pictured by their kind: a hero of four stars has no picture of its own here.
  Play("tap EventShop_Win/Package_Row[1]/Buy_Btn\n wait 0.5");
  const Ref<engine::Object> goods = Window<CGUI_EventShopWin>()->MemWin->Find("Count_2");
  EXPECT_EQ(goods->Child(0)->Find<engine::Sprite>("Icon")->SpriteName(), "icon_product_6");
  EXPECT_EQ(goods->Child(1)->Find<engine::Sprite>("Icon")->SpriteName(), "icon_product_1");
  Play("back");

  Play("tap EventShop_Win/Package_Row/Buy_Btn\n wait 0.5\n audit\n tap EventShop_Win/Shop_Package_Popup/Buy_Btn");
  // The balance changes with the server's answer, so waiting for it keeps the offers from being
  // counted too early.
  Play("until jewels == 249450\n wait 0.1");
  EXPECT_EQ(player.ShopEventList.size(), offers - 1);

  // The two seconds must stay below the three that the script allows for the window to close by
  // itself.
  for (LimitShopOffer& offer : player.ShopEventList) offer.EndDate = player.GameTime.AddSeconds(2).Ticks();
  Play("until hidden EventShop_Win 3");
  // A window that closes without the back button must not leave its entry behind.
  EXPECT_TRUE(player.BackLisk.empty());
}

TEST_F(ShopSlow, ADrawThatBringsNothingFreesTheButtons) {
  Enter("late");
  PlayerMgr& player = PlayerMgr::Inst();
  OpenWindow<CGUI_GachaWin>();
  player.Brave = 2999;
  Play("wait 0.5\n tap Char_Premium_Btn\n wait 0.5\n expect key PublicPoup_Win 용기코인부족\n back");

  // The server knows that the gauge is empty.
  player.BravePoint = 300;
  Play("tap GiftIcon\n until key PublicPoup_Win 용기코인포인트부족\n back");
  player.BravePoint = 0;

  // The connection breaks with the request under way.
  NetworkManager::Inst().CutConnection();
  Play("tap Char_Premium_Btn_dia\n wait 10\n expect heroes == 16");

  // The answer finds the draw of no kind.
  BeforeAnswer(PacketID::ResponseBuyInCourageShop, [&player] { player.PvpBraveGachaBuyCheck = 3; });
  // The first draw is answered but adds no item. That the second button then brings a hero shows
  // that the buttons are free again.
  Play("tap Item_Btn_dia\n wait 2.5\n expect items == 6\n tap Char_Btn_dia\n until heroes == 17 3\n back");

  player.PvpBraveGachaBuyCheck = 0;
  Receive(ResponseBuyInCourageShopT{.ProductID = 9999, .NewUID = 500});
  Play("wait 2\n expect items == 6");
}

// The player may close the window while the machine still turns, before the answer or after it.
TEST_F(ShopSlow, ADrawnHeroIsThePlayersAsSoonAsTheAnswerComesWithTheWindowClosed) {
  Enter("late");
  OpenWindow<CGUI_GachaWin>();
  Play("wait 0.5");
  // With the window gone before the answer is handled, the hero must be added by the answer itself
  // and not at the end of the machine's turning.
  BeforeAnswer(PacketID::ResponseBuyInCourageShop, [] { Window<CGUI_GachaWin>()->Close(); });
  Play("tap Char_Btn_dia\n wait 0.1\n expect hidden Gacha_Win\n expect heroes == 17\n expect mismatches == 0");
  Play("until shown HeroGetPopUp_Win 3\n tap HeroGetPopUp_Close_Btn");

  OpenWindow<CGUI_GachaWin>();
  // The hook above is used up and leaves this draw alone. The window is closed by its own button
  // 0.1 s after the tap, and the second count of 18, taken once the popup is up, shows that the
  // hero is not added twice.
  Play("wait 0.5\n tap Char_Btn_dia\n wait 0.1\n tap Gacha_Win_CloseBtn");
  Play("expect heroes == 18\n expect mismatches == 0");
  Play("until shown HeroGetPopUp_Win 3\n expect heroes == 18");
}

TEST_F(ShopSlow, AVideoPaysOnceAndAFailedLoadIsRetriedLater) {
  Enter("late");
  PlayerMgr& player = PlayerMgr::Inst();
  BuyRow(8);
  Play("until key PublicPoup_Win 지급완료\n back");
  const DateTime boostEnd = player.AdVideoSpeedTime();
  EXPECT_EQ(player.NowSpeedState, GameSpeedState::On);
  // Leaving the game and coming back must not pay for the same video again, so the end of the
  // boost stays where it was.
  Play("away 5\n wait 1");
  EXPECT_EQ(player.AdVideoSpeedTime(), boostEnd);

  // Without a shop row the video is a field box's.
  player.CheckAndShowAD();
  // The box pays 20 jewels, and after another absence the balance is still 250020.
  Play("until jewels > 250000\n away 5\n wait 1\n expect jewels == 250020");

  engine::RewardedVideo& video = engine::RewardedVideo::Inst();
  int loads = 0;
  video.OnLoaded = [&] { ++loads; };
  // Two failures in a row must lead to a single new load: none after one second, one by the
  // seventh.
  video.OnLoadFailed();
  video.OnLoadFailed();
  Play("wait 1");
  EXPECT_EQ(loads, 0);
  Play("wait 6");
  EXPECT_EQ(loads, 1);
}

}  // namespace
