// The tab bar's strip: an animation for each tab, and over the jobs the offer of gold for a video.
#include <fmt/format.h>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "core/Util.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "ui/lobby/BoostOffer.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/shop/CGUI_ShopWin.h"

namespace {

// Zero or negative once game time has reached the moment the next video is due, which is why
// callers compare with an empty TimeSpan.
TimeSpan WaitForAd() {
  const PlayerMgr& player = PlayerMgr::Inst();
  return player.AdVideoGoldTime() - player.GameTime;
}

// The video itself is started from the shop.
void OnClickAdBtn() {
  if (WaitForAd() <= TimeSpan()) return OfferShopBoosts();
  PlayerMgr::Inst().ShowNotice("상점", LanguageM::GetTextValue("광고시간대기"));
}

// Dividing by the time scale cancels the game's speed-up: at a scale of 2 the strip gets 0.5 and
// so moves at its usual pace.
void PlayAtNormalSpeed(engine::Skeleton& strip, std::string_view animation, bool loop) {
  strip.Restart(animation, loop);
  strip.Speed = 1 / PlayerMgr::Inst().NowTimeScale;
}

}  // namespace

void CGUI_BottomWin::InitStrip() {
  const Ref<engine::Object> strip = OnClick("Ani_Group", [this] {
    if (rememberTab != kJobTab) ShowTabHelp();
  });
  // The children of Ani_Group must stand in tab order, as a child's index is used as the tab's
  // number.
  for (int tab = 0; tab < kTabCount; ++tab) m_Tabs[tab].strip = strip->Child(tab)->Require<engine::Skeleton>();
  Ad_time_label = Find<engine::Label>("Ad_time_label");
  Ad_gold_label = OnClick("Ad_gold_label", OnClickAdBtn)->Require<engine::Label>();
}

void CGUI_BottomWin::PlayNowAni(int tab) {
  if (!MemNowAni) return;
  if (tab == kJobTab) return CheckadTime();
  PlayAtNormalSpeed(*MemNowAni, "action", false);
  MemNowAni->OnComplete([this](const std::string&) { OnCompleteMemAni(); });
}

// Acts on whichever strip is current when the animation ends, so the jobs have to be ruled out
// again here, or the idle loop would replace their offer.
void CGUI_BottomWin::OnCompleteMemAni() {
  if (rememberTab != kJobTab) PlayAtNormalSpeed(*MemNowAni, "idle", true);
}

void CGUI_BottomWin::CheckadTime() {
  const TimeSpan wait = WaitForAd();
  if (wait <= TimeSpan()) {
    ShowAdOffer(true, LanguageM::GetTextValue("광고보기"));
  } else if (wait.Seconds() != tempGoldSec) {
    // Update calls this every frame over the jobs, so the text is rewritten only when the seconds
    // change. With 4 minutes and 7 seconds left it reads "00:04:07".
    tempGoldSec = wait.Seconds();
    ShowAdOffer(false, fmt::format("00:{:02}:{:02}", wait.Minutes(), wait.Seconds()));
  }
  if (const auto shop = Window<CGUI_ShopWin>()) shop->RefreshRows();
}

void CGUI_BottomWin::ShowAdOffer(bool ready, std::string text) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.ADVGoldtimetext = text;
  Ad_time_label->Text(std::move(text));
  Ad_gold_label->Text(Util::ParseString(player.ADVGold(false)));
  if (ready != IsAdsReady) ChangeAdsBtn(ready);
}

void CGUI_BottomWin::ChangeAdsBtn(bool ready) {
  // Leaving before IsAdsReady is written keeps the change pending, so the next ShowAdOffer over
  // the jobs tries again.
  if (!MemNowAni || rememberTab != kJobTab) return;
  IsAdsReady = ready;
  MemNowAni->Skin(ready ? "on" : "off");
  MemNowAni->Restart("animation", true);
}
