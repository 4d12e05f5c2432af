/*
 * Lets the playtest driver open a single scene by name, in the chosen language, without the game
 * around it. The other steps do nothing, dropping the connection throws, and no value is known, so
 * Driver::Value fails for every name.
 */
#include "engine/assets/Layouts.h"
#include "engine/platform/Texts.h"
#include "playtest/Game.h"

namespace playtest {
namespace {

class BareScene : public Game {
 public:
  explicit BareScene(std::string name) : m_Name(std::move(name)) {}

  void Start(const Options& options) override {
    engine::SetLanguage(options.language);
    engine::Layouts::LoadScene(m_Name);
  }

  void Stop() override {}
  void Settle() override {}
  void Enter(Driver&) override {}
  void ReturnToStage(Driver&) override {}
  void DropConnection() override { throw Failure("a scene by itself has no connection"); }
  std::optional<BigInteger> Value(std::string_view) override { return std::nullopt; }

 private:
  std::string m_Name;
};

}  // namespace

std::unique_ptr<Game> MakeBareScene(std::string name) {
  return std::make_unique<BareScene>(std::move(name));
}

}  // namespace playtest
