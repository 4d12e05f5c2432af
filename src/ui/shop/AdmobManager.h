#pragma once

#include "app/UnitySingleTon.h"

// Rewarded videos.
class AdmobManager : public UnitySingleTon<AdmobManager> {
 public:
  // A video was watched to its end. The reward is granted with the next answer about the server's time.
  bool IsReward = false;
  void Initialize();
  bool CheckAD() const;
  void ShowAd();
};
