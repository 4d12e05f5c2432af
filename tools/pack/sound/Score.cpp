/*
 * Reads score files into clips of timed notes. Lines are first grouped into blocks, each a heading
 * with its indented body; voices and phrases are then learnt before effects and tunes are read. A
 * tune line lays phrases over its chords, and every phrase line goes through a performer that
 * appends to the clip being built. Parsers throw std::invalid_argument without knowing where they
 * are, and the line being read adds the place. The blocks must outlive the reader and stay put,
 * because it keeps pointers to them.
 */
#include "pack/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <map>
#include <sstream>
#include <variant>

#include "base/Text.h"
#include "pack/sound/Pattern.h"

namespace pack::sound {
namespace {

// The music is played four times as loud as the effects, so it is made that much quieter.
constexpr float kEffectLoudness = -13;
constexpr float kTuneLoudness = -27;
constexpr int kBeatsPerBar = 4;

struct Line {
  Place place;
  std::vector<std::string> words;

  // Clamping `first` gives an empty string when the line is too short. Words are joined by single
  // spaces, whatever the spacing in the file.
  std::string From(size_t first) const {
    return fmt::format("{}", fmt::join(words.begin() + std::min(first, words.size()), words.end(), " "));
  }
};

// A heading such as "voice bell" and the indented lines below it.
struct Block {
  Line heading;
  std::vector<Line> body;

