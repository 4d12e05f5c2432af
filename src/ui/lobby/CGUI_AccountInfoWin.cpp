/*
 * Shows the account's details and carries a new nickname to the server and back. A tap on the
 * change button sends the typed name if no cooldown runs and CheckInput passes it. ChangeNickname
 * handles the server's consent: it adopts the name that was sent and starts the next cooldown. The
 * cooldown's end is stored as ticks in the secure settings, Init reads it back, and Update counts
 * it down on the button.
 */
#include "ui/lobby/CGUI_AccountInfoWin.h"

#include "app/LanguageM.h"
#include "core/Constant.h"
#include "data/Nickname.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/TextInput.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/common/Countdown.h"

namespace {

constexpr std::string_view kCooltimeKey = "NicknameChangeCooltime";
constexpr std::string_view kServerName = "vedan_1";

void Tell(std::string_view key) {
  PlayerMgr::Inst().ShowNotice("안내", LanguageM::GetTextValue(key));
}

}  // namespace

void CGUI_AccountInfoWin::Init() {
  INGUIWin::Init();
  m_Input = Find<engine::TextInput>("AccountInfo_Nickname_Input");
  OnClick("AccountInfo_Change_Btn", &CGUI_AccountInfoWin::OnClickChangeBtn);
  OnClick("AccountInfo_Check_Btn", &CGUI_AccountInfoWin::OnClickCheckBtn);
  OnClick("AccountInfo_Close_Btn", &CGUI_AccountInfoWin::Close);
  OnClick("AccountInfo_Alpha_BG", &CGUI_AccountInfoWin::Close);
  // A missing or unreadable value becomes the default DateTime, which means no cooldown as long as
  // game time is past it.
  m_Nickname_Change_Cooltime = DateTime::ParseTicks(engine::Secure().Text(kCooltimeKey)).value_or(DateTime());
  m_Nickname_Change_Cooltime_Check = m_Nickname_Change_Cooltime > PlayerMgr::Inst().GameTime;
}

void CGUI_AccountInfoWin::Open() {
  INGUIWin::Open();
  SetLocalizing();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_AccountInfoWin::Close});
}

void CGUI_AccountInfoWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_AccountInfoWin::Close});
  INGUIWin::Close();
}

void CGUI_AccountInfoWin::Update() {
  if (!m_Nickname_Change_Cooltime_Check) return;
  const TimeSpan left = m_Nickname_Change_Cooltime - PlayerMgr::Inst().GameTime;
  // Updated before the button is painted, so the frame in which the time runs out still restores
  // the green sprite and the normal label. Later frames return at the top.
  m_Nickname_Change_Cooltime_Check = left > TimeSpan();
  SetSprite("AccountInfo_Change_Btn", m_Nickname_Change_Cooltime_Check ? "btn_gray" : "btn_Green");
  if (!m_Nickname_Change_Cooltime_Check) return SetKey("Change_NickName_Btn_Label", "닉네임 변경");
  SetText("Change_NickName_Btn_Label", CountdownText(left));
}

void CGUI_AccountInfoWin::SetLocalizing() {
  const PlayerMgr& player = PlayerMgr::Inst();
  SetText("Account_ID_Label", LanguageM::Format("계정ID : {0}", player.GameID()));
  SetText("Account_Nickname_Label", LanguageM::Format("닉네임 : {0}", player.Nickname()));
  SetText("Account_Server_Label", LanguageM::Format("서버 : {0}", kServerName));
}

// Reports only the first broken rule, length before characters, and an empty name gets no notice.
bool CGUI_AccountInfoWin::CheckInput() const {
  const std::string& name = m_Input->Value();
  if (name.empty()) {
    m_Input->Blur();  // which brings its hint back
  } else if (Nickname::Weight(name) > Nickname::kMaxWeight) {
    Tell("닉네임글자수안내");
  } else if (!Nickname::HasOnlyAllowedCharacters(name)) {
    Tell("닉네임특수문자안내");
  } else {
    return true;
  }
  return false;
}

void CGUI_AccountInfoWin::OnClickChangeBtn() {
  if (m_Nickname_Change_Cooltime_Check || !CheckInput()) return;
  // Kept apart from the input, which the player may edit before the answer comes.
  m_SentNickname = m_Input->Value();
  NetworkManager::Inst().RequestChangeNickname(m_SentNickname);
}

// Only the server knows whether a name is taken, and it says so only to a change.
void CGUI_AccountInfoWin::OnClickCheckBtn() {
  if (CheckInput()) Tell(m_Input->Value() == PlayerMgr::Inst().Nickname() ? "닉네임현재사용" : "닉네임형식확인");
}

void CGUI_AccountInfoWin::ChangeNickname(int64_t cooltime) {
  // Empty means that no change is waiting for an answer. The exchange below empties it again, so a
  // repeated answer changes nothing.
  if (m_SentNickname.empty()) return;
  PlayerMgr& player = PlayerMgr::Inst();
  player.Nickname(std::exchange(m_SentNickname, {}));
  SetLocalizing();

  m_Nickname_Change_Cooltime_Check = true;
  m_Nickname_Change_Cooltime = DateTime(cooltime).AddSeconds(Constant::NicknameChangeTimeSec);
  engine::Secure().Set(kCooltimeKey, ToText(m_Nickname_Change_Cooltime.Ticks()));
  player.ShowNotice("닉네임변경", LanguageM::GetTextValue("닉네임변경"));
}
