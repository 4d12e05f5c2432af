// The flow of battles: builds the field of a stage or a mode, starts it, and moves on when it has been decided.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Action.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "core/SingleTon.h"
#include "stage/StageState.h"

class HeroCellData;
namespace engine {
class Camera;
class Object;
class Sprite;
}  // namespace engine

class StageMgr : public MgrBase<StageMgr> {
 public:
  using Roster = std::vector<std::shared_ptr<HeroCellData>>;

  // Binds the objects of the game scene (StageMgr.cpp).
  bool Initialize() override;

  // Covers the screen, runs `onComplate` and uncovers it. A dungeon's fade only covers, until ResetFade.
  void FadeAction(Action onComplate, bool isdungeon);
  void ResetFade();
  // A white flash in real time: `middle` (optional) runs at its height, `onComplate` after it.
  void EvolveFade(Action onComplate, Action middle);
  void ResetEvolveFade();

  // Stage records (StageRecords.cpp).
  static void SetDBStage(int index);
  static std::string GetCalcuStageNum(int stage);
  static std::vector<int> GetCalcuStageIndex(int stage);
  static std::vector<int> GetCalcuStageEnemyCount(int stage);
  static int GetBossVavue(int stage);

  // Building and starting a battle (StageBuild.cpp). SetStage expects a cleared field.
  void SetStage(int nowstage, bool isafterdungeon);
  void StageStart();
  bool DayDungeonSetting();
  bool SetPvp();
  bool SetChallenge();
  void SetTutorial();

  // Placing units (StagePlacement.cpp). The player's side follows the mode flags, the enemy's follows State.
  bool SetWorldObjects(const Roster& enemySoldier, int nowstage);
  void InstantiateObject(std::shared_ptr<HeroCellData> hero, int& manageindex);

  // After a battle (StageEnd.cpp). NextStage settles `Win` and builds the stage reached, but does not start it.
  void NextStage(bool isstage, bool isafterdungeon);
  void RebirthTutorialCheck();

  StageState State = StageState::None;
  WinType Win = WinType::None;
  bool IsRetro = false;
  Vec3 FieldBoxNowPos;

  Ref<engine::Object> World;
  Ref<engine::Object> WorldHpBarGroup;
  Ref<engine::Object> NowStageObj;  // the map
  Ref<engine::Object> FieldBoxGroup;
  Ref<engine::Camera> FieldBoxCamera;
  Ref<engine::Sprite> FadeSprite;

 private:
  static constexpr float kFieldBoxDepth = 1;
  static constexpr int kRebirthLessonStage = 30;

  void ShowMap(std::string_view key);
  void PlaceFieldBox();
  void BuildModeBattle(std::string_view map, const Roster& enemies, int level);
  // Only while that lesson is due.
  void OpenRebirthLesson();

  Ref<engine::Sprite> EvolveFadeSprite;
  Ref<engine::Camera> evolvecamera;
};
