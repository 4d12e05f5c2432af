#include "engine/platform/RewardedVideo.h"

#include "base/Faults.h"
#include "engine/platform/ServiceCard.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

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
  World::Pause(true);
  const float speed = Time::Scale();
  Time::Scale(0);

  co_await ServiceCard::ShowVideo(kSeconds);

  // An answer from the server may have set another speed meanwhile.
  if (Time::Scale() == 0) Time::Scale(speed);
  Faults::Guard("video rewarded", OnRewarded);
  Faults::Guard("video closed", OnClosed);
  World::Pause(false);
}

}  // namespace engine
