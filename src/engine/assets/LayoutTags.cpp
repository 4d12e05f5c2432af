/*
 * Maps the engine's tag names to builders that add the matching parts to an object and set them
 * from the node's attributes. The layout loader looks a tag up in the table from EngineTags, runs
 * its builder and then calls AddCommonParts. That order matters, since the common step adjusts the
 * drawable or listener that the builder has added. Where a part's own default should survive an
 * absent attribute, the builder passes the current value as the fallback.
 */
#include "engine/assets/LayoutTags.h"

#include "engine/animation/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Particles.h"
#include "engine/scene/Trigger.h"
#include "engine/widgets/DragCamera.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Motion.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widgets.h"

namespace engine::Layouts {
namespace {

// Bones with such a name become child objects, for others to aim at.
constexpr std::string_view kMarkerPrefix = "dummy_";

Rect BoxOf(const LayoutNode& node) {
  return BoxAround(node.Pair("pivot", {0.5f, 0.5f}), node.Pair("size"));
}

template <class T>
T& AddWidget(Object& object, const LayoutNode& node) {
  T& widget = object.Add<T>();
  widget.Size = node.Pair("size");
  widget.Pivot = node.Pair("pivot", widget.Pivot);
  widget.Tint = node.Colour("color");
  // The two opacities multiply: a colour with alpha 0.5 and an `alpha` of 0.5 give 0.25.
  widget.Tint.a *= node.Float("alpha", 1);
  return widget;
}

template <class T>
void AddSprite(Object& object, const LayoutNode& node) {
  T& sprite = AddWidget<T>(object, node);
  sprite.SpriteName(node.String("image"));
  // Choice casts the position of the word to the enumeration, so this list must keep the order of
  // the draw modes: "tile" gives the value 2. An unknown word leaves the default.
  sprite.DrawMode = node.Choice(
      "mode", {"stretch", "fit", "tile", "fill-right", "fill-left", "fill-up", "fill-down", "fill-cw", "fill-ccw"},
      sprite.DrawMode);
  sprite.Fill = node.Float("fill", 1);
  sprite.Additive = node.Flag("additive");
}

void AddLabel(Object& object, const LayoutNode& node) {
  Label& label = AddWidget<Label>(object, node);
  label.Text(node.String("text"));
  if (node.Has("key")) label.Key(node.String("key"));
  label.FontSize = node.Float("font", label.FontSize);
  label.Fit = node.Choice("fit", {"shrink", "tall", "free"}, label.Fit);
  label.Align = node.Pair("align", label.Align);
  label.OutlineWeight = node.Float("outline", 0);
  label.Outlined = label.OutlineWeight > 0;
  label.OutlineColor = node.Colour("outline-color", label.OutlineColor);
  label.Markup = node.Flag("markup", true);
  label.Floating = node.Flag("floating");
  if (node.Has("typewriter")) object.Add<Typewriter>().CharactersPerSecond = node.Float("typewriter");
}

void AddPanel(Object& object, const LayoutNode& node) {
  Panel& panel = object.Add<Panel>();
  panel.Alpha = node.Float("alpha", 1);
  // AddScroll comes through here with its own node, so a scroll clips unless `clip` turns it off,
  // while a panel clips only when asked.
  if (node.Flag("clip", node.tag == "scroll")) panel.Clip = BoxOf(node);
}

void AddArea(Object& object, const LayoutNode& node) {
  AddWidget<Widget>(object, node);
  object.Add<Listener>();
}

void AddToggle(Object& object, const LayoutNode& node) {
  AddSprite<Sprite>(object, node);
  object.Add<Listener>();
  Toggle& toggle = object.Add<Toggle>();
  // The word is tested first because Int would throw on it; an absent group reads as 0.
  toggle.Group = node.String("group") == "siblings" ? Toggle::kSiblings : node.Int("group");
  toggle.OffImage = node.String("image");
  toggle.OnImage = node.String("image-on");
  toggle.Page = node.String("page");
  toggle.On(node.Flag("on"));
}

void AddInput(Object& object, const LayoutNode& node) {
  AddSprite<Sprite>(object, node);
  // AddListener uses the value it finds as its fallback, so an input stays silent unless the node
  // sets `silent` itself.
  object.Add<Listener>().Silent = true;
  TextInput& input = object.Add<TextInput>();
  input.Limit = node.Int("limit");
  input.DigitsOnly = node.Flag("digits");
  input.HintKey = node.String("hint");
}

void AddScroll(Object& object, const LayoutNode& node) {
  AddPanel(object, node);
  AddWidget<ScrollView>(object, node).Horizontal = node.Flag("horizontal");
  object.Add<Listener>();
}

void AddGrid(Object& object, const LayoutNode& node) {
  Grid& grid = object.Add<Grid>();
  grid.CellSize = node.Pair("cell");
  grid.Gap = node.Pair("spacing");
  // A count of zero or less becomes one column.
  grid.Columns = std::max(1, node.Int("columns", 1));
  // The pattern is copied into the function, so rows made later do not depend on `node`. It is the
  // first child whatever its tag, so a component child must come after it, and a grid without
  // children makes `at` throw.
  grid.MakeRow = [row = node.children.at(0)]() -> Object& { return Build(row); };
}

void AddDragCamera(Object& object, const LayoutNode& node) {
  AddArea(object, node);
  object.Add<DragCamera>().CameraName = node.String("camera");
}

void AddCamera(Object& object, const LayoutNode& node) {
  Camera& camera = object.Add<Camera>();
  camera.Size = node.Float("view", 1);
  camera.Depth = node.Float("depth");
  camera.IsMain = node.Flag("main");
  // Without `shows` the camera sees the layer of its own object, which the loader has set by now.
  // With it the mask starts empty and gains one bit per number: "0 3" gives 1 | 8 = 9. The & 31
  // keeps each shift within 32 bits.
  camera.Layers = node.Has("shows") ? 0 : 1u << (object.Layer & 31);
  for (const float layer : node.Floats("shows")) camera.Layers |= 1u << (ToInt(layer) & 31);
}

void AddSkeleton(Object& object, const LayoutNode& node) {
  Skeleton& skeleton = node.Has("rig") ? object.Add<Skeleton>(node.String("rig")) : object.Add<Skeleton>();
  if (node.Has("skin")) skeleton.Skin(node.String("skin"));
  if (node.Has("animation")) skeleton.Animation(node.String("animation"));
  skeleton.OneShot = node.Flag("oneshot");
  // A one-shot does not loop unless `loop` says so; anything else loops unless it is turned off.
  skeleton.Loop = node.Flag("loop", !skeleton.OneShot);
  skeleton.Speed = node.Float("speed", 1);
  skeleton.RealTime = node.Flag("realtime");
  skeleton.FlipX = node.Flag("flip");
  skeleton.Tint = node.Colour("color");
  for (const Skeleton::BoneSetup& bone : skeleton.Bones()) {
    // The loader creates the children of the layout before it runs this builder, so a layout can
    // place a marker itself, and that child is kept instead of getting a second one of the same
    // name.
    if (!bone.name.starts_with(kMarkerPrefix) || object.Child(bone.name)) continue;
    Object::Create(bone.name, object).LocalPosition(Vec3::From(bone.position));
  }
}

// "2 5" gives 2 to 5, while a single number becomes both ends and so a fixed value.
Particles::Range RangeOf(const LayoutNode& node, std::string_view name, Particles::Range fallback) {
  const Vec2 ends = node.Pair(name, {fallback.min, fallback.max});
  return {ends.x, ends.y};
}

void AddParticles(Object& object, const LayoutNode& node) {
  Particles& particles = object.Add<Particles>();
  particles.Picture = Image::Get(node.String("image"));
  particles.Blending = node.Flag("additive") ? Blend::Additive : Blend::Normal;
  particles.Burst = node.Int("burst");
  particles.Rate = node.Float("rate");
  particles.Duration = node.Float("duration");
  particles.Loop = node.Flag("loop");
  particles.RealTime = node.Flag("realtime");
  particles.End = node.Choice("end", {"stay", "hide", "destroy"}, particles.End);
  particles.Area = node.Pair("area");
  particles.Life = RangeOf(node, "life", particles.Life);
  particles.Direction = RangeOf(node, "direction", particles.Direction);
  particles.Speed = RangeOf(node, "speed", particles.Speed);
  particles.Gravity = node.Float("gravity");
  particles.Drag = node.Float("drag");
  particles.Size = RangeOf(node, "grain", particles.Size);
  particles.EndScale = node.Float("end-scale", 1);
  particles.Spin = RangeOf(node, "spin", particles.Spin);
  particles.Aligned = node.Flag("aligned");
  particles.Tint = node.Colour("color");
  particles.EndTint = node.Colour("end-color", particles.EndTint);
}

void AddTrigger(Object& object, const LayoutNode& node) {
  object.Add<Trigger>().Box = BoxOf(node);
}

void AddOrder(Object& object, const LayoutNode& node) {
  const Ref<Drawable> drawable = object.Get<Drawable>();
  if (drawable) drawable->Depth = node.Int("depth");
  if (!node.Has("order")) return;
  // A drawable without children takes the order itself. With children, among which component
  // elements count too, or without a drawable, the order goes to a panel, which is added if the
  // builder made none.
  if (drawable && node.children.empty()) {
    drawable->SortingOrder(node.Int("order"));
  } else {
    object.GetOrAdd<Panel>().SortingOrder = node.Int("order");
  }
}

void AddListener(Object& object, const LayoutNode& node) {
  // `block` and `sink` count when they are true, the other four when they are merely present.
  // Leaving early keeps the settings of a listener that the builder added. `block` has no setting
  // of its own below: it only asks for the listener.
  if (!node.Flag("block") && !node.Flag("sink") && !node.Has("arg") && !node.Has("hit") && !node.Has("silent") &&
      !node.Has("in-world")) {
    return;
  }
  Listener& listener = Listener::Of(object);
  listener.Argument = node.Int("arg");
  listener.Sinks = node.Flag("sink");
  listener.Silent = node.Flag("silent", listener.Silent);
  listener.InWorld = node.Flag("in-world");
  if (node.Has("hit")) listener.HitSize = node.Pair("hit");
}

}  // namespace

std::map<std::string, Builder, std::less<>> EngineTags() {
  // These tags need no part of their own; the loader still places them, builds their children and
  // adds the common parts.
  const Builder nothing = [](Object&, const LayoutNode&) {};
  return {{"scene", nothing},
          {"group", nothing},
          {"panel", AddPanel},
          {"area", AddArea},
          {"sprite", AddSprite<Sprite>},
          {"picture", AddSprite<Picture>},
          {"label", AddLabel},
          {"toggle", AddToggle},
          {"input", AddInput},
          {"scroll", AddScroll},
          {"grid", AddGrid},
          {"dragcamera", AddDragCamera},
          {"camera", AddCamera},
          {"skeleton", AddSkeleton},
          {"particles", AddParticles},
          {"trigger", AddTrigger}};
}

void AddCommonParts(Object& object, const LayoutNode& node) {
  AddOrder(object, node);
  AddListener(object, node);
  if (node.Has("when")) object.Add<ToggleFace>(node.String("when") == "on");
  if (node.Has("motion")) {
    // The words must keep the order of Motion::Kind, and an unknown one reads as a pulse.
    const auto kind =
        node.Choice("motion", {"pulse", "bob", "nudge", "wiggle", "spin", "blink", "pop"}, Motion::Kind::Pulse);
    object.Add<Motion>(kind, node.Float("period"), node.Float("amount"));
  }
}

}  // namespace engine::Layouts
