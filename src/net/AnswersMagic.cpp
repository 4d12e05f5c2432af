// Answers about magic and its slots.
#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "data/ItemRecords.h"
#include "engine/platform/Analytics.h"
#include "net/Answers.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Items_generated.h"
#include "ui/items/CGUI_MagicWin.h"

using namespace NetCommon;
using engine::Analytics::Retention;

namespace {

// Entries may be null or lack a table record, so both are tested before Index is read. The result
// belongs to the player's list, and is null for an id that is not in it.
MagicCellData* FindMagic(int id) {
  for (const auto& magic : PlayerMgr::Inst().Magic) {
    if (magic && magic->db && magic->db->Index == id) return magic.get();
  }
  return nullptr;
}

// Called after a magic's data has changed, so that the list is built from the new values.
void RebuildList() {
  if (const auto window = Window<CGUI_MagicWin>()) window->ScrollSetting();
}

void OnBuyMagic(const ResponseBuyMagic& answer) {
  // The balance is stored before the lookup, so the payment counts even if the magic is not found.
  PlayerMgr::Inst().Dia(answer.RemainJewel());
  if (MagicCellData* magic = FindMagic(answer.MagicID())) {
    // The list also holds magic the player does not own. Buying one adds no entry but sets this
    // flag, and the rebuilt list then shows it.
    magic->isHaveMagic = true;
    RebuildList();
    Retention("BuyMagic", magic->db->MagicName);
  }
  CNGUIManager::GetInstance().RefreshUIDia();
}

void OnBuyMagicSlot(const ResponseBuyMagicSlot& answer) {
  Retention("BuyMagicSlot");
  PlayerMgr::Inst().Dia(answer.RemainJewel());
  // The answer gives the total number of slots. It must be stored before the window plays its
  // effect and refreshes.
  PlayerMgr::Inst().MagicSlotAmount = answer.SlotAmount();
  if (const auto window = Window<CGUI_MagicWin>()) {
    window->ActivateSlotOpenEffect();
    window->Refresh();
  }
  CNGUIManager::GetInstance().RefreshUIDia();
}

// The change itself is made by the window, which gets just the id of the magic. Unequipping works
// the same way.
void OnEquipMagic(const ResponseEquipMagic& answer) {
  if (const auto window = Window<CGUI_MagicWin>()) window->EquipSelectMagic(answer.MagicID());
}

void OnUnequipMagic(const ResponseUnequipMagic& answer) {
  Retention("UnequipMagic");
  if (const auto window = Window<CGUI_MagicWin>()) window->UnequipMagic(answer.MagicID());
  CNGUIManager::GetInstance().RefreshUIDia();
}

void OnReinforceMagic(const ResponseReinforceMagic& answer) {
  if (MagicCellData* magic = FindMagic(answer.MagicID())) {
    // The label joins the name and the new level with a colon, so a magic named Fire that reaches
    // level 3 is reported as Fire:3.
    Retention("ReinforceMagic", magic->db->MagicName + ":" + ToText(answer.Level()));
    magic->Level = answer.Level();
    PlayerMgr::Inst().Dia(answer.RemainJewel());
    // Rebuilt after the level and the jewels are stored, because the list is drawn from them.
    RebuildList();
  }
  CNGUIManager::GetInstance().RefreshUIDia();
}

}  // namespace

// All five are registered for success, and none of them tests the result itself.
void AddMagicAnswers(AnswerTable& table) {
  table.OnSuccess(OnBuyMagic);
  table.OnSuccess(OnBuyMagicSlot);
  table.OnSuccess(OnEquipMagic);
  table.OnSuccess(OnUnequipMagic);
  table.OnSuccess(OnReinforceMagic);
}
