#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// A queue of slots, each of one or more steps, spread over frames. The steps of the first slot are called every frame
// until they report that they are done; the emptied slot then takes one more frame to leave the queue.
class CFucActionList {
 public:
  using FUC_ACTION = std::function<bool()>;

  // A new last or first slot. Those that return a number return the index of the last slot.
  int AddNewFunList(FUC_ACTION AddFuc);
  void AddNewFirstFucList(FUC_ACTION AddFuc);
  // These join a slot, or make a new last one when there is no such slot.
  void AddIndexFucList(int index_, FUC_ACTION AddFuc);
  void AddIndetFirstFucList(FUC_ACTION AddFuc) { AddIndexFucList(0, std::move(AddFuc)); }
  int AddLastFunList(FUC_ACTION AddFuc);

  int GetLastNumber() const { return static_cast<int>(MemFucActionList.size()) - 1; }
  void ActionMain();
  void Clear() { MemFucActionList.clear(); }
  // Empties the queue for good: it takes no more steps.
  void Release();

 private:
  using Slot = std::vector<std::shared_ptr<FUC_ACTION>>;

  std::deque<Slot> MemFucActionList;
  bool m_Released = false;
};
