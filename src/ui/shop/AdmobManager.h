#pragma once

#include "app/UnitySingleTon.h"

// Keeps one rewarded video loaded and shows it on demand. It grants nothing itself: see Main::AdmobReward.
class AdmobManager : public UnitySingleTon<AdmobManager> {
 public:
  void Initialize();
  // Whether a video is loaded.
  bool CheckAD() const;
  void ShowAd();

  // A video was watched to its end. The reward is granted with the next answer about the server's time.
  bool IsReward = false;

 private:
  void RequestRewardedVideo();
  void HandleRewardBasedVideoFailedToLoad();
  void HandleRewardBasedVideoRewarded();
  engine::Task RetryLoading();

  engine::TaskHandle m_Retry;
};
