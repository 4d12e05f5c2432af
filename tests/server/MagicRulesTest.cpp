/*
 * Checks how magics are bought, raised and put into slots, by sending requests to the server as a
 * client would. A new account owns magic 1, which sits in the first slot of page 1, and the tests
 * build on that. Prices show as the difference in jewels.
 */
#include "protocol/Items_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using enum PacketResult;

class MagicRulesTest : public ServerTest {
 protected:
  void SetJewels(int jewels) {
    Edit([jewels](Account& account) { account.wallet.jewels = jewels; });
  }
  ResponseBuyMagicT Buy(int id) { return Ask<ResponseBuyMagicT>(RequestBuyMagicT{.MagicID = id}); }
  ResponseReinforceMagicT Raise(int id) { return Ask<ResponseReinforceMagicT>(RequestReinforceMagicT{.MagicID = id}); }
  PacketResult Equip(int page, int id, uint8_t slot) {
    return Ask<ResponseEquipMagicT>(RequestEquipMagicT{.Type = page, .MagicID = id, .SlotNum = slot}).Result;
  }
  PacketResult Unequip(int page, int id) {
    return Ask<ResponseUnequipMagicT>(RequestUnequipMagicT{.Type = page, .MagicID = id}).Result;
  }
};

TEST_F(MagicRulesTest, MagicsAreBoughtOnceAndInOrder) {
  SetJewels(699);
  EXPECT_EQ(Buy(1).Result, SoldMagic);
  // Magic 3 is refused while 2 is not owned, before its price matters; once 2 is bought, the same
  // request fails for want of jewels.
  EXPECT_EQ(Buy(3).Result, InvalidMagic);
  EXPECT_EQ(Buy(13).Result, InvalidMagic);
  EXPECT_EQ(Buy(2).RemainJewel, 399);
  EXPECT_EQ(Buy(3).Result, NoJewel);
  EXPECT_EQ(Snapshot().MagicInfo.size(), 2u);
}

TEST_F(MagicRulesTest, LevelsEndAtFiveAndSlotsAtThree) {
  SetJewels(2000);
  EXPECT_EQ(Raise(2).Result, InvalidMagic);
  for (int level = 2; level <= 5; ++level) EXPECT_EQ(Raise(1).Level, level);
  EXPECT_EQ(Raise(1).Result, InvalidMagic);
  EXPECT_EQ(Ask<ResponseBuyMagicSlotT>(RequestBuyMagicSlotT{}).Result, NoMoreSlotTrade);
  // The four raises cost 1,000 jewels together, and the refused requests cost nothing.
  EXPECT_EQ(Stored().wallet.jewels, 1000);
}

TEST_F(MagicRulesTest, EachPageHasItsOwnSlots) {
  Edit([](Account& account) { account.magic.owned.push_back({.id = 3}); });
  EXPECT_EQ(Equip(1, 2, 2), InvalidMagic);
  EXPECT_EQ(Equip(2, 1, 1), InvalidMagic);
  EXPECT_EQ(Equip(1, 3, 0), InvalidSlot);
  EXPECT_EQ(Equip(1, 3, 4), InvalidSlot);
  EXPECT_EQ(Equip(3, 3, 1), InvalidSlot);
  // Magic 1 holds this slot from the start.
  EXPECT_EQ(Equip(1, 3, 1), AlreadyUsingSlot);
  EXPECT_EQ(Equip(1, 1, 2), AlreadyEquipedMagic);

  EXPECT_EQ(Equip(1, 3, 2), Success);
  // The same magic may sit on both pages at once, and in a different slot on each.
  EXPECT_EQ(Equip(2, 3, 1), Success);
  EXPECT_EQ(Unequip(1, 3), Success);
  EXPECT_EQ(Unequip(1, 3), NotEquipedMagic);
  const auto snapshot = Snapshot();
  // Page 1 is reported as Equip and page 2 as DefEquip; leaving one must not clear the other.
  EXPECT_EQ(snapshot.MagicInfo.at(1)->Equip, 0);
  EXPECT_EQ(snapshot.MagicInfo.at(1)->DefEquip, 1);
}

}  // namespace
}  // namespace server
