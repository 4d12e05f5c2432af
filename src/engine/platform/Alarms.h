// Desktop notifications after a delay. They fire while the game is minimised, and end with the program.
#pragma once

#include <optional>
#include <string>

namespace engine::Alarms {

struct Alarm {
  std::string title;
  std::string text;
  int seconds = 0;
};

// Replaces the alarm that has this id.
void Start(int id, Alarm alarm);
void Cancel(int id);
// The alarm last started under this id, unless it was cancelled.
std::optional<Alarm> Find(int id);

}  // namespace engine::Alarms
