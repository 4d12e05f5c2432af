/*
 * Draws the attendance board from the number of days reached and counts down to the next day.
 * Opening the window fills the cells of the grid once, with prizes from the attendance table and a
 * look that depends on whether a day is past, current or still to come. After that, Update
 * rewrites just the time label, so a day that changes while the board is open shows at the next
 * opening.
 */
#include "ui/rewards/CGUI_AttendWin.h"

#include <algorithm>

#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "protocol/Enums_generated.h"
#include "ui/common/Countdown.h"

using engine::Label;
using engine::Object;
using engine::Sprite;
using NetCommon::MatterType;

namespace {

constexpr int Attend_Column_Cnt = 4;

constexpr Color kWhite = Color::Hex(0xffffff);
constexpr Color kBlack = Color::Hex(0x1b1530);
constexpr Color kBlue = Color::Hex(0x4b8df0);

struct Prize {
  MatterType type;
  const char* icon;
  const char* nameKey;
};

// A prize type that is missing here leaves its cell without icon and text from ShowPrize, so a new
// type in the table needs a row here too.
constexpr Prize kPrizes[] = {
    {MatterType::Jewel, "icon_product_6", "보석"},
    {MatterType::Courage, "icon_product_7", "용기코인"},
    {MatterType::Hero_5GRandom, "icon_product_1", "5성영웅티켓"},
    {MatterType::Hero_4GRandom, "icon_product_1", "4성영웅티켓"},
};

void ShowPrize(const Object& cell, int day) {
  // Days are the keys of the table. A day without a record keeps what the layout put into its
  // cell.
  const auto* record = DBMgr::Inst().Get<DBAttendEx>(day);
  if (!record) return;
  const Prize* prize = std::ranges::find(kPrizes, record->Type, &Prize::type);
  if (prize == std::end(kPrizes)) return;
  cell.Find<Sprite>("Icon")->SpriteName(prize->icon);
  cell.Find<Label>("Reward")->Text(Format("{0}\n{1}", LanguageM::GetTextValue(prize->nameKey), record->Reward));
}

// With 3 days reached, days 1 and 2 are stamped, day 3 is stamped and highlighted, and day 4
// onwards lies under the cover.
void ShowDay(const Object& cell, int day, int reached) {
  const bool isToday = day == reached;
  const Ref<Label> caption = cell.Find<Label>("Day");
  caption->Text(LanguageM::Format("출석일", day));
  caption->Tint = isToday ? kBlack : kWhite;
  cell.Find<Sprite>("Day_BG")->Tint = isToday ? kWhite : kBlue;
  cell.Find<Sprite>("BG")->SpriteName(isToday ? "attendance_frame_now_1" : "attendance_frame_next");
  cell.Find("Cover")->Active(day > reached);

  const Ref<Object> stamp = cell.Find("Complete_Texture");
  stamp->Active(day <= reached);
  if (!isToday) return;
  // Today's stamp starts at three times its size and shrinks to normal in 0.2 seconds, as if
  // pressed onto the board. Earlier days return before this.
  stamp->LocalScale(3);
  engine::Tween::Scale(stamp, Vec3::All(1), 0.2f);
}

}  // namespace

void CGUI_AttendWin::Init() {
  INGUIWin::Init();
  OnClick("Attend_Check_Btn", &CGUI_AttendWin::OnClickCheckBtn, SoundType::btn_Buy);
}

void CGUI_AttendWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_AttendWin::Close});
  SettingAttendWnd();
  // Fills in the time label right away instead of leaving the layout's text until the next update.
  Update();
}

void CGUI_AttendWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_AttendWin::Close});
  INGUIWin::Close();
}

void CGUI_AttendWin::Update() {
  const DateTime now = PlayerMgr::Inst().GameTime;
  // The time to the next midnight of the game clock: 22:30 leaves 1:30. At midnight itself the
  // difference is a full day, which the remainder turns into zero.
  const TimeSpan left((now.Date().AddDays(1) - now).Ticks() % TimeSpan::kTicksPerDay);
  SetText("Attend_Time_Label", LanguageM::Format("출석부다음보상시간", CountdownText(left)));
}

void CGUI_AttendWin::SettingAttendWnd() {
  const int reached = PlayerMgr::Inst().AttendExDayCnt;
  const Ref<Object> grid = Find("Grid");
  // The grid's cells decide how many days are shown. Days count from 1 and children from 0.
  for (int day = 1; day <= grid->ChildCount(); ++day) {
    ShowPrize(*grid->Child(day - 1), day);
    ShowDay(*grid->Child(day - 1), day, reached);
  }

  // The fifth cell is the first of the second row, so the difference in height is one row. The
  // grid must therefore hold at least five cells.
  const float rowHeight = grid->Child(0)->LocalPosition().y - grid->Child(Attend_Column_Cnt)->LocalPosition().y;
  const bool scrolled = reached / Attend_Column_Cnt >= 2 && reached % Attend_Column_Cnt >= 1;
  Find<engine::ScrollView>("Scroll")->ScrollTo(scrolled ? 2 * rowHeight : 0);
}

void CGUI_AttendWin::OnClickCheckBtn() {
  SoundMgr::Inst().PlayOneShot(SoundType::btn_Click);
  Close();
}
