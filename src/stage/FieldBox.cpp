/*
 * Runs the reward box from a tap until it disappears. A tap either sends a request to the server,
 * after which ResponsePacket throws the reward, or opens a popup that offers a video. Both the
 * reward and an accepted video end in Open, which chains the animations and Hide by tweens; a
 * refused video hides the box directly. IsClick blocks further taps from the accepted tap until
 * the box is hidden or shown again.
 */
#include "stage/FieldBox.h"

#include "app/LanguageM.h"
#include "app/ObjectPooling.h"
#include "app/SoundMgr.h"
#include "core/Constant.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Listener.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/GoldDropComponent.h"
#include "stage/Overlay.h"
#include "stage/StageMgr.h"
#include "tutorial/TutorialMgr.h"
#include "ui/shop/AdmobManager.h"

namespace {

const engine::LayoutComponent<FieldBox> kInLayouts("FieldBox");

constexpr int kTappedBox = 1;
constexpr int kOfferFrom = 95;  // of 0 to 100
constexpr float kDepthOverWindows = 5;
constexpr float kOpenSeconds = 1;

bool IsLessonRunning() {
  const TutorialPhase phase = TutorialMgr::Inst().TutorialType;
  return phase == TutorialPhase::Tutorial_ReinforceHero || phase == TutorialPhase::Tutorial_Skill ||
         phase == TutorialPhase::Tutorial_GiveHero;
}

}  // namespace

void FieldBox::OnCreate() {
  Ani = Owner().GetBelow<engine::Skeleton>(engine::Search::All);
  engine::Listener::Of(Owner()).OnClick = [this](engine::Object&) { OnClickBox(); };
}

void FieldBox::OnEnable() {
  // Set each time a box is shown, so it points at the one in use, whether that came from the key
  // FieldBox or FieldBoxTwo.
  NetworkManager::Inst().m_Fieldbox = this;
  // The answer for a video may have opened it while it was hidden; that must not put this box away.
  engine::Tween::CancelOn(Owner());
  Ani->Restart("close", /*loop=*/true);
  IsClick = false;
}

void FieldBox::OnLateStep() {
  KeepOverField();
}

void FieldBox::KeepOverField() {
  const StageMgr& stage = StageMgr::Inst();
  Owner().Position(OverField(stage.FieldBoxNowPos, *stage.FieldBoxCamera));
}

void FieldBox::OnClickBox() {
  if (IsClick || IsLessonRunning()) return;
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetBoxStage(/*rebirth=*/false);
  // Draws the box and its drops over open windows. StageMgr::StageStart puts the depth back.
  StageMgr::Inst().FieldBoxCamera->Depth = kDepthOverWindows;
  IsClick = true;
  SoundMgr::Inst().PlayOneShot(SoundType::box_open);

  // Rolls of 0 to 94 go to the server. Rolls of 95 to 100, six in 101, offer the video, but only
  // while FieldBoxView is set, and the offer clears it.
  if (Constant::staticRandom.Next(0, 101) < kOfferFrom || !player.FieldBoxView) {
    engine::Analytics::Retention("FieldBoxOpen");
    return NetworkManager::Inst().RequestOpenChestBox(kTappedBox);
  }
  player.FieldBoxView = false;
  player.SetPopupAndOpen(LanguageM::GetTextValue("알림"), LanguageM::GetTextValue("필드오브젝트광고설명"),
                         {this, &FieldBox::ShowADV}, {this, &FieldBox::CloseBoxAndPopup}, /*isone=*/false);
}

void FieldBox::ShowADV() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.ClosePopup();
  // A shop video that was closed early leaves its row behind, which would take this video's reward.
  if (!AdmobManager::Inst().IsReward) player.ShopClickIndex = 0;
  player.CheckAndShowAD();
  Open(/*coins=*/0, /*lingering=*/2);
}

void FieldBox::CloseBoxAndPopup() {
  PlayerMgr::Inst().ClosePopup();
  Hide();
}

void FieldBox::ResponsePacket(GoodsType type) {
  if (type == GoodsType{}) return;
  // Dia is thrown singly on every stage; other goods make two drops on a retro stage.
  const int count = type != GoodsType::Dia && StageMgr::Inst().IsRetro ? 2 : 1;
  for (int i = 0; i < count; ++i) ThrowDrop(type);
  Open(count, /*lingering=*/1);
}

void FieldBox::ThrowDrop(GoodsType type) {
  const Ref<engine::Object> drop = ObjectPooling::Inst().GetObject("FieldDropPanel");
  if (!drop) return;
  Random& random = engine::Rng();
  const float speed = random.Range(4, 5);
  const float height = random.Range(0, 10);
  // The toss picks the side, and the ranges leave out offsets below 0.05, so a drop never goes
  // straight up.
  const float xpos = Constant::staticRandom.Next(0, 2) == 1 ? random.Range(-0.1f, -0.05f) : random.Range(0.05f, 0.1f);
  // The box is normally moved in OnLateStep, so its place may lag behind the camera when the
  // reward arrives.
  KeepOverField();
  const Vec3 start = Owner().Position();
  drop->Position(start + Vec3{xpos, GoldDropComponent::kRise, 0});
  drop->Require<GoldDropComponent>()->Initialize(start, drop->Position(), height, speed, type, false, xpos);
  drop->Active(true);
}

// The box goes after kOpenSeconds plus `lingering`: 1 + 1 seconds with a reward, 1 + 2 with a
// video, which passes 0 coins and so plays no coin sound.
void FieldBox::Open(int coins, float lingering) {
  Ani->Restart("open", /*loop=*/false);
  engine::Tween::Delay(Owner(), kOpenSeconds, [this, coins, lingering] {
    if (coins > 0) CoinSound(coins);
    Ani->Restart("end", /*loop=*/false);
    engine::Tween::Delay(Owner(), lingering, {this, &FieldBox::Hide}).Lasting();
  }).Lasting();
}

void FieldBox::Hide() {
  Owner().Active(false);
  IsClick = false;
}

void FieldBox::CoinSound(int count) {
  engine::Tween::Delay(0.1f, [] { SoundMgr::Inst().RandomPlayCoinSound(); }).RealTime().Repeat(std::max(1, count - 1));
}
