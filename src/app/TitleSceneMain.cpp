/*
 * Sets up the title scene, moves its street and hands over to the game. OnCreate binds the
 * widgets, places the first piece of the street and starts two tasks, one for the sound and one
 * for the start-up; OnStep then shifts the street until the first tap. That tap and the end of the
 * start-up can come in either order: IsClick and IsLoadGame record them, and whichever comes
 * second calls FadeSoon. The login buttons answer through flags that the start-up task polls.
 */
#include "app/TitleSceneMain.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

#include "app/Binding.h"
#include "app/CFrameGame.h"
#include "app/CFrameManager.h"
#include "app/EventManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"

using engine::Object;
using engine::Skeleton;
using engine::Tween;
using engine::World::Find;

namespace {

const engine::LayoutComponent<TitleSceneMain> kInLayouts("TitleSceneMain");

constexpr float kStreetSpeed = 3.5f;
constexpr Vec3 kFirstPiecePosition{-3.4f, -8.78f, 0};
constexpr float kPieceScale = 1.4f;
constexpr const char* kFlourish = "attack_special";
// The leads' rigs, and what they do first, as the title's layout has them.
constexpr std::array kLeads = {"Hero/jorek", "Hero/vedan"};
constexpr const char* kWalk = "walk";

// A setting is on only when its stored value is exactly 1. With nothing stored, the fallbacks
// leave both sounds and Quality on and Frame off.
void ApplyStoredSettings() {
  const auto isOn = [](const char* key, int fallback) { return engine::Secure().Int(key, fallback) == 1; };
  PlayerMgr& player = PlayerMgr::Inst();
  player.EfxSound(isOn("EfxSound", 1));
  player.BGMSound(isOn("BGMSound", 1));
  player.Quality(isOn("Quality", 1));
  player.Frame(isOn("Frame", 0));
}

// Any language without a case of its own gets "chn_1", not only a form of Chinese.
const char* LogoSkin() {
  switch (engine::Device::Language()) {
    case engine::SystemLanguage::English:
      return "eng";
    case engine::SystemLanguage::Korean:
      return "kor";
    case engine::SystemLanguage::ChineseTraditional:
      return "chn_2";
    default:
      return "chn_1";
  }
}

// The logo's word, as its skins in the title's rig choose it.
const char* LogoWord() {
  return engine::Device::Language() == engine::SystemLanguage::Korean ? "title/word_korean" : "title/word";
}

// The handler does not look at which event came, so it checks the current animation: events raised
// during another one stay silent. It holds the lead by reference, so the lead must outlive it.
void SoundFlourish(Skeleton& lead) {
  lead.OnEvent([&lead](const std::string&) {
    if (lead.Animation() == kFlourish) SoundMgr::Inst().PlayOneShot(SoundType::mach);
  });
}

}  // namespace

void TitleSceneMain::Prefetch() {
  // The largest take longest, so each has a thread; the leads' shadow goes with the smallest.
  for (const char* picture : {"title/street", "title/sky", "title/burst"}) engine::Image::Prefetch({picture});
  engine::Image::Prefetch({LogoWord(), "disc"});
  for (const char* lead : kLeads) engine::Rig::Prefetch(lead, kWalk);
}

void TitleSceneMain::OnCreate() {
  BindLoginWindow();
  EventManager::Inst().Initialize();
  ApplyStoredSettings();
  engine::SetLanguage(LanguageM::DeviceCode());
  SetUpScenery();

  const Ref<Object> ui = Find("UI Root");
  TouchScreen = ui->Find("TouchScreen");
  Loading = ui->Find("Loading");
  BindClick(ui->Find("Title_Sprite"), {this, &TitleSceneMain::OnClickSprite});

  const Ref<Object> fade = Find("Intro_FadeSprite");
  FadeSprite = fade->Require<engine::Sprite>();
  FadeSprite->Alpha(0);
  // Taken out of its tree and made persistent so that the sprite is not destroyed with the title
  // when FadeAction changes the frame.
  fade->Parent(nullptr);
  fade->Persistent = true;

  Tween::Alpha(TouchScreen->Require<engine::Widget>(), 0.3f, 0.7f).PingPong();
  StartTask(StartSound());
  // Started last, because the start-up uses what is set above, such as LoginWin in FirstLogin.
  StartTask(AwakCoroutine());
}

// Reading the clips and opening the sound device would hold back the title's first frame, so they wait until it is
// shown: nobody hears the difference.
engine::Task TitleSceneMain::StartSound() {
  co_await engine::EndOfFrame();
  SoundMgr::Inst().Initialize();
  SoundMgr::Inst().PlayTitle();
}

