#include "app/TitleSceneMain.h"
#include "engine/assets/Layouts.h"
#include "engine/scene/Trigger.h"
#include "engine/scene/World.h"

namespace {

// At the end of each piece of the title's street: asks for the next piece as it nears the screen, and has the oldest
// dropped once it has left.
class StageFrontScript : public engine::Component {
  void OnStart() override {
    const Ref<TitleSceneMain> Title = engine::World::Find("TitleSceneMain")->Require<TitleSceneMain>();
    Owner().Require<engine::Trigger>()->OnEnter = [Title](engine::Object& other) {
      if (other.Name == "Loop Start Obj") Title->AddFrontObj();
      if (other.Name == "Loop End Obj") Title->RemoveFrontObj();
    };
  }
};

const engine::LayoutComponent<StageFrontScript> kInLayouts("StageFrontScript");

}  // namespace
