/*
 * Tests the way from scene objects to pixels, along with the bitmaps, fonts and pictures that feed
 * it. Scene tests place Sketch components, optionally under a Group, and then either read the
 * order from CollectDrawList or take a snapshot and probe its pixels. The RenderTest fixture gives
 * every such test a camera before its body runs. Bitmap and image tests need no scene and call the
 * classes directly. Particles and triggers are driven by advancing frames or seconds.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphRaster.h"
#include "engine/render/Image.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Trigger.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Color kRedInk{1, 0, 0, 1};
constexpr Color kBlueInk{0, 0, 1, 1};

// A drawable whose picture is supplied by the test. Calling an empty std::function throws, so draw
// must be set before a snapshot; tests that merely collect the draw list can leave it empty.
struct Sketch : Drawable {
  Rect Bounds() const override { return box; }
  void Draw(Canvas& canvas) const override { draw(canvas); }

  Rect box = Rect::Around({}, {100, 100});
  std::function<void(Canvas&)> draw;
};

// Settings for whatever hangs below its object, or sits on the same one. An order left unset
// passes on that of an outer group, as the order test shows with row, which gets 5 from popup
// through list.
struct Group : Component, DrawGroup {
  std::optional<int> GroupSortingOrder() const override { return order; }
  int GroupDepth() const override { return depth; }
  float GroupAlpha() const override { return alpha; }
  std::optional<Rect> GroupClip() const override { return clip; }

  std::optional<int> order;
  int depth = 0;
  float alpha = 1;
  std::optional<Rect> clip;
};

class RenderTest : public SceneTest {
 protected:
  static Camera& AddCamera() {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    // Size is half the visible height, so this makes one world unit one pixel of the virtual
    // screen, and the tests can give positions in pixels from the centre.
    camera.Size = Screen::kHeight / 2;
    return camera;
  }

  static Sketch& AddSketch(const char* name, Ref<Object> parent = nullptr) {
    return Object::Create(name, parent).Add<Sketch>();
  }

  static std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const DrawItem& item : CollectDrawList()) names.push_back(item.drawable->Owner().Name);
    return names;
  }

  static std::array<int, 3> RgbAt(const Bitmap& screen, int x, int y) {
    // Takes x and y from the centre with y pointing up, as in the scene. Bitmap rows run
    // downwards, hence the subtraction.
    const Pixel pixel = screen.At(screen.Width() / 2 + x, screen.Height() / 2 - y);
    return {pixel.r, pixel.g, pixel.b};
  }

  static auto IsRgb(int r, int g, int b) {
    // Two steps of slack out of 255 absorb rounding in blending.
    const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)); };
    return ElementsAre(near(r), near(g), near(b));
  }

  // The box of all that is not black, on the virtual screen.
  static Rect InkOnScreen() {
    const Bitmap screen = TakeSnapshot().pixels;
    std::optional<Rect> ink;
    for (int y = 0; y < screen.Height(); ++y) {
      for (int x = 0; x < screen.Width(); ++x) {
        // Red stands for brightness here, so ink without red would be missed. The threshold leaves
        // out edge pixels that are less than half covered.
        if (screen.At(x, y).r < 128) continue;
        // The centre of pixel 0,0 on a 720 by 1280 screen lies at -359.5, 639.5. A unit square
        // around it makes the box end at pixel edges, not at centres.
        const Rect dot = Rect::Around({x - 359.5f, 639.5f - y}, {1, 1});
        ink = ink ? ink->Union(dot) : dot;
      }
    }
    return ink.value_or(Rect{});
  }

  // The initialiser runs after the SceneTest base is constructed and before the test body.
  Camera& m_Camera = AddCamera();
};

TEST_F(RenderTest, OrderGoesByCameraThenSortingOrderThenDepthsThenTree) {
  // Layers is a mask of layer numbers: 1 shows layer 0, and 2 shows layer 1, where field is put
  // below.
  m_Camera.Layers = 1;
  Camera& behind = AddCamera();
  behind.Layers = 2;
  behind.Depth = -1;
  Group& popup = Object::Create("popup").Add<Group>();
  popup.order = 5;
  Group& list = Object::Create("list", popup.Owner()).Add<Group>();
  list.depth = 1;

  Sketch& row = AddSketch("row", list.Owner());
  AddSketch("title", popup.Owner()).Depth = 9;
  AddSketch("frame", popup.Owner());
  AddSketch("effect", popup.Owner()).SortingOrder(3);
  AddSketch("first");
  AddSketch("second");
  Sketch& field = AddSketch("field");
  field.SortingOrder(99);
  field.Owner().Layer = 1;

  // The camera with the lower Depth draws first, so field leads in spite of its sorting order of
  // 99. Next come order 0 in tree order, effect with 3, then popup's 5. Within that, the group
  // depth outranks the drawable's own: row, in a group of depth 1, covers title with its Depth of
  // 9.
  EXPECT_THAT(DrawnNames(), ElementsAre("field", "first", "second", "effect", "frame", "title", "row"));
  EXPECT_EQ(row.SortingOrder(), 5);
}

TEST_F(RenderTest, WhatCannotBeSeenIsLeftOut) {
  // The view reaches 360 to each side and a sketch 50 around its centre. At 400 its left edge is
  // at 350, still inside; at 420 it is at 370, outside.
  AddSketch("at the edge").Owner().LocalPosition({400, 0});
  AddSketch("beyond it").Owner().LocalPosition({420, 0});
  AddSketch("disabled").Enabled(false);
  AddSketch("inactive").Owner().Active(false);
  AddSketch("faded").Owner().Add<Group>().alpha = 0;
  // The clip begins at 60 while the box ends at 50, so nothing is left to show.
  AddSketch("clipped").Owner().Add<Group>().clip = Rect{{60, 60}, {90, 90}};

  EXPECT_THAT(DrawnNames(), ElementsAre("at the edge"));
}

TEST_F(RenderTest, CameraConvertsBetweenWorldAndViewport) {
  m_Camera.Size = 8;
  m_Camera.Owner().LocalPosition({10, 2, -10});

  // Size 8 shows 16 units of height and, at 720 by 1280, 9 of width. Around 10, 2 the right edge
  // is 14.5 and the bottom -6, which are 1 and 0 in the viewport. The third coordinate passes
  // through unchanged in both directions.
  EXPECT_EQ(m_Camera.WorldToViewport({14.5f, -6, 3}), (Vec3{1, 0, 3}));
  EXPECT_EQ(m_Camera.ViewportToWorld({0, 1, 3}), (Vec3{5.5f, 10, 3}));
}

TEST_F(RenderTest, ClipsAlphaAndTextShareOneDrawCallAndOnlyABlendAddsOne) {
  Group& panel = Object::Create("panel").Add<Group>();
  panel.clip = Rect{{-20, -20}, {20, 200}};
  panel.alpha = 0.5f;
  Sketch& turned = AddSketch("turned", panel.Owner());
  turned.Owner().LocalRotation({0, 0, 45});
  turned.draw = [&](Canvas& canvas) { canvas.FillRect(turned.box, kRedInk); };
  AddSketch("text").draw = [](Canvas& canvas) { canvas.DrawGlyph(U'가', {100, 100}, 30, {}); };
  AddSketch("glow").draw = [](Canvas& canvas) {
    canvas.SetBlend(Blend::Additive);
    canvas.FillRect(Rect::Around({}, {10, 10}), kBlueInk);
  };

  const auto [screen, drawCalls] = TakeSnapshot();
  // Turned by 45 degrees, the square reaches about 70.7 along the axes. So 0, 60 is covered at
  // half alpha, while 18, 60 is inside the clip but beyond the slanted edge, as 18 + 60 exceeds
  // 70.7.
  EXPECT_THAT(RgbAt(screen, 0, 60), IsRgb(128, 0, 0));
  EXPECT_THAT(RgbAt(screen, 18, 60), IsRgb(0, 0, 0));
  // This point and the next are inside the turned square but 2 pixels outside the clip, which
  // therefore stays upright and does not turn with the content.
  EXPECT_THAT(RgbAt(screen, 22, 0), IsRgb(0, 0, 0));
  EXPECT_THAT(RgbAt(screen, 0, -22), IsRgb(0, 0, 0));
  // The additive blue leaves the half red beneath it in place; an ordinary blend would have
  // replaced it.
  EXPECT_THAT(RgbAt(screen, 0, 0), IsRgb(128, 0, 255));
  EXPECT_EQ(drawCalls, 2);
}

TEST_F(RenderTest, GlyphsStandOnTheBaselineAndOutlinesSurroundThemEvenly) {
  char32_t character = 0;
  float outline = 0;
  // The captures are by reference, so each InkOnScreen call draws the current character and
  // outline without a new sketch.
  AddSketch("text").draw = [&](Canvas& canvas) { canvas.DrawGlyph(character, {}, 90, {}, outline); };

  for (const char32_t each : {U'H', U'j', U'한', U'갃'}) {
    character = each;
    outline = 0;
    const Rect letter = InkOnScreen();
    outline = 7;
    const Rect around = InkOnScreen();
    EXPECT_LE((around.min - letter.Grown(7).min).Length(), 1.5f) << int(each);
    EXPECT_LE((around.max - letter.Grown(7).max).Length(), 1.5f) << int(each);
    // The remaining checks suit H alone: it stands on the baseline with nothing below, and its
    // symmetry puts the centre of its ink at half the advance.
    if (each != U'H') continue;
    EXPECT_NEAR(letter.min.y, 0, 2);
    EXPECT_NEAR(letter.Centre().x, Font::Default().Advance(each, 90) / 2, 1);
    EXPECT_NEAR(letter.Centre().y, Font::Ascent(90) - Font::LineHeight(90) / 2, 2);
  }
  EXPECT_TRUE(Font::Default().HasGlyph(U'갃'));
  EXPECT_FALSE(Font::Default().HasGlyph(U'ก'));
}

// A face of its own, as Japanese takes, borrows from the default what it lacks, and keeps its glyphs apart.
TEST_F(RenderTest, AnEastAsianFaceDrawsItsOwnLettersAndBorrowsTheRest) {
  const Font& japanese = Font::EastAsian("japanese");
  // Asking twice returns the same object, so references to a face can be kept and compared.
  EXPECT_EQ(&Font::EastAsian("japanese"), &japanese);
  EXPECT_FALSE(Font::Default().HasGlyph(U'々'));
  EXPECT_TRUE(japanese.HasGlyph(U'々'));
  EXPECT_TRUE(japanese.HasGlyph(U'갃'));
  for (const char32_t kept : {U'갃', U'W', U'Ж'})
    EXPECT_EQ(japanese.Advance(kept, 90), Font::Default().Advance(kept, 90));
  EXPECT_NE(japanese.Advance(U'日', 90), Font::Default().Advance(U'日', 90));
  EXPECT_FALSE(japanese.HasGlyph(U'ก'));
  // What both draw from one file is one glyph in the atlas.
  EXPECT_EQ(japanese.FileOf(U'W'), Font::Default().FileOf(U'W'));
  EXPECT_NE(japanese.FileOf(U'日'), Font::Default().FileOf(U'日'));

  const Font* face = &Font::Default();
  // The lambda reads face anew at every draw, so changing the pointer is enough to switch fonts
  // between snapshots.
  AddSketch("text").draw = [&](Canvas& canvas) { canvas.DrawGlyph(U'日', {}, 90, {}, 0, *face); };
  const Rect inDefault = InkOnScreen();
  face = &japanese;
  EXPECT_NE(InkOnScreen().Size(), inDefault.Size());
  EXPECT_THROW(Font::EastAsian("no-such-face"), std::exception);
}

// Codes and nicknames mix digits and capitals, and the face draws 0 much like O.
TEST_F(RenderTest, TheZeroHasADotThatTheLetterOLacksAndTheOutlineRingsIt) {
  // Alpha at the centre tells the two apart: the dot of 0 is solid there, while O is hollow.
  const auto middle = [](const GlyphRaster& glyph) {
    return glyph.bitmap.At(glyph.bitmap.Width() / 2, glyph.bitmap.Height() / 2).a;
  };
  EXPECT_EQ(middle(RasteriseGlyph(Font::Default(), U'0', 60, 0)), 255);
  EXPECT_EQ(middle(RasteriseGlyph(Font::Default(), U'O', 60, 0)), 0);

  // Down the middle to the centre, an outline crosses the rim on both sides and, around the dot, once more.
  const auto crossings = [](char32_t character) {
    const GlyphRaster outline = RasteriseGlyph(Font::Default(), character, 60, 3);
    const int x = outline.bitmap.Width() / 2;
    int count = 0;
    for (int y = 1; y <= outline.bitmap.Height() / 2; ++y) {
      // Counts entries into full ink going down, comparing with the pixel above, which is why the
      // loop starts at 1. O gives the outer and inner side of its rim, 2 in all, and 0 adds the
      // ring around its dot.
      count += outline.bitmap.At(x, y).a == 255 && outline.bitmap.At(x, y - 1).a < 255;
    }
    return count;
  };
  EXPECT_EQ(crossings(U'O'), 2);
  EXPECT_EQ(crossings(U'0'), 3);
  // The outline raster holds the ring without the letter, so the centre of the dot is clear here
  // though solid in the plain glyph.
  EXPECT_EQ(middle(RasteriseGlyph(Font::Default(), U'0', 60, 3)), 0);
}

TEST(BitmapTest, HalvingWeighsColourByAlphaAndGuardingLendsInkToClearNeighbours) {
  constexpr Pixel kRed{200, 0, 0, 255};
  constexpr Pixel kBlue{0, 0, 100, 255};
  constexpr Pixel kWhite{255, 255, 255, 255};
  constexpr Pixel kClear{};

  Bitmap odd(3, 3);
  odd.At(0, 0) = kRed;
  odd.At(1, 1) = kBlue;
  odd.At(2, 2) = kWhite;
  const Bitmap half = odd.Halved();
  ASSERT_EQ(half.Width(), 2);
  ASSERT_EQ(half.Height(), 2);
  // Red, blue and two clear pixels average to an alpha of 127.5, rounded to 128. Colour is
  // averaged over the inked ones alone, giving 100 and 50; counting the clear ones would darken it
  // by half.
  EXPECT_EQ(half.At(0, 0), (Pixel{100, 0, 50, 128}));
  EXPECT_EQ(half.At(1, 0), kClear);
  // The last block has one real pixel, the rest being past the edge. It stays fully opaque, so
  // missing pixels do not count as clear.
  EXPECT_EQ(half.At(1, 1), kWhite);
  Bitmap solid(2, 2);
  solid.At(0, 0) = {10, 0, 0, 200};
  solid.At(1, 0) = {20, 0, 0, 200};
  solid.At(0, 1) = {30, 0, 0, 200};
  solid.At(1, 1) = {41, 0, 0, 200};
  // The reds add up to 101, a quarter of which is 25.25, rounded to 25.
  EXPECT_EQ(solid.Halved().At(0, 0), (Pixel{25, 0, 0, 200}));

  Bitmap square(4, 4);
  square.At(0, 0) = square.At(1, 0) = kRed;
  square.At(3, 3) = kBlue;
  const Bitmap guarded = square.Guarded();
  ASSERT_EQ(guarded.Width(), 6);
  ASSERT_EQ(guarded.Height(), 6);
  // Guarding adds a border of one pixel, so guarded x, y is square x - 1, y - 1. The corners
  // repeat their nearest pixel. A clear pixel touching ink, even diagonally, takes its colour but
  // keeps alpha 0, as 2, 2 does from the red above, so that filtering does not blend in black at
  // edges. With no ink around, as at 2, 3, it stays clear.
  const struct {
    int x, y;
    Pixel expected;
  } cases[] = {
      {0, 0, kRed},           {5, 5, kBlue},  {2, 2, {200, 0, 0, 0}}, {3, 2, {200, 0, 0, 0}},
      {3, 3, {0, 0, 100, 0}}, {2, 3, kClear}, {4, 1, kClear},         {4, 3, {0, 0, 100, 0}},
  };
  for (const auto& [x, y, expected] : cases) EXPECT_EQ(guarded.At(x, y), expected) << x << "," << y;
  // An empty bitmap stays empty and does not become a bare border of 2 by 2.
  EXPECT_EQ(Bitmap().Guarded().Width(), 0);
}

TEST(ImageTest, APictureReadAheadIsPreparedAsOneReadWhenDrawnAtEverySize) {
  const Image* disc = Image::Get("disc");
  ASSERT_TRUE(disc);
  const auto pixelsOf = [](const Bitmap& bitmap) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) pixels.push_back(bitmap.At(x, y));
    }
    return pixels;
  };
  for (const int halvings : {1, 0, 2}) {
    Image::Prefetch({disc->Name});
    // Prepared twice after one Prefetch, so that a result read ahead can be compared with a
    // repeated one, pixel for pixel.
    const PreparedPixels ahead = disc->Prepare(halvings);
    const PreparedPixels now = disc->Prepare(halvings);
    EXPECT_EQ(now.size, disc->Size * disc->Density / float(1 << halvings)) << halvings;
    // The guarded bitmap is one pixel larger on every side than the rounded size, hence the 2.
    EXPECT_EQ(now.guarded.Width(), RoundToInt(now.size.x) + 2) << halvings;
    EXPECT_EQ(ahead.size, now.size) << halvings;
    EXPECT_EQ(pixelsOf(ahead.guarded), pixelsOf(now.guarded)) << halvings;
  }
}

TEST(BitmapTest, APngReadsBackAsWrittenAndOtherBytesReadAsNothing) {
  Bitmap picture(3, 2);
  picture.At(0, 0) = {200, 10, 0, 255};
  picture.At(2, 0) = {0, 40, 250, 128};
  // A colour under zero alpha must come back too, which would fail if the file stored colours
  // multiplied by alpha.
  picture.At(1, 1) = {90, 90, 90, 0};
  const Files::TemporaryFolder folder;
  const auto file = folder.Path() / "picture.png";
  picture.SavePng(file.c_str());
  const std::string bytes = Files::Read(file).value();

  const std::optional<Bitmap> read = Bitmap::FromPng(bytes);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Width(), 3);
  ASSERT_EQ(read->Height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(read->At(x, y), picture.At(x, y)) << x << "," << y;
  }
  // The halved file still starts as a valid PNG, so a decoder that accepted partial data would
  // return a picture here.
  for (const std::string& spoilt : {std::string(), std::string("not a picture"), bytes.substr(0, bytes.size() / 2)}) {
    EXPECT_FALSE(Bitmap::FromPng(spoilt)) << spoilt.size() << " bytes";
  }
}

TEST_F(RenderTest, AFullAtlasStartsAgainWithoutSpoilingTheFrame) {
  AddSketch("crowd").draw = [](Canvas& canvas) {
    canvas.FillRect(Rect::Around({-100, 0}, {20, 20}), kRedInk);
    // Large glyphs at x 900, far right of the visible 360, use up the atlas without covering
    // anything. The red square is queued before the atlas starts again and the blue one after, so
    // both sides of the restart are checked.
    for (char32_t character = U'가'; character < U'가' + 500; ++character)
      canvas.DrawGlyph(character, {900, 0}, 200, {});
    canvas.FillRect(Rect::Around({100, 0}, {20, 20}), kBlueInk);
  };

  const auto [screen, drawCalls] = TakeSnapshot();
  // What was queued against the old atlas has to be drawn before its contents are replaced, which
  // costs at least one more call.
  EXPECT_GT(drawCalls, 1);
  EXPECT_THAT(RgbAt(screen, -100, 0), IsRgb(255, 0, 0));
  EXPECT_THAT(RgbAt(screen, 100, 0), IsRgb(0, 0, 255));
}

TEST_F(RenderTest, ParticlesBurstFlowEndAndPlayAgainWhenShown) {
  Object& effect = Object::Create("effect");
  // Kept inactive while being set up, so that the first activation already plays with these
  // values.
  effect.Active(false);
  Particles& particles = effect.Add<Particles>();
  particles.Burst = 5;
  particles.Rate = 8;
  particles.Duration = 0.5f;
  particles.Life = {1, 1};
  particles.End = Particles::Ending::Hide;

  for (int round = 0; round < 2; ++round) {
    effect.Active(true);
    EXPECT_EQ(particles.LiveCount(), 5);
    RunSeconds(0.75f);
    // Eight a second for half a second add 4 to the burst of 5, and with a life of one second none
    // has died at 0.75. By 1.75 the last, born by 0.5, is gone and the effect hides itself. The
    // second round shows that activation starts it afresh.
    EXPECT_EQ(particles.LiveCount(), 9);
    RunSeconds(1);
    EXPECT_FALSE(effect.Active());
  }
}

TEST_F(RenderTest, ATriggerReportsEachMeetingOnceAndMayDestroyItself) {
  Object::Create("gate").Add<Trigger>();
  const Ref<Object> piece = Object::Create("piece");
  std::vector<std::string> met;
  // The second meeting destroys the object that owns this very callback, so the trigger must cope
  // with vanishing during its own call.
  piece->Add<Trigger>().OnEnter = [&](Object& other) {
    met.push_back(other.Name);
    if (met.size() == 2) piece->DestroyNow();
  };

  // The piece starts apart, touches the gate at 0.9, stays in contact at 0 without a new report,
  // leaves at -5 and meets it again at the last 0. That destroys it, so no position may follow, as
  // piece would then refer to nothing.
  for (const float x : {5.f, 0.9f, 0.f, -5.f, 0.f}) {
    piece->LocalPosition({x, 0});
    RunFrames(2);
  }
  EXPECT_THAT(met, ElementsAre("gate", "gate"));
  EXPECT_FALSE(piece);
}

}  // namespace
}  // namespace engine
