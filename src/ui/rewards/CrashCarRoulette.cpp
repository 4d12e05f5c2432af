/*
 * Fills three rows of prizes from the database, lights the row of the tier that was reached and
 * spins it to the prize that was won. InitIconGroup has to run first, because the spin looks for
 * its target among the entries stored there. SettingRewardWnd then picks the row and
 * SettingRewardIndex starts the reel on it. From there Update moves the reel each frame until it
 * rests, the marker blinks, and the last blink opens the popup with the prize.
 */
#include "ui/rewards/CrashCarRoulette.h"

#include <algorithm>

#include "app/SoundMgr.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/ShopRecords.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "protocol/Enums_generated.h"
#include "ui/rewards/CGUI_BonusGameWin.h"

using engine::Object;
using NetCommon::MatterType;

namespace {

constexpr std::array kRowNames = {"Top", "Mid", "Bot"};
constexpr int kRecordsInRow = 10;

constexpr float kSpeed = 3;
constexpr Reel::Rules kSpin{
    .direction = 1, .spacing = 141, .endX = 705, .slowDown = 0.7f, .firstSlowLap = 4, .lastLap = 7};

constexpr int kBlinks = 8;
constexpr float kBlinkSeconds = 0.3f;

// The name of one of a row's objects, in which "{0}" stands for the row.
std::string InRow(std::string_view pattern, int row) {
  return "CrashCar_Reward_" + Format(pattern, kRowNames.at(row));
}

// The record holds its kind as text, so it is compared with the name of each enum value. A name
// that matches none gives None.
MatterType KindOf(const DBMinigameReward& prize) {
  for (const MatterType type : NetCommon::EnumValuesMatterType()) {
    if (prize.RewardType == NetCommon::EnumNameMatterType(type)) return type;
  }
  return MatterType::None;
}

}  // namespace

// Entries are appended in the order of the cells, so an entry's index is also its cell's index,
// which the spin relies on. The rows must be empty when this starts, since their size also yields
// the record's number.
void CrashCarRoulette::InitIconGroup() {
  for (int row = 0; row < Count(m_Rows); ++row) {
    for (const Object* cell : Find(InRow("{0}_Group", row))->Children()) {
      // Each row owns ten numbers, counted from 1: the third cell of row 1 reads record 1 * 10 + 2
      // + 1 = 13.
      const auto* prize = DBMgr::Inst().Get<DBMinigameReward>(row * kRecordsInRow + Count(m_Rows[row]) + 1);
      // A cell without a record still gets an empty entry, or the later indexes would shift.
      const RewardIcon entry = prize ? RewardIcon{KindOf(*prize), prize->RewardValue} : RewardIcon{};
      m_Rows[row].push_back(entry);

      const bool isHero = entry.matterType == MatterType::Hero;
      if (!isHero && entry.matterType != MatterType::Jewel) continue;
      cell->Find(InRow("{0}_Icon", row))->Active(!isHero);
      cell->Find(InRow("{0}_HeroIcon", row))->Active(isHero);
      const Ref<engine::Label> label = cell->Find<engine::Label>(InRow("{0}_Value", row));
      isHero ? label->Key("영웅") : label->Text(ToText(entry.value));
    }
  }
}

void CrashCarRoulette::SettingRewardWnd(int tier) {
  // Tiers count from 1 and rows from 0. A tier outside 1 to 3 ends in an exception from
  // kRowNames.at.
  m_Row = tier - 1;
  SetKey("CrashCar_Reward_Guide", Format("자동차부수기{0}등급", tier));
  for (int row = 0; row < Count(m_Rows); ++row) {
    Show(InRow("Cover_{0}", row), row != m_Row);
    SetSprite(InRow("BG_{0}", row), row == m_Row ? "reward_board_on" : "reward_board_off");
    Find<engine::Panel>(InRow("{0}_Group", row))->Alpha = row == m_Row ? 1 : 0.35f;
  }
  const Ref<Object> marker = Find("CrashCar_Reward_Select");
  Vec3 position = marker->LocalPosition();
  // Only the height changes; the marker's x stays, because the spin takes it as the place to stop.
  position.y = Find(InRow("{0}_Group", m_Row))->LocalPosition().y;
  marker->LocalPosition(position);
}

void CrashCarRoulette::SettingRewardIndex(MatterType rewardtype, int64_t rewardValue) {
  m_WonHero = rewardtype == MatterType::Hero;
  const std::vector<RewardIcon>& entries = m_Rows[m_Row];
  const auto won = std::ranges::find_if(entries, [&](const RewardIcon& entry) {
    // A hero matches whatever its value, so the first hero cell of the row is taken. Jewels have
    // to match in amount too.
    return entry.matterType == rewardtype && (m_WonHero || entry.value == rewardValue);
  });
  Reel::Rules spin = kSpin;
  spin.stopX = Find("CrashCar_Reward_Select")->LocalPosition().x;
  // A prize that the row does not hold lets the reel stop at the first cell.
  const int target = won == entries.end() ? 0 : static_cast<int>(won - entries.begin());
  m_Reel.Start(Find(InRow("{0}_Group", m_Row)), spin, target, kSpeed);
}

bool CrashCarRoulette::Update() {
  if (!m_Reel.IsMoving()) return false;
  if (m_Reel.Step(engine::Time::RealDelta()) > 0) SoundMgr::Inst().PlayOneShot(SoundType::minigame_select);
  // Asked again after the step, so that the frame that stops the reel passes on, and does so once:
  // the next call leaves at the first check.
  if (m_Reel.IsMoving()) return false;
  GlittingCrashCarRewardSign();
  return true;
}

void CrashCarRoulette::GlittingCrashCarRewardSign() {
  const Ref<Object> marker = Find("CrashCar_Reward_Select");
  marker->Active(false);
  // All eight steps are scheduled at once, at 0, 0.3 and so on up to 2.1 seconds. Even steps hide
  // the marker and odd ones show it, so step 7 leaves it visible as the prize is revealed.
  for (int step = 0; step < kBlinks; ++step) {
    engine::Tween::Delay(marker, static_cast<float>(step) * kBlinkSeconds, [this, marker, step] {
      marker->Active(step % 2 == 1);
      if (step % 2 == 0) SoundMgr::Inst().PlayOneShot(SoundType::minigame_select);
      if (step == kBlinks - 1) Reveal();
    }).RealTime();
  }
}

void CrashCarRoulette::Reveal() {
  PlayerMgr& player = PlayerMgr::Inst();
  SoundMgr::Inst().PlayOneShot(SoundType::btn_Buy);
  if (m_WonHero) {
    // The value comes from the player's data and not from the cell; for a hero it is the hero's
    // index, otherwise an amount.
    player.OpenGetHeroPopUp(static_cast<int>(player.MiniGameRewardValue), true);
  } else {
    m_Window.OpenPopUp(ToText(player.MiniGameRewardValue));
  }
}
