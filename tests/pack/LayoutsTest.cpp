/*
 * Packs small layout sources from a temporary folder and checks either the packed tree or the
 * complaints. The fixture first lays down the game's tag definitions and a small theme; a test
 * then writes its own XML, and Children or Pack runs the step and hands back what came out.
 * Expected positions count from the centre of the 200 x 100 template, with y upward.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/assets/LayoutNode.h"
#include "pack/Context.h"
#include "pack/Steps.h"

namespace pack {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class PackLayoutsTest : public testing::Test {
 protected:
  PackLayoutsTest() {
    Files::Write(Layouts() / "theme/tags.xml", Context::Read(VEDAN_ASSETS "/layouts/theme/tags.xml"));
    // Serves the macro test, which uses the style as it stands and overrides both the style's font
    // and the tag's `second`.
    Write("theme/own", R"(<style name="big" font="40"/><define tag="pair" second="B"><area size="10"/>
                          <label name="$second" font="10"/></define>)");
  }

  std::filesystem::path Layouts() const { return m_Folder.Path() / "assets/layouts"; }
  void Write(const std::string& name, const std::string& xml) const {
    Files::Write(Layouts() / (name + ".xml"), "<layout>\n" + xml + "</layout>");
  }

  // Each call makes a new Context on the same folders, so the errors of one round do not show up
  // in the next. An empty list means that the pack succeeded.
  std::vector<std::string> Pack() const {
    Context context(m_Folder.Path() / "assets", m_Folder.Path() / "package", m_Folder.Path() / "cache");
    context.Try({}, [&] { PackLayouts(context); });
    return context.Finish();
  }

  // The name and one attribute of each child of a 200 x 100 template that holds `xml`.
  std::vector<std::string> Children(const std::string& xml, const char* attribute) const {
    Write("a", R"(<panel path="T" size="200 100">)" + xml + "</panel>");
    EXPECT_THAT(Pack(), ElementsAre());
    const auto packed = engine::LayoutNode::Parse(Context::Read(m_Folder.Path() / "package/layouts.xml"));
    std::vector<std::string> children;
    for (const engine::LayoutNode& child : packed.children.at(0).children) {
      children.push_back(fmt::format("{}={}", child.String("name"), child.String(attribute)));
    }
    return children;
  }

  Files::TemporaryFolder m_Folder;
};

TEST_F(PackLayoutsTest, DocksAndLinesUp) {
  // Corner is 200 - 160 = 40 wide, so its centre docks at 100 - 20 = 80, and `at` moves it to 75.
  // The row is 20 + 10 + 20 = 50 each way: C1 starts at -100 + 10 = -90, C2 is 30 further right,
  // and C3 wraps to 30 below C1.
  EXPECT_THAT(Children(R"(<area name="Corner" size="*-160 20" dock="top-right" at="-5 0"/>
                          <label name="Text" dock="left"/>
                          <row wrap="2" gap="10" dock="bottom-left"><area name="C$n" size="20" repeat="3"/></row>)",
                       "at"),
              ElementsAre("Corner=75 40", "Text=-100 0", "C1=-90 -10", "C2=-60 -10", "C3=-90 -40"));
}

TEST_F(PackLayoutsTest, ExpandsMacrosStylesAndRepeats) {
  // X has the index 0, so its `if` drops it. Y gives (2+1)*1 = 3 and W gives (3+1)*2 = 8.
  EXPECT_THAT(Children(R"(<pair name="A" second="Z"/><label name="S" style="big"/><label name="T" style="big" font="9"/>
                          <label name="$a" font="${(b+1)*i}" each="X|1, Y|2, W|3" if="$i"/>)",
                       "font"),
              ElementsAre("A=", "Z=10", "S=40", "T=9", "Y=3", "W=8"));
}

TEST_F(PackLayoutsTest, IncludesAFolderInStackOrder) {
  // The stack numbers run against the order in the file and across a subfolder, so neither reading
  // order would pass. Other has a path, which makes it a template of its own and no child of T.
  Write("windows/a", R"(<panel name="Top" stack="30"/><panel name="Bottom" stack="4"/>)");
  Write("windows/more/b", R"(<panel name="Middle" stack="10"/><panel path="Other"/>)");
  EXPECT_THAT(Children(R"(<include folder="windows"/>)", "stack"), ElementsAre("Bottom=4", "Middle=10", "Top=30"));
}

TEST_F(PackLayoutsTest, NamesTheFaultyLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<lable/>)", "unknown tag"},
      {R"(<pair colour="red"/>)", "no attribute 'colour'"},
      {R"(<label color="reed"/>)", "expected color"},
      {R"(<label size="24"/>)", "font"},
      {R"(<area at="1 x"/>)", "not a number"},
      {R"(<area name="$who"/>)", "unknown variable"},
      {R"(<area arg="${1/0}"/>)", "cannot work out"},
      {R"(<sprite image="none"/>)", "no picture"},
      {R"(<label key="none"/>)", "no text"},
      {R"(<skeleton rig="none"/>)", "no rig"},
      {R"(<grid cell="1 1"/>)", "its row"},
      {R"(<include file="a"/>)", "contains itself"},
      {R"(<area size=1/>)", ""},
  };
  for (const auto& [xml, complaint] : cases) {
    Write("a", fmt::format("<panel path=\"T\">\n{}</panel>", xml));
    EXPECT_THAT(Pack(), Contains(AllOf(HasSubstr("a.xml:3"), HasSubstr(complaint)))) << xml;
  }
}

}  // namespace
}  // namespace pack
