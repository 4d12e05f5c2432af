/*
 * Taps random reachable buttons until the wanted number of taps is done, with typing, scrolling,
 * the back key and mishaps in between, and then has the game find its way back to the stage. The
 * choices here come from m_Chance, so a seed repeats them as long as the game shows the same
 * screens. Each deed is noted before it is done, so a Failure's list ends with the one under way.
 */
#include "playtest/Monkey.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/platform/Input.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Listener.h"
#include "engine/widgets/ScrollView.h"
#include "playtest/Driver.h"

namespace playtest {

using namespace engine;

namespace {

constexpr size_t kDeedsTold = 12;
// Longer than any show or battle during which nothing takes a tap.
constexpr int kPatienceSeconds = 600;
constexpr std::array kWords = {"",         "Monkey",   "원숭이",
                               "FIRSTDAY", "HALLPASS", "[ff0000]{0}%s",
                               "' OR 1=1", " ",        "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"};
// In seconds. 26 hours is more than a day, so it crosses a midnight at whatever time it begins.
constexpr std::array kAbsences = {1, 70, 1800, 4 * 3600, 26 * 3600, 4 * 24 * 3600};

std::vector<HitArea> Buttons() {
  return ReachableButtons(CollectDrawList());
}

}  // namespace

void Monkey::Run(int taps, int mishaps) {
  try {
    // Only taps that found a button count. There is one roll for a mishap before each of them, as
    // later idle rounds do not roll: 200 taps with 4 mishaps give a chance of 1 in 50 each time,
    // about 4 in all.
    for (int done = 0, idleSeconds = 0; done < taps;) {
      // Before the tap, so that a lost answer is most likely that of the tap.
      if (idleSeconds == 0 && m_Chance.Next(taps) < mishaps) Mishap();
      if (Tap()) {
        ++done;
        idleSeconds = 0;
        Fidget();
      } else {
        if (++idleSeconds > kPatienceSeconds) throw Failure("nothing takes a tap any more");
        if (OneIn(5)) Back();
        m_Driver.Wait(1);
      }
    }
    Note("return to the stage");
    m_Driver.Played().ReturnToStage(m_Driver);
  } catch (const Failure& failure) {
    throw Failure(fmt::format("{}\nafter:\n  {}", failure.what(), fmt::join(m_LastDeeds, "\n  ")));
  }
}

void Monkey::Note(std::string deed) {
  Logger::Detail("monkey: " + deed);
  m_LastDeeds.push_back(std::move(deed));
  if (m_LastDeeds.size() > kDeedsTold) m_LastDeeds.pop_front();
}

bool Monkey::Tap() {
  const std::vector<HitArea> buttons = Buttons();
  const HitArea* chosen = nullptr;
  double allWeights = 0;
  for (const HitArea& button : buttons) {
    const double weight = 1.0 / (1 + m_TapsByPath[button.listener->Owner().Path()]);
    allWeights += weight;
    // Picks by weight in a single pass: each button replaces the choice with the probability of
    // its weight in the sum so far. Untapped it weighs 1, after three taps 1/4, so of two such
    // buttons the first is taken in 4 of 5 cases.
    if (m_Chance.NextDouble() * allWeights <= weight) chosen = &button;
  }
  if (!chosen) return false;

  const std::string path = chosen->listener->Owner().Path();
  ++m_TapsByPath[path];
  // Worked out before Note adds this tap to the deeds. The wait below keeps a lone button from
  // using up the taps at once.
  const bool inVain = !m_LastDeeds.empty() && m_LastDeeds.back() == "tap " + path && buttons.size() == 1;
  Note("tap " + path);
  m_Driver.TapAt(chosen->shown.Centre(), OneIn(40) ? m_Chance.Range(0.5f, 2) : 0);
  if (inVain) m_Driver.Wait(1);
  return true;
}

// Mostly it taps on at once, since haste finds what a patient player never would.
void Monkey::Fidget() {
  if (Input::TextEntryField()) Type();
  if (OneIn(10)) Scroll();
  if (OneIn(25)) Back();
  m_Driver.Wait(m_Chance.Range(0, OneIn(20) ? 2 : 0.15f));
}

void Monkey::Back() {
  if (m_Driver.Played().BackWouldQuit() && !OneIn(15)) return;
  Note("back");
  m_Driver.Back();
}

void Monkey::Scroll() {
  std::vector<HitArea> rows = Buttons();
  std::erase_if(rows, [](const HitArea& button) { return !button.listener->Owner().GetAbove<ScrollView>(); });
  if (rows.empty()) return;
  const HitArea& row = m_Chance.Pick(rows);
  const Ref<ScrollView> list = row.listener->Owner().GetAbove<ScrollView>();
  const float distance = m_Chance.Range(-1000, 1200);
  Note(fmt::format("drag {} by {:.0f}", list->Owner().Path(), distance));
  // The sign turns with the axis: 300 drags a vertical list by 300 in y, a horizontal one by -300
  // in x.
  m_Driver.DragAt(row.shown.Centre(), list->Horizontal ? Vec2{-distance, 0} : Vec2{0, distance});
}

void Monkey::Type() {
  const std::string word = m_Chance.Pick(kWords);
  Note("type " + word);
  m_Driver.Type(word + "\n");
}

void Monkey::Mishap() {
  // Of the eight, 0 restarts, 1 drops, 2 and 3 go away, and 4 to 7, half of them, lose an answer.
  const int kind = m_Chance.Next(8);
  if (kind == 0) {
    Note("restart");
    m_Driver.Restart();
  } else if (kind == 1) {
    Note("drop");
    m_Driver.Played().DropConnection();
  } else if (kind <= 3) {
    const int seconds = m_Chance.Pick(kAbsences);
    Note(fmt::format("away {}", seconds));
    m_Driver.Away(seconds);
  } else {
    Note("lose");
    m_Driver.Played().LoseNextAnswer();
  }
}

}  // namespace playtest
