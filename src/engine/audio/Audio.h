// Sound effects and music. The engine's own clock says how long a clip plays, so the game behaves the same whether it
// is heard, muted or without a sound device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

struct AudioClip {
  // From a path such as "Sound/coin". A clip that the package lacks is reported as missing.
  static std::optional<AudioClip> Load(std::string_view path);

  bool operator==(const AudioClip&) const = default;

  std::string file;
  float seconds = 0;
};

// Plays short clips, any number at once.
class EffectSource : public Component {
 public:
  void Play(const AudioClip& clip);

  float Volume = 1;
  bool Muted = false;

 private:
  void OnPause(bool paused) override { m_Paused = paused; }

  bool m_Paused = false;
};

// Plays one long clip at a time; a game has one of these. It holds while the application is paused.
class MusicSource : public Component {
 public:
  // From the start of Clip.
  void Play();
  void Stop();
  bool IsPlaying() const { return m_SecondsLeft > 0; }

  std::optional<AudioClip> Clip;
  bool Loop = false;  // read by Play
  float Volume = 1;
  bool Muted = false;

 private:
  void OnLateStep() override;
  void OnPause(bool paused) override;
  void OnDisable() override { Stop(); }
  void ApplyVolume() const;

  double m_SecondsLeft = 0;
  bool m_Paused = false;
};

}  // namespace engine
