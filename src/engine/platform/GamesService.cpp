/*
 * Keeps a player's profile in the local settings: an id, and two text lists in which the highest
 * value for each id survives. Reports are dropped unless the player is signed in, while the lists
 * can be shown regardless. Signing in finishes in a task at least a frame later, so the outcome
 * comes through the callback.
 */
#include "engine/platform/GamesService.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/platform/ServiceCard.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/Texts.h"

namespace engine {
namespace {

constexpr std::string_view kScores = "Profile.Scores";
constexpr std::string_view kAchievements = "Profile.Achievements";

std::string LoadPlayerId() {
  if (Settings().Folder().empty()) return "local";
  const std::string key = LoadKey(Settings().Folder() / "profile.key");
  // Twelve bytes give "g" and 24 hex digits, and the same key gives the same id again. The key
  // must have at least that many bytes.
  const std::vector<unsigned char> bytes(key.begin(), key.begin() + 12);
  return fmt::format("g{:02x}", fmt::join(bytes, ""));
}

// A list is one setting, with a line "ID=VALUE" for each record.
std::map<std::string, int64_t> LoadRecords(std::string_view list) {
  std::map<std::string, int64_t> records;
  for (const std::string& line : Text::Split(Plain().Text(list), '\n')) {
    // The last equals sign divides the line, so an id may contain one: "a=b=5" is id "a=b" with 5.
    // Lines without one are skipped, and an unreadable number counts as 0.
    const size_t equals = line.rfind('=');
    if (equals != line.npos) records[line.substr(0, equals)] = Text::ParseInt64(line.substr(equals + 1)).value_or(0);
  }
  return records;
}

void KeepBest(std::string_view list, std::string_view id, int64_t value) {
  auto records = LoadRecords(list);
  // An id seen for the first time starts at 0, so a negative first value is kept as 0.
  int64_t& best = records[std::string(id)];
  best = std::max(best, value);
  std::string lines;
  for (const auto& [name, record] : records) lines += fmt::format("{}={}\n", name, record);
  Plain().Set(list, lines);
}

void ShowRecords(std::string_view list, std::string_view unit) {
  std::vector<std::string> lines;
  for (const auto& [id, value] : LoadRecords(list))
    lines.push_back(fmt::format("{}: {}{}", Localized(id), value, unit));
  ServiceCard::ShowNotice(Localized(list), lines.empty() ? Localized("Profile.Empty") : Text::Join(lines, "\n"));
}

}  // namespace

void GamesService::SignIn(std::function<void(bool)> done) {
  m_SignIn = StartTask(FinishSignIn(std::move(done)));
}

Task GamesService::FinishSignIn(std::function<void(bool)> done) {
  co_await NextFrame();
  try {
    m_PlayerId = LoadPlayerId();
  } catch (const std::runtime_error& error) {
    // A failure is only logged; the callback still runs and is told whether the player is signed
    // in.
    Logger::Error(error.what());
  }
  if (done) done(IsSignedIn());
}

void GamesService::ReportScore(std::string_view leaderboard, int64_t score) {
  if (IsSignedIn()) KeepBest(kScores, leaderboard, score);
}

void GamesService::ReportProgress(std::string_view achievement, int percent) {
  if (IsSignedIn()) KeepBest(kAchievements, achievement, std::min(percent, 100));
}

void GamesService::ShowLeaderboards() {
  ShowRecords(kScores, "");
}

void GamesService::ShowAchievements() {
  ShowRecords(kAchievements, "%");
}

}  // namespace engine
