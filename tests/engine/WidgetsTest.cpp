/*
 * Builds small layouts from XML, sends them pointer, wheel and text input, and checks what was
 * tapped, shown or moved. Show puts the elements into a fixed panel and enters it into the scene;
 * the helpers then find objects by path, note taps and step the host. Positions count from the
 * middle with y upwards, so an object of size 100 at the origin reaches 50 each way. Elements that
 * come later lie in front, which decides who gets a tap.
 */
#include "engine/widgets/Widgets.h"

#include <gmock/gmock.h>

#include "engine/assets/Layouts.h"
#include "engine/platform/Host.h"
#include "engine/platform/Input.h"
#include "engine/platform/Texts.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Audit.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = InputEvent::Kind;

class WidgetsTest : public SceneTest {
 protected:
  // Takes elements as the packer leaves them.
  void Show(const std::string& xml) {
    // The scale is 1/640, so 640 units of the layout make one of the world.
    m_Root = Layouts::Build(LayoutNode::Parse(R"(<group name="UI" scale="0.0015625"><camera/><panel name="Win">)" +
                                              xml + "</panel></group>"));
    m_Root->EnterScene();
  }

  template <class T = Object>
  T& Get(std::string_view path) {
    // The result is dereferenced, so the path must lead to an object that has a T.
    return *m_Root->Find<T>(path);
  }

  // Notes each tap on these objects in m_Taps.
  void Watch(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      Listener::Of(Get(name)).OnClick = [this](Object& tapped) { m_Taps.push_back(tapped.Name); };
    }
  }

  static void Send(InputEvent event) {
    // Each event gets a frame of its own, so a tap takes two frames and a swipe six.
    Input::Post(std::move(event));
    Host::Step(kFrame);
  }

  static void Tap(Vec2 point) {
    Send({Kind::PointerDown, point});
    Send({Kind::PointerUp, point});
  }

  static void Swipe(Vec2 from, Vec2 by) {
    Send({Kind::PointerDown, from});
    // Four even moves: {100, 0} goes through 25, 50, 75 and 100. Dividing by 4.f matters, as whole
    // numbers would give 0 until the last.
    for (int i = 1; i <= 4; ++i) Send({Kind::PointerMove, from + by * (i / 4.f)});
    Send({Kind::PointerUp, from + by});
  }

  Ref<Object> m_Root;
  std::vector<std::string> m_Taps;
};

TEST_F(WidgetsTest, ATapGoesToTheFrontmostListenerAndACoverSwallowsIt) {
  Show(R"(<area name="Back" size="400"/>
          <sprite name="Front" size="100"><label name="Caption" size="100" text="x"/></sprite>
          <group name="Group" at="0 150"><sprite size="50"/></group>
          <sprite name="Cover" size="100" block="1" hidden="1"/>)");
  Watch({"Back", "Front", "Group"});
  // The caption has no listener and lets the first tap through to Front; 100 is beside Front but
  // on Back; the sprite leaves its tap to the group around it; 300 misses them all. The hidden
  // cover does not count.
  for (const Vec2 point : {Vec2{0, 0}, {100, 0}, {0, 150}, {300, 0}}) Tap(point);
  EXPECT_THAT(std::exchange(m_Taps, {}), ElementsAre("Front", "Back", "Group"));

  Get("Cover").Active(true);
  Tap({});
  EXPECT_THAT(m_Taps, ElementsAre());
  Get<Listener>("Cover").Enabled(false);
  // Pressed on Front and let go over Back, this is a tap on neither.
  Swipe({}, {100, 0});
  Tap({});
  EXPECT_THAT(m_Taps, ElementsAre("Front"));
}

TEST_F(WidgetsTest, AHandlerMayDestroyItsObjectOrReplaceItself) {
  Show(R"(<area name="A" size="100"/><area name="B" size="100"/><toggle name="C" size="100" sink="1"/>)");
  Get<Listener>("C").OnPress = [](Object& pressed, bool) { pressed.DestroyNow(); };
  // The handler clears itself and destroys its object but still reads note, so the callable has to
  // be kept alive until the call ends. Forty letters are more than common libraries store inside a
  // string, so they lie on the heap and would be freed with the handler.
  Get<Listener>("B").OnClick = [this, note = std::string(40, 'b')](Object& tapped) {
    Listener::Of(tapped).OnClick = nullptr;
    tapped.DestroyNow();
    m_Taps.push_back(note);
  };
  Get<Listener>("A").OnClick = [this](Object&) { m_Root->DestroyNow(); };
  // The first three taps meet C, B and A in turn, and A takes the whole root with it; the fourth
  // finds nothing.
  for (int i = 0; i < 4; ++i) Tap({});
  EXPECT_THAT(m_Taps, ElementsAre(std::string(40, 'b')));
  EXPECT_FALSE(m_Root);
}

