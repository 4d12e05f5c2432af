/*
 * Runs queued steps over several frames, one slot at a time. The adding methods all respect
 * Release, after which they change nothing.
 */
#include "app/CFucActionList.h"

#include <algorithm>

#include "base/Numbers.h"

int CFucActionList::AddNewFunList(FUC_ACTION AddFuc) {
  // Count is one past the last index, so this makes a new slot: with two slots, index 2 is
  // missing, a third is added and 2 is returned.
  AddIndexFucList(Count(MemFucActionList), std::move(AddFuc));
  return std::max(GetLastNumber(), 0);
}

void CFucActionList::AddNewFirstFucList(FUC_ACTION AddFuc) {
  if (!m_Released) MemFucActionList.push_front({std::make_shared<FUC_ACTION>(std::move(AddFuc))});
}

void CFucActionList::AddIndexFucList(int index_, FUC_ACTION AddFuc) {
  if (m_Released) return;
  Slot& slot = HasIndex(MemFucActionList, index_) ? MemFucActionList[index_] : MemFucActionList.emplace_back();
  slot.push_back(std::make_shared<FUC_ACTION>(std::move(AddFuc)));
}

int CFucActionList::AddLastFunList(FUC_ACTION AddFuc) {
  // An empty queue gives -1, which is no index, so a first slot is made.
  AddIndexFucList(GetLastNumber(), std::move(AddFuc));
  return std::max(GetLastNumber(), 0);
}

void CFucActionList::ActionMain() {
  if (MemFucActionList.empty()) return;
  if (MemFucActionList.front().empty()) return MemFucActionList.pop_front();
  // A copy, since a step may change the queue.
  for (const auto& step : Slot(MemFucActionList.front())) {
    // The shared pointer identifies the step, as std::function objects cannot be compared. The
    // step may have cleared the queue, and then there is no front to erase from.
    if ((*step)() && !MemFucActionList.empty()) std::erase(MemFucActionList.front(), step);
  }
}

void CFucActionList::Release() {
  Clear();
  m_Released = true;
}
