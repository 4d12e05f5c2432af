// How fast a greedy player climbs. Every few seconds of game time it taps whatever it can afford: it starts and
// levels part-time jobs, levels heroes with gold, recruits, and is reborn once the climb has stalled. Only taps, on a
// fresh account past the tutorial, with the real server.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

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

  void LevelHeroes() {
    m_Driver.TryTap("Bottom_Win/Hero_Btn");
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
      break;
    }
    CloseAll(m_Driver);
    m_Driver.TryTap("Bottom_Win/Hero_Btn");
  }

  void SpendMedals() {
    for (int i = 0; i < kDeckSize; ++i) {
      m_Driver.TryTap("Bottom_Win/Hero_Btn");
      if (!m_Driver.TryTap("Hero_Row[" + std::to_string(i) + "]/SoldierInfo_Btn")) break;
      m_Driver.Wait(0.5);
      TapWhile(m_Driver, "Medal_Upgrade_Top_Btn", 2);
      TapWhile(m_Driver, "Medal_Upgrade_Middle_Btn", 3);
      TapWhile(m_Driver, "Medal_Upgrade_Bottom_Btn", 5);
      CloseAll(m_Driver);
    }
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
    for (double seconds = 0; seconds < kHours * 3600; seconds += kSecondsPerRound) {
      greedy.Round(seconds);
      driver.Wait(kSecondsPerRound);
      bestOfRun = std::max(bestOfRun, player.Stage());
      if (player.RebirthCount() != rebirths) {
        std::cout << "rebirth " << player.RebirthCount() << " after reaching stage " << bestOfRun << " at minute "
                  << seconds / 60 << "\n";
        rebirths = player.RebirthCount();
        bestOfRun = player.Stage();
      }
      while (nextMark < std::ssize(kMarks) && player.Stage() >= kMarks[nextMark]) {
        const std::string name = "minutes_to_" + std::to_string(kMarks[nextMark]);
        state.counters[name] = seconds / 60;
        ++nextMark;
      }
      if (nextMark == std::ssize(kMarks)) break;
      if (static_cast<int>(seconds) % 600 == 0) {
        std::cout << "minute " << seconds / 60 << ": stage " << player.Stage() << ", gold " << player.Gold().ToString()
                  << ", rebirths " << player.RebirthCount() << ", medals " << player.Medal().ToString() << ", heroes";
        for (const auto& hero : player.HeroTeamTotal) std::cout << " " << hero->Level << "/" << hero->MedalLevel;
        std::cout << ", jobs";
        for (const auto& job : player.Quest) std::cout << " " << job->UpgradeLevel;
        std::cout << "\n";
      }
    }
  }
}
BENCHMARK(GreedyClimb)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
