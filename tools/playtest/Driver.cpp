/*
 * Plays the game as a user would, through posted input events, and throws a Failure when something
 * goes wrong. Nearly every action ends in Frame, which steps the host, lets the game settle,
 * raises collected faults and restarts the game if it asked to exit. Clock, language and random
 * seed are pinned before the start, so that runs can be repeated. Taps are first checked against
 * what lies at the point, so a covered button is noticed.
 */
#include "playtest/Driver.h"

#include <fmt/format.h>

#include "base/Faults.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Audit.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Listener.h"
#include "playtest/Sight.h"

namespace playtest {

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

// Keeps the time at which the last run on a data folder ended, so that the next does not start before it.
constexpr const char* kClockFile = "playtest-clock";

DateTime StartingTime(const std::filesystem::path& dataFolder) {
  const DateTime mondayNoonInSeoul(2026, 3, 2, 3);
  // A missing file and an unreadable one both lead to the default. Its hour is 3 because the
  // constructor sets the device 9 hours ahead of UTC, which makes it noon.
  return DateTime::ParseTicks(Files::Read(dataFolder / kClockFile).value_or("")).value_or(mondayNoonInSeoul);
}

void FailOn(const std::vector<std::string>& complaints) {
  if (!complaints.empty()) throw Failure(Text::Join(complaints, "\n  "));
}

Vec2 CentreOf(const Object& object) {
  const std::optional<Rect> box = ShownBox(object);
  if (!box) throw Failure(fmt::format("{} is not on the screen", object.Path()));
  return box->Centre();
}

// What takes no taps itself stands for the button that it lies on or holds.
bool TapReaches(const Object& target, const Object& hit) {
  // A target with its own listener must be hit itself, since a child that takes the tap would
  // receive it instead.
  return target.Get<Listener>() ? &hit == &target : hit.IsWithin(target) || target.IsWithin(hit);
}

}  // namespace

// The seed is read from m_Options, because the parameter has already been moved from.
Driver::Driver(Options options, std::unique_ptr<Game> game)
    : m_Options(std::move(options)), m_Game(std::move(game)), m_Monkey(*this, m_Options.seed) {
  if (m_Options.dataFolder.empty()) m_Options.dataFolder = m_Scratch.Path();
  Device::PinLanguage(m_Options.language == "ko" ? SystemLanguage::Korean : SystemLanguage::English);
  Time::PinDeviceClock(StartingTime(m_Options.dataFolder), TimeSpan::FromHours(9));
  Rng().Seed(m_Options.seed);
  World::Reset();
  // The destructor doesn't run when a constructor throws, so what was started has to be stopped
  // here.
  try {
    Start();
  } catch (...) {
    Stop();
    throw;
  }
}

Driver::~Driver() {
  Faults::Guard("ending the playtest", [this] {
    Stop();
    Files::Write(m_Options.dataFolder / kClockFile, ToText(Time::DeviceUtcNow().Ticks()));
  });
}

void Driver::Start() {
  Settings().Open(m_Options.dataFolder);
  m_Game->Start(m_Options);
  // Step and not Frame, because Frame may call Restart, which would come back here.
  Step();
}

void Driver::Stop() {
  Host::Finish();
  World::Reset();
  m_Game->Stop();
  // The settings close last, so they remain open while the world and the game shut down.
  Settings().Close();
}

void Driver::Restart() {
  Stop();
  Start();
}

void Driver::Step() {
  Host::Step(1.f / Host::FrameRate());
  m_Game->Settle();
  FailOn(Faults::Take());
}

