// The league window during a duel: the rival's heroes, artifacts and magic, the clock, and giving up.
#include "app/LanguageM.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/ItemCellData.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "ui/common/HeroLook.h"
#include "ui/modes/CGUI_PVPWin.h"

using engine::Label;
using engine::Object;
using engine::Sprite;

namespace {

// Draws made in one shuffle. Those that hit an unsuitable slot are skipped, so fewer swaps may
// take place.
constexpr int kShuffleTries = 50;

// Shows as many of the group's icons as there are records, and draws each.
void FillIcons(const Object& group, const auto& records, auto draw) {
  for (int i = 0; Object * icon : group.Children()) {
    // Icons without a record are hidden, and records beyond the last icon are not drawn.
    icon->Active(HasIndex(records, i));
    if (icon->Active()) draw(*icon, *records[i]);
    ++i;
  }
}

}  // namespace

void CGUI_PVPWin::BindBattlePanel() {
  m_BattleTime = Find<Label>("Battle_RemainTime_Value");
  // The bars keep the order of the icons, which is also the order of PvpEnemyHero.
  // SettingEnemyHpBar relies on this when it takes a hero's index.
  for (const Object* icon : Find("HeroIcon")->Children()) m_EnemyHpBars.push_back(icon->Find<Sprite>("HpBar"));
  for (Object* slot : Find("MagicIcon_Group")->Children()) list_EnemyMagic.push_back({.cellObj = slot});
}

void CGUI_PVPWin::SettingPVP(const std::string& enemyNick) {
  for (const auto* part : {"LoadingPopup", "Tab_Group", "MyInfo_Group"}) Hide(part);
  Show("Battle_Group");
  // Keeps the moment when the duel ends, not a running count, so the clock only has to subtract
  // the current game time.
  m_Battle_RemainTime = PlayerMgr::Inst().GameTime.AddSeconds(Constant::PVPTimeSec);
  m_isPVPBattle = true;
  SetText("Enemy_Hero_Title", LanguageM::Format("적영웅정보", enemyNick));
  SetText("Enemy_Item_Title", LanguageM::Format("적장비정보", enemyNick));
  SettingEnemyHero();
  SettingEnemyItem();
  // Has to come before SettingEnemyMagic, which counts the hidden slots and covers them with the
  // question mark.
  for (EnemyMagicCell& slot : list_EnemyMagic) slot.isHiden = true;
  SettingEnemyMagic();
}

void CGUI_PVPWin::SettingEnemyHero() {
  FillIcons(*Find("HeroIcon"), PlayerMgr::Inst().PvpEnemyHero, [](Object& icon, const HeroCellData& hero) {
    ShowPortrait(icon.Find("BG"), *hero.DB);
    ShowGrade(icon.Find("Star"), hero.DB->Rank);
    icon.Find<Sprite>("HpBar")->Fill = 1;
    icon.Find<Label>("Level")->Text(hero.MedalLevel > 0 ? Format("+{0}", hero.MedalLevel) : "");
  });
}

void CGUI_PVPWin::SettingEnemyItem() {
  FillIcons(*Find("ItemIcon"), PlayerMgr::Inst().PvpEnemyItem, [](Object& icon, const ItemCellData& item) {
    icon.Find<Sprite>("BG")->SpriteName(PlayerMgr::GetGradeBackSpriteName(item.DB->ItemRank));
    icon.Find<Sprite>("ItemSprite")->SpriteName(item.DB->IconName);
    ShowYellowStars(icon.Find("Star"), item.DB->ItemRank);
  });
}

void CGUI_PVPWin::SettingEnemyHpBar(int index, float value) {
  // The value is a share, with 1 for a full bar. An index without a bar is ignored.
  if (HasIndex(m_EnemyHpBars, index)) m_EnemyHpBars[index]->Fill = value;
}

void CGUI_PVPWin::SettingHiddenMagic(int magicidx) {
  // Only the flag changes here. The slot looks different after the next SettingEnemyMagic.
  if (HasIndex(list_EnemyMagic, magicidx)) list_EnemyMagic[magicidx].isHiden = false;
}

