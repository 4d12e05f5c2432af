/*
 * Sells magics, raises their levels and places them in numbered slots on an attack page and a
 * defence page. The account holds a list of owned magics, each with its level and its slot on
 * either page, and one slot count that serves both pages. Requests find their magic through Owned
 * and its place through SlotOn, and make their checks before they pay or change anything.
 */
#include <algorithm>

#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "data/MagicRules.h"
#include "protocol/Items_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

// Null when the account lacks the magic. The pointer leads into the vector itself, so it must not
// be kept across a push_back, which may move the elements.
Magic* Owned(Call& call, int id) {
  auto& owned = call.account.magic.owned;
  const auto magic = std::ranges::find(owned, id, &Magic::id);
  return magic == owned.end() ? nullptr : &*magic;
}

// Returns a reference, so that callers can both read the slot and write it; 0 means that the magic
// is not on that page.
int& SlotOn(int page, Magic& magic) {
  Require(page == kAttackPage || page == kDefencePage, PacketResult::InvalidSlot);
  return page == kAttackPage ? magic.attackSlot : magic.defenceSlot;
}

int PayJewels(Call& call, int price) {
  return static_cast<int>(Pay(call, MatterType::Jewel, price).ToInt64());
}

void BuyMagic(Call& call, const RequestBuyMagicT& request, ResponseBuyMagicT& answer) {
  const DBMagic& record = Found(call.tables.Get<DBMagic>(request.MagicID), PacketResult::InvalidMagic);
  Require(!Owned(call, record.Index), PacketResult::SoldMagic);
  // Magics are bought in order of their index: 3 needs 2, and only 1 needs nothing before it.
  Require(record.Index == 1 || Owned(call, record.Index - 1), PacketResult::InvalidMagic);
  answer.RemainJewel = PayJewels(call, record.OpenPrice);
  answer.MagicID = record.Index;
  call.account.magic.owned.push_back({.id = record.Index});
}

void ReinforceMagic(Call& call, const RequestReinforceMagicT& request, ResponseReinforceMagicT& answer) {
  const DBMagic& record = Found(call.tables.Get<DBMagic>(request.MagicID), PacketResult::InvalidMagic);
  Magic& magic = Found(Owned(call, record.Index), PacketResult::InvalidMagic);
  Require(magic.level < kMaxMagicLevel, PacketResult::InvalidMagic);
  // The price list starts at the step from level 1 to 2, so a magic at level 4 pays entry 3 to
  // reach 5.
  answer.RemainJewel = PayJewels(call, record.UpgradePrice.at(magic.level - 1));
  answer.MagicID = magic.id;
  answer.Level = ++magic.level;
}

void BuyMagicSlot(Call& call, const RequestBuyMagicSlotT&, ResponseBuyMagicSlotT& answer) {
  Require(call.account.magic.slots < Constant::MagicTopSlotCnt, PacketResult::NoMoreSlotTrade);
  answer.RemainJewel = PayJewels(call, Constant::BuyMagicSlotDia);
  answer.SlotAmount = ++call.account.magic.slots;
}

void EquipMagic(Call& call, const RequestEquipMagicT& request, ResponseEquipMagicT& answer) {
  Magic& magic = Found(Owned(call, request.MagicID), PacketResult::InvalidMagic);
  int& slot = SlotOn(request.Type, magic);
  // Slots count from 1, since 0 stands for unequipped.
  Require(request.SlotNum >= 1 && request.SlotNum <= call.account.magic.slots, PacketResult::InvalidSlot);
  // The attack page takes any owned magic, the defence page only defensive ones.
  Require(request.Type == kAttackPage || IsDefensiveMagic(magic.id), PacketResult::InvalidMagic);
  // A magic has to be unequipped before it can move to another slot of the same page, but it may
  // be on both pages at once.
  Require(slot == 0, PacketResult::AlreadyEquipedMagic);
  // Keeps each slot number to one magic per page. Slot 2 of the other page does not clash with
  // slot 2 of this one.
  for (Magic& other : call.account.magic.owned) {
    Require(SlotOn(request.Type, other) != request.SlotNum, PacketResult::AlreadyUsingSlot);
  }
  slot = answer.SlotNum = request.SlotNum;
  answer.Type = request.Type;
  answer.MagicID = magic.id;
}

void UnequipMagic(Call& call, const RequestUnequipMagicT& request, ResponseUnequipMagicT& answer) {
  int& slot = SlotOn(request.Type, Found(Owned(call, request.MagicID), PacketResult::InvalidMagic));
  Require(slot != 0, PacketResult::NotEquipedMagic);
  slot = 0;
  answer.Type = request.Type;
  answer.MagicID = request.MagicID;
}

// The tutorial's skill lesson waits for a magic in the first slot.
void GiveFirstMagic(Call& call) {
  call.account.magic.owned.push_back({.id = 1, .attackSlot = 1});
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  snapshot.MagicSlotAmount = call.account.magic.slots;
  for (const Magic& magic : call.account.magic.owned) {
    Data_MagicT& record = Append(snapshot.MagicInfo);
    record.MagicID = magic.id;
    record.Level = magic.level;
    record.Equip = magic.attackSlot;
    record.DefEquip = magic.defenceSlot;
  }
}

}  // namespace

void AddMagic(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);
  routes.onNewAccount.push_back(GiveFirstMagic);
  routes.On(BuyMagic);
  routes.On(ReinforceMagic);
  routes.On(BuyMagicSlot);
  routes.On(EquipMagic);
  routes.On(UnequipMagic);
}

}  // namespace server
