// Answers about the session and the account: login, the clock, transfer and linking, notices and small rewards.
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/Main.h"
#include "core/Debug.h"
#include "core/Util.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "net/Answers.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "protocol/Account_generated.h"
#include "protocol/Snapshot_generated.h"
#include "protocol/Stage_generated.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_AccountInfoWin.h"
#include "ui/lobby/CGUI_AccountSaveLoadWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/lobby/CGUI_MenuWin.h"
#include "ui/rewards/CGUI_QuestWin.h"
#include "ui/rewards/CGUI_RebirthWin.h"
#include "ui/shop/AdmobManager.h"

using namespace NetCommon;

namespace {

// Stored as "ClientTestversion". Until it is above 100, every start wipes the settings.
constexpr int kHasAccount = 101;

// Runs after a refused link too, so the button shows the state that really holds.
void RedrawLinkButton() {
  if (const auto menu = Window<CGUI_MenuWin>()) menu->SetGoogleBtnLabel();
}

// Refused does all the work here: it shows the popup for any result but Success, and its return
// value has no use.
void OnErrorMsg(const NotifyErrorMsg& notice) {
  Refused(notice.Result());
}

void OnNotice(const NotifyMsg& notice) {
  // Outside the game scene a notice is dropped, not kept for later, and so is one of any other
  // type.
  if (!NetworkManager::InGameScene() || notice.Type() != NotifyType::Notice) return;
  if (const auto hud = Window<CGUI_MainUIWin>())
    hud->InputText(OrEmpty(notice.Msg()), DisplayMsgType::DisplayMsg_Notify);
}

// The server may have committed a rebirth whose answer was lost. Carrying on with the old run would let it pay twice.
void CatchUpOnRebirth(const Data_UserBaseInfo& profile) {
  // Acts only while a rebirth is marked as in progress and the server has counted more of them
  // than the player holds. With 4 held and 5 in the profile the rebirth went through; with 5 and 5
  // it did not, or its answer did arrive, and nothing happens.
  const PlayerMgr& player = PlayerMgr::Inst();
  const auto window = Window<CGUI_RebirthWin>();
  if (!window || !player.IsProgressRebirth || profile.RevivalCount() <= player.RebirthCount()) return;

  // The element follows with the snapshot.
  const Data_Money& money = OrEmpty(profile.Money());
  // Stands in for the lost answer, built from the profile's figures. Fields not named here keep
  // their defaults.
  const ResponseRevivalT lost{.RevivalCount = profile.RevivalCount(),
                              .Level = profile.Level(),
                              .HighStage = profile.HighStage(),
                              .RemainJewel = money.Jewel(),
                              .RemainMedal = OrEmpty(money.Medal())};
  // RebirthBellComplete takes the table form, so the object is packed first. The pointer leads
  // into the builder's buffer, which therefore has to live until the call returns.
  flatbuffers::FlatBufferBuilder builder;
  window->RebirthBellComplete(*GetTemporaryPointer(builder, ResponseRevival::Pack(builder, &lost)));
}

void OnLogin(const ResponseLogin& answer) {
  NetworkManager& network = NetworkManager::Inst();
  // Set before the result is looked at, so it tells that the login was answered, not that it
  // succeeded.
  network.IsLogin = true;
  if (answer.Result() != PacketResult::Success) {
    // A refused login needs more than its result: the version, the maintenance time and the end of
    // a ban go into the message. Start-up ends here, and no player data is touched.
    network.PacketErrMsg(answer.Result(), answer.ServerVersion(), answer.MaintenanceTime(), answer.BanEndTime());
    return network.AbandonStartUp();
  }

  PlayerMgr& player = PlayerMgr::Inst();
  // A new account is remembered on the device at once. The stored 101 is above the limit of 100,
  // so the next start keeps the settings, the UID among them.
  if (answer.Type() == LoginType::First) {
    engine::Plain().Set("ClientTestversion", kHasAccount);
    engine::Secure().Set("AccountUID", OrEmpty(OrEmpty(answer.Account()).UID()));
    player.IsFirstLogin = true;
  }
  // A later login in the same run finds the player initialized and skips this. A failure is only
  // logged, and the steps below still run.
  if (!player.IsInitialize && !player.Initialize()) Log::Error("PlayerMgr Initialize Fail ..");
  // Has to come before the profile is handed to the player, because it compares the profile's
  // rebirth count with the one the player held until now.
  CatchUpOnRebirth(OrEmpty(answer.UserBaseInfo()));
  player.PlayerServerUserDataSetting(answer.UserBaseInfo());
  player.InitGameTime(answer.ServerTime());
}

void OnUserInfo(const ResponseUserInfo& answer) {
  // The flag below is set only once the data has been taken in; a refusal ends start-up and leaves
  // it unset.
  if (Refused(answer.Result())) return NetworkManager::Inst().AbandonStartUp();
  PlayerMgr::Inst().PlayerServerDataSetting(answer);
  NetworkManager::Inst().IsGetUserInfo = true;
}

void GrantWatchedVideo() {
  // The exchange clears the flag while reading it, so one watched video is rewarded once, however
  // many clock answers follow.
  if (std::exchange(AdmobManager::Inst().IsReward, false)) engine::World::Find("Main")->Require<Main>()->AdmobReward();
}

// The triple speed stands still while the game is paused or closed.
void RestoreTripleSpeed() {
  // The store holds the minutes left, not an end time, and the end is counted anew from the game
  // clock. With 12 minutes left at 10:00:00 it becomes 10:12:05. At 0 or less the speed stays as
  // it is.
  const int minutesLeft = engine::Secure().Int("GameSpeedTime3X");
  if (minutesLeft < 1) return;
  PlayerMgr& player = PlayerMgr::Inst();
  player.GameSpeedTime3X = player.GameTime.AddMinutes(minutesLeft).AddSeconds(5);
  player.NowSpeedState = GameSpeedState::ThreeX;
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->InitGameSpeed();
}

// Counts only in the tutorial phases from Tutorial_Medal to Tutorial_EvolveDone, both included,
// and from a full minute on: 59 seconds away bring nothing, 60 do.
void PlayOutAbsence(int64_t lastActivity) {
  const TutorialPhase phase = TutorialMgr::Inst().TutorialType;
  if (phase < TutorialPhase::Tutorial_Medal || phase > TutorialPhase::Tutorial_EvolveDone) return;
  PlayerMgr& player = PlayerMgr::Inst();
  if (player.GameTime - DateTime(lastActivity) >= TimeSpan::FromMinutes(1)) player.IdleAction(lastActivity);
}

// The clock is set first, since the triple speed and the absence are both reckoned from GameTime.
// An answer whose flag is not 0 plays out no absence.
void OnServerTime(const ResponseServerTime& answer) {
  PlayerMgr::Inst().InitGameTime(answer.Tick());
  GrantWatchedVideo();
  RestoreTripleSpeed();
  if (answer.Flag() == 0) PlayOutAbsence(answer.OfflineTime());
}

void OnSaveCode(const ResponseSaveCode& answer) {
  PlayerMgr::Inst().SaveCode(OrEmpty(answer.SaveCode()));
  if (const auto window = Window<CGUI_AccountSaveLoadWin>()) window->SettingSaveCode();
}

void OnLoad(const ResponseLoad& answer) {
  // Read before the wipe and written back after it. Without a value above 100 the next start would
  // wipe the settings, and with them what is stored below.
  const int testVersion = engine::Plain().Int("ClientTestversion");
  PlayerMgr& player = PlayerMgr::Inst();
  // Until the restart the battle goes on and reports to the account that is logged in, whose stage must not fall to 1.
  const int stage = player.Stage();
  player.WipeStore();
  player.Stage(stage);
  engine::Plain().Set("ClientTestversion", testVersion);
  engine::Secure().Set("AccountUID", OrEmpty(answer.UID()));
  // LoadJsonString is given no text, so the loaded one has to be in the store before the call.
  engine::Secure().Set("LoadJsonData", OrEmpty(answer.ClientPrivateInfo()));
  player.LoadJsonString();
}

// Once linked, the account is known by the answer's value, and the guest's UID is deleted.
// Registered with Always, as a refusal must still redraw the button.
void OnAccountLinked(const ResponseAccountLinked& answer) {
  if (!Refused(answer.Result())) {
    engine::Secure().Set("IsGuestOnly", "false");
    engine::Secure().Set("GoogleLoginUID", OrEmpty(answer.Value()));
    engine::Secure().Delete("AccountUID");
    PlayerMgr::Inst().ShowNotice("text", LanguageM::GetTextValue("계정연동성공"));
  }
  RedrawLinkButton();
}

void OnChangeNickname(const ResponseChangeNickname& answer) {
  if (const auto window = Window<CGUI_AccountInfoWin>()) window->ChangeNickname(answer.UpdateTime());
}

// Nothing is credited here: the message and the lit icon send the player to the mail.
void OnCouponUsing(const ResponseCouponUsing&) {
  PlayerMgr::Inst().ShowNotice("쿠폰사용", LanguageM::GetTextValue("우편지급메시지"));
  MarkNewMail();
}

void OnInviteReward(const ResponseFBInviteReward& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.FBInviteCount = answer.FBInviteCount();
  // The message shows the gain, worked out against the old balance: 500 held and 530 answered give
  // 30. Storing the new balance first would make it 0.
  player.ShowNotice("알림", LanguageM::Format("페북초대보상", int64_t{answer.RemainJewel()} - player.Dia()));
  TakeJewelBalanceAndJobCover(answer.RemainJewel());
}

void RewardTutorial(int jewels) {
  engine::Analytics::FirstTime("TutorialEnd");
  TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_Rebirth;
  PlayerMgr& player = PlayerMgr::Inst();
  TakeJewelBalance(jewels);
  // One action serves both callbacks of the popup, so either way out of it does the same.
  const Action close(&player, &PlayerMgr::CloseTutorialRewardPopUp);
  player.SetPopupAndOpen("안내", LanguageM::GetTextValue("튜토리얼보상메시지"), close, close, true);
  if (const auto jobs = Window<CGUI_QuestWin>()) jobs->ScrollSetting();
}

void OnTutorialDone(const ResponseTutorialDone& answer) {
  // An answer marked as a hero's changes nothing here. Of the others, only Reinforce brings
  // jewels; Skipped reaches the same phase without them, and a step not listed leaves the phase
  // alone.
  if (answer.Hero()) return;
  switch (answer.TutorialDone()) {
    case TutorialStep::Reinforce:
      RewardTutorial(answer.RemainJewel());
      break;
    case TutorialStep::Skipped:
      TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_Rebirth;
      break;
    case TutorialStep::Closed:
      TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_End;
      break;
  }
}

void OnDevSendPost(const ResponseDevSendPost&) {
  MarkNewMail();
}

// The result goes to the log in either case, and a refusal shows no popup, which is why this is
// registered with Always.
void OnDevMoney(const ResponseDevMoney& answer) {
  Debug::LogFormat("developer money: {0}", EnumNamePacketResult(answer.Result()));
  if (answer.Result() != PacketResult::Success) return;
  PlayerMgr& player = PlayerMgr::Inst();
  player.Dia(answer.Jewel());
  TakeMedalBalance(answer.Medal());
  player.EvolveTicket = answer.HeroTransTicket();
  player.SetElemental(ElementalType::Fire, answer.Fire());
  player.SetElemental(ElementalType::Water, answer.Water());
  player.SetElemental(ElementalType::Wind, answer.Wind());
  player.SetElemental(ElementalType::Land, answer.Earth());
  player.SetElemental(ElementalType::Nature, answer.Nature());
  player.Brave = answer.Courage();

  // Redrawn only now that every balance above is stored, as TakeMedalBalance redraws nothing
  // itself.
  CNGUIManager& windows = CNGUIManager::GetInstance();
  windows.RefreshUIBrave();
  windows.RefreshUIDia();
  windows.RefreshUIMedal();
  windows.RefreshUIElement();
  // Gold is added to what the player has, while the figures above replace theirs.
  player.SetGold(GoodsType::Gold, SpendType::Plus, Util::ParseBigInteger("300.5E+37", 10));
  MarkNewMail();
  player.CrashCar_CoolTime = player.RSP_CoolTime = player.GameTime;
}

}  // namespace

// The handlers under Always read the result themselves or, like OnNotice, look at none. Under
// OnSuccess a refused login would show its popup without the maintenance and ban times, and
// start-up would not be abandoned.
void AddAccountAnswers(AnswerTable& table) {
  table.Always(OnErrorMsg);
  table.Always(OnNotice);
  table.Always(OnLogin);
  table.Always(OnUserInfo);
  table.OnSuccess(OnServerTime);
  table.OnSuccess(OnSaveCode);
  table.OnSuccess(OnLoad);
  table.Always(OnAccountLinked);
  table.OnSuccess(OnChangeNickname);
  table.OnSuccess(OnCouponUsing);
  table.OnSuccess(OnInviteReward);
  table.OnSuccess(OnTutorialDone);
  table.OnSuccess(OnDevSendPost);
  table.Always(OnDevMoney);
}
