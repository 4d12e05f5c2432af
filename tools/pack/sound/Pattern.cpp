/*
 * Parses the text notation of notes, chords and steps, and turns steps into timed notes. The Take
 * functions consume the front of a view, so that parsers can chain them and then look at what is
 * left. The performer appends to a list owned by its caller and remembers how many notes its last
 * step added, so steps must be played in order and nothing else may append in between.
 */
#include "pack/sound/Pattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace pack::sound {
namespace {

constexpr int kOctave = 12;
constexpr float kSoftStrength = 0.5f;

// Takes a letter and its accidental off the front of `text`.
int TakeSemitone(std::string_view& text, std::string_view letters) {
  // The position in `letters` is the semitone: in "c d ef g a b" e is 4 and f is 5. The spaces
  // stand for the black keys and are refused as input.
  const size_t letter = text.empty() ? letters.npos : letters.find(text.front());
  if (letter == letters.npos || text.front() == ' ')
    throw std::invalid_argument(fmt::format("no note at \"{}\"", text));
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') - text.starts_with('b');
  if (accidental != 0) text.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

int TakeKey(std::string_view& text) {
  const std::string_view whole = text;
  const int semitone = TakeSemitone(text, "c d ef g a b");
  if (text.empty() || text.front() < '0' || text.front() > '8') {
    throw std::invalid_argument(fmt::format("a note lacks its octave at \"{}\"", whole));
  }
  const int octave = text.front() - '0';
  text.remove_prefix(1);
  // c4 is (4 + 1) * 12 + 0 = 60, and cb4 is 59.
  return (octave + 1) * kOctave + semitone;
}

}  // namespace

int ParseKey(std::string_view text) {
  const int key = TakeKey(text);
  if (!text.empty()) throw std::invalid_argument(fmt::format("\"{}\" follows a note", text));
  return key;
}

Chord ParseChord(std::string_view text) {
  static const std::map<std::string_view, std::vector<int>> kKinds = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"M7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}};
  const int root = TakeSemitone(text, "C D EF G A B");
  // What is left after the root names the kind: "Bbm7" gives root 10 and "m7", "C" gives 0 and the
  // empty kind.
  const auto kind = kKinds.find(text);
  if (kind == kKinds.end()) throw std::invalid_argument(fmt::format("unknown kind of chord \"{}\"", text));
  return {root, kind->second};
}

Bar ParseSteps(std::string_view text) {
  constexpr std::string_view kSigns = ".-xo135678tv";
  Bar steps;
  while (!text.empty()) {
    // Keys begin with a to g, none of which is a sign, and TakeKey consumes the octave digit, so
    // the 4 of "c4" is never read as a step.
    if (text.front() != ' ' && kSigns.find(text.front()) == kSigns.npos) {
      steps.push_back({.key = TakeKey(text)});
      continue;
    }
    if (text.front() != ' ') steps.push_back({.sign = text.front()});
    text.remove_prefix(1);
  }
  return steps;
}

std::vector<Bar> ParseBars(std::string_view text) {
  std::vector<Bar> bars;
  // `<=` makes a trailing '|' yield an empty last bar, which is then refused, as is empty text.
  for (size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
    end = std::min(text.find('|', start), text.size());
    const size_t steps = bars.emplace_back(ParseSteps(text.substr(start, end - start))).size();
    if (steps == 0 || 48 % steps != 0)
      throw std::invalid_argument(fmt::format("bar {} has {} steps", bars.size(), steps));
  }
  return bars;
}

Performer::Performer(std::vector<Note>& notes, std::shared_ptr<const Voice> voice, int transposition)
    : m_Notes(notes), m_Voice(std::move(voice)), m_Transposition(transposition) {}

void Performer::Play(Step step, const Chord& chord, double start, double end) {
  if (step.sign == '-') {
    // Stretches all notes of the last sounding step: "x--" in steps of 0.5 s lasts 1.5 s. After a
    // rest m_Sounding is 0, so a hold does nothing.
    for (auto note = m_Notes.end() - m_Sounding; note != m_Notes.end(); ++note) note->length = end - note->start;
    return;
  }
  const std::vector<int> keys = Keys(step, chord);
  for (int key : keys)
    m_Notes.push_back({m_Voice, start, end - start, key + m_Transposition, step.sign == 'o' ? kSoftStrength : 1});
  m_Sounding = keys.size();
}

std::vector<int> Performer::Keys(Step step, const Chord& chord) const {
  const int root = AboveBase(chord.root);
  const auto& intervals = chord.intervals;
  // Reads intervals[1] and [2] for every step, so a chord needs at least three intervals. A triad
  // has no seventh of its own and gets 10.
  const std::map<char, int> tones = {{'1', 0},
                                     {'3', intervals[1]},
                                     {'5', intervals[2]},
                                     {'6', 9},
                                     {'7', intervals.size() > 3 ? intervals[3] : 10},
                                     {'8', kOctave},
                                     {'t', intervals[1] + kOctave},
                                     {'v', intervals[2] - kOctave}};
  if (step.sign == 0) return {step.key};
  if (step.sign == '.') return {};
  if (tones.contains(step.sign)) return {root + tones.at(step.sign)};
  // No layer follows the note, so chord tones would not differ in pitch; one note is enough.
  if (std::ranges::none_of(m_Voice->layers, &Layer::followsNote)) return {m_Voice->base};
  // Keeping a whole chord inside one octave makes its notes move by small steps from chord to chord.
  std::vector<int> keys;
  for (int interval : intervals) keys.push_back(AboveBase(chord.root + interval));
  return keys;
}

int Performer::AboveBase(int semitone) const {
  // % keeps the sign of a negative number, hence the second round. With base 60, semitone 7 gives
  // -53 % 12 = -5, then 7, so 67; results lie within base to base + 11.
  return m_Voice->base + ((semitone - m_Voice->base) % kOctave + kOctave) % kOctave;
}

}  // namespace pack::sound