TEST_F(WidgetsTest, AHeldButtonSoundsAndSinksWithWhatLiesOnIt) {
  Show(R"(<sprite name="Button" image="btn_blue" size="200 60" sink="1"/>
          <label name="On" size="180 30"/><label name="Beside" at="250 0" size="180 30"/>)");
  Watch({"Button"});
  int sounds = 0;
  Pointer::ClickSound([&] { ++sounds; });
  Send({Kind::PointerDown});
  // On lies over the button, while Beside starts at 160 and the button ends at 100.
  EXPECT_GT(Get<Label>("On").Sunk, 0);
  EXPECT_EQ(Get<Label>("Beside").Sunk, 0);
  Send({Kind::PointerUp});
  EXPECT_EQ(Get<Label>("On").Sunk, 0);

  // A button with a press handler of its own makes no click sound, so the count stays at 1.
  Get<Listener>("Button").OnPress = [](Object&, bool) {};
  Tap({});
  EXPECT_EQ(sounds, 1);
  // The sound refers to the local counter, so it has to be taken out before the test returns.
  Pointer::ClickSound(nullptr);
}

TEST_F(WidgetsTest, TogglesOfAGroupExcludeEachOtherAndShowTheirPages) {
  Show(R"(<toggle name="A" size="100" group="4" on="1" page="PageA"/>
          <group><toggle name="B" at="200 0" size="100" group="4"><group name="Tick" when="on"/></toggle></group>
          <toggle name="Box" at="-200 0" size="100"/><group name="PageA" hidden="1"/>)");
  EXPECT_TRUE(Get("PageA").Active());
  EXPECT_FALSE(Get("Tick").Active());
  bool onInHandler = false;
  Get<Listener>("B").OnClick = [&](Object& tapped) { onInHandler = tapped.Get<Toggle>()->On(); };
  // The second tap on B leaves it on, since a toggle of a group is not tapped off, while Box, in
  // no group, goes on and off again.
  for (const float x : {200, 200, -200, -200}) Tap({x, 0});
  EXPECT_TRUE(onInHandler && Get("Tick").Active());
  EXPECT_FALSE(Get<Toggle>("A").On() || Get("PageA").Active() || Get<Toggle>("Box").On());
}

TEST_F(WidgetsTest, AFieldKeepsWholeCharactersWithinItsLimit) {
  Show(R"(<input name="Field" size="300 60" limit="4"><label name="Shown" size="300 60"/></input>)");
  // No field has been tapped yet, so this text goes nowhere.
  Send({.kind = Kind::Text, .text = "lost"});
  Tap({});
  // The line break is dropped and the limit cuts the rest to "a가나다". The backspace then takes off
  // 다 as a whole and not one of its three bytes.
  Send({.kind = Kind::Text, .text = "a\n가나다라"});
  Send({Kind::Backspace});
  Send({.kind = Kind::Composition, .text = "마"});
  EXPECT_EQ(Get<TextInput>("Field").Value(), "a가나");
  EXPECT_EQ(Get<Label>("Shown").Text(), "a가나마");
  // Tapping elsewhere leaves the field and keeps the composition: until now 마 was shown by the
  // label but was no part of the value.
  Tap({0, 300});
  EXPECT_EQ(Get<TextInput>("Field").Value(), "a가나마");
  EXPECT_EQ(Input::TextEntryField(), nullptr);
}

