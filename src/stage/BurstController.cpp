#include "engine/assets/Layouts.h"
#include "engine/render/Particles.h"

namespace {

// Makes every particle system on or below its object emit one particle, and play, every two seconds.
class BurstController : public engine::Component {
  static constexpr float kPeriod = 2;

  void OnEnable() override { StartTask(Burst()); }

  engine::Task Burst() {
    const auto particleSystems = Owner().GetAllBelow<engine::Particles>();
    while (!particleSystems.empty()) {
      co_await engine::Seconds(kPeriod);
      for (const auto& particles : particleSystems) {
        particles->Emit(1);
        particles->Play();
      }
    }
  }
};

const engine::LayoutComponent<BurstController> kInLayouts("BurstController");

}  // namespace
