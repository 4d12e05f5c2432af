#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/Debug.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Listener.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/common/Shortage.h"
#include "ui/lobby/CGUI_MenuWin.h"

using NetCommon::PacketResult;

namespace {

constexpr float kSecondsBeforeRestart = 3;

// The refusals that only need saying. Those that are neither here nor in PacketErrMsg show nothing.
constexpr struct {
  PacketResult result;
  const char* title;
  const char* textKey;
} kNotices[] = {
    {PacketResult::NickDuplication, "닉네임변경", "닉네임중복안내"},
    {PacketResult::NicknameTimeError, "안내", "닉네임교체불가"},
    {PacketResult::InvalidNickname, "안내", "부적절한 닉네임"},
    {PacketResult::NoNewItem, "장비구매", "뽑을아이템없음"},
    {PacketResult::NoMedal, "안내", "메달이 부족합니다."},
    {PacketResult::NoCouragePoint, "안내", "용기코인포인트부족"},
    {PacketResult::MaxSlot, "슬롯구매", "슬롯맥스"},
    {PacketResult::RecoverFirst, "영웅판매", "회수먼저"},
    {PacketResult::RecoverFirst_Item, "아이템", "장비재료회수"},
    {PacketResult::NotAllowEmptySquad, "안내", "최소한놈"},
    {PacketResult::NoMiles, "안내", "마일리지부족"},
    {PacketResult::HeroInAdventure, "안내", "hero.away"},
    {PacketResult::InvalidMinigameTime, "안내", "플레이불가"},
    {PacketResult::AlreadyRewarded, "안내", "중복보상"},
    {PacketResult::SoldMagic, "안내", "중복스킬구입"},
    {PacketResult::InvalidMagic, "안내", "스킬오류"},
    {PacketResult::NoMoreSlotTrade, "슬롯구매", "슬롯맥스"},
    {PacketResult::NotEquipedMagic, "안내", "스킬미장착"},
    {PacketResult::AlreadyEquipedMagic, "안내", "중복스킬장착"},
    {PacketResult::InvalidShopID, "상점", "지급오류"},
    {PacketResult::InvalidCouponCode, "쿠폰사용", "쿠폰_오류코드"},
    {PacketResult::ExpiredCoupon, "쿠폰사용", "쿠폰_기간초과"},
    {PacketResult::UsingCoupon, "쿠폰사용", "쿠폰_소진"},
    {PacketResult::CouponUsedDuplicate, "쿠폰사용", "쿠폰_중복"},
    {PacketResult::PvpNotMatchUser, "안내", "전투대상없음"},
};

void ShowPlainNotice(PacketResult result) {
  for (const auto& notice : kNotices) {
    if (notice.result == result) PlayerMgr::Inst().ShowNotice(notice.title, LanguageM::GetTextValue(notice.textKey));
  }
}

// The games-service identifier belongs to another account, to which the player may switch.
void OfferLinkedAccount() {
  engine::Secure().Delete("GoogleLoginUID");
  const auto menu = Window<CGUI_MenuWin>();
  if (menu) menu->SetGoogleBtnLabel();
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetPopupAndOpen("알림", LanguageM::GetTextValue("구글연동중") + "\n" + LanguageM::GetTextValue("게스트날림"),
                         {menu.Get(), &CGUI_MenuWin::LogOutReload}, {&player, &PlayerMgr::ClosePopup}, false);
}

// Whatever the player taps, the game starts again a moment later.
void TellAndRestart(const std::string& text) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.ShowNotice("알 림", text);
  engine::Tween::Delay(kSecondsBeforeRestart, {&player, &PlayerMgr::AppReLoad}).Lasting();
}

void WarnAndRestart() {
  TellAndRestart(LanguageM::GetTextValue("불법사용경고") + "\n" + LanguageM::GetTextValue("재시작"));
}

// A server started on other accounts, or one with a damaged record, says so of a player who exists. The game starts
// afresh all the same, but the stored identity goes aside with the rest of the settings, from where it can come back.
// Yields what the popup says.
std::string ForgetAccount() {
  PlayerMgr& player = PlayerMgr::Inst();
  std::string text = LanguageM::GetTextValue("재시작필요");
  if (!engine::Secure().Has("AccountUID") && !engine::Secure().Has("GoogleLoginUID")) {
    player.WipeStore();
    return text;
  }
  const auto kept = engine::Settings().SetAside("account-not-found");
  if (!kept) return text;  // then nothing is wiped, and the next start asks the server again
  player.Stage(1);
  if (kept->empty()) return text;
  Logger::Error(
      Format("The server knows no account by the stored identity. The settings are kept as {0}: renamed back, "
             "while the game is closed, it brings that account back.",
             kept->string()));
  return text + "\n" + LanguageM::Format("settings.kept", kept->filename().string());
}

