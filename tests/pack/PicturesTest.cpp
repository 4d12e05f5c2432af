/*
 * Draws small SVG sources into a temporary package and checks the index, the images, the cache and
 * the complaints. Source writes a file, Pack runs the step on whatever the folder then holds, and
 * Packed reads a result back. The folder outlives each Pack, so a test can edit a source and pack
 * again over the earlier package and cache.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "pack/Context.h"
#include "pack/Steps.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PicturesTest : public testing::Test {
 protected:
  void Source(const std::string& name, const std::string& content) {
    Files::Write(m_Folder.Path() / "assets/art" / name, "<svg viewBox='0 0 20 10'>\n" + content + "\n</svg>");
  }

  std::vector<std::string> Pack() {
    Context context(m_Folder.Path() / "assets", m_Folder.Path() / "package", m_Folder.Path() / "cache");
    PackPictures(context);
    return context.Finish();
  }

  // A file that does not exist reads as an empty string, which is how a test sees that a picture
  // has left the package.
  std::string Packed(const std::string& name) const {
    return Files::Read(m_Folder.Path() / "package/pictures" / name).value_or("");
  }

  // Needs an earlier Pack: the iterator throws if the cache folder does not exist.
  int CachedCount() const {
    const fs::recursive_directory_iterator cache(m_Folder.Path() / "cache");
    return std::count_if(begin(cache), end(cache), [](const auto& entry) { return entry.is_regular_file(); });
  }

  Files::TemporaryFolder m_Folder;
};

TEST_F(PicturesTest, MeasuresAreIndexedFromTheBottomLeft) {
  // The index columns are name, width, height, pivot x and y, four slice borders and density. With
  // "auto" the arm's 8 x 30 box gains a margin of one unit on each side, hence 10 x 32; the origin
  // then lies 5 from the left and 31 - 2 = 29 from the bottom. The card's box runs from y -10 to
  // 20, so its pivot at 0 is 20 above the bottom.
  Source("a.svg", R"(
    <symbol id="plain"><circle r="5"/></symbol>
    <symbol id="parts/arm" viewBox="auto" density="1"><rect x="-4" y="-2" width="8" height="30"/></symbol>
    <symbol id="card" viewBox="-10 -10 40 30" pivot="0 0" slice="1 2 3 4"><circle r="5"/></symbol>)");
  ASSERT_THAT(Pack(), IsEmpty());
  EXPECT_EQ(Packed("index.tsv"),
            "plain\t20 10 10 5 0 0 0 0 2\n"
            "parts/arm\t10 32 5 29 0 0 0 0 1\n"
            "card\t40 30 10 20 1 2 3 4 2\n");
  EXPECT_THAT(Packed("parts/arm.png"), HasSubstr("PNG"));
}

TEST_F(PicturesTest, AUsedPictureKeepsTheMeaningOfItsOwnFile) {
  // The palette of one file colours the others too, but an id such as "paint" belongs to its own
  // file. Were #paint looked up in the file that uses the picture, "red" would come out blue and
  // differ from "expected".
  Source("shared.svg", "<palette warm='#f00'/>");
  Source("a.svg", R"svg(
    <linearGradient id="paint"><stop stop-color="$warm"/></linearGradient>
    <symbol id="red"><rect width="20" height="10" fill="url(#paint)"/></symbol>)svg");
  Source("deep/b.svg", R"svg(
    <linearGradient id="paint"><stop stop-color="blue"/></linearGradient>
    <symbol id="over"><rect width="20" height="10" fill="url(#paint)"/><use href="#red"/></symbol>
    <symbol id="expected"><rect width="20" height="10" fill="$warm"/></symbol>)svg");
  ASSERT_THAT(Pack(), IsEmpty());
  EXPECT_EQ(Packed("over.png"), Packed("expected.png"));
}

TEST_F(PicturesTest, AnEditRedrawsOnlyWhatItChangesAndARemovedPictureLeaves) {
  const std::string others =
      "<symbol id='user'><use href='#dot' x='9'/></symbol><symbol id='other'><circle r='9'/></symbol>";
  Source("a.svg", "<symbol id='dot'><circle r='5'/></symbol><symbol id='old'><circle r='2'/></symbol>" + others);
  ASSERT_THAT(Pack(), IsEmpty());
  const std::string before = Packed("user.png");

  // Changing the dot also changes "user", which draws it, while "other" stays as it was.
  Source("a.svg", "<symbol id='dot'><circle r='6'/></symbol>" + others);
  ASSERT_THAT(Pack(), IsEmpty());
  EXPECT_NE(Packed("user.png"), before);
  // Four files from the first pack plus new ones for "dot" and "user". The earlier entries stay in
  // the cache, that of "old" included, though its picture leaves the package.
  EXPECT_EQ(CachedCount(), 4 + 2);
  EXPECT_EQ(Packed("old.png"), "");
}

TEST_F(PicturesTest, AMistakeFailsThePackWithItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<symbol id='b'><circle r=5/></symbol>", "attribute"},
      {"<symbol id='b'><cirlce r='5'/></symbol>", "unknown element <cirlce>"},
      {"<symbol id='b'><circle r='5' r='6'/></symbol>", "given twice"},
      {"<symbol id='b'><circle r='5' fill='$teal'/></symbol>", "colour \"teal\""},
      {"<symbol id='b'><circle r='5' class='bold'/></symbol>", "class \"bold\""},
      {"<symbol id='b'><path d='M0 0 X5 5'/></symbol>", "bad path data"},
      {"<symbol id='b'><use href='#c'/></symbol>", "nothing has the id \"c\""},
      {"<symbol id='b'><use href='#b'/></symbol>", "uses itself"},
      {"<symbol id='b'><use href='other.svg#a'/></symbol>", "must be to an id"},
      {"<symbol id='b'><circle cx='99' r='5'/></symbol>", "draws nothing"},
      {"<symbol id='b' viewBox='0 0 9'><circle r='5'/></symbol>", "viewBox"},
      {"<symbol id='b' slice='6'><circle r='5'/></symbol>", "do not fit"},
      {"<symbol id='b'><emoji>ab</emoji></symbol>", "not one emoji"},
      {"<symbol id='taken'><circle r='5'/></symbol>", "already defined"},
      {"<circle r='5'/>", "never be drawn"},
  };
  Source("a.svg", "<symbol id='taken'><circle r='5'/></symbol>");
  for (const auto& [content, complaint] : cases) {
    Source("b.svg", std::string("<symbol id='good'><circle r='5'/></symbol>\n") + content);
    EXPECT_THAT(Pack(), ElementsAre(AllOf(HasSubstr("b.svg:3: "), HasSubstr(complaint)))) << content;
  }
}

}  // namespace
}  // namespace pack
