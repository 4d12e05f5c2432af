/*
 * Holds the price display, the payment checks and the move requests that several equipment windows
 * share. ShowGoods lays out one to three goods in one of two prepared groups, and HasStones and
 * RemainGoodsCheckForTrans compare a cost with what the player owns. Transcend joins the rule, the
 * check and the request. Functions that return a bool report whether the step may go on, not that
 * the server has agreed.
 */
#include "ui/items/ItemTrade.h"

#include <algorithm>

#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"

using engine::Tween;

namespace {

// An empty sprite name stands for a place that is left blank.
struct Good {
  std::string sprite;
  int64_t amount = 0;
};

// Places are numbered from 1, as in Goods_Two_1. Only as many places as there are goods are
// touched, so `goods` must fill the group or old contents remain.
void ShowGoodsGroup(engine::Object& group, std::string_view size, const std::vector<Good>& goods) {
  for (int i = 0; i < Count(goods); ++i) {
    group.Find(Format("Goods_{0}_{1}", size, i + 1))->Active(!goods[i].sprite.empty());
    group.Find<engine::Sprite>(Format("Goods_{0}_Sprite_{1}", size, i + 1))->SpriteName(goods[i].sprite);
    group.Find<engine::Label>(Format("Goods_{0}_Label_{1}", size, i + 1))->Text(Util::ParseString(goods[i].amount));
  }
}

// Tells the player what is short.
bool RemainGoodsCheckForTrans(const DBItem& item, Rules::ItemGoods cost) {
  PlayerMgr& player = PlayerMgr::Inst();
  const bool hasCourage = player.Brave >= cost.Courage;
  if (hasCourage && HasStones(item, cost.Stones)) return true;
  const Action close{&player, &PlayerMgr::ClosePopup};
  // When both are short, the message names courage only.
  player.SetPopupAndOpen("Trans", LanguageM::GetTextValue(hasCourage ? "재료부족" : "용기코인부족"), close, close,
                         /*isone=*/true, /*isrefresh=*/false, /*isshortage=*/true);
  return false;
}

}  // namespace

std::string StoneSprite(const DBItem& item, int position) {
  if (!HasIndex(item.ItemSellType, position) || item.ItemSellType[position] == ElementalType::None) return "";
  return PlayerMgr::ConvertElementEnumToElementSpriteName(item.ItemSellType[position]);
}

// The price is due in each element: at 300 with two elements the player needs 300 of both. Entries
// of None cost nothing.
bool HasStones(const DBItem& item, int64_t price) {
  return std::ranges::all_of(item.ItemSellType, [price](ElementalType element) {
    return element == ElementalType::None || PlayerMgr::Inst().Elemental(element) >= price;
  });
}

void ShowGoods(Ref<engine::Object> popup, const DBItem& item, Rules::ItemGoods goods) {
  std::vector<Good> shown;
  // Courage comes first, then the stones. Courage with two elements fills three places; courage
  // with one element, or two elements alone, makes a pair.
  if (goods.Courage > 0) shown.push_back({"icon_brave", goods.Courage});
  shown.push_back({StoneSprite(item, 0), goods.Stones});
  if (const std::string second = StoneSprite(item, 1); !second.empty()) shown.push_back({second, goods.Stones});
  // A lone good takes the middle one of three places.
  if (shown.size() == 1) shown = {{}, shown.front(), {}};

  const Ref<engine::Object> two = popup->Find("TwoGoods_Format");
  const Ref<engine::Object> three = popup->Find("ThreeGoods_Format");
  const bool isPair = shown.size() == 2;
  two->Active(isPair);
  three->Active(!isPair);
  ShowGoodsGroup(isPair ? *two : *three, isPair ? "Two" : "Three", shown);
}

void Transcend(const ItemCellData& item, TransWindow asker) {
  const auto cost = Rules::TranscendCost(DBMgr::Inst(), *item.DB, item.ItemLevel);
  if (!cost || !RemainGoodsCheckForTrans(*item.DB, *cost)) return;
  // Noted before the request goes out, so that it is in place whenever the answer is handled.
  PlayerMgr::Inst().TransWndCheck = static_cast<uint8_t>(asker);
  NetworkManager::Inst().RequestTransItem(item.UID);
}

void PlayTranscendFlash(Ref<engine::Sprite> flash, Action atPeak) {
  flash->Tint.a = 0;
  flash->Owner().Active(true);
  Tween::Alpha(flash, 1, 1).RealTime().Then([flash, atPeak] {
    flash->Owner().Active(false);
    atPeak();
    // Runs on the hidden sprite. Until the alpha is back at 0, SettingTransPopUpAndOpen in the
    // equipment window refuses to open.
    Tween::Alpha(flash, 0, 1);
  });
}

// True means only that the request was sent. A full inventory, such as 5 of 5, is refused.
bool EquipItem(const ItemCellData& item) {
  PlayerMgr& player = PlayerMgr::Inst();
  if (Count(player.List_ItemInventory()) >= player.Max_Inventory_Slot) {
    player.ShowNotice("안내", LanguageM::GetTextValue("빈슬롯없음"));
    return false;
  }
  NetworkManager::Inst().RequestChangeItemSlot(item.UID, 1);
  return true;
}

bool CheckStorageRoom(int loadout) {
  PlayerMgr& player = PlayerMgr::Inst();
  // What a loadout has not equipped counts as stored: 30 artifacts with 5 equipped leave 25, which
  // is too many for 25 places but fits 26. `loadout` counts from 0, and the text key from 1.
  if (Count(player.ItemStorageTotal) - Count(player.ItemSquadarr.at(loadout)) < player.Max_Storage_Slot) return true;
  player.ShowNotice("알 림", LanguageM::GetTextValue(Format("{0}번창고부족", loadout + 1)));
  return false;
}