  const std::string& Kind() const { return heading.words[0]; }
  const std::string& Name() const { return heading.words[1]; }
  // Built from the parsed words, so comments, blank lines and spacing in the file do not change
  // it.
  std::string Source() const {
    std::string text = heading.From(0) + '\n';
    for (const Line& line : body) text += line.From(0) + '\n';
    return text;
  }
};

// Runs `work`, blaming the line for what it cannot read.
template <class Work>
void At(const Line& line, Work work) {
  try {
    work();
  } catch (const std::invalid_argument& error) {
    throw SourceError(line.place, error.what());
  }
}

void ReadBlocks(const std::filesystem::path& file, std::vector<Block>& blocks) {
  std::istringstream lines(Context::Read(file));
  // An indented line at the top of a file must not join the last block of the file before it; it
  // is read as a heading instead.
  const size_t earlier = blocks.size();
  int number = 0;
  for (std::string text; std::getline(lines, text);) {
    std::istringstream words(text);
    Line line{{file, ++number}, {}};
    // Quotes keep several words together as one. Only a '#' at the start of a word begins a
    // comment, so "c#4" survives.
    for (std::string word; words >> std::quoted(word) && !word.starts_with('#');) line.words.push_back(word);
    if (line.words.empty()) continue;
    if (text.starts_with(' ') && blocks.size() > earlier) {
      blocks.back().body.push_back(line);
    } else if (line.words.size() >= 2) {
      blocks.push_back({line, {}});
    } else {
      throw SourceError(line.place, "expected a kind and a name, such as \"voice bell\"");
    }
  }
}

float ParseNumber(std::string_view text) {
  const std::optional<float> number = Text::ParseFloat(text);
  // NaN must be stopped here, since it would pass both range comparisons in ParseAmount.
  if (!number || !std::isfinite(*number)) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
  return *number;
}

float ParseAmount(std::string_view text) {
  const float amount = ParseNumber(text);
  if (amount < 0 || amount > 20000) throw std::invalid_argument(fmt::format("{} is out of range", text));
  return amount;
}

Sweep ParseSweep(std::string_view text) {
  const size_t arrow = text.find('>');
  // "800>200" goes from 800 to 200; without an arrow both ends are the same, so "440" is 440 to
  // 440.
  return {ParseAmount(text.substr(0, arrow)), ParseAmount(arrow == text.npos ? text : text.substr(arrow + 1))};
}

// An option that, unlike the others, may be negative.
struct Decibels {
  // A type of its own lets std::visit choose the Assign that adds to the preset value: loud=-3 on
  // an effect gives -13 - 3 = -16.
  float* value;
};

using Options = std::map<std::string_view, std::variant<float*, Sweep*, int*, Decibels>>;

void Assign(float* amount, std::string_view text) {
  *amount = ParseAmount(text);
}
void Assign(Sweep* sweep, std::string_view text) {
  *sweep = ParseSweep(text);
}
void Assign(int* key, std::string_view text) {
  *key = ParseKey(text);
}
void Assign(Decibels change, std::string_view text) {
  *change.value += ParseNumber(text);
}

// The options point at the caller's fields, so one that is not written leaves its default. When
// one is repeated the last wins, except that decibels add up.
void ReadOptions(const Line& line, size_t first, const Options& options) {
  for (size_t i = first; i < line.words.size(); ++i) {
    const std::string_view word = line.words[i];
    const size_t equals = word.find('=');
    const auto option = options.find(word.substr(0, equals));
    // Must precede the substr below, because without '=' the position is npos.
    if (equals == word.npos || option == options.end())
      throw SourceError(line.place, fmt::format("unknown option \"{}\"", word));
    At(line, [&] { std::visit([&](auto target) { Assign(target, word.substr(equals + 1)); }, option->second); });
  }
}

const std::map<std::string_view, Wave> kWaves = {{"sine", Wave::Sine},
                                                 {"tri", Wave::Triangle},
                                                 {"saw", Wave::Saw},
                                                 {"square", Wave::Square},
                                                 {"noise", Wave::Noise}};

Layer ReadLayer(const Line& line) {
  const auto wave = kWaves.find(line.words[0]);
  if (wave == kWaves.end()) throw SourceError(line.place, fmt::format("unknown wave \"{}\"", line.words[0]));
  Layer layer;
  layer.wave = wave->second;
  // Noise has no pitch, so its length moves up one word: "noise 0.2" but "sine 440 0.2".
  const size_t lengthAt = layer.wave == Wave::Noise ? 1 : 2;
  if (line.words.size() <= lengthAt) throw SourceError(line.place, "a layer needs a pitch (unless noise) and a length");
  At(line, [&] {
    if (layer.wave != Wave::Noise) {
      // For "x1>2" followsNote is set and, being worth 1 as an offset, skips the x, so the sweep
      // is read from "1>2".
      layer.followsNote = line.words[1].starts_with('x');
      layer.pitch = ParseSweep(line.words[1].substr(layer.followsNote));
    }
    // "held" leaves the length at the default of Layer.
    if (line.words[lengthAt] != "held") layer.length = ParseAmount(line.words[lengthAt]);
  });
  ReadOptions(line, lengthAt + 1,
              {{"at", &layer.at},
               {"times", &layer.times},
               {"every", &layer.every},
               {"gain", &layer.gain},
               {"attack", &layer.attack},
               {"decay", &layer.decay},
               {"sustain", &layer.sustain},
               {"release", &layer.release},
               {"glide", &layer.glide},
               {"duty", &layer.duty},
               {"drive", &layer.drive},
               {"vibrato", &layer.vibrato},
               {"tremolo", &layer.tremolo},
               {"rate", &layer.rate},
               {"fm", &layer.fm},
               {"ratio", &layer.ratio},
               {"low", &layer.low},
               {"high", &layer.high},
               {"res", &layer.resonance}});
  return layer;
}

// Where the bars of a tune fall in time.
struct Tempo {
  float bpm = 120;
  float swing = 0;  // the share of a beat by which its second half comes late

