/*
 * Renders a clip in two stages. Mixing synthesises one buffer per distinct voice, key and length,
 * adds it at the start of each note that shares it, and sends echoing voices through a delay as
 * well. Finishing filters the mix, wraps or trims its end, fades the edges and scales the result.
 * The fade must follow the wrap or trim to act on the final ends, and the gain comes last because
 * it rests on the measured loudness and peak.
 */
#include "pack/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

namespace pack::sound {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kTick = 1.0f / kSampleRate;
constexpr size_t kControlInterval = 16;  // samples between updates of pitch and filters
constexpr float kPeakLimit = 0.85f;      // leaves room for the encoder's overshoot
constexpr double kLongestNote = 20;

size_t ToSamples(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Frequencies sweep by equal musical steps.
float SweptFrequency(Sweep sweep, float progress) {
  // The floor keeps the division and the power defined for a frequency of 0. Halfway from 100 to
  // 400 Hz gives 100 * 4^0.5 = 200, not 250.
  const float from = std::max(sweep.from, 0.01f);
  return from * std::pow(std::max(sweep.to, 0.01f) / from, progress);
}

// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
 public:
  // Leaves the two states alone, so the cut-off can move in mid-sound. The cap stays below half
  // the sample rate, 22050 Hz, where the tangent has its pole.
  void Tune(float cutoff, float resonance) {
    m_Slope = std::tan(kTurn / 2 * std::min(cutoff, 18000.0f) * kTick);
    m_Damping = 1 / std::max(resonance, 0.3f);
    m_Scale = 1 / (1 + m_Slope * (m_Slope + m_Damping));
  }

  // One call advances the filter by one sample and computes both outputs: the high band is
  // returned, the low one stays in m_Low. A sample must therefore go through HighPass or LowPass,
  // not both.
  float HighPass(float input) {
    const float high = (input - (m_Damping + m_Slope) * m_BandState - m_LowState) * m_Scale;
    const float band = m_Slope * high + m_BandState;
    m_Low = m_Slope * band + m_LowState;
    m_BandState = band + m_Slope * high;
    m_LowState = m_Low + m_Slope * band;
    return high;
  }

  float LowPass(float input) {
    HighPass(input);
    return m_Low;
  }

 private:
  float m_Slope = 0;
  float m_Damping = 0;
  float m_Scale = 0;
  float m_BandState = 0;
  float m_LowState = 0;
  float m_Low = 0;
};

float Fraction(float phase) {
  return phase - std::floor(phase);
}

// Its jump is rounded over two samples, or high notes would alias.
float Saw(float phase, float step) {
  float value = 2 * phase - 1;
  // At phase 0 this lifts -1 to 0, and the next line lowers 1 to 0 just before the wrap, so both
  // sides of the jump meet. A step of 0 enters neither branch.
  if (phase < step) value += (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) value -= (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return value;
}

// One sounding layer.
class Oscillator {
 public:
  // Holds the layer by reference, so the layer must outlive it. Key 81 gives a unit of 440 *
  // 2^(12/12) = 880 Hz; without followsNote the unit is 1 and the pitch is plain hertz.
  Oscillator(const Layer& layer, const Note& note)
      : m_Layer(layer),
        m_Length(layer.length > 0 ? layer.length : static_cast<float>(note.length)),
        m_Unit(layer.followsNote ? 440 * std::exp2(static_cast<float>(note.key - 69) / 12) : 1) {}

  Samples Run() {
    const float release = std::max(m_Layer.release, 0.002f);
    const float attack = std::max(m_Layer.attack, 0.0005f);
    const float fall = m_Layer.decay > 0 ? std::exp(-kTick / m_Layer.decay) : 1;
    float level = 1;
    Samples samples(ToSamples(std::min<double>(m_Length + release, kLongestNote)));
    for (size_t i = 0; i < samples.size(); ++i) {
      const float time = static_cast<float>(i) * kTick;
      // Has to run before the first Next, since m_Step starts at 0 and the filters start untuned.
      if (i % kControlInterval == 0) Steer(time);
      if (time > attack) level = m_Layer.sustain + (level - m_Layer.sustain) * fall;
      // The lower of a rising and a falling line, capped at 1 and then squared. With length 0.5
      // and release 0.1, time 0.55 gives an edge of 0.5 and so a gain of 0.25.
      const float edge = std::min({time / attack, 1 - (time - m_Length) / release, 1.0f});
      samples[i] = Shape(Next()) * level * edge * edge * m_Tremolo * m_Layer.gain;
    }
    return samples;
  }

 private:
  void Steer(float time) {
    const float progress = std::min(time / std::max(m_Layer.glide > 0 ? m_Layer.glide : m_Length, kTick), 1.0f);
    const float wobble = std::sin(kTurn * m_Layer.rate * time);
    m_Step = m_Unit * SweptFrequency(m_Layer.pitch, progress) * std::exp2(m_Layer.vibrato * wobble / 12) * kTick;
    m_Tremolo = 1 - m_Layer.tremolo * (1 - wobble) / 2;
    m_Depth = std::lerp(m_Layer.fm.from, m_Layer.fm.to, progress) / kTurn;
    if (m_Layer.low.from > 0) m_Low.Tune(SweptFrequency(m_Layer.low, progress), m_Layer.resonance);
    if (m_Layer.high.from > 0) m_High.Tune(SweptFrequency(m_Layer.high, progress), 0.7f);
  }

  float Next() {
    m_Phase = Fraction(m_Phase + m_Step);
    m_Modulator = Fraction(m_Modulator + m_Step * m_Layer.ratio);
    const float phase = m_Depth > 0 ? Fraction(m_Phase + m_Depth * std::sin(kTurn * m_Modulator)) : m_Phase;
    switch (m_Layer.wave) {
      case Wave::Sine:
        return std::sin(kTurn * phase);
      case Wave::Triangle:
        return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
      case Wave::Saw:
        return Saw(phase, m_Step);
      case Wave::Square:
        // Two saws `duty` apart cancel each other's slope and leave two flat levels, -2 * duty and
        // 2 - 2 * duty, which are -1 and 1 at a duty of 0.5.
        return Saw(phase, m_Step) - Saw(Fraction(phase + m_Layer.duty), m_Step);
      case Wave::Noise:
        break;
    }
    // Each oscillator starts from the default seed, so rendering a score again repeats its noise.
    return 2 * static_cast<float>(m_Noise()) / static_cast<float>(m_Noise.max()) - 1;
  }

  float Shape(float value) {
    if (m_Layer.drive > 0) value = std::tanh(value * m_Layer.drive);
    if (m_Layer.low.from > 0) value = m_Low.LowPass(value);
    return m_Layer.high.from > 0 ? m_High.HighPass(value) : value;
  }

  const Layer& m_Layer;
  const float m_Length;
  const float m_Unit;
  float m_Phase = 0;
  float m_Modulator = 0;
  float m_Step = 0;
  float m_Depth = 0;
  float m_Tremolo = 1;
  Filter m_Low;
  Filter m_High;
  std::minstd_rand m_Noise;
};

void Add(Samples& mix, size_t at, const Samples& sound, float gain) {
  if (mix.size() < at + sound.size()) mix.resize(at + sound.size());
  float* target = mix.data() + at;
  for (const float *sample = sound.data(), *end = sample + sound.size(); sample != end; ++sample)
    *target++ += *sample * gain;
}

// Leaves out the note's start and strength, which Mix applies, so that one rendering serves equal
// notes at different times and volumes.
Samples RenderNote(const Note& note) {
  Samples mix;
  for (const Layer& layer : note.voice->layers) {
    const Samples sound = Oscillator(layer, note).Run();
    for (float repeat = 0; repeat < layer.times; ++repeat)
      Add(mix, ToSamples(layer.at + repeat * layer.every), sound, note.voice->gain);
  }
  return mix;
}

// Each repeat is quieter and duller than the one before.
Samples Echo(Samples sound, size_t delay) {
  constexpr float kFeedback = 0.35f;
  constexpr size_t kRepeats = 6;
  Filter dull;
  dull.Tune(3500, 0.7f);
  sound.resize(sound.size() + kRepeats * delay);
  // Reads back its own output from one delay earlier, so every pass through the loop gain and the
  // filter makes the next repeat. The samples must be handled in rising order.
  for (size_t i = 0; i < sound.size(); ++i)
    sound[i] = dull.LowPass(sound[i] + (i >= delay ? sound[i - delay] * kFeedback : 0));
  return sound;
}

Samples Mix(const Clip& clip) {
  // A tune has thousands of notes but few different ones.
  std::map<std::tuple<const Voice*, int, long>, Samples> rendered;
  Samples mix;
  Samples echoed;
  for (const Note& note : clip.notes) {
    // Lengths are compared in whole milliseconds; notes that round to the same one share the first
    // note's rendering.
    const auto [entry, added] = rendered.try_emplace({note.voice.get(), note.key, std::lround(note.length * 1000)});
    if (added) entry->second = RenderNote(note);
    Add(mix, ToSamples(note.start), entry->second, note.strength);
    if (note.voice->echo > 0) Add(echoed, ToSamples(note.start), entry->second, note.strength * note.voice->echo);
  }
  const size_t delay = ToSamples(clip.echoDelay);
  if (!echoed.empty()) Add(mix, delay, Echo(std::move(echoed), delay), 1);
  return mix;
}

Samples HighPassed(Samples samples, float cutoff) {
  Filter filter;
  filter.Tune(cutoff, 0.5f);
  for (float& sample : samples) sample = filter.HighPass(sample);
  return samples;
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void WrapAround(Samples& samples, size_t length) {
  // A tail longer than the loop wraps several times: with length 4, sample 9 is added to sample 1.
  // The resize pads a mix that is shorter than the loop.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void TrimSilence(Samples& samples) {
  const float audible = Peak(samples) * 0.004f;
  while (!samples.empty() && std::abs(samples.back()) < audible) samples.pop_back();
}

// The level of the loudest stretch, without the deep bass that the ear barely counts.
float Loudness(const Samples& samples, size_t stretch) {
  const Samples heard = HighPassed(samples, 100);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < heard.size(); ++i) {
    // A running sum: each sample's square enters, and leaves again `stretch` samples later. A
    // sound shorter than the stretch is still divided by all of it, and so counts as quieter.
    energy += heard[i] * heard[i] - (i >= stretch ? heard[i - stretch] * heard[i - stretch] : 0);
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(stretch)));
}

void FadeEdges(Samples& samples) {
  const size_t edge = std::min(ToSamples(0.002), samples.size());
  for (size_t i = 0; i < edge; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(edge);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

}  // namespace

Samples Render(const Clip& clip) {
  Samples samples = HighPassed(Mix(clip), 20);
  const bool tune = clip.loop > 0;
  tune ? WrapAround(samples, ToSamples(clip.loop)) : TrimSilence(samples);
  FadeEdges(samples);
  const float loudness = Loudness(samples, tune ? samples.size() : ToSamples(0.1));
  // Written as a negation so that NaN is refused too.
  if (!(loudness > 0)) throw SourceError(clip.place, "the clip is silent");
  // The peak limit wins over the wanted loudness. For -20 dB the target is 0.1; a measured 0.05
  // asks for a gain of 2, but a peak of 0.5 allows only 1.7.
  const float gain = std::min(std::pow(10.0f, clip.loudness / 20) / loudness, kPeakLimit / Peak(samples));
  for (float& sample : samples) sample *= gain;
  return samples;
}

}  // namespace pack::sound
