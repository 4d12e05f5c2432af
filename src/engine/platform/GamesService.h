#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Resident.h"

namespace engine {

// Sign-in, leaderboards and achievements, served by a profile on this machine. The id of a leaderboard or an
// achievement is also the text key of its name.
class GamesService : public Resident<GamesService> {
 public:
  // `done` is told, in a later frame, whether it succeeded.
  void SignIn(std::function<void(bool)> done);
  bool IsSigningIn() const { return m_SignIn.IsRunning(); }
  void SignOut() { m_PlayerId.clear(); }
  bool IsSignedIn() const { return !m_PlayerId.empty(); }
  // Empty while signed out. It belongs to the data folder, and survives a wipe of the settings.
  const std::string& PlayerId() const { return m_PlayerId; }

  // The profile keeps the best of each. Both do nothing while signed out.
  void ReportScore(std::string_view leaderboard, int64_t score);
  void ReportProgress(std::string_view achievement, int percent);

  void ShowLeaderboards();
  void ShowAchievements();

 private:
  Task FinishSignIn(std::function<void(bool)> done);

  std::string m_PlayerId;
  TaskHandle m_SignIn;
};

}  // namespace engine
