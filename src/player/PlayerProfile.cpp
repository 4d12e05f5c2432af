/*
 * Setters and small queries for the player's progress and settings. The setters hand a key, the
 * member and the new value to Store, and some also act at once on the sound manager, the alarms or
 * the frame rate. The box stage has its own rule: BoxStage only raises it, and SetBoxStage first
 * lowers it when a rebirth starts the stages over.
 */
#include "app/SoundMgr.h"
#include "engine/platform/Host.h"
#include "player/PlayerMgr.h"
#include "player/Stored.h"

void PlayerMgr::WipeStore() {
  engine::Settings().DeleteAll();
  Stage(1);
}

void PlayerMgr::GameID(int value) {
  Store("GameID", m_gameid, value);
}

void PlayerMgr::Nickname(const std::string& value) {
  Store("Nickname", m_Nickname, value);
}

void PlayerMgr::Stage(int value) {
  Store("Stage", m_Stage, value);
  MonsterFlyStage = 0;
}

void PlayerMgr::MaxRebirthStage(int value) {
  Store("MaxRebirthStage", m_Max_Rebirth_Stage, value);
}

void PlayerMgr::DungeonKey(int value) {
  Store("DungeonKey", m_DungeonKey, value);
}

void PlayerMgr::DungeonKeyAddCount(int value) {
  Store("DungeonKeyAddCount", m_DungeonKeyAddCount, value);
}

void PlayerMgr::BoxStage(int value) {
  if (value <= m_Boxstage) return;
  m_Boxstage = value;
  engine::Plain().Set("BoxStage", value);
}

void PlayerMgr::SetBoxStage(bool rebirth) {
  // -1 lies below 0, so the BoxStage(0) that follows passes its check and is written. From an old
  // value of 80 it would return at once.
  if (rebirth) m_Boxstage = -1;
  BoxStage(rebirth ? 0 : m_Stage);
}

bool PlayerMgr::BoxStageCheck() {
  if (m_Boxstage >= m_Stage) return false;
  if (m_Stage == 1) BoxStage(1);
  return true;
}

bool PlayerMgr::ContainsBit(int stage) const {
  constexpr std::array kMedalStages = {25, 75, 125, 175};
  for (size_t bit = 0; bit < kMedalStages.size(); ++bit) {
    // Stage 75 is bit 1, so a mask of 2 gives true. A stage outside the list gives true whatever
    // the mask holds.
    if (stage == kMedalStages[bit]) return (StageMedalReword >> bit & 1) != 0;
  }
  return true;
}

bool PlayerMgr::ContainsBitForShop(ShopFirstFreeCheck offer) const {
  return (StageMedalReword & static_cast<int>(offer)) != 0;
}

void PlayerMgr::EfxSound(bool on) {
  Store("EfxSound", m_EfxSound, on);
  SoundMgr::Inst().ChangeEfxState();
}

void PlayerMgr::BGMSound(bool on) {
  Store("BGMSound", m_BGMSound, on);
  SoundMgr::Inst().ChangeBGMState();
}

void PlayerMgr::Quality(bool high) {
  Store("Quality", m_Quality, high);
}

void PlayerMgr::Frame(bool high) {
  Store("Frame", m_Frame, high);
  engine::Host::FrameRate(high ? 60 : 30);
}

void PlayerMgr::PushOnOff(bool on) {
  if (!on) CancleAllAlarm();
  Store("Push", m_PushOnOff, on);
}
