/*
 * Opens and closes the player's popups and picks the label font for the current language. Messages
 * share one popup: SetPopupAndOpen fills and shows it, and the closing functions shut it, some
 * with a follow-up such as an effect, a link or the next notice. Rewards, hints and warnings have
 * windows of their own.
 */
#include "app/CGUI_PublicPoupWin.h"
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "core/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Texts.h"
#include "engine/render/Font.h"
#include "engine/widgets/Label.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "protocol/Enums_generated.h"
#include "tutorial/CGUI_VedanTextPopupWin.h"
#include "ui/common/JewelBurst.h"
#include "ui/heroes/CGUI_HeroGetPopUpWin.h"
#include "ui/lobby/CGUI_BossWarnig.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/lobby/CGUI_RetroTimeWin.h"
#include "ui/lobby/CGUI_StageJumpWin.h"

namespace {

constexpr int kEquipTabStage = 50;

// The hints that are shown once, from TalkState::Rebirth on.
constexpr std::array kHintNames = {"Rebirth", "StageBoss", "DailyQuest", "Dungeon", "Magic", "Shop", "Item", "Hero"};

}  // namespace

// Without a Popup the message is only logged and neither callback is kept. Otherwise the content
// is set before the window opens, and the optional text refresh comes after it.
void PlayerMgr::SetPopupAndOpen(const std::string& title, const std::string& Info, Action okdelegate,
                                Action cancledelegate, bool isone, bool isrefresh, bool isshortage) {
  if (!Popup) {
    Debug::LogWarning(Format("No popup outside the game scene for: {0}", Info));
    return;
  }
  Popup->SetPopup(title, Info, okdelegate, cancledelegate, isone, isshortage);
  OpenWindow<CGUI_PublicPoupWin>();
  if (isrefresh) Popup->ReFreshText();
}

void PlayerMgr::ShowNotice(const std::string& title, const std::string& Info) {
  SetPopupAndOpen(title, Info, {this, &PlayerMgr::ClosePopup}, nullptr, true, true);
}

void PlayerMgr::ClosePopup() {
  if (const auto popup = ShownWindow<CGUI_PublicPoupWin>()) popup->Close();
}

void PlayerMgr::CloseTutorialRewardPopUp() {
  ClosePopup();
}

// The burst needs the position of the OK button, so it is started before the popup is closed.
void PlayerMgr::ClosePopupAndRewardEffect() {
  const auto popup = ShownWindow<CGUI_PublicPoupWin>();
  if (!popup) return;
  PlayJewelBurst(popup->MemWin->Find("PublicPoup_Ok_Btn")->Position());
  popup->Close();
}

// The old popup must close first, because ShowNotice uses the same one and a later close would
// shut the new notice. Below stage 50, without the lobby window or with the tab already open,
// nothing more happens, which keeps the market request and the notice from repeating.
void PlayerMgr::ClosePopupAndOpenRebirthPopup() {
  ClosePopup();
  const auto lobby = Window<CGUI_ClassRoomWin>();
  if (m_Stage < kEquipTabStage || !lobby || lobby->IsOpenEquipTab) return;
  NetworkManager::Inst().RequestShakeItemMarket(NetCommon::MatterType::Item_Artifact, true);
  lobby->OpenEquipTab();
  lobby->EquipNewOnOff(true);
  ShowNotice("안내", LanguageM::GetTextValue("장비탭이 오픈되었습니다"));
}

void PlayerMgr::OpenMarketReviewLink() {
  ClosePopup();
  NetworkManager::Inst().OpenLink();
}

// The index is read as a hero or as an item depending on isHeroBuy, and the window is filled after
// it has been opened.
void PlayerMgr::OpenGetHeroPopUp(int index, bool isHeroBuy) {
  const auto window = Window<CGUI_HeroGetPopUpWin>();
  if (!window) return;
  OpenWindow<CGUI_HeroGetPopUpWin>();
  if (isHeroBuy) {
    window->SettingWndForHero(index);
  } else {
    window->SettingWndForItem(index);
  }
}

void PlayerMgr::ShowVedanText(TalkState state) {
  // The distance from Rebirth picks the name, so the state right after Rebirth gives the key
  // "TalkState_StageBoss". Earlier states give a negative index and are ignored.
  const int hint = static_cast<int>(state) - static_cast<int>(TalkState::Rebirth);
  if (!HasIndex(kHintNames, hint)) return;
  const std::string key = Format("TalkState_{0}", kHintNames[hint]);
  if (engine::Secure().Has(key)) return;
  // Only the presence of the key counts, not the 0 stored under it. It is written before the
  // window opens, so the hint counts as shown from here on. Renaming an entry in kHintNames
  // changes its key, and that hint would appear once more.
  engine::Secure().Set(key, 0);
  if (const auto window = Window<CGUI_VedanTextPopupWin>()) window->NowState = state;
  OpenWindow<CGUI_VedanTextPopupWin>();
}

void PlayerMgr::ShowStageJump() {
  OpenWindow<CGUI_StageJumpWin>();
}

void PlayerMgr::ShowBossWarning() {
  OpenWindow<CGUI_BossWarnig>();
}

void PlayerMgr::ShowRetroTime() {
  OpenWindow<CGUI_RetroTimeWin>();
}

// Each font is fetched on first use and then kept in its member. The language is checked on every
// call, but only the given label changes, so a label set earlier keeps its font until it is passed
// in again.
void PlayerMgr::ChangeUIFont(engine::Label& label) {
  if (engine::Language() == "ja") {
    if (!JapanFont) JapanFont = &engine::Font::EastAsian("japanese");
    label.Typeface = JapanFont;
  } else {
    if (!Koreafont) Koreafont = &engine::Font::Default();
    label.Typeface = Koreafont;
  }
}
