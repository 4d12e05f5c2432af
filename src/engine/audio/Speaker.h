// The sound device. It opens when a sound first plays, in a run with a real window; otherwise all of this does nothing.
#pragma once

#include <string>

namespace engine::Speaker {

// Of the device, and of every packed clip.
constexpr int kSampleRate = 44100;

// Files are paths in the package, and volumes run from 0 to 1.
void PlayEffect(const std::string& file, float volume);
void PlayMusic(const std::string& file, bool loop);
void StopMusic();
void PauseMusic(bool paused);
void MusicVolume(float volume);

}  // namespace engine::Speaker
