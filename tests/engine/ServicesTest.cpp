/*
 * Checks the platform services as a game meets them: texts and language, rewarded video, sign-in
 * with scores, and the links and locales of the device. Services are reached through shared
 * instances and free functions, so some tests put back what they changed, such as the language or
 * the stored settings. Answers can come in later frames, so frames are run between a request and
 * the check of its result.
 */
#include <gmock/gmock.h>

#include "base/Faults.h"
#include "base/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/Host.h"
#include "engine/platform/Input.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Texts.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Audit.h"
#include "engine/widgets/Label.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using ServicesTest = SceneTest;

struct Witness : Component {
  void Note() { seen.push_back(Localized("확인")); }
  void OnPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }

  std::vector<std::string> seen;
};

TEST_F(ServicesTest, TellsLivingHandlersOnceOfANewLanguage) {
  Witness& witness = Object::Create("Witness").Add<Witness>();
  Witness& gone = Object::Create("Gone").Add<Witness>();
  // One handler belongs to an object that is then destroyed, and the other is registered twice;
  // the living one must still be told once for each change.
  for (Witness* each : {&gone, &witness, &witness}) OnLanguageChange({each, &Witness::Note});
  gone.Owner().DestroyNow();
  // The second "ko" changes nothing and notifies nobody, which leaves two entries for three calls.
  for (const char* code : {"ko", "ko", "th-TH"}) SetLanguage(code);
  EXPECT_THAT(witness.seen, ElementsAre("확인", "OK"));
  SetLanguage("en");
}

TEST_F(ServicesTest, ReportsAMissingTextUnlessOnlyAskedWhetherItExists) {
  EXPECT_EQ(FindText("perhaps"), nullptr);
  EXPECT_EQ(Localized("no such key"), "no such key");
  EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("no such key")));
}

TEST_F(ServicesTest, VideoRewardsBetweenAPauseAndAResume) {
  Witness& witness = Object::Create("Witness").Add<Witness>();
  RewardedVideo& video = RewardedVideo::Inst();
  video.OnRewarded = [&] { witness.seen.push_back("reward"); };
  Time::Scale(3);
  // Shown before it is loaded, the video does not start, hence the single "pause" below.
  video.Show();
  video.Load();
  RunFrames(2);
  video.Show();
  // The video runs on real time: at scale 3 these 2.9 seconds are 8.7 of the game, yet the reward
  // is still to come.
  RunSeconds(2.9f);
  EXPECT_THAT(witness.seen, ElementsAre("pause"));
  EXPECT_THAT(Audit(), ElementsAre());
  RunSeconds(0.3f);
  EXPECT_THAT(witness.seen, ElementsAre("pause", "reward", "resume"));
  EXPECT_EQ(Time::Scale(), 3);
  EXPECT_FALSE(video.IsLoaded());
}

TEST_F(ServicesTest, PlayerIdBelongsToTheFolderAndSurvivesAWipe) {
  const auto signIn = [](const Files::TemporaryFolder& folder) {
    Settings().Open(folder.Path());
    // Wiped before each sign-in, so an id kept among the settings would not come back the same.
    Settings().DeleteAll();
    std::string id;
    GamesService::Inst().SignIn([&](bool success) { id = success ? GamesService::Inst().PlayerId() : ""; });
    // The callback writes to the local id, so it has to run before the lambda returns. A failed
    // sign-in gives "", and if all failed, the EXPECT_NE at the end would notice.
    RunFrames(2);
    GamesService::Inst().SignOut();
    Settings().Close();
    return id;
  };
  const Files::TemporaryFolder mine, theirs;
  const std::string id = signIn(mine);
  EXPECT_EQ(signIn(mine), id);
  EXPECT_NE(signIn(theirs), id);
}

TEST_F(ServicesTest, ProfileShowsItsBestRecordsUntilTheBackKey) {
  GamesService& service = GamesService::Inst();
  // Reported before signing in, this score does not count; otherwise the notice would show 900 and
  // not 120.
  service.ReportScore("던전", 900);
  service.SignIn({});
  RunFrames(2);
  for (int score : {120, 40}) service.ReportScore("던전", score);
  service.ShowLeaderboards();
  RunFrames(1);
  EXPECT_EQ(World::Find("Service_Notice")->Find<Label>("Text_Label")->Text(), "Dungeon: 120");
  EXPECT_THAT(Audit(), ElementsAre());

  Input::Post({InputEvent::Kind::Back});
  Host::Step(kFrame);
  // The notice takes the key for itself, so the game does not see it as well.
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_FALSE(World::Find("Service_Notice"));
  Settings().DeleteAll();
}

TEST(DeviceTest, NumbersTheLanguageOfALocale) {
  // The encoding after the dot and the modifier after the @ make no difference, Chinese depends on
  // the territory, and kok must not be taken for ko.
  const std::pair<const char*, int> cases[] = {{"C.UTF-8", 10}, {"en_GB", 10}, {"ko_KR.UTF-8", 23}, {"de_DE@euro", 15},
                                               {"vi", 39},      {"zh_CN", 40}, {"zh_TW", 41},       {"kok_IN", 42}};
  for (const auto& [locale, number] : cases)
    EXPECT_EQ(static_cast<int>(Device::LanguageOfLocale(locale)), number) << locale;
}

TEST(DeviceTest, OpensOnlyWebAddresses) {
  Device::OpenLink("https://example.org/?name=" + Device::PercentEncode("a b&$(x)가"));
  // Neither this nor the next call changes LastLink, which still holds the first address. In it 가
  // has become its three UTF-8 bytes, EA B0 80.
  Device::OpenLink("file:///etc/passwd");
  Device::OpenLink("--manual");
  EXPECT_EQ(Device::LastLink(), "https://example.org/?name=a%20b%26%24%28x%29%EA%B0%80");
}

}  // namespace
}  // namespace engine