// The title scene holds it, usually switched off.
Ref<engine::Object> FindIntroPopup() {
  if (NetworkManager::InGameScene()) return nullptr;
  for (const engine::Object* root : engine::World::Roots()) {
    if (auto popup = root->TryFind("PublicPoup_Win")) return popup;
  }
  return nullptr;
}

}  // namespace

void NetworkManager::PacketErrMsg(PacketResult result, int serverVersion, int minute, int64_t badendtime) {
  Debug::LogFormat("the server refused with {0} {1}", static_cast<int>(result), EnumNamePacketResult(result));
  PlayerMgr& player = PlayerMgr::Inst();
  const Action close(&player, &PlayerMgr::ClosePopup);
  switch (result) {
    case PacketResult::NotFoundAccount:
      // In play, the field, the heroes and the rest belong to the account that is gone: only the title can start
      // afresh, and a new login in its place would leave the stage standing still.
      return InGameScene() ? TellAndRestart(ForgetAccount()) : OpenIntroPopup(ForgetAccount());
    case PacketResult::BlockAccount:
    case PacketResult::AdminKick:
    case PacketResult::AdminBlock:
      return BlockEntry(LanguageM::Format("접속제한안내", DateTime(badendtime)), /*isUpdate=*/false);
    case PacketResult::MaintenanceServer:
    case PacketResult::MaintenanceStart:
      return BlockEntry(LanguageM::Format("점검중", minute), /*isUpdate=*/false);
    case PacketResult::ErrorServerVersion:
      return BlockEntry(LanguageM::Format("업데이트", version, serverVersion), /*isUpdate=*/true);
    case PacketResult::LinkedAccount:
      return OfferLinkedAccount();
    case PacketResult::ErrorAction:
      return WarnAndRestart();
    case PacketResult::NoJewel:
      return ShowJewelShortage("쿠폰사용", ShortageWords::Shortage);
    case PacketResult::NoIngredient:
      return player.SetPopupAndOpen("장비구매", LanguageM::GetTextValue("재료부족"), close, close, /*isone=*/true,
                                    /*isrefresh=*/false,
                                    /*isshortage=*/true);
    case PacketResult::NoHeroSlot:
      player.CheckRoomForHero();
      return;
    case PacketResult::InvalidRevivalStage:
      return player.ShowNotice("알 림", "InvalidRevivalStage");
    case PacketResult::DoneAchieveFirst:
      player.DailyInitialize();
      return;
    case PacketResult::PvpCalculate:
      return player.ShowNotice("안내", LanguageM::Format("정산시간", player.PVP_EndHour, player.PVP_EndHour + 1));
    default:
      return ShowPlainNotice(result);
  }
}

void NetworkManager::BlockEntry(const std::string& text, bool isUpdate) {
  NoGame = true;
  if (!InGameScene()) return OpenIntroPopup(text, isUpdate);
  PlayerMgr::Inst().SetPopupAndOpen(
      "알림", text, {this, isUpdate ? &NetworkManager::OpenLink : &NetworkManager::QuitGame}, nullptr, true);
}

void NetworkManager::AbandonStartUp() {
  if (InGameScene() || m_ToldWhyBlocked) return;
  NoGame = true;
  OpenIntroPopup(LanguageM::GetTextValue("네트워크확인"));
}

void NetworkManager::OpenIntroPopup(const std::string& info, bool isUpdate, bool noGame, bool onlyMsg) {
  if (InGameScene()) return;
  auto onOk = &NetworkManager::QuitGame;
  if (!noGame && onlyMsg) onOk = &NetworkManager::ClosePublicPopup;
  if (!noGame && isUpdate) onOk = &NetworkManager::OpenLink;
  if (onOk != &NetworkManager::ClosePublicPopup) m_ToldWhyBlocked = true;

  const auto popup = FindIntroPopup();
  if (!popup) return;  // the title is already being taken down
  engine::Listener& ok = engine::Listener::Of(popup->Find("PublicPoup_Ok_Btn"));
  ok.OnClick = [click = Action(this, onOk)](engine::Object&) { click(); };
  ok.OnPress = SoundMgr::PlayClickSoundForBtn;
  popup->Find<engine::Label>("PublicPoup_Info_Label")->Text(info);
  popup->Find<engine::Label>("PublicPoup_Ok_Label")->Text(LanguageM::GetTextValue("확인"));
  popup->Active(true);
}

void NetworkManager::ClosePublicPopup() {
  if (const auto popup = FindIntroPopup()) popup->Active(false);
}