  double Seconds(double bars) const {
    const double beats = bars * kBeatsPerBar;
    const double within = beats - std::floor(beats);
    // The delay grows to the middle of a beat and shrinks again, so whole beats stay in place. At
    // 120 bpm with swing 0.2, beat 0.5 becomes 0.7 and falls at 0.35 s instead of 0.25 s.
    return (beats + swing * (1 - std::abs(2 * within - 1))) * 60 / bpm;
  }
};

// A line of a tune: a chord for each bar, and the phrases that are played over them.
struct Section {
  // One section serves a whole tune: the tempo stays and firstBar moves on, while chords and
  // transposition are set anew by each line.
  Tempo tempo;
  size_t firstBar = 0;
  int transposition = 0;
  std::vector<Chord> chords;
};

class ScoreReader {
 public:
  void Learn(const Block& block) {
    if (block.Kind() == "phrase") {
      // Parsed only to report mistakes at the phrase's own line, even if no tune plays it. The
      // first word is the voice, so the bars start at the second.
      for (const Line& line : block.body) At(line, [&] { ParseBars(line.From(1)); });
      m_Phrases[block.Name()] = &block;
      return;
    }
    auto voice = std::make_shared<Voice>();
    ReadOptions(block.heading, 2, {{"gain", &voice->gain}, {"echo", &voice->echo}, {"base", &voice->base}});
    for (const Line& line : block.body) voice->layers.push_back(ReadLayer(line));
    m_Voices[block.Name()] = {voice, &block};
  }

  Clip Read(const Block& block) {
    m_Clip = {block.Name(), block.heading.place, block.Source(), {}};
    block.Kind() == "effect" ? ReadEffect(block) : ReadTune(block);
    // Leaves m_Clip moved from, which is fine because the next Read assigns all of it first.
    return std::move(m_Clip);
  }

 private:
  void ReadEffect(const Block& block) {
    auto own = std::make_shared<Voice>();
    m_Clip.loudness = kEffectLoudness;
    // The note shares `own`, so the layers and options read below still reach it.
    m_Clip.notes.push_back({own});
    ReadOptions(block.heading, 2, {{"loud", Decibels{&m_Clip.loudness}}, {"echo", &own->echo}});
    for (const Line& line : block.body) {
      // Wave names come first, so a voice named like a wave cannot be played from an effect.
      if (kWaves.contains(line.words[0])) {
        own->layers.push_back(ReadLayer(line));
      } else {
        At(line, [&] { PlayJingle(line); });
      }
    }
  }

  void PlayJingle(const Line& line) {
    Performer performer(m_Clip.notes, UseVoice(line.words[0]));
    if (line.words.size() < 3) throw std::invalid_argument("expected a voice, the seconds per step and the steps");
    const double pace = ParseAmount(line.words[1]);
    // Each jingle line starts at 0, so several lines sound together. "bell 0.1 c4 - e4" holds c4
    // until 0.2 s and plays e4 until 0.3 s.
    double time = 0;
    for (Step step : ParseSteps(line.From(2))) {
      // The default chord is C major, so signs such as 1, 3 and 5 are its tones.
      performer.Play(step, {}, time, time + pace);
      time += pace;
    }
  }

  void ReadTune(const Block& block) {
    Section section;
    m_Clip.loudness = kTuneLoudness;
    ReadOptions(block.heading, 2,
                {{"loud", Decibels{&m_Clip.loudness}}, {"bpm", &section.tempo.bpm}, {"swing", &section.tempo.swing}});
    if (section.tempo.bpm < 30) throw SourceError(block.heading.place, "bpm is below 30");
    for (const Line& line : block.body) {
      At(line, [&] { PlaySection(line, section); });
      // Only after the line is played, since its notes are placed from firstBar. Each chord takes
      // one bar.
      section.firstBar += section.chords.size();
    }
    m_Clip.loop = section.tempo.Seconds(static_cast<double>(section.firstBar));
    // Three quarters of a beat: 0.375 s at 120 bpm.
    m_Clip.echoDelay = 0.75f * 60 / section.tempo.bpm;
  }

  void PlaySection(const Line& line, Section& section) {
    auto word = line.words.begin();
    const auto colon = std::ranges::find(line.words, ":");
    // A leading "+2" raises the line by two semitones and is stepped over, so that the chords
    // start at the next word.
    section.transposition = word->starts_with('+') ? static_cast<int>(ParseAmount(word++->substr(1))) : 0;
    if (colon == line.words.end() || colon == word) throw std::invalid_argument("expected \"CHORDS : PHRASES\"");
    section.chords.clear();
    std::transform(word, colon, std::back_inserter(section.chords), ParseChord);
    // All phrases start at the same bar, so they sound together.
    std::for_each(colon + 1, line.words.end(), [&](const std::string& phrase) { PlayPhrase(phrase, section); });
  }

