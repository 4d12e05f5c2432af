/*
 * Moves heroes and items between squads, decks, storage and the market, then checks which lists
 * hold them. The fixture puts hero 1 in squad 0 and hero 3 in squad 1, leaves the other two
 * waiting and keeps the items in storage. A UID can stand for several records, so some tests check
 * that one change reaches them together. The waiting and storage lists are formed around the
 * selected squad or deck, so the same call gives other results after a switch.
 */
#include <gmock/gmock.h>

#include "data/ShopRecords.h"
#include "player/PlayerTest.h"
#include "protocol/Items_generated.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Heroes 1 to 4 and items 1 to 4, the items being pieces of set 7.
class Belongings : public PlayerTest {
 protected:
  Belongings() {
    AddHero(1);
    // The bonus steps lie at 2, 4 and 6 pieces: three pieces reach step 1, four reach step 2.
    Add(DBSetItem{7, "", {2, 4, 6}, {}, {}});
    for (int uid : {1, 2, 3, 4}) {
      player.SetHeroTeam(uid, 1, 1, 0, 0);
      player.SetItem(eItemListType::Storage, uid, AddItem(uid, 7).Index, 5);
    }
    player.SetHero(1, 1, 1, 0, 0, 0);
    player.SetHero(3, 1, 1, 0, 0, 1);
    player.SelectSquad(0);
  }

  void Equip(int uid) { player.MoveItemToDestList(eItemListType::Inventory, player.ItemRecords(uid).front()); }
};

TEST_F(Belongings, DeckMovesRespectTheLimits) {
  // With one hero on the deck and three waiting, a single change fills both: 1 and 2 on the deck,
  // 3 and 4 waiting.
  player.SlotDeckCount = 2;
  player.SlotTeamCount = 2;
  EXPECT_FALSE(player.SoldierChange(player.Hero()[0])) << "the last hero stays";
  EXPECT_TRUE(player.SoldierChange(player.HeroTeam[0]));
  EXPECT_FALSE(player.SoldierChange(player.HeroTeam[0])) << "the deck is full";
  EXPECT_FALSE(player.SoldierChange(player.Hero()[0])) << "the waiting room is full";
  EXPECT_THAT(Uids(player.HeroSquadarr[0]), ElementsAre(1, 2));

  // Hero 2 is now one record in two lists, and must still be able to join another squad.
  player.MoveSquadSlot(1);
  // Squad 1 holds hero 3 alone, so the members of squad 0 count as waiting here. The next line
  // needs hero 2 at position 1.
  ASSERT_THAT(Uids(player.HeroTeam), ElementsAre(1, 2, 4));
  EXPECT_TRUE(player.SoldierChange(player.HeroTeam[1]));
  EXPECT_THAT(Uids(player.Hero()), ElementsAre(3, 2));

  // Hero 2 now stands in both squads, and a sale has to take it out of each list.
  player.HeroSell(2);
  EXPECT_THAT(player.HeroRecords(2), IsEmpty());
}

TEST_F(Belongings, ANewHeroNeedsRoomInEverySquad) {
  player.SlotTeamCount = 4;
  // With no hero in the third squad, all four would wait there and fill four places.
  EXPECT_FALSE(player.CheckRoomForHero()) << "the third squad is empty";
  player.SlotTeamCount = 5;
  EXPECT_TRUE(player.CheckRoomForHero());
}

TEST_F(Belongings, MaterialsAreSpareHeroesWithoutMedals) {
  player.SetHeroTeam(5, 1, 1, 0, 0);
  player.GetHeroCellDataByUID(3)->MedalLevel = 1;
  std::vector<int> materials;
  // The repeated calls must not list a hero twice, and hero 3 drops out through its medal level.
  for (int i = 0; i < 3; ++i) player.GetMatHeroTeamEvolve(1, materials, 2);
  EXPECT_THAT(materials, ElementsAre(4, 5));
}

