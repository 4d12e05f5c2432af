// The base of the records that scrolling lists show, one to a row.
#pragma once

class IReuseCellData {
 public:
  virtual ~IReuseCellData() = default;

  int Index = 0;  // the row's position, which the list sets
};