TEST_F(WidgetsTest, ALabelWrapsThenShrinksAndReadsColourCodes) {
  Show(R"(<label name="L" size="200 70" font="24" text="[FF0000]one two [00FF0080]three[-] four[-] [five]"/>)");
  Label& label = Get<Label>("L");
  EXPECT_EQ(label.PlainText(), "one two three four [five]");
  // Letters are counted with the spaces but without the codes: 8 is the t of "three", 14 the f of
  // "four", red again after [-], and 19 the bracket of [five], which is no code and has no colour
  // of its own.
  EXPECT_EQ(label.Layout().letters[8].color, Color::Bytes(0, 255, 0, 128));
  EXPECT_EQ(label.Layout().letters[14].color, Color::Hex(0xff0000));
  EXPECT_EQ(label.Layout().letters[19].color, std::nullopt);
  EXPECT_EQ(label.Layout().lines.size(), 2u);
  EXPECT_EQ(label.Layout().fontSize, 24);

  // Two lines at 24 do not fit into a height of 28, so the font has to shrink, with the width
  // still kept.
  label.Size.y = 28;
  EXPECT_LT(label.Layout().fontSize, 24);
  EXPECT_LE(label.TextSize().x, 200);
  EXPECT_FALSE(label.Layout().overflows);
}

TEST_F(WidgetsTest, AHeavierOutlineReachesFurtherOut) {
  Show(R"(<label name="Plain" text="Tab"/><label name="Usual" text="Tab" outline="1"/>)"
       R"(<label name="Heavy" text="Tab" outline="1.6"/>)");
  EXPECT_FALSE(Get<Label>("Plain").Outlined);
  EXPECT_TRUE(Get<Label>("Usual").Outlined);
  EXPECT_GT(Get<Label>("Heavy").Bounds().Width(), Get<Label>("Usual").Bounds().Width());
}

TEST_F(WidgetsTest, AKeyFollowsTheLanguageUntilATextIsSet) {
  SetLanguage("en");
  Show(R"(<label name="L" size="200 40" key="취소"/>)");
  Label& label = Get<Label>("L");
  EXPECT_EQ(label.Text(), "Cancel");
  SetLanguage("ko");
  EXPECT_EQ(label.PlainText(), "취소");
  // A text set by hand cuts the label loose from its key, so the next change of language leaves it
  // alone.
  label.Text("mine");
  SetLanguage("en");
  EXPECT_EQ(label.Text(), "mine");
}

TEST_F(WidgetsTest, ATypewriterCountsLettersNotCodes) {
  Show(R"(<label name="L" size="400 40" text="[FF0000]가나다라마바사아" typewriter="8"/>)");
  // At eight letters a second four are due by now. If the eight characters of the colour code
  // counted too, none would show yet.
  RunSeconds(0.5f);
  EXPECT_EQ(Get<Label>("L").VisibleLetters, 4);
  RunSeconds(0.5f);
  EXPECT_FALSE(Get<Typewriter>("L").IsTyping());
}

TEST_F(WidgetsTest, MotionGivesThePoseBack) {
  Show(R"(<group name="Pop" scale="2" motion="pop"><group name="Pulse" motion="pulse"/></group>)");
  RunFrames(1);
  EXPECT_LT(Get("Pop").LocalScale().x, 2);
  RunSeconds(20.2f);
  EXPECT_EQ(Get("Pop").LocalScale().x, 2);
  // Pop has come to rest at the scale of 2 it was given, while Pulse gets its 1 back when its
  // parent is hidden.
  Get("Pop").Active(false);
  EXPECT_EQ(Get("Pulse").LocalScale().x, 1);
}

TEST_F(WidgetsTest, DraggingMovesTheCameraBeforeTheHandlerRuns) {
  Show(R"(<dragcamera name="Drag" size="700" camera="Eye"/><camera name="Eye" view="10" shows="3"/>)");
  float seen = 0;
  Get<Listener>("Drag").OnDrag = [&](Object&, Vec2) { seen = Get("Eye").Position().x; };
  // Dragging 128 to the left takes the camera 2 to the right, and the 40 upwards change nothing.
  Swipe({}, {-128, 40});
  EXPECT_NEAR(seen, 2, 1e-3);
  EXPECT_EQ(Get("Eye").Position().y, 0);
}

class ListTest : public WidgetsTest {
 protected:
  ListTest() {
    Show(R"(<scroll name="View" size="600 400"><grid name="Grid" cell="600 100">
              <area name="Row" size="600 100"/></grid></scroll>)");
    // The second function is called with a row and the index it is to show. Rows are reused, so it
    // has to replace the click handler, or a tap would report the row's former item.
    Get<Grid>("Grid").Source(
        [this] { return m_Items; },
        [this](Object& row, int index) { Listener::Of(row).OnClick = [this, index](Object&) { m_Tapped = index; }; });
  }

