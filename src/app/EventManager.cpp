/*
 * Looks up events by type and passes the state of the dungeon event icon on to its window.
 */
#include "app/EventManager.h"

#include "app/CNGUIManager.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"

const EventManager::strEvent* EventManager::Find(EventType type) const {
  const auto event = dictEvent.find(type);
  return event == dictEvent.end() ? nullptr : &event->second;
}

void EventManager::OnOffDungeonEventIcon(bool isActive_) {
  // Does nothing while that window is not registered.
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->OnOffDungeonEventIcon(isActive_);
}
