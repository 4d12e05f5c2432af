/*
 * Shows the daily quests, sorted by what the player can do with them, with one button that either
 * claims a reward or leads to the place where the quest is done. ScrollSetting prepares the list
 * and the cells draw it. For an unfinished quest, a press closes this window and GoToGoal opens
 * another, provided that its feature is unlocked. Claims go to the server through NetworkManager.
 */
#include "ui/rewards/CGUI_DailyAchevementWin.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "data/ProgressRecords.h"
#include "engine/assets/Layouts.h"
#include "net/NetworkManager.h"
#include "player/DailyAchevementCellData.h"
#include "player/PlayerMgr.h"
#include "ui/items/CGUI_ItemWin.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/shop/CGUI_GachaWin.h"

namespace {

constexpr int kLobbyTab = 0;
constexpr int kDungeonStage = 51;
constexpr int kEquipmentStage = 51;
constexpr int kDuelStage = 301;

// The stage is put into the notice's text; the check itself is made by the caller against the
// lobby's flags.
void ShowLocked(int stage) {
  PlayerMgr::Inst().ShowNotice("dd", LanguageM::Format("1000스테이지개방", stage));
}

void GoToGoal(DailyAchievementType type) {
  const auto tabs = Window<CGUI_BottomWin>();
  const auto lobby = Window<CGUI_ClassRoomWin>();
  switch (type) {
    case DailyAchievementType::HeroUpgrade:
      tabs->ChangeWindowPotion(CGUI_BottomWin::kHeroTab);
      break;
    case DailyAchievementType::HeroBuy:
      tabs->ChangeWindowPotion(kLobbyTab);
      OpenWindow<CGUI_GachaWin>();
      break;
    case DailyAchievementType::Dungeon:
      // The lock is tested before the tab changes, so a locked goal leaves the player on the
      // current tab with just the notice.
      if (!lobby->IsOpenDungeonTab) return ShowLocked(kDungeonStage);
      tabs->ChangeWindowPotion(kLobbyTab);
      lobby->OpenDungeonWin();
      break;
    case DailyAchievementType::Pvp:
      if (!lobby->IsOpenPVPTab) return ShowLocked(kDuelStage);
      lobby->OpenPVPWin();
      break;
    case DailyAchievementType::ItemGet:
      if (!lobby->IsOpenEquipTab) return ShowLocked(kEquipmentStage);
      tabs->ChangeWindowPotion(kLobbyTab);
      lobby->OpenItemWin();
      // The buy button can be pressed for the player only if the item window really is on screen
      // after the call above.
      if (const auto items = ShownWindow<CGUI_ItemWin>()) items->OnClickBuyBtn();
      break;
    // Quest types without a place of their own end here: the quest window has closed and nothing
    // else opens.
    default:
      break;
  }
}

struct ButtonLook {
  const char* key;
  const char* sprite;
};

ButtonLook LookOf(const DailyAchevementCellData& quest) {
  // Success means that the goal is reached, Reward that the prize has been collected. Reached but
  // not collected gives the red claim button; collected gives grey.
  if (quest.Success) return quest.Reward ? ButtonLook{"완료", "btn_gray"} : ButtonLook{"보상받기", "btn_red"};
  // Progress of 0 counts as not started and is grey, 1 or more as under way and blue.
  return quest.Condition > 0 ? ButtonLook{"진행중", "btn_blue"} : ButtonLook{"미진행", "btn_gray"};
}

class DailyAchevementCell : public ListRow<DailyAchevementCellData> {
 public:
  void Refresh() override {
    const DBDailyAchevement& db = *m_Data->DB;
    SetKey("DailyAchevement_Name", db.Name);
    SetText("DailyAchevement_Info",
            Format("{0} ({1}/{2})", LanguageM::Format(db.Info, db.Count), m_Data->Condition, db.Count));
    SetSprite("DailyAchevement_Sprite", db.SpriteName);
    SetText("DailyAchevement_Reward_Label", ToText(db.Reward));

    const ButtonLook look = LookOf(*m_Data);
    SetSprite("DailyAchevement_Clear_Btn", look.sprite);
    SetKey("DailyAchevement_Clear_Label", look.key);
    // An unfinished quest has a second label on display, so the status text stands at 11.8 beside
    // it and at 3.7 without it.
    Find("DailyAchevement_Clear_Label")->LocalPosition({0, m_Data->Success ? 3.7f : 11.8f, 0});
    Show("DailyAchevement_Go_Label", !m_Data->Success);
    Show("DailyAchevement_Cover_Sprite", m_Data->Success && m_Data->Reward);
  }

 private:
  void OnCreate() override { OnClick("DailyAchevement_Clear_Btn", &DailyAchevementCell::OnClickSprite); }

  void OnClickSprite() {
    const DBDailyAchevement& db = *m_Data->DB;
    if (m_Data->Success) {
      // A reward already collected is not requested again, and the press does nothing.
      if (!m_Data->Reward) NetworkManager::Inst().RequestAchieveReward(db.Index);
      return;
    }
    SoundMgr::Inst().PlayOneShot(SoundType::btn_Click);
    CloseWindow<CGUI_DailyAchevementWin>();
    // The back entries are cleared before GoToGoal runs, because the windows it opens may register
    // their own, which must survive.
    PlayerMgr::Inst().AllBackClear();
    GoToGoal(db.Type);
  }
};

const engine::LayoutComponent<DailyAchevementCell> kInLayouts("DailyAchevementCell");

}  // namespace

void CGUI_DailyAchevementWin::Init() {
  INGUIWin::Init();
  OnClick("DailyAchevement_Block", &CGUI_DailyAchevementWin::Close);
  OnClick("DailyAchevement_Quit_Btn", &CGUI_DailyAchevementWin::Close);
}

void CGUI_DailyAchevementWin::Open() {
  INGUIWin::Open();
  ScrollSetting();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_DailyAchevementWin::Close});
}

void CGUI_DailyAchevementWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_DailyAchevementWin::Close});
  // Having looked at the list is enough to clear the lobby's mark, whether or not a reward was
  // claimed.
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->SetNewImgActive(false);
  INGUIWin::Close();
}

void CGUI_DailyAchevementWin::ScrollSetting() {
  if (!MemInit) return;
  const PlayerMgr& player = PlayerMgr::Inst();
  SetText("DailyAchevement_Dia_Label", ToText(player.Dia()));
  // This is a copy of the list, so filtering and sorting leave the player's order alone. The
  // quests themselves are shared.
  auto quests = player.DailyAchievement;
  std::erase_if(quests, [](const auto& quest) { return quest->DB->Type == DailyAchievementType::StageClear; });
  // False sorts before true, so claimable quests (false, false) come first, then unfinished ones
  // (false, true), and collected ones (true, false) last. The stable sort keeps the player's order
  // within each group.
  std::ranges::stable_sort(quests, {}, [](const auto& quest) { return std::pair(quest->Reward, !quest->Success); });
  Find<GUITestScrollView>("Scroll_Group")->Fill(quests);
}
