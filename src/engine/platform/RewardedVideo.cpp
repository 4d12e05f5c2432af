#include "engine/platform/RewardedVideo.h"

#include "base/Faults.h"
#include "engine/platform/Host.h"
#include "engine/platform/ServiceCard.h"
#include "engine/scene/Time.h"

namespace engine {

void RewardedVideo::Load() {
  StartTask(FinishLoading());
}

void RewardedVideo::Show() {
  if (!m_Loaded || m_Playing.IsRunning()) return;
  m_Loaded = false;
  m_Playing = StartTask(Play());
}

Task RewardedVideo::FinishLoading() {
  co_await NextFrame();
  m_Loaded = true;
  OnLoaded();
}

Task RewardedVideo::Play() {
  // The tap that asked for the video is handled to its end before the game is paused.
  co_await EndOfFrame();
  Faults::Guard("video opened", OnOpened);
  Host::Pause(true);
  const float speed = Time::Scale();
  Time::Scale(0);

  co_await ServiceCard::ShowVideo(kSeconds);

  // Restoring the window meanwhile resumes the game early, but the reward needs a resume after it.
  Host::Pause(true);
  // An answer from the server may have set another speed meanwhile.
  if (Time::Scale() == 0) Time::Scale(speed);
  Faults::Guard("video rewarded", OnRewarded);
  Faults::Guard("video closed", OnClosed);
  Host::Pause(false);
}

}  // namespace engine
