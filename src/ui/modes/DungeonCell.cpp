/*
 * Draws one row of the dungeon window and turns its click into a call on that window. Refresh sets
 * the parts common to both kinds of row, then hands over to ShowGroup or ShowDungeon, depending on
 * which of the two the data holds. Days and bans are both read against PlayerMgr's
 * IsDungeonFullOpen, so a change of that flag shows only after the row is drawn again. Between
 * redraws UpdateTime renews the countdown alone.
 */
#include "ui/modes/DungeonCell.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/EventManager.h"
#include "app/LanguageM.h"
#include "core/Util.h"
#include "data/StageRecords.h"
#include "engine/assets/Layouts.h"
#include "engine/widgets/Label.h"
#include "player/PlayerMgr.h"
#include "ui/modes/CGUI_DungeonWin.h"

namespace {

const engine::LayoutComponent<DungeonCell> kInLayouts("DungeonCell");

// Looked up by Element, so the order is free. An element with no entry here counts as having no
// ban to show.
constexpr DungeonBan kBans[] = {
    {ElementalType::Wind, "attribute_wind1", "바람속성 영웅"},
    {ElementalType::Water, "attribute_water1", "물속성 영웅"},
    {ElementalType::Land, "attribute_ground1", "대지속성 영웅"},
    {ElementalType::Fire, "attribute_fire1", "불속성 영웅"},
};

// Monday first, because ShowGroup counts days from 1 along this array; another order would light
// the wrong days.
constexpr const char* kDayLabels[] = {"Mon_Label", "Tue_Label", "Wed_Label", "Thur_Label",
                                      "Fri_Label", "Sat_Label", "Sun_Label"};
constexpr const char* kEventTimeLabel = "Dungeon_Enter_Event_Time_Label ";
constexpr Color DefaultColor{1, 1, 1, 1};
constexpr Color PossibleColor{1, 0.76f, 0.13f, 1};

// `day` counts from 1, Monday. A group without days would stay shut even while all are open, but the packer lets
// none through.
bool IsOpenOn(const DBDungeonList& group, int day) {
  return std::ranges::any_of(group.PossibleDay, [day](DayType possible) {
    return static_cast<int>(possible) == day || PlayerMgr::Inst().IsDungeonFullOpen;
  });
}

}  // namespace

const DungeonBan* DungeonBan::Shown(ElementalType element) {
  const DungeonBan* ban = std::ranges::find(kBans, element, &DungeonBan::Element);
  return ban == std::end(kBans) || PlayerMgr::Inst().IsDungeonFullOpen ? nullptr : ban;
}

void DungeonCell::OnCreate() {
  // The data is read at the click, not captured here, because a reused row may by then show
  // another dungeon.
  OnClick("Dungeon_Enter_Sprite", [this] {
    PlayerMgr::Inst().PlayMidAnimation();
    m_Data->Group ? OnclickListBtn() : OnclickEnterBtn();
  });
  // The name must match the one that FollowAllOpenEvent passes to UpdateCellProgress, or the
  // countdown stands still.
  Offer("UpdateTime", Action(this, &DungeonCell::UpdateTime));
}

void DungeonCell::Refresh() {
  const bool isRewardEvent = EventManager::Inst().CheckActivateEvent(EventManager::DungeonMaterial);
  SetSprite("Dungeon_Enter_Sprite", isRewardEvent ? "btn_red" : "btn_gray");

  const bool isGroup = m_Data->Group != nullptr;
  // Only groups carry weekdays, so the event's icon and countdown stay off the rows of single
  // dungeons.
  const bool showsEvent = isGroup && PlayerMgr::Inst().IsDungeonFullOpen;
  Show("Dungeon_List_Group", isGroup);
  Show("Dungeon_SubList_Group", !isGroup);
  Show("Dungeon_BG_Cover", !m_Data->isOpen);
  Show("Dungeon_Event_Icon", showsEvent);
  Show(kEventTimeLabel, showsEvent);
  isGroup ? ShowGroup(*m_Data->Group) : ShowDungeon(*m_Data->Dungeon);
}

void DungeonCell::ShowGroup(const DBDungeonList& group) {
  SetSprite("Dungeon_Sprite", group.DungeonIcon);
  SetKey("Dungeon_Name", group.DungeonName);
  // A nature ban has no icon of its own, and shows the one that the row has.
  Show("DayLimitIcon", group.BanElemental != ElementalType::None && !PlayerMgr::Inst().IsDungeonFullOpen);
  if (const DungeonBan* ban = DungeonBan::Shown(group.BanElemental)) SetSprite("DayLimitIcon", ban->Icon);

  // A group open on days 2 and 5 lights Tue_Label and Fri_Label. During the all-open event all
  // seven light up.
  for (int day = 1; const char* label : kDayLabels) {
    Find<engine::Label>(label)->Tint = IsOpenOn(group, day++) ? PossibleColor : DefaultColor;
  }
  Show("Dungeon_Cover_Sprite", !IsOpenOn(group, PlayerMgr::Inst().WeekDay()));
  // Fills in the countdown at once, so that a redrawn row does not wait for the next UpdateTime.
  UpdateTime();
}

void DungeonCell::ShowDungeon(const DBDungeon& dungeon) {
  SetSprite("Dungeon_Sprite", dungeon.DungeonIcon);
  SetKey("Dungeon_Name", dungeon.DungeonName);
  SetSprite("Reword_Sprite", PlayerMgr::ConvertElementEnumToElementSpriteName(dungeon.RewordElemental));
  SetText("Reword_Label", Util::ParseString(dungeon.RewordItems));
  Show("Dungeon_Cover_Sprite", !m_Data->isOpen);
  SetText("Dungeon_BG_Cover_Label", LanguageM::Format("던전입장조건", dungeon.BossLevel));
}

void DungeonCell::UpdateTime() {
  SetText(kEventTimeLabel, EventManager::Inst().DungeonFullOpenTime);
}

// Opens the group's own list on the page that GetOpenDungeonPage picks. The page count is stored
// in PlayerMgr before the window switches lists.
void DungeonCell::OnclickListBtn() {
  const DBDungeonList& group = *m_Data->Group;
  PlayerMgr::Inst().DungeonMaxPage = group.TotalPage;
  const int page = CGUI_DungeonWin::GetOpenDungeonPage(group.Index);
  if (const auto window = Window<CGUI_DungeonWin>()) window->ScrollSetting(DungeonScrollType::Enter, group.Index, page);
}

void DungeonCell::OnclickEnterBtn() {
  if (const auto window = Window<CGUI_DungeonWin>()) window->OpenEnterPopup(m_Data->Dungeon->Index);
}
