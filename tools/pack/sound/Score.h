// Sound as it is written in assets/sound: voices made of layers, and clips made of notes. docs/sound.md has the format.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pack/Context.h"

namespace pack::sound {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// A value that moves from one end to the other over its layer's glide.
struct Sweep {
  float from = 0;
  float to = 0;
};

// One oscillator with its envelope and filters. Times are in seconds, and 0 turns a feature off.
struct Layer {
  Wave wave = Wave::Sine;
  Sweep pitch;  // in hertz, or as a multiple of the note's pitch
  bool followsNote = false;
  float length = 0;  // 0: as long as the note is held
  float at = 0;
  float times = 1;
  float every = 0;
  float gain = 1;
  float attack = 0.003f;
  float decay = 0;  // time constant of the fall towards `sustain`
  float sustain = 0;
  float release = 0.03f;
  float glide = 0;  // 0: the whole length
  float duty = 0.5f;
  float drive = 0;
  float vibrato = 0;  // in semitones
  float tremolo = 0;
  float rate = 6;  // of both, in hertz
  Sweep fm;        // depth of the phase modulation, in radians
  float ratio = 1;
  Sweep low;  // cut-off of the low-pass filter
  Sweep high;
  float resonance = 0.7f;
};

struct Voice {
  std::vector<Layer> layers;
  float gain = 1;
  float echo = 0;
  int base = 48;  // chord tones start in the octave above this key
};

struct Note {
  std::shared_ptr<const Voice> voice;
  double start = 0;
  double length = 0;
  int key = 69;  // semitones; 69 is 440 Hz
  float strength = 1;
};

struct Clip {
  std::string name;
  Place place;
  std::string recipe;  // every source line that it depends on
  std::vector<Note> notes;
  double loop = 0;     // a tune's length; an effect lasts until it has died away
  float loudness = 0;  // in decibels below full scale
  float echoDelay = 0.11f;
};

// Reads the files as one score, in which voices and phrases are shared. Faulty blocks are reported and left out.
std::vector<Clip> ReadScore(Context& context, const std::vector<std::filesystem::path>& files);

}  // namespace pack::sound
