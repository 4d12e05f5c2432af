/*
 * Lists the player's achievement chains and lets the reward of a reached step be claimed.
 * ScrollSetting copies the chains along with their current scores into row data, and the scroll
 * view hands that data to the cells, which draw themselves in Refresh. A press on a reward goes
 * straight from the cell to the server. Closing the window brings the marks for new rewards up to
 * date.
 */
#include "ui/rewards/CGUI_AchieveWin.h"

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "core/Util.h"
#include "engine/assets/Layouts.h"
#include "net/NetworkManager.h"
#include "player/AchieveCellData.h"
#include "player/PlayerMgr.h"
#include "ui/common/JewelBurst.h"
#include "ui/lobby/CGUI_MenuWin.h"

namespace {

class AchieveCell : public ListRow<AchieveCellData> {
 public:
  void Refresh() override {
    const DBAchieve& step = *m_Data->db;
    // A finished chain has no next goal, so "MAX" replaces the progress, and the reward gives way
    // to its own label.
    const bool finished = m_Data->IsLastAchieve;
    const std::string progress = Format("[F4BD33FF]{0}[FFFFFFFF]/{1}", Util::ParseString(m_Data->AchieveScore),
                                        Util::ParseString(step.AchieveCondition));
    SetKey("Achieve_Name", step.AchieveName);
    SetSprite("Achieve_Sprite/Achieve_Sprite", step.IconName);
    SetText("Achieve_Info", LanguageM::Format(step.AchieveInfo, finished ? "MAX" : progress));
    SetText("Achieve_Reward_Label", finished ? "" : ToText(step.DefaultReward));
    Show("Achieve_Reward_Sprite", !finished);
    Show("Achieve_Max_Label", finished);
    // The cover lies over the reward until the step's condition is met, and again once the chain
    // is finished.
    Show("Achieve_Reward_Cover", finished || !CheckCurrentCondition());
  }

 private:
  void OnCreate() override { OnClick("Achieve_Reward_Btn", &AchieveCell::OnClickAchieveRewardBtn); }

  bool CheckCurrentCondition() const {
    // Reads the player's score afresh, whereas the progress text shows the one copied when the
    // list was filled.
    return PlayerMgr::Inst().AchieveScore(m_Data->AchieveType) >= m_Data->db->AchieveCondition;
  }

  void OnClickAchieveRewardBtn() {
    PlayJewelBurst(Find("Achieve_Reward_Btn")->Position());
    NetworkManager::Inst().RequestAchieveReward(m_Data->db->Index);
    Refresh();
  }
};

const engine::LayoutComponent<AchieveCell> kInLayouts("AchieveCell");

}  // namespace

void CGUI_AchieveWin::Init() {
  INGUIWin::Init();
  OnClick("Achieve_Block", &CGUI_AchieveWin::Close);
  OnClick("Achieve_Quit_Btn", &CGUI_AchieveWin::Close);
}

void CGUI_AchieveWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_AchieveWin::Close});
  ScrollSetting();
}

void CGUI_AchieveWin::Close() {
  PlayerMgr& player = PlayerMgr::Inst();
  // The player's state is checked before the menu redraws its mark from it.
  player.CheckAchieveNewIcon();
  if (const auto menu = Window<CGUI_MenuWin>()) menu->CheckNewIconActivity();
  player.RemoveBack({this, &CGUI_AchieveWin::Close});
  INGUIWin::Close();
}

void CGUI_AchieveWin::ScrollSetting() {
  // Callers may ask for a refill before the window has a layout; there is no scroll view to fill
  // then.
  if (!MemInit) return;
  const PlayerMgr& player = PlayerMgr::Inst();
  std::vector<std::shared_ptr<AchieveCellData>> rows;
  for (const auto& chain : player.ArrAchieve) {
    if (!chain || !chain->db) continue;
    // The row is a copy, so writing the score into it leaves the player's own record untouched.
    rows.push_back(std::make_shared<AchieveCellData>(*chain));
    rows.back()->AchieveScore = player.AchieveScore(chain->AchieveType);
  }
  Find<GUITestScrollView>("Scroll")->Fill(rows);
}
