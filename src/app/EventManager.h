#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/SingleTon.h"

// The server's timed events: which are running, and until when. The screen that shows an event also ends it.
class EventManager : public MgrBase<EventManager> {
 public:
  enum EventType { DungeonMaterial = 1, RebirthMedal = 2, DungeonAllOpen = 4, GameSpeedOpen = 8, AutoAlba = 16 };

  struct strEvent {
    EventType type{};
    DateTime startPeriod;
    DateTime endPeriod;
    int64_t eventValue = 0;
  };

  bool Initialize() override { return true; }

  // Whether any of the given events runs.
  bool CheckActivateEvent(int type_) const { return (ActivatedEvent & type_) != 0; }
  void StartEvent(EventType type_) { ActivatedEvent |= type_; }
  // Only for an event that runs; the caller also removes it from `dictEvent`.
  void EndEvent(EventType type_) { ActivatedEvent ^= type_; }

  // The event's period and amount, or null.
  const strEvent* Find(EventType type) const;

  void OnOffDungeonEventIcon(bool isActive_);

  std::map<EventType, strEvent> dictEvent;
  std::string DungeonFullOpenTime;  // what is left of the all-open event, for the dungeon rows
  std::vector<int> listBraveOnlyHeroIndex;

 private:
  int ActivatedEvent = 0;
};
