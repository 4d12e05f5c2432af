#pragma once

#include "base/Action.h"
#include "engine/scene/Resident.h"

namespace engine {

// A video that earns a reward. Here it is a card that covers the game for three seconds; loading cannot fail.
class RewardedVideo : public Resident<RewardedVideo> {
 public:
  static constexpr int kSeconds = 3;

  // Ready in a later frame.
  void Load();
  bool IsLoaded() const { return m_Loaded; }
  // Uses up the loaded video. The game is paused for it, and resumed after OnRewarded and OnClosed.
  void Show();

  Action OnLoaded;
  Action OnLoadFailed;
  Action OnOpened;
  Action OnRewarded;
  Action OnClosed;

 private:
  Task FinishLoading();
  Task Play();

  bool m_Loaded = false;
  TaskHandle m_Playing;
};

}  // namespace engine
