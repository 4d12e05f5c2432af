#include "protocol/Account_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

// An event that comes round every week.
struct Fixture {
  EventSubType type;
  Weekday day;
  int fromHour;
  int hours;
  int percent = 0;
};

constexpr Fixture kSchedule[] = {
    {EventSubType::DungeonRewardUp, Weekday::Wednesday, 0, 24, 50},
    {EventSubType::AutoAlbaFree, Weekday::Thursday, 18, 6},
    {EventSubType::X3Free, Weekday::Friday, 18, 6},
    {EventSubType::DungeonAllOpen, Weekday::Saturday, 0, 48},
    {EventSubType::RevivalMedalUp, Weekday::Sunday, 0, 24, 30},
};

// The start of the run that is under way, or else of the next.
DateTime StartOf(const Fixture& event, DateTime now) {
  const int daysAgo = (static_cast<int>(now.DayOfWeek()) - static_cast<int>(event.day) + 7) % 7;
  const DateTime start = now.Date().AddDays(-daysAgo).AddHours(event.fromHour);
  return now < start.AddHours(event.hours) ? start : start.AddDays(7);
}

void AnnounceEvents(Call& call) {
  NotifyEvtListT notice;
  for (const Fixture& event : kSchedule) {
    const DateTime start = StartOf(event, call.now);
    Append(notice.Event) = {.Type = event.type,
                            .Value = event.percent,
                            .EvtStartTime = start.Ticks(),
                            .EvtEndTime = start.AddHours(event.hours).Ticks()};
  }
  call.Notify(notice);
}

// The client takes note only of what is running, so it is told again when an event has begun since its last request.
void AnnounceNewEvents(Call& call) {
  const bool begun = std::ranges::any_of(kSchedule, [&](const Fixture& event) {
    const DateTime start = StartOf(event, call.now);
    return call.account.profile.lastActive < start && start <= call.now;
  });
  if (begun) AnnounceEvents(call);
}

}  // namespace

std::optional<int64_t> RunningEvent(const Call& call, EventSubType type) {
  for (const Fixture& event : kSchedule) {
    if (event.type == type && StartOf(event, call.now) <= call.now) return event.percent;
  }
  return std::nullopt;
}

void AddEvents(Routes& routes) {
  routes.onLogin.push_back(AnnounceEvents);
  routes.onHandled.push_back(AnnounceNewEvents);
}

}  // namespace server
