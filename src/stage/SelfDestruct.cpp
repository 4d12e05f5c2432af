#include "engine/animation/Tween.h"
#include "engine/assets/Layouts.h"
#include "engine/scene/Component.h"

namespace {

// Destroys its object some scaled seconds after it first became active; never, when that is 0.
class SelfDestruct : public engine::Component {
 public:
  void Configure(const engine::LayoutNode& node) { selfdestruct_in = node.Float("seconds", selfdestruct_in); }

 private:
  void OnStart() override {
    if (selfdestruct_in != 0) engine::Tween::Delay(Owner(), selfdestruct_in, {&Owner(), &engine::Object::Destroy});
  }

  float selfdestruct_in = 4;
};

const engine::LayoutComponent<SelfDestruct> kInLayouts("SelfDestruct");

}  // namespace
