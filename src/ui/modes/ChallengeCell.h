#pragma once

#include "app/UIReuseScrollViewCell.h"

struct DBHero;

class ChallengeHeroCellData : public IReuseCellData {
 public:
  const DBHero* DB = nullptr;
  int UID = 0;
  int mParm = 0;           // the slot that the list was opened for
  bool IsSellect = false;  // picked for any slot
  bool IsCover = false;    // picked for another one
};

// A row of the challenge's pick list. It shows the catalogue's figures, since everybody fights at level 1.
class ChallengeCell : public ListRow<ChallengeHeroCellData> {
 public:
  void Refresh() override;

 private:
  void OnCreate() override;
  void CheckSellectState();
  void OncClickSellectBtn();
};
