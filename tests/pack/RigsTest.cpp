/*
 * Packs rigs written as XML, reads them back with the engine's own reader and compares sampled
 * poses with values worked out by hand. RigFolder holds the sources, the package and one Context,
 * which the rig step and then the picture step share. The remaining tests feed it faulty rigs or
 * hero rows and expect one complaint that names the file and line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/animation/RigReader.h"
#include "pack/Context.h"
#include "pack/Steps.h"

namespace pack {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Owns one pack from its sources to its result. The tests make a new one for each case, because
// errors and definitions gather in its single Context.
class RigFolder {
 public:
  void Write(const char* path, const std::string& text) { Files::Write(m_Folder.Path() / "assets" / path, text); }

  // The rigs tag shares its line with the start of `rigs`, so line numbers in the complaints count
  // from the first line of that text.
  std::vector<std::string> Pack(const std::string& rigs) {
    Write("rigs/a.xml", "<rigs>" + rigs + "</rigs>");
    PackRigs(m_Context);
    PackPictures(m_Context);
    return m_Context.Finish();
  }

  // An empty `skin` reads the rig as it is without a skin.
  engine::Rig Read(std::string_view name, std::string_view skin = {}) const {
    pugi::xml_document document;
    document.load_file((m_Folder.Path() / "package" / engine::Rig::PathOf(name, skin)).c_str());
    return engine::ReadRig(document.document_element());
  }

  bool Defines(std::string_view picture) const { return m_Context.IsDefined("picture", picture); }

 private:
  // Must stay above m_Context: members are initialised in the order of declaration, and the
  // context takes its paths from this folder.
  Files::TemporaryFolder m_Folder;
  Context m_Context{m_Folder.Path() / "assets", m_Folder.Path() / "package", m_Folder.Path() / "cache"};
};

constexpr const char* kParts = R"(<svg><circle id="dot" r="4" fill="$paint"/></svg>)";

// Checks that a rig can override single attributes of its base, and that a skin can in turn
// override the rig.
TEST(PackRigsTest, ARigChangesWhatItInherits) {
  RigFolder folder;
  ASSERT_THAT(folder.Pack(R"(
    <base name="body" reach="1" reach.3="3" reach.5="5">
      <bone name="hip"><bone name="arm" at="$reach 0" rotate="10"/></bone>
      <pose name="rest" arm="0"/>
      <animation name="wave greet"><pose at="0" like="rest"/><pose at="2" ease="in" arm="100" event="hi"/></animation>
    </base>
    <rig name="one" base="body" grade="4">
      <bone name="arm" rotate="5"/>
      <pose name="rest" arm="20"/>
      <skin name="plain"/><skin name="long" reach="9"/>
    </rig>)"),
              ElementsAre());

  const engine::Rig rig = folder.Read("one");
  ASSERT_EQ(rig.bones.size(), 2u);
  // At grade 4 the value for 3 applies and the one for 5 does not yet, so `reach` is 3. Second 1
  // is halfway between the poses, where easing in has covered a quarter of the way: the rig's own
  // rotation 5, its rest pose 20 and 80 / 4 make 45. The base's 10 and 0 must not show through.
  const engine::BoneState arm = rig.Sample(rig.FindAnimation("greet"), 1)[1];
  EXPECT_FLOAT_EQ(arm.position.x, 3);
  EXPECT_FLOAT_EQ(arm.angle, 5 + 20 + 80 / 4);
  // "wave greet" declares one animation under two names, so the event is found under the other
  // name as well.
  EXPECT_TRUE(rig.FindAnimation("wave")->HasEvent("hi"));
  EXPECT_FLOAT_EQ(folder.Read("one", "long").bones[1].setup.position.x, 9);
}

TEST(PackRigsTest, CopiesFanOutAndFollowOneAnother) {
  RigFolder folder;
  folder.Write("rigs/parts.svg", kParts);
  ASSERT_THAT(folder.Pack(R"(<rig name="burst" paint="red">
                               <bone picture="dot" copies="4" stagger=".25" move="0: 0 0, 1: 100 0"/></rig>)"),
              ElementsAre());

  const engine::Rig rig = folder.Read("burst");
  const engine::RigAnimation* animation = rig.FindAnimation("animation");
  // The last of the four copies starts 3 * 0.25 s late and moves for 1 s, which makes 1.75 s.
  EXPECT_FLOAT_EQ(animation->length, 1.75f);
  const auto placed = rig.Place(rig.Sample(animation, 0.5f));
  ASSERT_EQ(placed.size(), 4u);
  // At 0.5 s the first copy is halfway along x. The second has moved for 0.25 s and is turned by
  // 360 / 4 = 90 degrees, so its 25 units point along y.
  EXPECT_NEAR(placed[0].placement.origin.x, 50, 1e-3);
  EXPECT_NEAR(placed[1].placement.origin.y, 25, 1e-3);
}

TEST(PackRigsTest, NamesTheFaultyLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<bone scale="0: 1, 1: big"/>)", "not a number"},
      {R"(<bone alpha="1: 1, 0: 0"/>)", "order of time"},
      {R"(<bone colour="ffffff"/>)", "no such attribute"},
      {R"(<bone color="$teal"/>)", "$teal has no value"},
      {R"(<animation><leg rotate="1"/></animation>)", "no bone \"leg\""},
      {R"(<animation><pose like="rest"/></animation>)", "no pose \"rest\""},
      {R"(<animation length="1" events="2: hit"/>)", "too short"},
      {R"(<animation length="-1"><pose at="-2" event="hit"/></animation>)", "length: must be above zero"},
      {R"(</rig><rig name="b"><bone picture="nothing"/>)", "nothing"},
      {R"(</rig><rig name="b" base="b">)", "its own base"},
      {R"(</rig><rig name="a">)", "also at"},
  };
  for (const auto& [line, complaint] : cases) {
    EXPECT_THAT(RigFolder().Pack("<rig name=\"a\">\n"s + line + "</rig>"),
                ElementsAre(AllOf(HasSubstr("a.xml:2"), HasSubstr(complaint))));
  }
}

TEST(PackRigsTest, ChecksEachHeroRowAgainstItsModel) {
  const std::string character = R"(
    <character name="kid" paint="red">
      <bone name="portrait" picture="dot"/><bone name="dummy_hit"/><bone name="dummy_hp"/>
      <animation name="idle walk hit_1 exhaust die hit idle_broken destory"/>
      <animation name="attack attack_special" events=".5: hit"/>
    </character><character name="_EndPoint" base="kid"/>)";
  // Replaces `without` by "other" in the character, which takes away a bone or an animation that
  // the check needs; "~" does not occur there and leaves it whole. The forwarding reference
  // accepts both the named folder, looked at afterwards, and a temporary one.
  auto pack = [&](auto&& folder, const char* row, const char* without) {
    folder.Write("rigs/parts.svg", kParts);
    folder.Write("tables/Hero.csv", "Model,Icon,Rank,Type,AttackType\n"s + row);
    return folder.Pack(Text::Replace(character, without, "other"));
  };

  RigFolder sound;
  EXPECT_THAT(pack(sound, "jin_kid_2,portrait/jin_kid_2,6,Ground,Short", "~"), ElementsAre());
  // No source draws this picture under that name: it comes from the character's portrait bone, for
  // the model that the row asks for.
  EXPECT_TRUE(sound.Defines("portrait/jin_kid_2"));

  // Each row breaks a single rule. A Long attacker needs a "throw" event where the character has
  // just "hit", and "kidnapper" shows that beginning with a character's name is not enough to
  // match it.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"kid,,1,Ground,Long", "~", "no \"throw\" event"},
      {"kid,,1,Ground,Short", "attack_special", "no animation \"attack_special\""},
      {"kid,,1,Ground,Short", "dummy_hp", "no bone \"dummy_hp\""},
      {"_EndPoint,,1,None,None", "~", "toward the field"},
      {"kidnapper,,1,Ground,Short", "~", "no character"},
  };
  for (const auto& [row, without, complaint] : cases) {
    EXPECT_THAT(pack(RigFolder(), row, without), ElementsAre(AllOf(HasSubstr("Hero.csv:2"), HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace pack
