// How fast a greedy player climbs. Every few seconds of game time it taps whatever it can afford: it starts and
// levels part-time jobs, levels heroes with gold and medals, recruits into the deck, and is reborn once the climb has
// stalled. Only taps, on a fresh account past the tutorial, with the real server; the game's own clock keeps the time.
#include <benchmark/benchmark.h>

#include <iostream>
#include <limits>
#include <string>

#include "engine/scene/Time.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"

namespace {

using playtest::Driver;

constexpr double kSecondsPerRound = 5;
constexpr double kHours = 12;
// A rebirth pays from stage 30; a climb that has not moved for this long has stalled.
constexpr int kRebirthStage = 30;
constexpr double kStallSeconds = 20 * 60;
constexpr double kMinutesBetweenReports = 10;

bool Shown(std::string_view path) {
  return playtest::Sight().Find(path) != nullptr;
}

// Leaves whatever a tap opened: the price popups, the results, a new hero's greeting.
void CloseAll(Driver& driver) {
  for (int i = 0; i < 6 && !driver.Played().BackWouldQuit(); ++i) driver.Back();
}

// Taps the button while it takes the tap, as a player does while the price is met.
int TapWhile(Driver& driver, std::string_view path, int most) {
  int taps = 0;
  while (taps < most && driver.TryTap(path)) ++taps;
  return taps;
}

class GreedyPlayer {
 public:
  explicit GreedyPlayer(Driver& driver) : m_Driver(driver) {}

  void Round(double elapsed) {
    WorkJobs();
    LevelHeroes();
    if (elapsed - m_LastShopping >= kSecondsBetweenShopping) {
      m_LastShopping = elapsed;
      Recruit();
      SpendMedals();
    }
    CloseAll(m_Driver);
    MaybeRebirth(elapsed);
  }

 private:
  static constexpr double kSecondsBetweenShopping = 60;
  static constexpr int kRowHeight = 136;
  static constexpr int kDeckSize = 5;
  static constexpr int kRowsInView = 3;
  static constexpr int kMedalPasses = 4;

  // Levels what the list shows, with the block offers that a level-up brings up.
  // The last rows first: their levels are worth the most.
  void LevelRows(std::string_view row, std::string_view button, int taps) {
    for (int i = 3; i >= 0; --i) {
      const std::string path = std::string(row) + "[" + std::to_string(i) + "]/";
      TapWhile(m_Driver, path + std::string(button), taps);
      TapWhile(m_Driver, path + "Right Upgrade Sprite", 3);
      TapWhile(m_Driver, path + "Left Upgrade Sprite", 3);
    }
  }

  void WorkJobs() {
    m_Driver.TryTap("Bottom_Win/Quest_Btn");
    const PlayerMgr& player = PlayerMgr::Inst();
    int opened = 0;
    while (opened < std::ssize(player.Quest) && player.Quest[opened]->UpgradeLevel > 0) ++opened;
    // The newest job and the one after it, which is the next to open, at the bottom of the view.
    const int top = std::max(0, opened - 2);
    if (Shown("Quest_Win/Scroll")) {
      m_Driver.Drag("Quest_Win/Scroll", {0, -100000});
      if (top > 0) m_Driver.Drag("Quest_Win/Scroll", {0, static_cast<float>(top * kRowHeight)});
    }
    for (int i = 0; i < 4; ++i) m_Driver.TryTap("Quest_Win/Job[" + std::to_string(i) + "]/Now Quest Sprite");
    LevelRows("Quest_Win/Job", "Quest Gold Sprite", 2);
    m_Driver.TryTap("Auto_Quest_Gold_Btn");
    CloseAll(m_Driver);
  }

  // The list shows three heroes of the five: first those at the bottom, then those at the top.
  // The hero tab remembers the shop or the waiting room that it showed last.
  void ShowDeck() {
    m_Driver.TryTap("Bottom_Win/Hero_Btn");
    m_Driver.TryTap("Hero_Deck_Btn");
  }

  void LevelHeroes() {
    ShowDeck();
    if (Shown("Hero_Win/Scroll")) m_Driver.Drag("Hero_Win/Scroll", {0, 100000});
    LevelRows("Hero_Row", "Soldier Gold Sprite", 5);
    if (Shown("Hero_Win/Scroll")) m_Driver.Drag("Hero_Win/Scroll", {0, -100000});
    LevelRows("Hero_Row", "Soldier Gold Sprite", 5);
  }

  void Recruit() {
    if (PlayerMgr::Inst().HeroTeamTotal.size() >= kDeckSize) return;
    if (!m_Driver.TryTap("Soldier_Buy_Btn")) return;
    m_Driver.WaitUntil([] { return !Shown("HeroDoor"); }, 3);
    for (int i = 0; i < 4; ++i) {
      if (!m_Driver.TryTap("Hero_Row[" + std::to_string(i) + "]/Soldier Gold Sprite")) continue;
      if (!m_Driver.TryTap("PublicPoup_Ok_Btn")) continue;
      m_Driver.Wait(1);
      m_Driver.TryTap("HeroGetPopUp_Check_Btn");
      // The new hero waits outside the deck until it is moved in.
      if (m_Driver.TryTap("Soldier_Barracks_Btn")) {
        m_Driver.WaitUntil([] { return !Shown("HeroDoor"); }, 3);
        m_Driver.TryTap("Soldier_Move_Deck");
      }
      break;
    }
    CloseAll(m_Driver);
    ShowDeck();
  }

  // Spreads the medals over the deck a few levels at a time, as a player keeps the squad even.
  void SpendMedals() {
    for (int pass = 0; pass < kMedalPasses; ++pass) {
      const BigInteger before = PlayerMgr::Inst().Medal();
      for (int hero = 0; hero < kDeckSize; ++hero) SpendMedalsOn(hero);
      if (PlayerMgr::Inst().Medal() == before) return;
    }
  }

