/*
 * Plays through the loadout, the detail window and the item market, with stress on shortages,
 * stale client state and answers that come late. The fixture opens the equipment list, and the
 * tests then tap rows by index, so the order of the loadout matters to them. Balances and levels
 * are changed on the client to provoke a shortage or a mismatch, and the checks confirm that
 * nothing was spent or mixed up.
 */
#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "net/Answers.h"
#include "player/HeroCellData.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Items_generated.h"
#include "protocol/Messages.h"
#include "support/PlayTest.h"
#include "ui/items/CGUI_ItemInfoWin.h"

using namespace NetCommon;

namespace {

// The loadout lists the soap, then the pencil at level 20, the ruler and the scissors, which make a set.
class ItemWinSlow : public PlayTest {
 protected:
  ItemWinSlow() {
    Start({.account = "late"});
    Play("enter\n tap Bottom_Win/ClassRoom_Btn\n tap ClassRoom_Win/Equip_Btn");
  }

  void OpenRow(int row) { Play(Format("tap Item_Row[{0}]/Item_Info_Btn\n wait 0.5", row)); }
  static PlayerMgr& Player() { return PlayerMgr::Inst(); }
};

TEST_F(ItemWinSlow, UnequippingWeakensTheSquadAndLeavesTheOtherRowsTheirArtifacts) {
  const auto attackBonus = [] { return Player().Hero()[0]->Status().ItemAttackPercent; };
  const float before = attackBonus();
  OpenRow(1);
  Play("tap ItemInfo_Btn_Move\n wait 0.2");
  // Taking off the pencil costs the hero 30 points of attack bonus.
  EXPECT_EQ(before - attackBonus(), 30);
  EXPECT_EQ(Player().Active_SetSkill.at(1), 1);

  // With the pencil gone from row 1, the rows below move up: the ruler is now 1 and the scissors
  // 2. The detail window must follow the new order.
  OpenRow(2);
  Play("expect key ItemInfo_Win/Item_Name item.scissors");
}

TEST_F(ItemWinSlow, ShortagesSendNothing) {
  Player().Wind(0);
  // Without Wind the buy button of row 2 cannot be reached as the script wants, and a step that
  // fails throws.
  EXPECT_ANY_THROW(Play("wait 0.1\n tap Item_One\n wait 0.2\n tap Item_Row[2]/Item_Buy_Btn"));
  Play("tap Item_Row[1]/Item_Buy_Btn\n wait 0.5\n tap ItemTrans_PopUp/Above_Btn\n wait 0.5");
  Play(
      "expect key PublicPoup_Info_Label 재료부족\n expect shown PublicPoup_Shortage_BG\n expect hidden "
      "ItemTrans_PopUp\n back");
  EXPECT_EQ(Player().List_ItemInventory()[1]->ItemLevel, 20);

  Player().Dia(99);
  OpenRow(1);
  Play("tap ItemInfo_Btn_Recovery\n wait 0.5\n expect hidden ItemInfo_PopUp\n expect shown PublicPoup_Win");
}

// The paid restock's shortage asks only whether to go to the shop.
TEST_F(ItemWinSlow, APaidRestockShortOfJewelsOffersTheShop) {
  Play("tap Top_Group/Item_Buy_Btn\n until hidden ItemDoor");
  // Ten minutes still to wait make the restock a paid one, and 99 jewels do not cover it.
  Player().ItemChangeTime = Player().GameTime.AddSeconds(600);
  Player().Dia(99);
  Play("tap Top_Group/Item_Buy_Btn\n wait 0.5\n tap SlotAdd_Popup/Buy_Btn\n wait 0.5");
  Play("expect key PublicPoup_Info_Label \"상점으로 이동하시겠습니까?\"\n expect shown PublicPoup_Shortage_BG\n back");
  EXPECT_EQ(Player().Dia(), 99);
}

TEST_F(ItemWinSlow, BrowsingASetEndsWithTheBackKeyOrTheWindow) {
  OpenRow(1);
  // The first back key leaves the browsed piece and returns to the item itself, with its buttons;
  // the window stays open.
  Play("tap Set_Piece[1]\n tap Set_Piece[2]\n expect hidden ItemInfo_Btn_Group\n back");
  Play("expect key ItemInfo_Win/Item_Name item.pencil\n expect shown ItemInfo_Btn_Group");
  Play("tap Set_Piece[1]\n tap ItemInfo_Quit_Btn\n back\n expect hidden Item_Win");
}

TEST_F(ItemWinSlow, TheDetailWindowBearsAStaleLevelOrPosition) {
  OpenRow(1);
  // The client now believes in level 25 while the item was at 20.
  Player().List_ItemInventory()[1]->ItemLevel = 25;
  Play("tap ItemInfo_Btn_Above\n expect hidden ItemInfo_PopUp");
  Window<CGUI_ItemInfoWin>()->SettingWndData(eItemListType::Inventory, 1, 4);
  Play("expect key ItemInfo_Win/Item_Name item.pencil");
}

TEST_F(ItemWinSlow, OffersThatArriveAfterLeavingTheMarketStayOutOfTheLoadout) {
  // The second restock is still under way when the back key leaves the market. Its offers must not
  // fill the list that now shows the loadout.
  Play("tap Top_Group/Item_Buy_Btn\n until hidden ItemDoor\n tap Top_Group/Item_Buy_Btn\n back");
  Play("tap Item_Storage_Btn\n until hidden ItemDoor\n expect shown Item_One");
  Play("expect key Item_Row[0]/Item_Name item.soap");
}

TEST_F(ItemWinSlow, AMarketRefreshOfAnyCategoryTakesTheJewelBalance) {
  // The balance has to be taken over even when the category is not the one on display.
  Receive(ResponseShakeItemMarketT{.Category = MatterType::Item_Equip, .RemainJewel = 4321});
  EXPECT_EQ(Player().Dia(), 4321);
}

}  // namespace
