#pragma once

#include <map>

#include "app/SoundType.h"
#include "app/UnitySingleTon.h"
#include "engine/audio/Audio.h"

// Plays every sound of the game: overlapping effects, and music that fades from one track to the next.
// It is silent until Initialize has run.
class SoundMgr : public UnitySingleTon<SoundMgr> {
 public:
  bool Initialize();

  // At most four of a kind start within a second.
  void PlayOneShot(SoundType type);
  void RandomPlayMissSound();
  void RandomPlayCoinSound();
  void RandomHitCamp();
  void RandomPlayHitSound();

  // Press handlers for buttons: they sound on the press, not on the release.
  static void PlayClickSoundForBtn(engine::Object&, bool ispress) { Press(SoundType::btn_Click, ispress); }
  static void PlayClickSoundForAdv(engine::Object&, bool ispress) { Press(SoundType::btn_adventure, ispress); }
  static void PlayClickSoundForAdvStart(engine::Object&, bool ispress) {
    Press(SoundType::btn_adventure_start, ispress);
  }
  static void PlayFailSoundForBtn(engine::Object&, bool ispress) { Press(SoundType::btn_fail, ispress); }
  static void PlayBuySoundForBtn(engine::Object&, bool ispress) { Press(SoundType::btn_Buy, ispress); }
  static void PlayEquipSoundForBtn(engine::Object&, bool ispress) { Press(SoundType::btn_Equip, ispress); }
  static void PlayCardGetSoundForBtn(engine::Object&, bool ispress) { Press(SoundType::card_get, ispress); }

  // These tracks loop.
  void PlayTitle();
  void PlayTutorial();
  void PlayDungeonBGM();
  void PlayVsBGM();
  void PlaySynopsis();
  void PlayRetro();
  // Starts or returns to the four field tracks, which then follow one another.
  void PlayBG(bool isafterdungeon = false);
  void Stop();

  // Apply the player's switches. Muted sound runs on unheard.
  void ChangeBGMState();
  void ChangeEfxState();

  const engine::MusicSource& Music() const { return *m_BgmAudio; }
  // How many of this effect were started within the last second.
  int SoundCount(SoundType type) const { return soundCount.contains(type) ? soundCount.at(type) : 0; }

  bool IsRetroPlay = false;

 private:
  enum class NowBgmStage { BGMOne, BGMTwo, BGMThree, BGMFour, None };
  enum class FadeState { None, FadingOut, FadingIn };

  static constexpr float BgmDefaultVolume = 0.8f;

  void OnCreate() override;
  void OnStep() override;

  static void Press(SoundType type, bool ispress);
  engine::Task SetCountSound(SoundType type);
  void PlayLooped(SoundType type, bool retro);
  void PlayFieldTrack();
  bool IsCurrent(SoundType type) const;
  void Fade(SoundType type, float volume, bool loop);
  void FadeToNextClip();
  void StepFade();

  Ref<engine::EffectSource> m_Audio;
  Ref<engine::MusicSource> m_BgmAudio;
  std::map<SoundType, engine::AudioClip> m_Clips;
  std::map<SoundType, int> soundCount;
  bool isInitialize = false;

  NowBgmStage m_NowBgm = NowBgmStage::None;
  FadeState fadeState = FadeState::None;
  engine::AudioClip nextClip;
  bool nextClipLoop = false;
  float nextClipVolume = BgmDefaultVolume;
};