  int ItemAt(float y) {
    // Cleared first, so that a tap on nothing gives -1 and not the item tapped before.
    m_Tapped = -1;
    Tap({0, y});
    return m_Tapped;
  }

  int m_Items = 10000;
  int m_Tapped = -1;
};

TEST_F(ListTest, AFewRowsServeEveryItemAndOnlyTheirShownPartIsHit) {
  EXPECT_EQ(ItemAt(150), 0);
  Get<Grid>("Grid").ScrollTo(5000);
  // Moves row 5000 partly past the upper edge at 200, so the tap at 190 still meets it and the one
  // at 210 falls on its hidden part.
  Send({.kind = Kind::Wheel, .wheel = -0.5f});
  EXPECT_EQ(ItemAt(190), 5000);
  EXPECT_EQ(ItemAt(210), -1);
  Get<Grid>("Grid").ScrollTo(9999);
  EXPECT_EQ(ItemAt(-150), 9999);
  // Four rows of 100 fill the view of 400, and a fifth is needed when the first and the last are
  // cut.
  EXPECT_EQ(Get("Grid").ChildCount(), 5);

  m_Items = 2;
  Get<Grid>("Grid").Refresh();
  RunFrames(1);
  EXPECT_EQ(ItemAt(50), 1);
  EXPECT_EQ(ItemAt(-50), -1);
}

TEST_F(ListTest, ASwipeGlidesOnWithoutTappingAndSpringsBackFromTheEnd) {
  const ScrollView& view = Get<ScrollView>("View");
  // Pulling down at the top takes the offset below 0, from where it returns within a second. The
  // later swipe moves 200 by hand, so an offset above 400 shows that the list glided on.
  Swipe({0, 100}, {0, -200});
  EXPECT_LT(view.Offset(), 0);
  RunSeconds(1);
  EXPECT_EQ(view.Offset(), 0);

  Swipe({0, -100}, {0, 200});
  RunSeconds(3);
  EXPECT_GT(view.Offset(), 400);
  EXPECT_EQ(m_Tapped, -1);
}

TEST_F(WidgetsTest, TheAuditFindsWhatShowsAndNothingElse) {
  Show(R"(<label name="Long" at="0 500" size="60 30" text="far too many words for this"/>
          <label name="A" at="0 400" size="200 30" text="first"/><label name="B" at="9 405" size="200 30" text="second"/>
          <label name="Odd" at="0 300" size="200 30" text="ก"/>
          <area name="Tiny" size="40"/><area name="Edge" at="350 0" size="80"/><area name="Parked" at="900 0" size="9"/>
          <area name="Afield" at="-350 0" size="80" in-world="1"/>
          <panel size="9" clip="1"><label name="Clipped" at="0 400" size="200 30" text="third"/></panel>
          <sprite name="Cover" image="flat" size="900 1600" color="000000c0" block="1" hidden="1"/>)");
  // The tests of silence are here as well: Parked is wholly off the screen, Afield is marked as in
  // the world, and Clipped would lie over A but is cut away by its small panel.
  Watch({"Tiny", "Edge", "Parked", "Afield"});
  EXPECT_THAT(Audit(), ElementsAre(HasSubstr("overflows"), HasSubstr("overlaps UI/Win/A"), HasSubstr("U+0E01"),
                                   HasSubstr("Tiny is too small"), HasSubstr("Edge is partly off")));
  // The cover fills the screen and blocks input, so nothing beneath it is reported, although its
  // alpha of c0 lets it show through.
  Get("Cover").Active(true);
  EXPECT_THAT(Audit(), ElementsAre());
}

TEST_F(WidgetsTest, TheShowcaseIsCleanAndCheapToDraw) {
  Layouts::LoadScene("Showcase");
  RunSeconds(1);
  // One finding of the audit is enough to fail here, so changes to this scene have to keep to its
  // rules on overlaps, sizes and letters.
  EXPECT_THAT(Audit(), ElementsAre());
  EXPECT_LE(TakeSnapshot().drawCalls, 40);
}

}  // namespace
}  // namespace engine
