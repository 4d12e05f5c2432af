/*
 * Shows one magic's name, present effect and picture, with a row of text for each of its levels
 * below. SettingWndData builds the rows from the record it is given and hands them to the scroll
 * view, whose cells print them. The window keeps no reference to the record, so later changes to
 * it appear after another call.
 */
#include "ui/items/CGUI_MagicInfoWin.h"

#include "app/GUITestScrollView.h"
#include "base/Format.h"
#include "data/ItemRecords.h"
#include "data/MagicRules.h"
#include "engine/assets/Layouts.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"

namespace {

struct MagicInfoCellData : IReuseCellData {
  int Magic_Level = 0;
  std::string Magic_Info;
};

class MagicInfoCell : public ListRow<MagicInfoCellData> {
 public:
  void Refresh() override {
    SetText("ActiveLevel_Label", "Lv." + ToText(m_Data->Magic_Level));
    SetText("Skill_Info", m_Data->Magic_Info);
  }
};

const engine::LayoutComponent<MagicInfoCell> kInLayouts("MagicInfoCell");

}  // namespace

void CGUI_MagicInfoWin::Init() {
  INGUIWin::Init();
  OnClick("MagicInfo_Quit_Btn", &CGUI_MagicInfoWin::Close);
}

void CGUI_MagicInfoWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_MagicInfoWin::Close});
}

void CGUI_MagicInfoWin::Close() {
  PlayerMgr::Inst().ClosePopup();
  // Has to name the same action as Open, or the entry added there would stay registered.
  PlayerMgr::Inst().RemoveBack({this, &CGUI_MagicInfoWin::Close});
  INGUIWin::Close();
}

void CGUI_MagicInfoWin::SettingWndData(const MagicCellData& data_) {
  SetKey("MagicInfo_Name", data_.db->MagicName);
  SetText("MaigicInfo_Option", data_.GetMagicInfo());
  SetSprite("MagicInfo_Magic_Sprite", data_.db->MagicSpriteName);

  GUITestScrollView::Cells rows;
  // Levels count from 1 and include the highest: a maximum of 5 would give Lv.1 to Lv.5.
  for (int level = 1; level <= kMaxMagicLevel; ++level) {
    const auto row = std::make_shared<MagicInfoCellData>();
    row->Magic_Level = level;
    row->Magic_Info = data_.GetMagicInfoByLevel(level);
    rows.push_back(row);
  }
  Find<GUITestScrollView>("Scroll")->Fill(rows);
}