  // "chorus@flute" plays the phrase with another voice than its own.
  void PlayPhrase(const std::string& request, const Section& section) {
    const size_t at = request.find('@');
    const auto phrase = m_Phrases.find(request.substr(0, at));
    if (phrase == m_Phrases.end()) throw std::invalid_argument(fmt::format("unknown phrase \"{}\"", request));
    // The recipe takes in the text of each phrase and voice used, so it changes when one of them
    // does, even if the tune's own block does not.
    m_Clip.recipe += phrase->second->Source();
    for (const Line& line : phrase->second->body) {
      const std::vector<Bar> bars = ParseBars(line.From(1));
      // Bars repeat to fill the chords: two bars go twice over four chords, three are refused.
      // ParseBars returns at least one bar, so this never divides by zero.
      if (section.chords.size() % bars.size() != 0) {
        throw std::invalid_argument(fmt::format("the {} bars at {} do not fill {} chords", bars.size(),
                                                line.place.ToString(), section.chords.size()));
      }
      PlayBars(bars, UseVoice(at == request.npos ? line.words[0] : request.substr(at + 1)), section);
    }
  }

  void PlayBars(const std::vector<Bar>& bars, std::shared_ptr<const Voice> voice, const Section& section) {
    // One performer for all bars, so a '-' at the start of a bar prolongs the note from the bar
    // before.
    Performer performer(m_Clip.notes, std::move(voice), section.transposition);
    for (size_t number = 0; number < section.chords.size(); ++number) {
      const Bar& bar = bars[number % bars.size()];
      const auto time = [&](size_t step) {
        // The end of the last step is the start of the next bar, so notes meet without gaps, with
        // swing too.
        return section.tempo.Seconds(static_cast<double>(section.firstBar + number) + 1.0 * step / bar.size());
      };
      for (size_t step = 0; step < bar.size(); ++step)
        performer.Play(bar[step], section.chords[number], time(step), time(step + 1));
    }
  }

  std::shared_ptr<const Voice> UseVoice(const std::string& name) {
    const auto found = m_Voices.find(name);
    if (found == m_Voices.end()) throw std::invalid_argument(fmt::format("unknown voice \"{}\"", name));
    const auto& [voice, block] = found->second;
    m_Clip.recipe += block->Source();
    return voice;
  }

  std::map<std::string, std::pair<std::shared_ptr<const Voice>, const Block*>> m_Voices;
  std::map<std::string, const Block*> m_Phrases;
  Clip m_Clip;
};

}  // namespace

std::vector<Clip> ReadScore(Context& context, const std::vector<std::filesystem::path>& files) {
  std::vector<Block> blocks;
  for (const auto& file : files) context.Try({file}, [&] { ReadBlocks(file, blocks); });
  // Voices and phrases may be used before the place where they are written.
  const auto isShared = [](const Block& block) { return block.Kind() == "voice" || block.Kind() == "phrase"; };
  // Has to happen before any Learn, which stores the addresses of blocks. Being stable, it keeps
  // the written order within both groups.
  std::ranges::stable_partition(blocks, isShared);

  ScoreReader reader;
  std::vector<Clip> clips;
  for (const Block& block : blocks) {
    const Place& place = block.heading.place;
    context.Try(place, [&] {
      if (isShared(block)) {
        context.Define(block.Kind(), block.Name(), place);
        reader.Learn(block);
      } else if (block.Kind() == "effect" || block.Kind() == "tune") {
        // Effects and tunes are defined under the one kind "sound", so they share their names.
        context.Define("sound", block.Name(), place);
        clips.push_back(reader.Read(block));
      } else {
        throw SourceError(place, "expected voice, phrase, effect or tune");
      }
    });
  }
  return clips;
}

}  // namespace pack::sound