void Driver::Frame() {
  Step();
  if (Host::RequestedExit() != Host::Exit::None) Restart();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // Subtracting 1/60 again and again leaves rounding remainders: a wait of 0.1 seconds could
  // otherwise take a seventh frame.
  constexpr double kRoundingSlack = 1e-6;
  for (double left = seconds; !condition(); Frame()) {
    // The loop tests the condition before the time, so success on the last frame still counts.
    // With 0 seconds it tests once and runs no frame.
    if (left < kRoundingSlack) return false;
    left -= 1.0 / Host::FrameRate();
  }
  return true;
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

void Driver::Tap(std::string_view path, int taps) {
  const Object& target = Sight().Require(path);
  const Vec2 point = CentreOf(target);
  const Ref<Object> hit = HitTest(point);
  if (!hit) throw Failure(fmt::format("nothing takes a tap on {}", target.Path()));
  if (!TapReaches(target, *hit)) throw Failure(fmt::format("the tap would land on {}", hit->Path()));
  if (taps == 1) return TapAt(point);
  // Repeated taps are all posted before a single frame, whereas one tap spreads its press and
  // release over separate frames.
  for (int tap = 0; tap < taps; ++tap) {
    Input::Post({Kind::PointerDown, point});
    Input::Post({Kind::PointerUp, point});
  }
  Frame();
}

bool Driver::TryTap(std::string_view path) {
  const Object* target = Sight().Find(path);
  if (!target) return false;
  // A missing or covered target gives false, but CentreOf still throws if the object found has no
  // box on the screen.
  const Ref<Object> hit = HitTest(CentreOf(*target));
  if (!hit || !TapReaches(*target, *hit)) return false;
  TapAt(CentreOf(*target));
  return true;
}

void Driver::TapAt(Vec2 point, double holdSeconds) {
  Input::Post({Kind::PointerDown, point});
  Frame();
  Wait(holdSeconds);
  Input::Post({Kind::PointerUp, point});
  Frame();
}

void Driver::Drag(std::string_view path, Vec2 distance) {
  DragAt(CentreOf(Sight().Require(path)), distance);
}

void Driver::DragAt(Vec2 start, Vec2 distance) {
  constexpr int kMoves = 12;
  constexpr double kRestSeconds = 0.3;
  // Posts 13 events, one a frame: the press at the start and 12 moves. A distance of 120 thus goes
  // in steps of 10, and the pointer then rests before the release.
  for (int move = 0; move <= kMoves; ++move) {
    Input::Post({move == 0 ? Kind::PointerDown : Kind::PointerMove, start + distance * move / kMoves});
    Frame();
  }
  Wait(kRestSeconds);
  Input::Post({Kind::PointerUp, start + distance});
  Frame();
}

void Driver::Type(std::string_view text) {
  if (!Input::TextEntryField()) throw Failure("no text field has the focus");
  const std::vector<std::string> lines = Text::Split(text, '\n');
  for (const std::string& line : lines) {
    // Comparing addresses finds the first line even if a later one has the same text. "ab", an
    // empty line and "cd" become text, enter, enter, text.
    if (&line != &lines.front()) Input::Post({Kind::Enter});
    if (!line.empty()) Input::Post({.kind = Kind::Text, .text = line});
  }
  Frame();
}

void Driver::Back() {
  Input::Post({Kind::Back});
  Frame();
}

void Driver::Monkey(int taps, int mishaps) {
  m_Monkey.Run(taps, mishaps);
}

void Driver::Away(double seconds) {
  Host::Pause(true);
  m_Game->Settle();
  // The clock jumps while the host is paused, so the game meets the gap on resuming. Each change
  // is settled before the next.
  Time::SkipDeviceClock(TimeSpan::FromSeconds(seconds));
  m_Game->Settle();
  Host::Pause(false);
  m_Game->Settle();
  Frame();
}

void Driver::Shot(const std::filesystem::path& file) const {
  // An absolute path replaces the shot folder instead of being added to it.
  const std::filesystem::path path = m_Options.shotFolder / file;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  TakeSnapshot().pixels.SavePng(path.c_str());
  FailOn(Faults::Take());
}

void Driver::Audit() const {
  // The qualifier is needed, since the member of the same name hides the engine's function.
  FailOn(engine::Audit());
}

BigInteger Driver::Value(std::string_view name) const {
  if (auto value = m_Game->Value(name)) return *value;
  throw Failure(fmt::format("there is no value \"{}\"", name));
}

}  // namespace playtest
