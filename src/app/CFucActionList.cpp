#include "app/CFucActionList.h"

#include "base/Numbers.h"

int CFucActionList::AddNewFunList(FUC_ACTION AddFuc) {
  MemFucActionList.push_back(std::move(AddFuc));
  return Count(MemFucActionList) - 1;
}

void CFucActionList::ActionMain() {
  if (MemFucActionList.empty()) return;
  FUC_ACTION& first = MemFucActionList.front();
  if (!first) {
    MemFucActionList.pop_front();
  } else if (first()) {
    first = nullptr;
  }
}
