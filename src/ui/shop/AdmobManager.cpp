/*
 * Initialize connects the video's events and asks for the first load. Closing a video loads the
 * next, a failed load is tried again after a wait, and a finished video only raises IsReward for
 * others to act on.
 */
#include "ui/shop/AdmobManager.h"

#include "core/Debug.h"
#include "engine/platform/RewardedVideo.h"

using engine::RewardedVideo;

namespace {

constexpr float kSecondsToRetry = 5;

}  // namespace

void AdmobManager::Initialize() {
  RewardedVideo& video = RewardedVideo::Inst();
  // The handlers are in place before the first load, so that its failure also leads to a retry.
  video.OnLoadFailed = {this, &AdmobManager::HandleRewardBasedVideoFailedToLoad};
  video.OnRewarded = {this, &AdmobManager::HandleRewardBasedVideoRewarded};
  video.OnClosed = {this, &AdmobManager::RequestRewardedVideo};
  RequestRewardedVideo();
}

bool AdmobManager::CheckAD() const {
  return RewardedVideo::Inst().IsLoaded();
}

void AdmobManager::ShowAd() {
  RewardedVideo::Inst().Show();
}

void AdmobManager::RequestRewardedVideo() {
  RewardedVideo::Inst().Load();
}

void AdmobManager::HandleRewardBasedVideoFailedToLoad() {
  Debug::Log("The rewarded video did not load");
  // One wait at a time: a failure reported during it starts no second one.
  if (!m_Retry.IsRunning()) m_Retry = StartTask(RetryLoading());
}

void AdmobManager::HandleRewardBasedVideoRewarded() {
  Debug::Log("A rewarded video was watched to its end");
  IsReward = true;
}

engine::Task AdmobManager::RetryLoading() {
  co_await engine::RealSeconds(kSecondsToRetry);
  RequestRewardedVideo();
}
