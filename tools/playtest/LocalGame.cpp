#include "base/NotBuilt.h"
#include "core/Singletons.h"
#include "playtest/Game.h"

namespace playtest {
namespace {

class LocalGame : public Game {
 public:
  void Start(const Options&) override { NotBuilt(); }
  void Stop() override { Singletons::ResetAll(); }
  void Settle() override { NotBuilt(); }
  void Enter(Driver&) override { NotBuilt(); }
  void ReturnToStage(Driver&) override { NotBuilt(); }
  void DropConnection() override { NotBuilt(); }

  std::optional<BigInteger> Value(std::string_view) override {
    NotBuilt();
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<Game> MakeLocalGame() {
  return std::make_unique<LocalGame>();
}

}  // namespace playtest
