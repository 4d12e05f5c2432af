#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "base/Log.h"
#include "engine/assets/Package.h"
#include "engine/platform/Desktop.h"

namespace engine::Speaker {
namespace {

constexpr int kVoices = 32;
constexpr int kBufferSamples = 1024;

// Opening the device takes a while, so it waits for the first sound. Until then, stopping, pausing and setting the
// volume have nothing to act on; the music's volume is kept for when it plays.
bool opened = false;
int musicLevel = MIX_MAX_VOLUME;

bool Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
    Logger::Error(std::string("Playing without sound: ") + SDL_GetError());
    return false;
  }
  Mix_AllocateChannels(kVoices);
  opened = true;
  return true;
}

bool IsOpen() {
  if (!Desktop::IsPresent()) return false;
  static const bool open = Open();
  return open;
}

// What was loaded once stays to the end of the run: the mixer's thread may read it until then.
template <class Sound>
Sound* Load(const std::string& file, Sound* (*load)(SDL_RWops*, int)) {
  static auto& loaded = *new std::map<std::string, Sound*>;
  const auto [entry, added] = loaded.try_emplace(file);
  if (added) entry->second = load(SDL_RWFromFile((Package::Root() / file).c_str(), "rb"), SDL_TRUE);
  if (added && !entry->second) Logger::Error("Cannot play " + file + ": " + SDL_GetError());
  return entry->second;
}

int Level(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void PlayEffect(const std::string& file, float volume) {
  Mix_Chunk* effect = IsOpen() ? Load(file, Mix_LoadWAV_RW) : nullptr;
  if (!effect) return;
  Mix_VolumeChunk(effect, Level(volume));
  Mix_PlayChannel(-1, effect, 0);
}

void PlayMusic(const std::string& file, bool loop) {
  Mix_Music* music = IsOpen() ? Load(file, Mix_LoadMUS_RW) : nullptr;
  if (!music) return;
  Mix_VolumeMusic(musicLevel);
  Mix_PlayMusic(music, loop ? -1 : 1);
}

void StopMusic() {
  if (opened) Mix_HaltMusic();
}

void PauseMusic(bool paused) {
  if (opened) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MusicVolume(float volume) {
  musicLevel = Level(volume);
  if (opened) Mix_VolumeMusic(musicLevel);
}

}  // namespace engine::Speaker