TEST_F(Belongings, SetBonusesFollowTheLoadout) {
  for (int uid : {1, 2, 3}) Equip(uid);
  EXPECT_EQ(player.Active_SetSkill.at(7), 1);
  Equip(4);
  EXPECT_EQ(player.Active_SetSkill.at(7), 2);
  EXPECT_EQ(player.MaxItemCount(), 4);

  // The other deck is empty, so the bonus ends and the four pieces count as stored again.
  player.MoveItemSquadSlot(1);
  EXPECT_THAT(player.Active_SetSkill, IsEmpty());
  EXPECT_THAT(Uids(player.List_ItemStorage), ElementsAre(1, 2, 3, 4));

  player.MoveItemSquadSlot(0);
  for (int uid : {1, 2, 3, 4}) player.SetRemainCostAndRemoveItem(uid, 0, 0);
  EXPECT_THAT(player.Active_SetSkill, IsEmpty());
}

TEST_F(Belongings, AnswersReachEveryRecordOfAnItemAndItsTwoCurrencies) {
  // A second record of item 1, on a deck that is not selected. The storage record stays beside it.
  const ItemPtr equipped = player.SetItem(eItemListType::Inventory, 1, 1, 5, 2);
  const auto state = [&] { return std::array{equipped->ItemLevel, player.Fire().ToInt(), player.Water().ToInt()}; };
  player.AboveItem(1, 21, 70, 80);
  EXPECT_THAT(state(), ElementsAre(21, 70, 80));
  EXPECT_EQ(player.List_ItemStorage[0]->ItemLevel, 21);

  // A zero leaves the fire stones at 70 here, while in the removal below it is taken as the new
  // balance.
  player.SetRecoveryCost(1, 0, 500);
  EXPECT_THAT(state(), ElementsAre(0, 70, 500));

  player.SetRemainCostAndRemoveItem(1, 0, 600);
  EXPECT_THAT(state(), ElementsAre(0, 0, 600));
  EXPECT_THAT(player.ItemRecords(1), IsEmpty());
}

TEST_F(Belongings, BoughtAndGrantedItemsLeaveTheMarket) {
  for (int index : {5, 6, 7}) player.InputItemToShop(AddItem(index).Index);
  // Four items are stored already: the bought one is the fifth, item 6 the sixth, and item 7 no
  // longer fits.
  player.Max_Storage_Slot = 6;
  NetCommon::ResponseBuyItemInMarketT answer;
  answer.Reward.reset(new NetCommon::Data_ItemT{{}, 50, 5, 0});
  player.BuyShopItem(Received(answer));
  // The same answer arriving again must not add a second record of UID 50.
  player.BuyShopItem(Received(answer));
  EXPECT_THAT(Uids(player.List_ItemStorage), ElementsAre(1, 2, 3, 4, 50));

  EXPECT_FALSE(player.InputItem(5)) << "owned already";
  EXPECT_TRUE(player.InputItem(6));
  EXPECT_FALSE(player.InputItem(7)) << "the storage is full";
  ASSERT_EQ(Count(player.List_ItemShop), 1);
  EXPECT_EQ(player.List_ItemShop[0]->DB->Index, 7);
}

TEST_F(Belongings, PackagesGrantTheirFirstThreeParts) {
  const auto addRow = [](int index, ShopItemType type, GoodsType price, int itemIndex = 0) {
    DBShop row;
    row.Index = index;
    row.ShopItemType = type;
    row.GoodsType = price;
    row.ItemValue = 1000;
    row.ItemTableIndex = itemIndex;
    row.IsPackage = type == ShopItemType::None;
    row.PackageIndex = 1;
    Add(row);
  };
  addRow(1, ShopItemType::Gold, GoodsType::Medal);
  addRow(2, ShopItemType::Gold, GoodsType::Dia);
  addRow(3, ShopItemType::Item, GoodsType::Dia, AddItem(9).Index);
  addRow(4, ShopItemType::None, GoodsType::Dia);
  // After the index and name come pairs of shop row and count. The fourth pair, 100 times row 1,
  // must not be paid.
  Add(DBShopPackage{1, "", 1, 3, 2, 1, 3, 1, 1, 100});

  EXPECT_TRUE(player.CheckPacageHave(4));
  player.CheckPacage(4);
  // Row 1 pays 3 x 1000. Row 2, priced in Dia, adds 20 and not its ItemValue.
  EXPECT_EQ(player.Gold(), 3020);
  EXPECT_FALSE(player.CheckPacageHave(4));
}
