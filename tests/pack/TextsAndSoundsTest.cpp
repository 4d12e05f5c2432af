/*
 * Packs texts and sounds from single small sources and checks the exact bytes, the notes, the
 * rendered samples or the one complaint expected. OneSource supplies the folder, the file and the
 * Context for these tests. The sound tests look at several stages: the score as read into notes,
 * the samples rendered from it, and the finished file. A slow test at the end renders the game's
 * real clips and measures them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "base/Files.h"
#include "pack/Context.h"
#include "pack/Steps.h"
#include "pack/sound/Synth.h"

namespace pack {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// One source file in a folder of its own.
struct OneSource {
  OneSource(const char* path, const std::string& text) : file(folder.Path() / "assets" / path) {
    Files::Write(file, text);
  }

  // Declared first because the paths of `file` and `context` are built from it, and members are
  // initialised in this order.
  Files::TemporaryFolder folder;
  std::filesystem::path file;
  Context context{folder.Path() / "assets", folder.Path() / "package", folder.Path() / "cache"};
};

TEST(PackTextsTest, ReadsEscapesAndLetsKoreanDefaultToTheKey) {
  // The comment and the blank line yield no entry. The \s keeps a space that trimming would
  // remove, \| is a bar inside a text, and the empty Korean field falls back to the key. The two
  // languages may order their placeholders differently.
  OneSource source("text/a.txt", "# note\n알 림 |  Hi\\s | \r\n\nk | {1}\\n{0} \\| x | {0}{1}\n");
  PackTexts(source.context);
  EXPECT_THAT(source.context.Finish(), ElementsAre());
  // Key and text each end in a zero byte. The s suffix keeps the whole literal, where a plain C
  // string would stop at the first zero.
  EXPECT_EQ(Files::Read(source.folder.Path() / "package/Text/en"), "알 림\0Hi \0k\0{1}\n{0} | x\0"s);
  EXPECT_EQ(Files::Read(source.folder.Path() / "package/Text/ko"), "알 림\0알 림\0k\0{0}{1}\0"s);
}

TEST(PackTextsTest, NamesTheFaultyLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"취소", "no English"},        {"key | Key", "no Korean"},    {"층 | Floor {0}", "placeholders"},
      {"확인 | OK", "a.txt:1"},      {"a | b | c | d", "expected"}, {"끝 | End\\", "backslash"},
      {"a | \xff | c", "not UTF-8"},
  };
  for (const auto& [line, complaint] : cases) {
    OneSource source("text/a.txt", "확인 | OK\n"s + line);
    PackTexts(source.context);
    EXPECT_THAT(source.context.Finish(), ElementsAre(AllOf(HasSubstr("a.txt:2"), HasSubstr(complaint))));
  }
}

const std::string kInstruments = "voice v base=c3\n  sine x1 held\nphrase p\n  v a4 - . 5 | x\n";

TEST(PackSoundsTest, NamesTheFaultyLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"effect e\n  sine 440", "length"},
      {"effect e\n  sine 440 1 boom=2", "unknown option"},
      {"effect e\n  sine 440 -1", "out of range"},
      {"effect e\n  harp .1 c4", "unknown voice"},
      {"phrase q\n  v xxxxx", "5 steps"},
      {"phrase q\n  v c", "octave"},
      {"tune t\n  C H : p", "no note"},
      {"tune t\n  C F G : p", "do not fill"},
      {"\neffect e", "silent"},
  };
  for (const auto& [text, complaint] : cases) {
    OneSource source("sound/a.sound", kInstruments + text);
    PackSounds(source.context);
    EXPECT_THAT(source.context.Finish(), ElementsAre(AllOf(HasSubstr("a.sound:6"), HasSubstr(complaint))));
  }
}

TEST(PackSoundsTest, PlaysPatternsInTimeAndInTune) {
  OneSource source("sound/a.sound", kInstruments + "tune t bpm=60\n  Dm Am : p");
  const sound::Clip clip = sound::ReadScore(source.context, {source.file}).at(0);
  std::vector<std::tuple<double, double, int>> notes;
  for (const sound::Note& note : clip.notes) notes.emplace_back(note.start, note.length, note.key);
  // At 60 bpm a step of the first bar lasts 1 s: a4 is held for two, then comes a rest, then the
  // fifth of Dm. The x fills the second bar with the whole Am chord. Chord notes lie in the octave
  // above the base c3, key 48, so A, C and E become 57, 48 and 52.
  EXPECT_EQ(notes, (decltype(notes){{0, 2, 69}, {3, 1, 57}, {4, 4, 57}, {4, 4, 48}, {4, 4, 52}}));

  const sound::Samples samples = sound::Render(clip);
  ASSERT_EQ(samples.size(), 8u * sound::kSampleRate);
  int cycles = 0;
  // Between seconds 1 and 2 the a4 sounds alone, and a sine crosses zero upward once per cycle. A
  // count of 440 therefore means 440 Hz, give or take one for the phase at the edges.
  for (int i = sound::kSampleRate; i < 2 * sound::kSampleRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(cycles, 440, 1);
}

TEST(PackSoundsTest, RemakesAClipWhenItsVoiceChanges) {
  OneSource source("sound/a.sound", "");
  // Both calls share the cache and the package, and the effect's own lines stay the same. A cache
  // that looked at those lines alone would return the sine clip twice.
  const auto packWith = [&](const std::string& wave) {
    Files::Write(source.file, "voice v\n  " + wave + " x1 .1\neffect e\n  v .1 c4");
    Context context(source.context.Assets(), source.folder.Path() / "package", source.folder.Path() / "cache");
    PackSounds(context);
    return Files::Read(source.folder.Path() / "package/Sound/e.ogg").value();
  };
  EXPECT_NE(packWith("sine"), packWith("saw"));
}

TEST(PackSoundsSlow, EveryClipIsAudibleCleanAndOfAFittingLength) {
  const Files::TemporaryFolder scratch;
  Context context(VEDAN_ASSETS, scratch.Path() / "package", scratch.Path() / "cache");
  const auto clips = sound::ReadScore(context, context.Sources("sound", ".sound"));
  // Without clips the loop below would pass without checking a thing.
  ASSERT_FALSE(clips.empty());
  for (const sound::Clip& clip : clips) {
    SCOPED_TRACE(clip.name);
    const sound::Samples samples = sound::Render(clip);
    const double seconds = 1.0 * samples.size() / sound::kSampleRate;
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // Looping clips must last more than 20 s, the others less than 3.5 s.
    EXPECT_TRUE(clip.loop > 0 ? seconds > 20 : seconds < 3.5) << seconds;
    // The mean power must lie between -28 and -12 dB, an effective level of roughly 0.04 to 0.25
    // of full scale.
    EXPECT_NEAR(10 * std::log10(energy / samples.size()), -20, 8);
    EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.9f);
    // Starting and ending on exactly zero avoids a click where the clip begins or stops.
    EXPECT_EQ(std::pair(samples.front(), samples.back()), std::pair(0.f, 0.f));
  }
}

}  // namespace
}  // namespace pack
