/*
 * Effects and music run on two separate sources. An effect passes a limit per kind and then plays
 * at once; music goes through Fade, which notes the next clip and lets StepFade lower the old one
 * and raise the new one frame by frame. PlayBG starts the field tracks, and OnStep moves on to the
 * next when one ends. Looped tracks do not end by themselves, so they hold that rotation back.
 */
#include "app/SoundMgr.h"

#include <array>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/PlayerMgr.h"

namespace {

using enum SoundType;

constexpr float kEffectVolume = 0.2f;
constexpr float FadeOutThreshold = 0.01f;
constexpr float FadeSpeed = 0.33f;
constexpr std::array kFieldTracks = {Running_around_the_city, Talbeck_high_school, The_iron_pair,
                                     Title_theme_vedanteam};

int PlaysPerSecond(SoundType type) {
  // Only mach is held to two a second, and only outside the game scene.
  return type == mach && engine::World::SceneName() != "Frame_Game" ? 2 : 4;
}

}  // namespace

void SoundMgr::OnCreate() {
  m_Audio = Owner().Add<engine::EffectSource>();
  m_BgmAudio = engine::Object::Create("BGMSound", Owner()).Add<engine::MusicSource>();
}

bool SoundMgr::Initialize() {
  m_BgmAudio->Volume = BgmDefaultVolume;
  m_Audio->Volume = kEffectVolume;
  for (const auto& [type, name] : SoundFiles()) {
    // A sound that fails to load gets no entry. PlayOneShot and Fade look for the entry first, so
    // it stays silent and the rest still plays.
    if (const auto clip = engine::AudioClip::Load(std::string("Sound/") + name)) m_Clips[type] = *clip;
  }
  isInitialize = true;
  return true;
}

void SoundMgr::PlayOneShot(SoundType type) {
  // Each start frees its place one second later. After starts at 0.0, 0.1, 0.2 and 0.3 seconds, a
  // fifth is dropped until 1.0, when the first place is free again.
  if (!m_Clips.contains(type) || soundCount[type] >= PlaysPerSecond(type)) return;
  ++soundCount[type];
  m_Audio->Play(m_Clips[type]);
  StartTask(SetCountSound(type));
}

// A task rather than a delayed call: cancelling all tweens would leave the effect silenced for good.
engine::Task SoundMgr::SetCountSound(SoundType type) {
  co_await engine::Seconds(1);
  --soundCount[type];
}

void SoundMgr::RandomPlayMissSound() {
  constexpr std::array kMisses = {miss1, miss2};
  PlayOneShot(engine::Rng().Pick(kMisses));
}

void SoundMgr::RandomPlayCoinSound() {
  PlayOneShot(coin);
}

void SoundMgr::RandomHitCamp() {
  constexpr std::array kHits = {hit_camp0, hit_camp1, hit_camp2};
  PlayOneShot(engine::Rng().Pick(kHits));
}

void SoundMgr::RandomPlayHitSound() {
  constexpr std::array kBlows = {beat1, beat2, beat3, beat4, beat5};
  PlayOneShot(engine::Rng().Pick(kBlows));
}

void SoundMgr::Press(SoundType type, bool ispress) {
  if (ispress) Inst().PlayOneShot(type);
}

void SoundMgr::PlayTitle() {
  Fade(Title_theme_vedanteam, BgmDefaultVolume, true);
}

void SoundMgr::PlayTutorial() {
  Fade(Talbeck_high_school, BgmDefaultVolume, true);
}

void SoundMgr::PlayDungeonBGM() {
  PlayLooped(The_iron_pair, false);
}

void SoundMgr::PlayVsBGM() {
  PlayLooped(bgm_vs, false);
}

void SoundMgr::PlaySynopsis() {
  PlayLooped(synopsis_scene_345, false);
}

void SoundMgr::PlayRetro() {
  PlayLooped(Csikos_Post, true);
}

void SoundMgr::PlayBG(bool isafterdungeon) {
  if (!isInitialize) return;
  IsRetroPlay = false;
  if (m_NowBgm == NowBgmStage::None) m_NowBgm = NowBgmStage::BGMOne;
  // The third field track is also the dungeon track. If it is already playing in the field it may
  // go on, but after a dungeon it has to start again without the loop.
  if (m_NowBgm == NowBgmStage::BGMThree && IsCurrent(The_iron_pair) && !isafterdungeon) return;
  PlayFieldTrack();
}

void SoundMgr::Stop() {
  m_BgmAudio->Stop();
  fadeState = FadeState::None;
}

void SoundMgr::ChangeBGMState() {
  // Muted music still counts as playing. Stopping it here would make OnStep take the track as
  // ended and start the next.
  m_BgmAudio->Muted = !PlayerMgr::Inst().BGMSound();
}

void SoundMgr::ChangeEfxState() {
  m_Audio->Muted = !PlayerMgr::Inst().EfxSound();
}

void SoundMgr::OnStep() {
  StepFade();
  if (m_NowBgm == NowBgmStage::None || IsRetroPlay || m_BgmAudio->IsPlaying()) return;
  // In a dungeon, a pause in the music must not bring in a field track.
  if (PlayerMgr::Inst().IsDungeonCheck) return;
  // After BGMFour, which is 3, comes (3 + 1) % 4 = 0, BGMOne. None is ruled out above, as it would
  // not be a place in the table.
  m_NowBgm = static_cast<NowBgmStage>((static_cast<size_t>(m_NowBgm) + 1) % kFieldTracks.size());
  PlayFieldTrack();
}

void SoundMgr::PlayLooped(SoundType type, bool retro) {
  IsRetroPlay = retro;
  Fade(type, BgmDefaultVolume, true);
}

void SoundMgr::PlayFieldTrack() {
  Fade(kFieldTracks[static_cast<size_t>(m_NowBgm)], m_NowBgm == NowBgmStage::BGMTwo ? 1 : BgmDefaultVolume, false);
}

bool SoundMgr::IsCurrent(SoundType type) const {
  return m_Clips.contains(type) && m_BgmAudio->Clip == m_Clips.at(type);
}

void SoundMgr::Fade(SoundType type, float volume, bool loop) {
  // The dungeon track is also a field track, and has to start again to change from one use to the other.
  if (!m_Clips.contains(type) || (IsCurrent(type) && type != The_iron_pair)) return;
  nextClip = m_Clips[type];
  nextClipVolume = volume;
  nextClipLoop = loop;
  // A request during a fade-out only replaces the next clip, so the last one wins.
  if (m_BgmAudio->IsPlaying()) {
    fadeState = FadeState::FadingOut;
  } else {
    FadeToNextClip();
  }
}

void SoundMgr::FadeToNextClip() {
  // The clip starts at the present volume. After a fade-out that is close to 0, but if nothing was
  // playing it can already be at its target, and the track starts without a rise.
  m_BgmAudio->Clip = nextClip;
  m_BgmAudio->Loop = nextClipLoop;
  m_BgmAudio->Play();
  fadeState = FadeState::FadingIn;
}

void SoundMgr::StepFade() {
  float& volume = m_BgmAudio->Volume;
  const float change = FadeSpeed * engine::Time::Delta();
  if (fadeState == FadeState::FadingOut) {
    // At 0.33 a second, going from 0.8 down to 0.01 takes about 2.4 seconds.
    if (volume <= FadeOutThreshold) return FadeToNextClip();
    volume -= change;
  } else if (fadeState == FadeState::FadingIn && volume < nextClipVolume) {
    volume += change;
  } else if (fadeState == FadeState::FadingIn) {
    volume = BgmDefaultVolume;
    fadeState = FadeState::None;
  }
}
