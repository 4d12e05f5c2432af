#pragma once

#include <deque>
#include <functional>

// A queue of steps spread over frames. The first is called every frame until it reports that it is done; its emptied
// slot then takes one more frame to leave the queue.
class CFucActionList {
 public:
  using FUC_ACTION = std::function<bool()>;

  // Returns the new slot's index.
  int AddNewFunList(FUC_ACTION AddFuc);
  void ActionMain();

 private:
  std::deque<FUC_ACTION> MemFucActionList;
};
