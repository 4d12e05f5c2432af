/*
 * Turns the server's reply about letters into cell data and feeds it to the scroll, the empty
 * notice and the lobby's new-mail mark. Opening clears the old rows and asks for the letters, so
 * rows appear once SetMailList has run. Taking letters sends their identifiers and leaves MailList
 * as it is.
 */
#include "ui/rewards/CGUI_MailWin.h"

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "data/DBMgr.h"
#include "data/TextRecords.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "protocol/Read.h"
#include "protocol/Rewards_generated.h"
#include "ui/items/CGUI_MagicWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/rewards/MailCell.h"

using NetCommon::MatterType;

namespace {

// Hero_Random is the one hero reward that yields false here, so it travels with the bulk request.
bool IsTakenAlone(MatterType type) {
  return type == MatterType::Item || type == MatterType::Item_Artifact ||
         (IsHeroReward(type) && type != MatterType::Hero_Random);
}

}  // namespace

void CGUI_MailWin::Init() {
  INGUIWin::Init();
  OnClick("Mail_AllTake_Btn", &CGUI_MailWin::SendTakeAll);
  OnClick("MailWin_Quit_Btn", &CGUI_MailWin::Close);
  OnClick("Mail_Block", &CGUI_MailWin::Close);
  OnClick("MailPopup_Take_Btn", &CGUI_MailWin::CloseMailPopUp);
}

void CGUI_MailWin::Open() {
  INGUIWin::Open();
  Find<GUITestScrollView>("Scroll_Group")->RemoveAll();
  Hide("Mail_Empty");
  NetworkManager::Inst().RequestPostList();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_MailWin::Close});
}

void CGUI_MailWin::Close() {
  if (const auto magic = Window<CGUI_MagicWin>()) magic->UpdateAllCellData();
  PlayerMgr::Inst().RemoveBack({this, &CGUI_MailWin::Close});
  MailList.clear();
  INGUIWin::Close();
}

void CGUI_MailWin::SetMailList(const NetCommon::ResponsePostList& response) {
  // Until MemInit is set, a reply is dropped whole and the list stays as it was.
  if (!MemInit) return;
  MailList.clear();
  for (const auto* post : NetCommon::OrEmpty(response.PostList())) {
    MailCellData& mail = *MailList.emplace_back(std::make_shared<MailCellData>());
    mail.IdentificationCode = post->UID();
    // A title code with no record still leaves a usable row, only without its title.
    if (const auto* title = DBMgr::Inst().Get<DBMsgTitle>(post->TitleCode())) mail.TitleText = title->MsgTitleString;
    mail.RewardType = post->ContentType();
    mail.Value = post->Value();
    // A remainder taken once, at the time of the reply; it does not shrink as GameTime moves on.
    mail.LimitTime = DateTime(post->ExpireDate()) - PlayerMgr::Inst().GameTime;
  }
  ScrollSetting();
}

void CGUI_MailWin::ScrollSetting() {
  Find<GUITestScrollView>("Scroll_Group")->Fill(MailList);
  Show("Mail_Empty", MailList.empty());
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetMailNewImgActive(!MailList.empty());
}

void CGUI_MailWin::SendTakeMail(int64_t index) {
  NetworkManager::Inst().RequestOpenPost({index});
}

void CGUI_MailWin::SendTakeAll() {
  std::vector<int64_t> uidArray;
  for (const auto& mail : MailList) {
    if (!IsTakenAlone(mail->RewardType)) uidArray.push_back(mail->IdentificationCode);
  }
  // With no letter fit for the bulk request, nothing is sent.
  if (!uidArray.empty()) NetworkManager::Inst().RequestOpenPost(uidArray);
}
