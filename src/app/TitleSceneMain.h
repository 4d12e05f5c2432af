#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine

// The title: its moving street and two leads, the login window, the start-up that runs behind them, and the fade into
// the game.
class TitleSceneMain : public engine::Component {
 public:
  // Before the window opens: starts reading the largest pictures that the title's first frame shows.
  static void Prefetch();

  // The street is an endless chain of pieces, which ask for these as they pass.
  void AddFrontObj();
  void RemoveFrontObj();

 private:
  // What the player sees and touches (TitleSceneMain.cpp)

  void OnCreate() override;
  void OnStep() override;
  void BindLoginWindow();
  void SetUpScenery();
  void OnClickLoginBtn(bool guest);
  void LoginClickReset();
  void OnClickSprite();
  engine::Task StartSound();
  void FadeSoon();
  void FadeAction();

  // From nothing to a logged-in player (TitleStartUp.cpp)

  engine::Task AwakCoroutine();
  engine::Task LoadEnd();
  engine::Task CheckNetwork();
  engine::Task LoadEndTwo();
  engine::Task ServerLogin();
  engine::Task FirstLogin();
  engine::Task ServerLoginEnd();
  engine::Task ServerGetuserInfo();

  Ref<engine::Object> FrontObj;
  Ref<engine::Object> TitleWorld;
  Ref<engine::Sprite> FadeSprite;
  Ref<engine::Object> TouchScreen;
  Ref<engine::Object> Loading;
  Ref<engine::Skeleton> VedanAni;
  Ref<engine::Skeleton> JorekAni;
  Ref<engine::Object> LoginWin;
  std::deque<Ref<engine::Object>> TitleFrontObjects;
  bool IsClick = false;
  bool IsLoadGame = false;
  bool IsClickGuest = false;
  bool IsBtnClick = false;
};