void TitleSceneMain::BindLoginWindow() {
  LoginWin = Find("UI Root")->Find("LoginWin");
  LoginWin->Find<engine::Sprite>("GoogleIcon")->SpriteName("iocn_google_login");
  LoginWin->Find<engine::Label>("Goole_Ok_Label")->Key("구글로그인");
  LoginWin->Find<engine::Label>("Guest_Ok_Label")->Key("게스트로그인");
  BindClick(LoginWin->Find("Goole_Ok_Btn"), [this] { OnClickLoginBtn(false); });
  BindClick(LoginWin->Find("Guest_Ok_Btn"), [this] { OnClickLoginBtn(true); });
  // Stays hidden until FirstLogin needs the player's choice.
  LoginWin->Active(false);
}

void TitleSceneMain::SetUpScenery() {
  VedanAni = Find("vedan")->Require<Skeleton>();
  JorekAni = Find("jorek")->Require<Skeleton>();
  const Ref<Skeleton> logo = Find("Title Spine")->Require<Skeleton>();
  logo->Skin(LogoSkin());
  logo->Restart();

  TitleWorld = Find("Title World");
  FrontObj = engine::Layouts::Template("Prefab/Title Front");
  Object& piece = FrontObj->Clone(TitleWorld);
  piece.LocalPosition(kFirstPiecePosition);
  piece.LocalScale(kPieceScale);
  TitleFrontObjects.emplace_back(piece);
}

// Scaling by the frame's time keeps the speed the same at any frame rate: a frame of 0.02 s moves
// each piece 0.07 to the left. The first tap stops the street for good, as IsClick is never set
// back.
void TitleSceneMain::OnStep() {
  if (IsClick) return;
  const Vec3 step{-kStreetSpeed * engine::Time::Delta(), 0, 0};
  for (const Ref<Object>& piece : TitleFrontObjects) piece->Position(piece->Position() + step);
}

// A piece may mark more than one end; the chain goes on from the last of them.
void TitleSceneMain::AddFrontObj() {
  const std::vector<Object*> tree = TitleFrontObjects.back()->Tree();
  const auto end = std::ranges::find(tree | std::views::reverse, std::string_view("End"), &Object::Name);
  if (end == tree.rend()) throw std::runtime_error(TitleFrontObjects.back()->Path() + " has no End");
  // Cloned under the end mark with no offset and a scale of 1, the piece starts exactly where the
  // last one ends. It then moves to TitleWorld, so that it does not go when the older piece is
  // destroyed; this needs Parent to keep its place in the world.
  Object& piece = FrontObj->Clone(*end);
  piece.LocalPosition({});
  piece.LocalScale(1);
  piece.Parent(TitleWorld);
  TitleFrontObjects.emplace_back(piece);
}

// AddFrontObj appends, so the front is the oldest piece. The deque must not be empty here.
void TitleSceneMain::RemoveFrontObj() {
  TitleFrontObjects.front()->Destroy();
  TitleFrontObjects.pop_front();
}

// Records the choice for FirstLogin, which waits for IsBtnClick and then reads IsClickGuest.
// Google sign-in is only begun here; FirstLogin waits for its outcome.
void TitleSceneMain::OnClickLoginBtn(bool guest) {
  if (guest) {
    IsClickGuest = true;
  } else {
    PlayerMgr::Inst().GooglePlayInit(true);
  }
  IsBtnClick = true;
  LoginWin->Active(false);
}

void TitleSceneMain::LoginClickReset() {
  IsClickGuest = false;
  IsBtnClick = false;
}

void TitleSceneMain::OnClickSprite() {
  // Sets the flag and tests its old value in one step, so later taps add no second handler,
  // animation or fade.
  if (std::exchange(IsClick, true)) return;
  SoundFlourish(*VedanAni);
  SoundFlourish(*JorekAni);
  VedanAni->Animation(kFlourish);
  Tween::Delay(Owner(), 0.7f, [this] { JorekAni->Animation(kFlourish); });

  // With loading done, the fade can be scheduled now. Otherwise Loading takes the place of
  // TouchScreen, and LoadEndTwo calls FadeSoon when it finds IsClick set.
  if (IsLoadGame) return FadeSoon();
  Tween::CancelOn(TouchScreen);
  TouchScreen->Active(false);
  Loading->Active(true);
}

void TitleSceneMain::FadeSoon() {
  Tween::Delay(Owner(), 2, {this, &TitleSceneMain::FadeAction});
}

void TitleSceneMain::FadeAction() {
  // Read only when the delay is over, so a NoGame set in those two seconds still keeps the player
  // on the title.
  if (NetworkManager::Inst().NoGame) return;
  Tween::Alpha(FadeSprite, 1, 2).Then([] { CFrameManager::GetInstance().ChangeFrame(std::make_unique<CFrameGame>()); });
}
