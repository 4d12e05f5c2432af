#pragma once

#include "app/INGUIWin.h"
#include "engine/animation/Tween.h"

namespace engine {
class Skeleton;
}

namespace NetCommon {
enum class MatterType : uint8_t;
}

namespace Rules {
enum class GachaKind;
}

// The hero and artifact draws. The window checks and asks; the answer starts the animation and brings the prize.
class CGUI_GachaWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Gacha_Win";

  // The draws (CGUI_GachaWin.cpp)

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;
  void SettingItemBtnCover(bool isActive_);
  // Whether the catalogue holds more artifacts than the player does.
  static bool HasItemsToWin();

  // The machines and the gauge (GachaShow.cpp)

  void PlayGachaAni();
  // Ends the draw under way.
  void ResetSpineAni();
  void UpdateBraveGachaBonusGuage();

 private:
  void SetLocalizing() override;
  void SettingGachaOnlyHero();
  void OnClickDraw(Rules::GachaKind kind, NetCommon::MatterType currency);
  void OnClickBonusGuageIcon();
  void BeginDraw(Rules::GachaKind kind);

  // Empty for a number that is no kind of draw.
  Ref<engine::Skeleton> MachineOf(int kind) const;
  void ResetAllSpineAni();
  void BravePointMaxEffect();

  // From the request until the prize has been seen. Meanwhile no button draws.
  bool isProgressGacha = false;
  bool m_AwaitsAnswer = false;
  engine::Tween m_Growth;
  engine::Tween m_Pulse;
};
