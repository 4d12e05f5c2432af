// Usage events. They go to the verbose log and nowhere else.
#pragma once

#include <string_view>

namespace engine::Analytics {

void StartSession();
void EndSession();
// Something that players come back to do.
void Retention(std::string_view event, std::string_view detail = {});
// A milestone of a new player.
void FirstTime(std::string_view event, std::string_view detail = {});

}  // namespace engine::Analytics