// Works in two passes: the first loads the slots from the records and counts what is still hidden,
// the second draws them. The shuffle stands in between, so the drawing shows its outcome. Because
// each call loads the slots afresh, a revealed slot shows its own record again.
void CGUI_PVPWin::SettingEnemyMagic() {
  PlayerMgr& player = PlayerMgr::Inst();
  // Starts with every record as hidden and takes one off for each revealed slot: four spells with
  // one revealed leave 3.
  player.PvpHiddenMagicCnt = Count(player.PvpEnemyMagic);
  for (int i = 0; EnemyMagicCell & slot : list_EnemyMagic) {
    const MagicCellData* magic = HasIndex(player.PvpEnemyMagic, i) ? player.PvpEnemyMagic[i].get() : nullptr;
    ++i;
    slot.cellObj->Active(magic != nullptr);
    // An index of 0 marks a slot as empty, and RandomizeEnemySkill leaves such slots out.
    slot.MagicIndex = magic && magic->db ? magic->db->Index : 0;
    slot.Level = magic ? magic->Level : 0;
    if (magic && !slot.isHiden) --player.PvpHiddenMagicCnt;
  }
  // With a single hidden spell there is nothing to trade places with.
  if (player.PvpHiddenMagicCnt >= 2) RandomizeEnemySkill();

  for (const EnemyMagicCell& slot : list_EnemyMagic) {
    const DBMagic* magic = DBMgr::Inst().Get<DBMagic>(slot.MagicIndex);
    slot.cellObj->Require<Sprite>()->SpriteName(magic ? magic->MagicSpriteName : "");
    slot.cellObj->Find<Label>("Level")->Text(magic ? Format("Lv.{0}", slot.Level) : "");
    slot.cellObj->Find("Question")->Active(magic && slot.isHiden);
  }
}

// Mixes up the spells behind the question marks by swapping random pairs. Both slots have to be
// hidden and filled, so a revealed spell keeps its place. Drawing the same slot twice changes
// nothing.
void CGUI_PVPWin::RandomizeEnemySkill() {
  const auto isFilled = [](const EnemyMagicCell& slot) { return slot.MagicIndex != 0; };
  const int filled = static_cast<int>(std::ranges::count_if(list_EnemyMagic, isFilled));
  if (filled == 0) return;
  for (int tries = 0; tries < kShuffleTries; ++tries) {
    EnemyMagicCell& a = list_EnemyMagic[Constant::staticRandom.Next(filled)];
    EnemyMagicCell& b = list_EnemyMagic[Constant::staticRandom.Next(filled)];
    if (!a.isHiden || !b.isHiden || !isFilled(a) || !isFilled(b)) continue;
    // Index and level move together, so a spell keeps its level in its new slot. The records in
    // PvpEnemyMagic are not touched.
    std::swap(a.MagicIndex, b.MagicIndex);
    std::swap(a.Level, b.Level);
  }
}

void CGUI_PVPWin::UpdateBattleClock() {
  // Without a connection the duel is halted, and the clock keeps its last reading.
  if (!NetworkManager::Inst().IsConnect) {
    StageMgr::Inst().State = StageState::None;
    return;
  }
  // Held at zero, so a late call does not show a negative time. With 65 seconds left the label
  // reads 01:05.
  const TimeSpan left = std::max(TimeSpan(), m_Battle_RemainTime - PlayerMgr::Inst().GameTime);
  m_BattleTime->Text(Format("{0}:{1}", ToPadded(left.Minutes(), 2), ToPadded(left.Seconds(), 2)));
  // A duel that is not running yet, or not again yet, is given up as soon as it does.
  if (left == TimeSpan() && StageMgr::Inst().State == StageState::PVP) OnClickPvpForceOk();
}

// Going back means different things during a duel. It is ignored while the screen is faded,
// confirms a result popup that is already open, and asks about giving up only while the duel runs.
void CGUI_PVPWin::OpenForceQuitPopup() {
  const StageMgr& stage = StageMgr::Inst();
  if (stage.FadeSprite->Tint.a > 0) return;
  if (Find("WinPopup")->Active() || Find("LosePopup")->Active()) return OnClickPopupOk();
  if (stage.State != StageState::PVP) return;
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetPopupAndOpen("대전 안내", LanguageM::GetTextValue("리그전종료"), {this, &CGUI_PVPWin::OnClickPvpForceOk},
                         {&player, &PlayerMgr::ClosePopup}, false);
}

void CGUI_PVPWin::OnClickPvpForceOk() {
  // Closed before the state is checked, so a question left open goes away even if the duel has
  // been decided in the meantime.
  PlayerMgr::Inst().ClosePopup();
  StageMgr& stage = StageMgr::Inst();
  if (stage.State != StageState::PVP) return;
  // Halted, so that no camp can fall and report a second result.
  stage.State = StageState::None;
  stage.Win = WinType::Lose;
  // Running out of time and giving up both end here and are reported as a defeat.
  NetworkManager::Inst().RequestPvpResult(false);
}
