// Note patterns: the notation of melodies, bass lines and drums.
#pragma once

#include <string_view>
#include <vector>

#include "pack/sound/Score.h"

namespace pack::sound {

struct Chord {
  int root = 0;  // semitones above C
  std::vector<int> intervals{0, 4, 7};
};

// One step of a pattern: a key such as "c#4", or one of the signs ". - x o 1 3 5 6 7 8 t v".
struct Step {
  char sign = 0;  // 0 for a key
  int key = 0;
};

using Bar = std::vector<Step>;

// All of these throw std::invalid_argument on what they cannot read.
int ParseKey(std::string_view text);
Chord ParseChord(std::string_view text);
Bar ParseSteps(std::string_view text);
std::vector<Bar> ParseBars(std::string_view text);

// Turns the successive steps of one voice into notes.
class Performer {
 public:
  Performer(std::vector<Note>& notes, std::shared_ptr<const Voice> voice, int transposition = 0);

  void Play(Step step, const Chord& chord, double start, double end);

 private:
  std::vector<int> Keys(Step step, const Chord& chord) const;
  int AboveBase(int semitone) const;

  std::vector<Note>& m_Notes;
  std::shared_ptr<const Voice> m_Voice;
  int m_Transposition;
  size_t m_Sounding = 0;  // how many of the last notes a hold prolongs
};

}  // namespace pack::sound
