/*
 * Runs playtest scripts against a small game and checks what the commands do and how their
 * failures read. The fixture starts the game before each test body, and Play then runs a script on
 * it. Taps reach the listeners on the widgets, whose handlers change a stored total; scripts see
 * the outcome through label texts or through the numbers that the game's Value hands out.
 */
#include <gmock/gmock.h>

#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Listener.h"
#include "playtest/Sight.h"
#include "support/PlayTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// Three rows, each with a button that adds its number to a stored total; the last lies under a cover.
class Counter : public playtest::Game {
 public:
  void Start(const playtest::Options&) override {
    Object::Create("Camera").Add<Camera>().Size = 640;
    Object& window = Object::Create("Counter Win");
    const Ref<Label> total = Place<Label>("Total", window, 400);
    // A restart builds the label anew with this text while the stored total lives on, so after one
    // a script has to ask for total, not for the text.
    total->Text("[ff0000]none[-] yet");
    for (int row = 1; row <= 3; ++row) {
      // The row and the reference to the label are captured by copy, since the handler runs long
      // after the loop and Start are over.
      Listener::Of(Place<Widget>("Add", Object::Create("Row(Clone)", window), -100 * row).Owner()).OnClick =
          [=](Object&) {
            Plain().Set("total", Plain().Int("total") + row);
            total->Text(std::to_string(Plain().Int("total")));
          };
    }
    // A listener without a handler is enough to catch taps. The cover sits at the height of row 3,
    // so a tap on that row's button lands here instead.
    Listener::Of(Place<Widget>("Cover", window, -300).Owner());
    Place<Widget>("Secret", window, 0).Owner().Active(false);
    Listener::Of(Place<Widget>("Quit", window, 200).Owner()).OnClick = [](Object&) { Host::Quit(); };
    ++m_Starts;
  }

  void Stop() override {}
  void Settle() override {}
  // Asks for a picture that does not exist, so that a script can provoke the complaint about
  // missing pictures.
  void Enter(playtest::Driver&) override { Image::Get("no such picture"); }
  void ReturnToStage(playtest::Driver&) override {}
  void DropConnection() override {}

  std::optional<BigInteger> Value(std::string_view name) override {
    if (name == "total") return Plain().Int("total");
    if (name == "starts") return m_Starts;
    // An unknown name must give nothing rather than 0, so that a script that asks for it fails.
    return std::nullopt;
  }

 private:
  template <class T>
  static T& Place(const char* name, Object& parent, float y) {
    T& widget = Object::Create(name, parent).Add<T>();
    widget.Size = {200, 80};
    widget.Owner().LocalPosition({0, y});
    return widget;
  }

  // Kept by the game object and not reset in Stop, so it counts across restarts; it is already 1
  // when a test body begins.
  int m_Starts = 0;
};

class ScriptTest : public PlayTest {
 protected:
  ScriptTest() { Start({}, std::make_unique<Counter>()); }
};

// Indices count from 0, so Row[1] is the row that adds 2. The taps make 1 + 2 + 2 = 5 and the
// double tap 4 more, 9 in all. The restart is the second start, and the tap on Quit must lead to a
// third.
TEST_F(ScriptTest, TapsByPathAndKeepsTheDataOverARestart) {
  Play(R"(
    expect text Total "none yet"  # without its colour codes
    expect hidden Secret
    tap "Counter Win"/Add
    tap Row[1]/Add
    tap Add[1]
    expect text "Counter Win" 5
    twice Row[1]/Add
    expect text "Counter Win" 9
    restart
    expect total == 9
    tap Quit
    until starts >= 3
    audit
  )");
  EXPECT_THAT(playtest::Sight().Tree("Row[1]"), HasSubstr("  Add  0,-200 200x80  (button)\n"));
}

TEST_F(ScriptTest, ADoubleTapFallsWithinOneFrame) {
  const int64_t frames = Time::FrameCount();
  // Both clicks of the double tap must count, 2 + 2, though only one frame passes.
  Play("twice Row[1]/Add\n expect total == 4");
  EXPECT_EQ(Time::FrameCount() - frames, 1);
}

TEST_F(ScriptTest, ABlockRepeatsAndNests) {
  // Each outer pass adds 1 + 3 * 2 = 7, so two make 14, and the block repeated 0 times adds
  // nothing.
  Play("repeat 2\n tap Row[0]/Add\n repeat 3\n tap Row[1]/Add\n end\nend\nrepeat 0\n tap Row[0]/Add\nend");
  Play("expect total == 14");
}

TEST_F(ScriptTest, TimePassesByFramesAndWhileAway) {
  const DateTime before = Time::DeviceUtcNow();
  const int64_t frames = Time::FrameCount();
  Play("wait 2\naway 3600");
  // The hour away moves the device's clock but hardly the frame count.
  EXPECT_EQ(Time::FrameCount() - frames, 121);
  EXPECT_NEAR((Time::DeviceUtcNow() - before).TotalSeconds(), 3602, 0.1);
}

TEST_F(ScriptTest, AMonkeyPressesWhatItCanReach) {
  // A total above 0 shows that an Add was hit, and a second start that Quit was hit too.
  Play("monkey 30\nexpect total > 0\nexpect starts > 1");
}

TEST_F(ScriptTest, AFailureNamesItsLineAndItsReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n# why\ntap Add[2]", "script:3: tap Add[2]: the tap would land on Counter Win/Cover"},
      {"tap Secret", "is not shown"},
      {"tap Row/Quit", "does not exist"},
      {"tap Total", "nothing takes a tap"},
      {"expect text Total 7", "it says \"none yet\""},
      {"until total > 0 1", "total is 0"},
      {"print luck", "no value \"luck\""},
      {"type hello", "no text field"},
      {"enter\nwait 1", "missing picture \"no such picture\""},
      {"tap Add\ntap Counter Win", "script:2: tap Counter Win: \"Win\" is one word too many"},
      {"tap \"Add", "not closed"},
      {"wait soon", "must be a number"},
      {"jump", "no such command"},
      {"repeat 2\ntap Row/Add", "script:1: \"repeat\" has no \"end\""},
      {"tap Row/Add\nend", "script:2: \"end\" closes no \"repeat\""},
      {"repeat\nend", "TIMES"},
  };
  // The cases share one game, so none may complete a tap on an Add: one of them, and the check
  // after the loop, need the total to be 0.
  for (const auto& [script, complaint] : cases) {
    EXPECT_THAT([&] { Play(script); }, testing::ThrowsMessage<playtest::Failure>(HasSubstr(complaint))) << script;
  }
  // A script with a malformed line does not start.
  Play("expect total = 0");
}

}  // namespace