  void SpendMedalsOn(int hero) {
    ShowDeck();
    if (!Shown("Hero_Win/Scroll")) return;
    // The view holds the first three heroes; the last two are the last rows once it has scrolled to the end.
    int shown = 0;
    if (hero >= kRowsInView) {
      m_Driver.Drag("Hero_Win/Scroll", {0, 100000});
      while (Shown("Hero_Row[" + std::to_string(shown) + "]")) ++shown;
    }
    const int index = hero < kRowsInView ? hero : shown - (kDeckSize - hero);
    if (index < 0) return;
    const std::string row = "Hero_Row[" + std::to_string(index) + "]/";
    // The news of a passive skill lies over the row's middle until it has been read.
    TapWhile(m_Driver, row + "PassiveBtn", 3);
    if (!m_Driver.TryTap(row + "SoldierInfo_Btn")) return;
    m_Driver.Wait(0.5);
    // Three quick taps of +1 bring out the button of +10 for a while.
    TapWhile(m_Driver, "Medal_Upgrade_Bottom_Btn", 3);
    TapWhile(m_Driver, "Medal_Upgrade_Middle_Btn", 2);
    CloseAll(m_Driver);
  }

  void MaybeRebirth(double now) {
    const PlayerMgr& player = PlayerMgr::Inst();
    if (player.Stage() > m_BestStage) {
      m_BestStage = player.Stage();
      m_LastClimb = now;
    }
    if (player.Stage() < kRebirthStage || now - m_LastClimb < kStallSeconds) return;
    if (!m_Driver.TryTap("MainUI_Win/Rebirth_Btn")) return;
    m_Driver.Wait(1);
    if (m_Driver.TryTap("Rebirth_Win/Rebirth_Btn")) m_Driver.TryTap("PublicPoup_Ok_Btn");
    m_Driver.Wait(8);
    CloseAll(m_Driver);
    m_BestStage = 0;
    m_LastClimb = now;
  }

  Driver& m_Driver;
  int m_BestStage = 0;
  double m_LastClimb = 0;
  double m_LastShopping = -kSecondsBetweenShopping;
};

// What the climb must show: the first stages neither rushed nor dragging, the highest within half a day, and each
// life before a rebirth reaching further than the one before it. Empty when all hold.
std::string BrokenPace(const benchmark::UserCounters& counters, const std::vector<int>& reached) {
  const auto minutesTo = [&counters](int stage) {
    const auto found = counters.find("minutes_to_" + std::to_string(stage));
    return found == counters.end() ? std::numeric_limits<double>::infinity() : found->second.value;
  };
  if (minutesTo(30) < 10 || minutesTo(30) > 25) return "stage 30 came after " + std::to_string(minutesTo(30)) + " min";
  if (minutesTo(51) > 75) return "stage 51 came after " + std::to_string(minutesTo(51)) + " min";
  if (minutesTo(301) > kHours * 60) return "stage 301 was not reached";
  if (reached.size() < 2) return "fewer than two rebirths";
  for (size_t life = 1; life < reached.size(); ++life) {
    if (reached[life] <= reached[life - 1]) return "rebirth " + std::to_string(life + 1) + " got no further";
  }
  return {};
}

void GreedyClimb(benchmark::State& state) {
  for (auto _ : state) {
    Driver driver({.account = "fresh"});
    driver.Played().Enter(driver);
    GreedyPlayer greedy(driver);
    const PlayerMgr& player = PlayerMgr::Inst();
    int nextMark = 0;
    constexpr int kMarks[] = {30, 51, 101, 201, 301};
    int rebirths = 0;
    int bestOfRun = 0;
    std::vector<int> reached;  // the highest stage of each life before a rebirth
    // Taps and their answers take game time too, so the game's own clock measures the climb.
    const DateTime start = engine::Time::DeviceUtcNow();
    const auto minutes = [start] { return (engine::Time::DeviceUtcNow() - start).TotalSeconds() / 60; };
    for (double nextReport = 0; minutes() < kHours * 60;) {
      greedy.Round(minutes() * 60);
      driver.Wait(kSecondsPerRound);
      bestOfRun = std::max(bestOfRun, player.Stage());
      if (player.RebirthCount() != rebirths) {
        std::cout << "rebirth " << player.RebirthCount() << " after reaching stage " << bestOfRun << " at minute "
                  << minutes() << "\n";
        rebirths = player.RebirthCount();
        reached.push_back(bestOfRun);
        bestOfRun = player.Stage();
      }
      while (nextMark < std::ssize(kMarks) && player.Stage() >= kMarks[nextMark]) {
        const std::string name = "minutes_to_" + std::to_string(kMarks[nextMark]);
        state.counters[name] = minutes();
        ++nextMark;
      }
      if (minutes() >= nextReport) {
        nextReport += kMinutesBetweenReports;
        std::cout << "minute " << static_cast<int>(minutes()) << ": stage " << player.Stage() << ", gold "
                  << player.Gold().ToString() << ", rebirths " << player.RebirthCount() << ", medals "
                  << player.Medal().ToString() << ", heroes";
        for (const auto& hero : player.HeroTeamTotal) std::cout << " " << hero->Level << "/" << hero->MedalLevel;
        std::cout << ", jobs";
        for (const auto& job : player.Quest) std::cout << " " << job->UpgradeLevel;
        std::cout << "\n";
      }
    }
    if (const std::string broken = BrokenPace(state.counters, reached); !broken.empty())
      state.SkipWithError(broken.c_str());
  }
}
BENCHMARK(GreedyClimb)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
