#include "base/NotBuilt.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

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
  NotBuilt();
}

}  // namespace server
