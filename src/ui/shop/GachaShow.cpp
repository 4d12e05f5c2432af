// What moves in the gacha window: the three machines, which play in real time, and the courage gauge.
#include "app/SoundMgr.h"
#include "base/Format.h"
#include "core/Constant.h"
#include "data/ShopRules.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "ui/shop/CGUI_GachaWin.h"

using engine::Skeleton;
using engine::Tween;

namespace {

// Serves both the growth of the gauge and one sweep of its pulse.
constexpr float kGaugeStepSeconds = 0.3f;
// By kind of draw.
constexpr const char* kMachineNames[Rules::kGachaKinds] = {"Item_Top_Spine", "Char_Top_Spine",
                                                           "Char_Premium_Top_Spine"};

}  // namespace

// The kind indexes kMachineNames, so it must not be negative. From kGachaKinds upwards the result
// is null, which PlayGachaAni and ResetSpineAni take as having no machine to move.
Ref<Skeleton> CGUI_GachaWin::MachineOf(int kind) const {
  return kind < Rules::kGachaKinds ? Find<Skeleton>(kMachineNames[kind]) : nullptr;
}

void CGUI_GachaWin::PlayGachaAni() {
  m_AwaitsAnswer = false;
  SoundMgr::Inst().PlayOneShot(SoundType::gacha_start);
  const Ref<Skeleton> machine = MachineOf(PlayerMgr::Inst().PvpBraveGachaBuyCheck);
  if (!machine) return;
  machine->Restart("start", false);
  // The handler keeps the machine it started with, so "end" plays on the same one even if
  // PvpBraveGachaBuyCheck has changed by then.
  machine->OnComplete([machine](const std::string&) {
    SoundMgr::Inst().PlayOneShot(SoundType::missile_ready);
    machine->Restart("end", false);
  });
}

void CGUI_GachaWin::ResetSpineAni() {
  if (!MemInit) return;
  if (const auto machine = MachineOf(PlayerMgr::Inst().PvpBraveGachaBuyCheck)) machine->Restart("idle", true);
  // The flags are cleared even when the kind has no machine.
  isProgressGacha = false;
  m_AwaitsAnswer = false;
}

void CGUI_GachaWin::ResetAllSpineAni() {
  for (int kind = 0; kind < Rules::kGachaKinds; ++kind) MachineOf(kind)->Restart("idle", true);
}

void CGUI_GachaWin::UpdateBraveGachaBonusGuage() {
  const int points = PlayerMgr::Inst().BravePoint;
  const Ref<engine::Object> fill = Find("Gacha_ProgressBar/Front");
  // Stops a growth still under way, which would otherwise go on scaling the same object.
  m_Growth.Cancel();
  if (points < 1) {
    fill->LocalScale(Vec3{0, 1, 1});
  } else {
    // Without the cast, integer division would give 0 for every value below the maximum.
    const float share = static_cast<float>(points) / Constant::MaxBraveGachaPoint;
    m_Growth = Tween::Scale(fill, {share, 1, 1}, kGaugeStepSeconds).RealTime();
  }
  SetText("Gacha_ProgressBar/Value", Format("{0}/{1}", points, Rules::GaugeSize()));
  BravePointMaxEffect();
}

void CGUI_GachaWin::BravePointMaxEffect() {
  const auto fill = Find<engine::Sprite>("Gacha_ProgressBar/Front");
  const auto gift = Find<engine::Sprite>("GiftIcon");
  // Fill and gift pulse in opposition: at alpha 1 the gift's green is 0.5, and at alpha 0.5 it is
  // 1.
  const auto dim = [fill, gift](float alpha) {
    fill->Alpha(alpha);
    gift->Tint.g = 1.5f - alpha;
  };
  const bool isFull = PlayerMgr::Inst().BravePoint >= Rules::GaugeSize();
  Show("Max_Guide_Cursor", isFull);
  // Cancelled in both cases: a running pulse would overwrite the values restored below, or compete
  // with a second one.
  m_Pulse.Cancel();
  if (isFull) {
    m_Pulse = Tween::Value(MemWin, 1, 0.5f, kGaugeStepSeconds, dim).PingPong().RealTime();
  } else {
    fill->Alpha(1);
    gift->Tint = {};
  }
}
