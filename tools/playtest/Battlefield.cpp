/*
 * Sets up the game scene for tests and steps it at a fixed frame time. The constructor wipes
 * global state, loads the tables and resources, initialises the managers and seeds the random
 * numbers; tests then recruit heroes, start a stage and run frames. A component in the scene
 * advances the managers on each frame. As the managers are singletons, two battlefields can't
 * exist side by side.
 */
#include "playtest/Battlefield.h"

#include "app/CNGUIManager.h"
#include "app/ResourcesMgr.h"
#include "core/Constant.h"
#include "core/Singletons.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/FDBMgr.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "stage/CameraMgr.h"
#include "stage/MissilePool.h"
#include "tutorial/TutorialMgr.h"

namespace {

// Steps the managers as the game frame does.
class Driver : public engine::Component {
 public:
  // Holds a reference, so StepsBattle can be switched between frames; the destructor's reset of
  // the world must come before the field is gone.
  explicit Driver(const Battlefield& field) : m_Field(field) {}

 private:
  void OnLateStep() override {
    PlayerMgr& player = PlayerMgr::Inst();
    player.GameTime = player.GameTime.AddSeconds(engine::Time::RealDelta());
    CameraMgr::Inst().Update();
    if (m_Field.StepsBattle) BattleMgr::Inst().Update();
  }

  const Battlefield& m_Field;
};

void Forget() {
  engine::World::Reset();
  Singletons::ResetAll();
  engine::Settings().DeleteAll();
}

}  // namespace

Battlefield::Battlefield(uint64_t seed) {
  Forget();
  DBMgr::Inst().LoadDataBase();
  FDBMgr::Inst().Initialize();
  engine::Layouts::LoadScene("Frame_Game");
  // Loading is a task of the scene, so it advances only while frames run.
  const engine::TaskHandle loading =
      engine::Object::Create("Driver").Add<Driver>(*this).StartTask(ResourcesMgr::Inst().AsycLoad());
  while (loading.IsRunning()) RunFrames(1);

  CNGUIManager::GetInstance().Init();
  MissilePool::Inst().Initialize();
  CameraMgr::Inst().Initialize();
  StageMgr::Inst().Initialize();
  BattleMgr::Inst().Initialize();
  TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_End;
  PlayerMgr::Inst().Stage(1);
  StageMgr::SetDBStage(1);

  // Seeding comes last, so random numbers drawn during loading don't shift the sequence a test
  // sees.
  engine::Rng().Seed(seed);
  Constant::staticRandom.Seed(seed + 1);
  Util::staticRandom.Seed(seed + 2);
}

Battlefield::~Battlefield() {
  Forget();
}

void Battlefield::Recruit(int heroIndex, int level) {
  HeroList& deck = PlayerMgr::Inst().Hero();
  deck.push_back(
      std::make_shared<HeroCellData>(DBMgr::Inst().Get<DBHero>(heroIndex), level, ObjectTeam::Player, false));
  // Counted after the push, so uids start at 1.
  deck.back()->UID = Count(deck);
}

void Battlefield::StartStage(int stage) {
  StageMgr::Inst().State = StageState::None;
  PlayerMgr::Inst().Stage(stage);
  StageMgr::Inst().NextStage(false, false);
  StageMgr::Inst().StageStart();
}

void Battlefield::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine::World::Frame(kFrame, {{}, Draw});
}

bool Battlefield::RunUntil(const std::function<bool()>& done, float seconds) {
  // Half a second allows 30 frames. The condition is tested before each frame and once more after
  // the last.
  for (int left = RoundToInt(seconds / kFrame); left > 0 && !done(); --left) RunFrames(1);
  return done();
}
