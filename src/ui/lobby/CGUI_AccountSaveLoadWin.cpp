/*
 * Issues a save code or loads an account by one, in a single window with two modes. Open takes the
 * mode from PlayerMgr, and SettingClickedBtn shows that mode's guide with either the code's label
 * or the input. The check button then acts by mode: it asks for a code if there is none yet, or
 * sends the typed one to the server. Tapping the code copies it, and holding the input pastes the
 * clipboard.
 */
#include "ui/lobby/CGUI_AccountSaveLoadWin.h"

#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "base/Text.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"

namespace {

// How long the input is held to paste.
constexpr float kPasteLimitTime = 1;

std::string Guide(std::string_view key) {
  std::vector<std::string> paragraphs;
  // The texts are looked up under numbered keys, so "로드" reads "로드1" to "로드4".
  for (int n = 1; n <= 4; ++n) paragraphs.push_back(LanguageM::GetTextValue(Format("{0}{1}", key, n)));
  return Text::Join(paragraphs, "\n\n");
}

}  // namespace

void CGUI_AccountSaveLoadWin::Init() {
  INGUIWin::Init();
  m_Input = Find<engine::TextInput>("AccountSaveLoad_Code_Input");
  m_Notice.Bind(Find("AccountSaveLoad_PopUpGroup"), {"PopUp_Check_Btn", "PopUp_Close_Btn"});
  m_Notice.OnClosed = {&PlayerMgr::Inst(), &PlayerMgr::ClosePopup};
  OnClick("AccountSaveLoad_Close_Btn", &CGUI_AccountSaveLoadWin::Close);
  OnClick("AccountSaveLoad_Check_Btn", &CGUI_AccountSaveLoadWin::OnClickCheckBtn);
  OnClick("AccountSaveLoad_Code_Label", &CGUI_AccountSaveLoadWin::OnClickCodeLabel);
  engine::Listener::Of(m_Input->Owner()).OnPress = [this](engine::Object&, bool pressed) { OnPressLoadInput(pressed); };
}

void CGUI_AccountSaveLoadWin::Open() {
  INGUIWin::Open();
  SettingClickedBtn(PlayerMgr::Inst().isClickSave);
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_AccountSaveLoadWin::Close});
}

void CGUI_AccountSaveLoadWin::Close() {
  PlayerMgr::Inst().ClosePopup();
  PlayerMgr::Inst().RemoveBack({this, &CGUI_AccountSaveLoadWin::Close});
  INGUIWin::Close();
}

void CGUI_AccountSaveLoadWin::Update() {
  if (!m_isPressCodeInput) return;
  // Counts real time, so that the game's speed does not change how long the hold lasts. With
  // frames of 0.25 seconds the fourth one pastes.
  m_PasteTimeSpan += engine::Time::RealDelta();
  if (m_PasteTimeSpan < kPasteLimitTime) return;
  m_Input->Value(engine::Device::Clipboard());
  // Ends the count, or each further frame of the same hold would paste again. The release resets
  // the time.
  m_isPressCodeInput = false;
}

void CGUI_AccountSaveLoadWin::SettingClickedBtn(bool isSave) {
  m_isClickSaveBtn = isSave;
  const char* mode = isSave ? "세이브" : "로드";
  SetKey("Account_SaveLoad_Name_Label", mode);
  SetText(isSave ? "Account_Save_Guide_Label" : "Account_Load_Guide_Label", Guide(mode));
  SetKey("AccountSaveLoad_Check_Label", isSave ? "코드발급" : "불러오기");
  Show("Account_Save_Guide_Label", isSave);
  Show("AccountSaveLoad_Code_Label", isSave);
  Show("Account_Load_Guide_Label", !isSave);
  Show("AccountSaveLoad_Code_Input", !isSave);
  SettingSaveCode();
}

void CGUI_AccountSaveLoadWin::SettingSaveCode() {
  const std::string& code = PlayerMgr::Inst().SaveCode();
  // Without a code the label keeps the text it had.
  if (!code.empty()) SetText("AccountSaveLoad_Code_Label", code);
  // Gray only when saving with a code already issued, the case in which OnClickCheckBtn does
  // nothing.
  SetSprite("AccountSaveLoad_Check_Btn", m_isClickSaveBtn && !code.empty() ? "btn_gray" : "btn_Green");
}

void CGUI_AccountSaveLoadWin::OnClickCheckBtn() {
  if (m_isClickSaveBtn) {
    if (PlayerMgr::Inst().SaveCode().empty()) PlayerMgr::Inst().SaveDataBySaveCode();
  } else if (m_Input->Value().empty()) {
    OpenNotice("코드를 입력해주세요.");
  } else {
    NetworkManager::Inst().RequestLoad(m_Input->Value());
  }
}

void CGUI_AccountSaveLoadWin::OnClickCodeLabel() {
  PlayerMgr& player = PlayerMgr::Inst();
  if (player.SaveCode().empty()) {
    const Action close(&player, &PlayerMgr::ClosePopup);
    return player.SetPopupAndOpen("", LanguageM::GetTextValue("먼저 코드를 발급받아 주세요"), close, close, false);
  }
  engine::Device::Clipboard(player.SaveCode());
  OpenNotice("세이브 인증코드가 복사되었습니다.");
}

void CGUI_AccountSaveLoadWin::OnPressLoadInput(bool pressed) {
  // A release before the limit cancels the paste, as Update counts only while this is set.
  m_isPressCodeInput = pressed;
  if (pressed) {
    SoundMgr::Inst().PlayOneShot(SoundType::btn_Click);
  } else {
    m_PasteTimeSpan = 0;
  }
}

void CGUI_AccountSaveLoadWin::OpenNotice(std::string key) {
  SetKey("PopUp_Guide_Label", std::move(key));
  m_Notice.Open();
}
