/*
 * Drives the frame manager from the engine's callbacks and handles what surrounds play: going to
 * the background, coming back, and the reward of a watched video. Server requests, alarms and
 * rewards are confined to the game scene, while analytics sessions start and end in any scene.
 */
#include "app/Main.h"

#include "app/CFrameManager.h"
#include "base/Format.h"
#include "data/DBMgr.h"
#include "data/ShopRecords.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Settings.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"

namespace {

const engine::LayoutComponent<Main> kInLayouts("Main");

constexpr int kGoldVideoPauseSeconds = 600;
constexpr int kSpeedVideoPauseSeconds = 1200;
constexpr int kVideoChest = 2;

void GoToBackground() {
  PlayerMgr& player = PlayerMgr::Inst();
  // The game may never come back from the background.
  NetworkManager::Inst().ReportStageAndGold();
  NetworkManager::Inst().RequestPaues();
  player.SetMiniGameAlarm();
  // The game's own clock is stored, as ticks in text form, not the clock of the device.
  engine::Secure().Set("LogoutTime", ToText(player.GameTime.Ticks()));
  player.SaveGameSpeedMinutes();
}

void ComeBack() {
  NetworkManager::Inst().RequestServerTime(1);
  PlayerMgr::Inst().CancleAllAlarm();
}

void GrantShopVideo(PlayerMgr& player, int index) {
  const DBShop* row = DBMgr::Inst().Get<DBShop>(index);
  // An unknown row or one that is not an advertisement grants nothing, but AdmobReward clears the
  // click all the same.
  if (!row || row->GoodsType != GoodsType::ADV) return;
  player.CheckPacage(index);
  if (row->ShopItemType == ShopItemType::Gold) {
    player.AdVideoGoldTime(player.GameTime.AddSeconds(kGoldVideoPauseSeconds));
    engine::Analytics::Retention("ADMOB_Gold");
  } else {
    // Whatever is not gold counts as game speed. At a game time of 12:00 this sets 12:20, and the
    // gold branch would set 12:10.
    player.AdVideoSpeedTime(player.GameTime.AddSeconds(kSpeedVideoPauseSeconds));
    engine::Analytics::Retention("ADMOB_GameSpeed");
  }
}

}  // namespace

void Main::OnStart() {
  Owner().Persistent = true;
  CFrameManager::GetInstance().Initialize();
}

void Main::OnLateStep() {
  CFrameManager::GetInstance().Update();
}

void Main::OnPause(bool paused) {
  const bool playing = NetworkManager::InGameScene();
  if (paused) {
    if (playing) GoToBackground();
    engine::Analytics::EndSession();
  } else {
    engine::Analytics::StartSession();
    if (playing) ComeBack();
  }
}

void Main::AdmobReward() {
  if (!NetworkManager::InGameScene()) return;
  PlayerMgr& player = PlayerMgr::Inst();
  // An index of 0 means that no shop item was clicked, so the video belongs to the chest. The
  // reset below keeps an old click from claiming the next video.
  if (player.ShopClickIndex != 0) {
    GrantShopVideo(player, player.ShopClickIndex);
  } else {
    NetworkManager::Inst().RequestOpenChestBox(kVideoChest);
    engine::Analytics::Retention("ADMOB_FieldBox");
  }
  player.ShopClickIndex = 0;
}
