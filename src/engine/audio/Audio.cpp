/*
 * Turns requests for sound into speaker calls, while counting down the music's remaining seconds
 * itself. A clip's length is read from its Ogg data on loading, Play starts the countdown from it,
 * and late steps take off the real time passed unless paused. They also send the music's volume
 * again, so a change to Volume or Muted needs no further call.
 */
#include "engine/audio/Audio.h"

#include <cstdint>
#include <limits>

#include "engine/assets/Package.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// The last page of an Ogg file says how many samples there are up to its end.
float SecondsOf(std::string_view ogg) {
  constexpr size_t kCountOffset = 6;
  constexpr size_t kCountSize = 8;
  const size_t page = ogg.rfind("OggS");
  if (page == ogg.npos || page + kCountOffset + kCountSize > ogg.size()) return 0;
  uint64_t samples = 0;
  // The lowest byte is stored first, so this goes backwards: bytes 44 AC and six zeros give
  // 0xAC44, or 44100 samples, one second.
  for (size_t byte = kCountSize; byte-- > 0;)
    samples = samples << 8 | static_cast<uint8_t>(ogg[page + kCountOffset + byte]);
  return static_cast<float>(samples) / Speaker::kSampleRate;
}

}  // namespace

std::optional<AudioClip> AudioClip::Load(std::string_view path) {
  AudioClip clip{std::string(path) + ".ogg"};
  clip.seconds = SecondsOf(Package::Find(clip.file).value_or(""));
  if (clip.seconds > 0) return clip;
  Package::ReportMissing("sound", path);
  return std::nullopt;
}

void EffectSource::Play(const AudioClip& clip) {
  if (!Muted && !m_Paused) Speaker::PlayEffect(clip.file, Volume);
}

void MusicSource::Play() {
  if (!Clip) return;
  // Infinity less a frame's time stays infinity, so a looping clip counts as playing until Stop.
  m_SecondsLeft = Loop ? std::numeric_limits<double>::infinity() : Clip->seconds;
  ApplyVolume();
  Speaker::PlayMusic(Clip->file, Loop);
  Speaker::PauseMusic(m_Paused);
}

void MusicSource::Stop() {
  m_SecondsLeft = 0;
  Speaker::StopMusic();
}

void MusicSource::OnLateStep() {
  if (!m_Paused) m_SecondsLeft -= Time::RealDelta();
  ApplyVolume();
}

void MusicSource::OnPause(bool paused) {
  m_Paused = paused;
  Speaker::PauseMusic(paused);
}

void MusicSource::ApplyVolume() const {
  Speaker::MusicVolume(Muted ? 0 : Volume);
}

}  // namespace engine
