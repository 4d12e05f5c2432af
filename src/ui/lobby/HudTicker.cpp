// The HUD's news strip. It runs on real time, whatever the game speed.
#include "app/CNGUIManager.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

using enum DisplayMsgType;

// The label is placed by its right end.
constexpr float kRightEdge = 360;
// The right end of the label is then at the left edge, so the whole text is out of sight.
constexpr float Display_EndPos = -360;
// A line pauses with its left end here, 28.8 units inside the left edge.
constexpr float kRestingLeftEnd = -331.2f;
constexpr float DisplayMoveSpeed = 75;
constexpr float kRestSeconds = 3;
constexpr float GlittingTick = 0.3f;

constexpr Color kTipColour = Color::Hex(0xffffff);
constexpr Color kNewsColour = Color::Hex(0xffeb04);

void PlaceAt(engine::Label& label, float x) {
  Vec3 position = label.Owner().LocalPosition();
  position.x = x;
  label.Owner().LocalPosition(position);
}

}  // namespace

void CGUI_MainUIWin::InitDisplay() {
  Display_Label = Find<engine::Label>("Display_Label");
  OnClick("Display_BG_Sprite", &CGUI_MainUIWin::OnClickDisplay);
  // Fills the queue to its limit, from where Take keeps it topped up.
  for (size_t i = 0; i < DisplayMsg::Display_Msg_Queue_Limit; ++i) Display_Msg.AddRandomTip();
}

void CGUI_MainUIWin::InputText(const std::string& text, DisplayMsgType type) {
  Display_Msg.Add({text, type});
}

void CGUI_MainUIWin::SettingDisplayLabel() {
  const auto line = Display_Msg.Take();
  if (!line) return;
  Display_Now_Type = line->type;
  if (line->type == DisplayMsg_Normal) {
    // A tip carries a key to look up, while news carries its finished text.
    Display_Label->Key(line->text);
    Display_Label->Tint = kTipColour;
  } else {
    Display_Label->Text(line->text);
    Display_Label->Tint = kNewsColour;
  }

  const float width = Display_Label->TextSize().x;
  DisplayStopPos = width + kRestingLeftEnd;
  PlaceAt(*Display_Label, width + kRightEdge);
  isMoveDisplay = true;
  DisplayStopCheck = false;
}

void CGUI_MainUIWin::DisplayUpdate() {
  const float seconds = engine::Time::RealDelta();
  if (Display_Now_Type != DisplayMsg_Normal) BlinkDisplay(seconds);
  if (isMoveDisplay) MoveDisplay(seconds);
  if (DisplayStopTime > 0) {
    // Clamped to exactly 0, so that the test below holds once, on the step that ends the pause.
    DisplayStopTime = std::max(DisplayStopTime - seconds, 0.f);
    if (DisplayStopTime == 0) isMoveDisplay = true;
  }
}

void CGUI_MainUIWin::BlinkDisplay(float seconds) {
  GlittingTime += seconds;
  // News switches between full and half alpha; tips do not blink.
  if (GlittingTime < GlittingTick) return;
  GlittingTime = 0;
  Display_Label->Alpha(Display_Label->Alpha() == 1 ? 0.5f : 1);
}

void CGUI_MainUIWin::MoveDisplay(float seconds) {
  const float x = Display_Label->Owner().LocalPosition().x - DisplayMoveSpeed * seconds;
  PlaceAt(*Display_Label, x);
  // The check allows one pause for each line. Without it the label, still left of the stopping
  // point, would stop again right after its pause.
  if (!DisplayStopCheck && x <= DisplayStopPos) {
    DisplayStopCheck = true;
    isMoveDisplay = false;
    DisplayStopTime = kRestSeconds;
  }
  if (x <= Display_EndPos) {
    // Cleared before the next line is fetched: if the queue is empty, SettingDisplayLabel returns
    // early and the strip stays still.
    isMoveDisplay = false;
    SettingDisplayLabel();
  }
}

void CGUI_MainUIWin::OnClickDisplay() {
  const PlayerMgr& player = PlayerMgr::Inst();
  // Only the minigame announcement reacts to a press, and not during a dungeon or a challenge.
  if (Display_Now_Type != DisplayMsg_CrashCar || player.IsDungeonCheck || player.IsChallangeCheck) return;
  // Presses are ignored while the screen is faded, even partly.
  if (StageMgr::Inst().FadeSprite->Alpha() != 0) return;
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->OnClickBonusGame();
}
